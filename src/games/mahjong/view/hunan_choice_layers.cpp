/*
 * Lays out one cell per available choice, each a meld preview with a button beside it, and reports
 * the clicked choice through the owner's callback. The chow layer splits a set of code bits into
 * single positions; the kong layer reduces each offer to one bit with `KongBit` and keeps its
 * tile. Both count their entries first, because the frame's width depends on it.
 */
#include "games/mahjong/view/hunan_choice_layers.h"

#include <array>

#include "games/mahjong/view/hunan_kong_button.h"
#include "games/mahjong/view/hunan_meld.h"
#include "games/mahjong/view/tip_frame.h"

namespace MJ {

namespace {

// Bits in the order a kind looks for them.
constexpr std::array<int, 3> kBuBits = {MJ_OP_BU_EXPOSED, MJ_OP_BU_ADDED, MJ_OP_BU_CONCEALED};
constexpr std::array<int, 3> kGangBits = {MJ_OP_GANG_EXPOSED, MJ_OP_GANG_ADDED, MJ_OP_GANG_CONCEALED};
// The chow layer lists the claimed tile highest first.
constexpr std::array<int, 3> kChiOrder = {MJ_OP_CHI_HIGH, MJ_OP_CHI_MID, MJ_OP_CHI_LOW};

// Two options give a width of 516. The layer takes this size even when the frame picture fails.
void AddFrame(engine::Layer* layer, int options) {
  const float width = options * kChoiceCell + 30;
  if (auto frame = MakeTipFrame(kTipFrame, width, kChoiceHeight)) {
    layer->AddChild(frame.get());
  }
  layer->SetContentSize({width, kChoiceHeight});
}

void AddPreview(const HunanFamily& family, engine::Layer* layer, engine::Vec2 at, std::uint8_t tile, int code) {
  if (auto preview = family.makeMeld(0, tile, code)) {
    preview->SetPosition(at);
    layer->AddChild(preview.get());
  }
}

}  // namespace

// With several bits set the first in the list wins: exposed, then added, then concealed. Any kind
// other than `kTagBu` is looked up among the plain kongs.
int KongBit(int code, int kind) {
  for (const int bit : kind == kTagBu ? kBuBits : kGangBits) {
    if ((code & bit) != 0) {
      return bit;
    }
  }
  return 0;
}

engine::Ref<HunanChowLayer> HunanChowLayer::create(const HunanFamily& family, int codes, std::uint8_t tile) {
  auto layer = engine::MakeRef<HunanChowLayer>();
  if (!layer->init(family, codes, tile)) {
    return nullptr;
  }
  return layer;
}

bool HunanChowLayer::init(const HunanFamily& family, int codes, std::uint8_t tile) {
  int n = 0;
  for (const int bit : kChiOrder) {
    n += (codes & bit) != 0 ? 1 : 0;
  }
  AddFrame(this, n);
  engine::Vec2 q{65, 85};
  for (const int bit : kChiOrder) {
    if ((codes & bit) == 0) {
      continue;
    }
    // Passes the single bit, not all of `codes`, so each preview shows just one chow.
    AddPreview(family, this, q, tile, bit);
    if (auto button = ui::CButton::create(kChoiceButtonRes)) {
      button->SetPosition(q + engine::Vec2{70, 0});
      button->setButtonEvent(ui::CButton::kClicked, [this, bit](ui::CButton::BtEvent) { Report(bit); });
      AddChild(button.get());
    }
    // Moves on even if the preview or button failed, so later choices keep their cells: x runs 65,
    // 308, 551.
    q.x += kChoiceCell;
  }
  return true;
}

// Calling an empty `std::function` would throw, so a click before `setCallback` is dropped.
void HunanChowLayer::Report(int code) {
  if (m_fnCallback) {
    m_fnCallback(code);
  }
}

void HunanChowLayer::OnChiRight() {
  Report(MJ_OP_CHI_HIGH);
}

void HunanChowLayer::OnChiMid() {
  Report(MJ_OP_CHI_MID);
}

void HunanChowLayer::OnChiLeft() {
  Report(MJ_OP_CHI_LOW);
}

engine::Ref<HunanKongLayer> HunanKongLayer::create(const HunanFamily& family, const std::vector<MJ_OPERATE>& offers,
                                                   int kind) {
  auto layer = engine::MakeRef<HunanKongLayer>();
  if (!layer->init(family, offers, kind)) {
    return nullptr;
  }
  return layer;
}

bool HunanKongLayer::init(const HunanFamily& family, const std::vector<MJ_OPERATE>& offers, int kind) {
  // One entry an offer, previewed and reported by its kong bit alone: an offer such as 0x8010 still shows a kong.
  std::vector<MJ_OPERATE> entries;
  for (const MJ_OPERATE& offer : offers) {
    // Offers without a bit of this kind are dropped here, before the frame is sized.
    if (const int bit = KongBit(offer.code, kind)) {
      entries.push_back({bit, offer.tile});
    }
  }
  AddFrame(this, static_cast<int>(entries.size()));
  engine::Vec2 q{65, 85};
  for (const MJ_OPERATE& entry : entries) {
    AddPreview(family, this, q, static_cast<std::uint8_t>(entry.tile), entry.code);
    if (auto button = HunanKongButton::create(kChoiceButtonRes)) {
      button->m_nCode = entry.code;
      button->m_nCard = entry.tile;
      button->SetPosition(q + engine::Vec2{70, 0});
      // The callback is stored in the button itself, so it holds a plain pointer; a counted
      // reference there would keep the button alive for good.
      HunanKongButton* raw = button.get();
      button->setButtonEvent(ui::CButton::kClicked, [this, raw](ui::CButton::BtEvent) { OnGangClick(raw); });
      AddChild(button.get());
    }
    q.x += kChoiceCell;
  }
  return true;
}

// A null sender or one of another class fails the cast and is ignored.
void HunanKongLayer::OnGangClick(engine::Object* sender) {
  auto* button = dynamic_cast<HunanKongButton*>(sender);
  if (button != nullptr && m_fnCallback) {
    m_fnCallback(button->m_nCode, button->m_nCard);
  }
}

}  // namespace MJ
