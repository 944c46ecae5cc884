/*
 * Builds a panel hidden behind a clipping shape and slides it in and out on touch. The menu's own
 * touch handler drives open and close, while the three buttons on the panel report their item
 * number through one callback. A slide sets animating_ at its start, and open_ changes only when
 * the slide has ended, so touches in between start no second slide.
 */
#include "table/table_pump_menu.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/widget/clipping_node.h"
#include "ui/base_layer.h"
#include "ui/button.h"

TablePumpMenuData CTablePumpMenu::DefaultData() {
  TablePumpMenuData data;
  data.background = "game/common/TablePumpMenu/bk.png";
  data.stencil = "game/common/TablePumpMenu/bk.png";
  data.pullButton = "game/common/TablePumpMenu/btn.png";
  for (int i = 0; i < 3; ++i) {
    // File names count from 1: item 0 uses btn1_1.png and btn1_2.png.
    data.normal[i] = "game/common/TablePumpMenu/btn" + std::to_string(i + 1) + "_1.png";
    data.pressed[i] = "game/common/TablePumpMenu/btn" + std::to_string(i + 1) + "_2.png";
  }
  data.clipHeightOffset = 50;
  data.firstButtonDistance = 150;
  data.buttonStep = 100;
  return data;
}

engine::Ref<CTablePumpMenu> CTablePumpMenu::create() {
  return create(DefaultData());
}

engine::Ref<CTablePumpMenu> CTablePumpMenu::create(const TablePumpMenuData& data) {
  return ui::CreateInitialised<CTablePumpMenu>(data);
}

bool CTablePumpMenu::init(const TablePumpMenuData& data) {
  auto stencil = engine::Sprite::Create(data.stencil);
  panel_ = engine::Sprite::Create(data.background);
  auto pull = engine::Sprite::Create(data.pullButton);
  // The stencil, panel and pull button are required; a missing item button is merely left out
  // below.
  if (!stencil || !panel_ || !pull) {
    return false;
  }
  // Stencil and panel both hang from their top middle, so at position (0, 0) the panel lies right
  // behind the stencil's shape.
  stencil->SetAnchorPoint({0.5f, 1});
  auto clip = engine::ClippingNode::Create(stencil);
  clip->SetAlphaThreshold(0);
  clip->SetPosition(0, data.clipHeightOffset);
  AddChild(clip);

  panel_->SetAnchorPoint({0.5f, 1});
  panel_->SetPosition(0, 0);
  panel_->SetVisible(false);
  clip->AddChild(panel_);
  AddChild(pull);

  using Handler = void (CTablePumpMenu::*)();
  // Indexed like the pictures, so the order must follow Item.
  const Handler handlers[3] = {&CTablePumpMenu::OnSettingClick, &CTablePumpMenu::OnChatClick,
                               &CTablePumpMenu::OnBackClick};
  const engine::Size panelSize = panel_->ContentSize();
  // Weak, so a button's handler does not keep the menu alive and does nothing once it is gone.
  engine::WeakRef<CTablePumpMenu> self(this);
  for (int i = 0; i < 3; ++i) {
    auto button = ui::CButton::create(data.normal[i].c_str(), data.pressed[i].c_str());
    if (!button) {
      continue;
    }
    // Counted from i, so a skipped button leaves its gap. With the default distances the buttons
    // stand 150, 250 and 350 below the panel's top.
    button->SetPosition(panelSize.width / 2, panelSize.height - data.firstButtonDistance - data.buttonStep * i);
    const Handler handler = handlers[i];
    button->setButtonEvent(ui::CButton::kClicked, [self, handler](ui::CButton::BtEvent) {
      if (CTablePumpMenu* menu = self.get()) {
        (menu->*handler)();
      }
    });
    panel_->AddChild(button);
  }
  SetTouchEnabled(true);
  // With no size and a zero anchor, node space starts at the menu's position, which the pull
  // button's touch square is centred on.
  SetContentSize({0, 0});
  SetIgnoreAnchorPointForPosition(false);
  SetAnchorPoint({0, 0});
  return true;
}

void CTablePumpMenu::Report(int item) {
  if (callback_) {
    callback_(item);
  }
}

bool CTablePumpMenu::touchBegan(const engine::Touch& touch) {
  if (!IsVisibleOnScreen()) {
    return false;
  }
  if (animating_) {
    // Claimed but ignored while the panel slides.
    return true;
  }
  // Once open, any touch that reaches the menu closes it, wherever it lands.
  if (open_) {
    close();
    return true;
  }
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  if (engine::Rect(-kPullHalfSide, -kPullHalfSide, 2 * kPullHalfSide, 2 * kPullHalfSide).ContainsPoint(p)) {
    open();
    return true;
  }
  return false;
}

void CTablePumpMenu::open() {
  const float height = panel_->ContentSize().height;
  panel_->SetVisible(true);
  // Raised by its own height, the panel has its bottom edge at the clip's top line, so it slides
  // into view from above.
  panel_->SetPosition(0, height);
  animating_ = true;
  engine::WeakRef<CTablePumpMenu> self(this);
  panel_->RunAction(engine::Sequence::Create({
      engine::Ease::ExponentialOut(engine::MoveTo::Create(kSlideSeconds, {0, 0})),
      engine::Call::Create([self] {
        if (CTablePumpMenu* menu = self.get()) {
          menu->animating_ = false;
          menu->open_ = true;
        }
      }),
  }));
}

void CTablePumpMenu::close() {
  const float height = panel_->ContentSize().height;
  animating_ = true;
  // Weak because the slide may outlast the menu's other owners.
  engine::WeakRef<CTablePumpMenu> self(this);
  panel_->RunAction(engine::Sequence::Create({
      engine::Ease::ExponentialOut(engine::MoveTo::Create(kSlideSeconds, {0, height})),
      engine::Call::Create([self] {
        if (CTablePumpMenu* menu = self.get()) {
          menu->animating_ = false;
          menu->open_ = false;
          // Hidden only after the slide, so the panel stays visible on its way up.
          menu->panel_->SetVisible(false);
        }
      }),
  }));
}
