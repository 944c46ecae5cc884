/*
 * Lays out a framed row with a meld preview and a pick button for each offer. The owning bar makes
 * the previews, so the melds follow that bar's own tile style, and a click hands the button's
 * offer to `m_fnCallback`.
 */
#include "games/mahjong/view/mj_multi_select_layer.h"

#include "games/mahjong/view/base_mj_btn.h"
#include "games/mahjong/view/base_mj_op_card.h"
#include "games/mahjong/view/tip_frame.h"
#include "ui/button.h"

namespace MJ {

// Two options take 60 + 426 + 30 = 516; none take 60. The test on n matters because n is unsigned
// and n - 1 would wrap at zero.
float MJMultiSelectLayer::WidthFor(std::size_t n) {
  return 2 * kMargin + n * kOptionWidth + (n > 0 ? (n - 1) * kGap : 0);
}

engine::Ref<MJMultiSelectLayer> MJMultiSelectLayer::create(const std::vector<MJ_OPERATE>& options, BaseMJBtn* owner) {
  auto layer = engine::MakeRef<MJMultiSelectLayer>();
  if (!layer->init(options, owner)) {
    return nullptr;
  }
  return layer;
}

bool MJMultiSelectLayer::init(const std::vector<MJ_OPERATE>& options, BaseMJBtn* owner) {
  const float width = WidthFor(options.size());
  if (auto frame = MakeTipFrame(kTipFrame, width, kHeight)) {
    AddChild(frame.get());
  }
  engine::Vec2 q{kMargin + 35, kHeight / 2};
  for (const MJ_OPERATE& option : options) {
    // A code with no meld (0x8040, say) shows no preview but keeps its button.
    if (auto preview = owner->CreateMJOPCard(0, static_cast<unsigned char>(option.tile), option.code)) {
      preview->SetPosition(q);
      AddChild(preview.get());
    }
    if (auto button = ui::CButton::create(kOptionRes)) {
      button->SetPosition(q + engine::Vec2{70, 0});
      // The offer is captured by value, as the caller's list may be gone by the click.
      button->setButtonEvent(ui::CButton::kClicked, [this, option](ui::CButton::BtEvent) {
        if (m_fnCallback) {
          m_fnCallback(option);
        }
      });
      AddChild(button.get());
    }
    q.x += kOptionWidth + kGap;
  }
  SetContentSize({width, kHeight});
  return true;
}

}  // namespace MJ
