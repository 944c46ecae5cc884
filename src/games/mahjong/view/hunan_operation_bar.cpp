/*
 * Lays operation buttons from the right edge leftward and turns a click into a code and a tile.
 * Both init forms fill m_vOffers and m_nCodes, which the click handlers search later. A chow or
 * kong click with one candidate reports at once; with several it opens a layer whose pick reports
 * instead. Every report goes through CallFunc, which stores the tile in m_cbOperCard before
 * calling the owner, because the callback itself carries just the code.
 */
#include "games/mahjong/view/hunan_operation_bar.h"

#include <algorithm>
#include <array>

#include "games/mahjong/view/screen.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

constexpr const char* kPassRes = "game/common/mahjong/MJBtn/Hollow/btn_0.png";
constexpr const char* kHuRes = "game/common/mahjong/MJBtn/Hollow/btn_3.png";
constexpr const char* kGangRes = "game/common/mahjong/MJBtn/Hollow/btn_4.png";
constexpr const char* kPengRes = "game/common/mahjong/MJBtn/Hollow/btn_2.png";
constexpr const char* kChiRes = "game/common/mahjong/MJBtn/Hollow/btn_1.png";

enum Handler { kHu, kBu, kGang, kPeng, kChi, kHaiDi };

struct Kind {
  Handler handler;
  // The picture; null when the game has no such button.
  const char* picture;
  // One of these bits among the offers is enough to bring up the button.
  int codes;
};

// The buttons after pass, right to left.
std::array<Kind, 6> KindsOf(const HunanFamily& family) {
  return {{
      {kHu, kHuRes, MJ_OP_HU},
      {kBu, family.replacementKongButton, kBuMask},
      {kGang, kGangRes, kGangMask},
      {kPeng, kPengRes, MJ_OP_PENG},
      {kChi, kChiRes, kChiMask},
      {kHaiDi, family.lastTileButton, MJ_OP_HAIDI},
  }};
}

// A choice layer sits above its button, held inside the window.
void PlaceChoice(engine::Node* layer, ui::CButton* sender, float half) {
  const float s = S();
  const float w = Win().width;
  const engine::Vec2 at = sender->Position() + engine::Vec2{-20 * s, 100 * s};
  // The layer keeps `half` from either edge: in a window 1000 wide with half 200, x 950 becomes
  // 800. For a layer wider than the window, w - half drops below half; the max keeps the bounds in
  // the order std::clamp requires, and the layer then sits at x = half.
  layer->SetPosition(std::clamp(at.x, half, std::max(half, w - half)), at.y);
}

}  // namespace

namespace {

ui::CButton* AddButton(engine::Node* bar, const char* picture, engine::Vec2 at, float scale, int tag,
                       const std::function<void(ui::CButton*)>& click) {
  auto button = ui::CButton::create(picture);
  if (!button) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetScale(scale);
  button->SetPosition(at);
  button->SetTag(tag);
  // The handler is stored in the button itself, so it captures a plain pointer; an owning one
  // would form a cycle.
  ui::CButton* raw = button.get();
  button->setButtonEvent(ui::CButton::kClicked, [raw, click](ui::CButton::BtEvent) { click(raw); });
  bar->AddChild(button.get());
  return raw;
}

}  // namespace

bool HunanOperationBar::init(const std::vector<MJ_OPERATE>& offers) {
  const float s = S();
  m_vOffers = offers;
  m_nCodes = 0;
  // Merges the bits of all offers, so a kind gets one button however many offers carry it.
  for (const MJ_OPERATE& offer : offers) {
    m_nCodes |= offer.code;
  }
  m_cbOperCard = 0;
  engine::Vec2 p{Win().width - 100 * s, 200 * s};
  HangLeftOfItsPlace(AddButton(this, kPassRes, p, s, -1, [this](ui::CButton*) { OnPassClick(); }));
  p.x -= 150 * s;
  for (const Kind& kind : KindsOf(family_)) {
    // A skipped kind leaves no gap, since p moves only past a kind that is offered. With s = 1 and
    // a window 1280 wide, pass stands at 1180, the first offered kind at 1030 and the next at 860.
    if (kind.picture == nullptr || (m_nCodes & kind.codes) == 0) {
      continue;
    }
    std::function<void(ui::CButton*)> click;
    int tag = -1;
    switch (kind.handler) {
      case kHu:
        click = [this](ui::CButton*) { OnHuClick(); };
        break;
      case kBu:
        // Both kong buttons share OnGangClick, which tells them apart by this tag.
        tag = kTagBu;
        click = [this](ui::CButton* b) { OnGangClick(b); };
        break;
      case kGang:
        tag = kTagGang;
        click = [this](ui::CButton* b) { OnGangClick(b); };
        break;
      case kPeng:
        click = [this](ui::CButton*) { OnPengClick(); };
        break;
      case kChi:
        click = [this](ui::CButton* b) { OnChiClick(b); };
        break;
      case kHaiDi:
        click = [this](ui::CButton*) { OnYaoClick(); };
        break;
    }
    AddButton(this, kind.picture, p, s, tag, click);
    p.x -= 170 * s;
  }
  return true;
}

