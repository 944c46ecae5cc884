/*
 * Builds the two layers in which a player picks one of several chows or kongs. Each create runs
 * init, which counts the usable options, sizes the frame to that count and then lays out one cell
 * per option: a preview with a button beside it. A click passes the chosen code, and for a kong
 * also the tile, to the layer's callback.
 */
#include "games/changsha/view/choice_layers.h"

#include <array>

#include "games/changsha/view/gang_card_btn.h"
#include "games/changsha/view/mj_op_card.h"
#include "games/mahjong/view/tip_frame.h"

namespace CSMJ {

namespace {

// Bits in the order a kind looks for them.
constexpr std::array<int, 3> kBuBits = {MJ::MJ_OP_BU_EXPOSED, MJ::MJ_OP_BU_ADDED, MJ::MJ_OP_BU_CONCEALED};
constexpr std::array<int, 3> kGangBits = {MJ::MJ_OP_GANG_EXPOSED, MJ::MJ_OP_GANG_ADDED, MJ::MJ_OP_GANG_CONCEALED};
// The chow layer lists the claimed tile highest first.
constexpr std::array<int, 3> kChiOrder = {MJ::MJ_OP_CHI_HIGH, MJ::MJ_OP_CHI_MID, MJ::MJ_OP_CHI_LOW};

// The content size is set even when no frame could be made, so the layer's extent doesn't depend
// on the frame.
void AddFrame(engine::Layer* layer, int options) {
  const float width = options * kChoiceCell + 30;
  if (auto frame = MJ::MakeTipFrame(MJ::kTipFrame, width, kChoiceHeight)) {
    layer->AddChild(frame.get());
  }
  layer->SetContentSize({width, kChoiceHeight});
}

void AddPreview(engine::Layer* layer, engine::Vec2 at, std::uint8_t tile, int code) {
  if (auto preview = MJOPCard::create(0, tile, code)) {
    preview->SetPosition(at);
    layer->AddChild(preview.get());
  }
}

}  // namespace

// The first match in the array's order wins, so a code with several kong bits of one kind yields a
// single bit. Any kind but kTagBu searches the gang bits; 0 means no match.
int KongBit(int code, int kind) {
  for (const int bit : kind == kTagBu ? kBuBits : kGangBits) {
    if ((code & bit) != 0) {
      return bit;
    }
  }
  return 0;
}

engine::Ref<CCSMJChiLayer> CCSMJChiLayer::create(int codes, std::uint8_t tile) {
  auto layer = engine::MakeRef<CCSMJChiLayer>();
  if (!layer->init(codes, tile)) {
    return nullptr;
  }
  return layer;
}

bool CCSMJChiLayer::init(int codes, std::uint8_t tile) {
  // Counted ahead of the layout because the frame's width depends on it; bits outside kChiOrder
  // add no cell.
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
    AddPreview(this, q, tile, bit);
    if (auto button = ui::CButton::create(kChoiceButtonRes)) {
      button->SetPosition(q + engine::Vec2{70, 0});
      button->setButtonEvent(ui::CButton::kClicked, [this, bit](ui::CButton::BtEvent) { Report(bit); });
      AddChild(button.get());
    }
    // Moves on only after an offered bit, so cells stay adjacent: the first preview is at x 65
    // with its button at 135, and the next pair is one kChoiceCell further right.
    q.x += kChoiceCell;
  }
  return true;
}

void CCSMJChiLayer::Report(int code) {
  if (m_fnCallback) {
    m_fnCallback(code);
  }
}

void CCSMJChiLayer::OnChiRight() {
  Report(MJ::MJ_OP_CHI_HIGH);
}

void CCSMJChiLayer::OnChiMid() {
  Report(MJ::MJ_OP_CHI_MID);
}

void CCSMJChiLayer::OnChiLeft() {
  Report(MJ::MJ_OP_CHI_LOW);
}

engine::Ref<CCSMJGangLayer> CCSMJGangLayer::create(const std::vector<MJ::MJ_OPERATE>& offers, int kind) {
  auto layer = engine::MakeRef<CCSMJGangLayer>();
  if (!layer->init(offers, kind)) {
    return nullptr;
  }
  return layer;
}

bool CCSMJGangLayer::init(const std::vector<MJ::MJ_OPERATE>& offers, int kind) {
  // One entry an offer, previewed and reported by its kong bit alone: an offer such as 0x8010 still shows a kong.
  std::vector<MJ::MJ_OPERATE> entries;
  for (const MJ::MJ_OPERATE& offer : offers) {
    // An offer without a kong bit of this kind gets no entry and so takes no room in the frame.
    if (const int bit = KongBit(offer.code, kind)) {
      entries.push_back({bit, offer.tile});
    }
  }
  AddFrame(this, static_cast<int>(entries.size()));
  engine::Vec2 q{65, 85};
  for (const MJ::MJ_OPERATE& entry : entries) {
    AddPreview(this, q, static_cast<std::uint8_t>(entry.tile), entry.code);
    if (auto button = CGangCardBtn::create(kChoiceButtonRes)) {
      button->m_nCode = entry.code;
      button->m_nCard = entry.tile;
      button->SetPosition(q + engine::Vec2{70, 0});
      // The handler is stored in the button itself, so it captures a plain pointer; a counted
      // reference would keep the button alive through its own handler.
      CGangCardBtn* raw = button.get();
      button->setButtonEvent(ui::CButton::kClicked, [this, raw](ui::CButton::BtEvent) { OnGangClick(raw); });
      AddChild(button.get());
    }
    q.x += kChoiceCell;
  }
  return true;
}

void CCSMJGangLayer::OnGangClick(engine::Object* sender) {
  auto* button = dynamic_cast<CGangCardBtn*>(sender);
  if (button != nullptr && m_fnCallback) {
    m_fnCallback(button->m_nCode, button->m_nCard);
  }
}

}  // namespace CSMJ