bool HunanOperationBar::init(int code, std::uint8_t tile) {
  const float s = S();
  m_vOffers = {{code, tile}};
  m_cbOperCard = tile;
  m_nCodes = code;
  engine::Vec2 p{Win().width - 150 * s, 200 * s};
  HangLeftOfItsPlace(AddButton(this, kPassRes, p, 1, -1, [this](ui::CButton*) { OnPassClick(); }));
  p.x -= 190 * s;
  struct Single {
    int codes;
    const char* picture;
    std::function<void(ui::CButton*)> click;
  };
  // The list has no kong kind, so kong bits in the code add no button in this form.
  const std::array<Single, 4> singles = {{
      {MJ_OP_HU, kHuRes, [this](ui::CButton*) { OnHuClick(); }},
      {MJ_OP_PENG, kPengRes, [this](ui::CButton*) { OnPengClick(); }},
      {kChiMask, kChiRes, [this](ui::CButton* b) { OnChiClick(b); }},
      {MJ_OP_HAIDI, family_.lastTileButton, [this](ui::CButton*) { OnYaoClick(); }},
  }};
  for (const Single& single : singles) {
    if (single.picture != nullptr && (code & single.codes) != 0) {
      AddButton(this, single.picture, p, s, -1, single.click);
      p.x -= 200 * s;
    }
  }
  return true;
}

void HunanOperationBar::CallFunc(int code, std::uint8_t tile) {
  m_cbOperCard = tile;
  if (m_fnCallback) {
    m_fnCallback(code);
  }
}

std::uint8_t HunanOperationBar::GetOperCard(int mask) const {
  const auto found = std::find_if(m_vOffers.begin(), m_vOffers.end(),
                                  [mask](const MJ_OPERATE& offer) { return (offer.code & mask) != 0; });
  return found == m_vOffers.end() ? 0 : static_cast<std::uint8_t>(found->tile);
}

void HunanOperationBar::OnPassClick() {
  CallFunc(MJ_OP_PASS, 0);
}

void HunanOperationBar::OnHuClick() {
  CallFunc(MJ_OP_HU, GetOperCard(MJ_OP_HU));
}

void HunanOperationBar::OnPengClick() {
  CallFunc(MJ_OP_PENG, GetOperCard(MJ_OP_PENG));
}

void HunanOperationBar::OnYaoClick() {
  CallFunc(MJ_OP_HAIDI, GetOperCard(MJ_OP_HAIDI));
}

// Collects the offered chow bits. One bit is reported directly; for two or three, the layer gets
// all the bits together with one tile, that of the last bit found in the order low, mid, high.
void HunanOperationBar::OnChiClick(ui::CButton* sender) {
  int bits = 0;
  int count = 0;
  for (const int bit : {MJ_OP_CHI_LOW, MJ_OP_CHI_MID, MJ_OP_CHI_HIGH}) {
    if ((m_nCodes & bit) != 0) {
      m_cbOperCard = GetOperCard(bit);
      bits |= bit;
      ++count;
    }
  }
  if (count == 0) {
    return;
  }
  if (count == 1) {
    CallFunc(bits, m_cbOperCard);
    return;
  }
  // A second click on the button closes the open layer and reports nothing.
  if (m_pChiLayer) {
    m_pChiLayer->RemoveFromParent(true);
    m_pChiLayer = nullptr;
    return;
  }
  m_pChiLayer = HunanChowLayer::create(family_, bits, m_cbOperCard);
  if (!m_pChiLayer) {
    return;
  }
  m_pChiLayer->SetScale(S());
  m_pChiLayer->SetIgnoreAnchorPointForPosition(false);
  // Anchored at the middle of its lower edge, so the position PlaceChoice sets is the layer's
  // horizontal centre and the half width measures to either side.
  m_pChiLayer->SetAnchorPoint({0.5f, 0});
  m_pChiLayer->setCallback([this](int code) { CallFunc(code, m_cbOperCard); });
  const float half = m_pChiLayer->ContentSize().width / 2;
  // A layer 400 wide at scale 0.5 reaches 100 to each side on screen. The scaled clamp keeps 100
  // from the edge, the unscaled one 200.
  PlaceChoice(m_pChiLayer.get(), sender, family_.chowClampScaled ? S() * half : half);
  AddChild(m_pChiLayer.get());
}

// Gathers the offers that hold a kong of the clicked button's kind. The merged code is used only
// when a single tile was found; with more, the layer reports the code and tile of the option
// picked.
void HunanOperationBar::OnGangClick(ui::CButton* sender) {
  const int kind = sender->Tag() == kTagBu ? kTagBu : kTagGang;
  int code = 0;
  std::vector<std::uint8_t> tiles;
  for (const MJ_OPERATE& offer : m_vOffers) {
    if (const int bit = KongBit(offer.code, kind)) {
      code |= bit;
      tiles.push_back(static_cast<std::uint8_t>(offer.tile));
    }
  }
  if (tiles.empty()) {
    return;
  }
  if (tiles.size() == 1) {
    CallFunc(code, tiles.front());
    return;
  }
  if (m_pGangLayer) {
    m_pGangLayer->RemoveFromParent(true);
    m_pGangLayer = nullptr;
    return;
  }
  // The layer gets the whole offer list and the kind, not the tiles gathered above. If it cannot
  // be made, the reference stays null and the next click tries again.
  m_pGangLayer = HunanKongLayer::create(family_, m_vOffers, kind);
  if (!m_pGangLayer) {
    return;
  }
  m_pGangLayer->SetScale(S());
  m_pGangLayer->SetIgnoreAnchorPointForPosition(false);
  m_pGangLayer->SetAnchorPoint({0.5f, 0});
  m_pGangLayer->setCallback([this](int picked, int tile) { CallFunc(picked, static_cast<std::uint8_t>(tile)); });
  PlaceChoice(m_pGangLayer.get(), sender, S() * m_pGangLayer->ContentSize().width / 2);
  AddChild(m_pGangLayer.get());
}

}  // namespace MJ
