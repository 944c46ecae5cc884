/*
 * Builds a panel of buttons with an arrow tab beside it and slides the whole node in and out at
 * the left edge. Clicks are passed on as bus events, so the menu knows nothing of what its buttons
 * do.
 */
#include "games/fish/view/left_menu.h"

#include "engine/action/interval_actions.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/table_area.h"
#include "table/table_base.h"

namespace Fish {

namespace {

constexpr char kPanel[] = "bt_panel.png";
constexpr char kSwitch[] = "bt_arraw.png";
// From bottom to top on the panel. The index is also the offset of the event raised, so a new
// order here needs the same order in the event ids.
constexpr std::array<const char*, LeftMenu::kButtonCount> kButtonFrames = {
    "bt_back.png", "bt_stats.png", "bt_kinds.png", "bt_setting.png", "bt_peizhuo.png",
};
constexpr float kFirstButtonY = 25;
constexpr float kButtonGap = 9;

}  // namespace

engine::Ref<LeftMenu> LeftMenu::create(CTableBase* table) {
  auto menu = engine::MakeRef<LeftMenu>();
  if (!menu->init(table)) {
    return nullptr;
  }
  return menu;
}

bool LeftMenu::init(CTableBase* table) {
  table_ = table;
  panel_ = engine::Sprite::CreateWithFrameName(kPanel);
  if (!panel_) {
    return false;
  }
  const float y = TableCentre().y;
  const float width = panel_->ContentSize().width;
  panel_->SetAnchorPoint({0, 0.5f});
  panel_->SetPosition(0, y);
  AddChild(panel_);
  switch_ = ui::CButton::createWithSpriteFrameName(kSwitch);
  // The tab may be missing; switchState() can still be called from elsewhere and tests for it.
  if (switch_) {
    switch_->m_nPressStyle = ui::CButton::kPressShrink;
    switch_->SetPosition(width + switch_->ContentSize().width / 2 - 5, y);
    switch_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { switchState(); });
    AddChild(switch_);
  }
  open_ = false;
  // Starts closed: shifted left by the panel's width, which hides the panel and leaves the tab,
  // placed just past it, in view.
  SetPosition(-width, 0);
  showButtons();
  return true;
}

void LeftMenu::showButtons() {
  const float centreX = panel_->ContentSize().width / 2 - 5;
  float bottom = kFirstButtonY;
  for (int index = 0; index < kButtonCount; ++index) {
    auto button = ui::CButton::createWithSpriteFrameName(kButtonFrames[static_cast<std::size_t>(index)]);
    if (!button) {
      // A missing picture takes up no room, and the other buttons keep their own index and event.
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    const float height = button->ContentSize().height;
    button->SetPosition(centreX, bottom + height / 2);
    // With a button 60 high, the first is centred at 55 and the next one starts at 25 + 60 + 9 =
    // 94.
    bottom += height + kButtonGap;
    button->setButtonEvent(ui::CButton::kClicked, [this, index](ui::CButton::BtEvent) { onClicked(index); });
    panel_->AddChild(button);
    buttons_[static_cast<std::size_t>(index)] = button;
  }
}

void LeftMenu::onClicked(int button) {
  RaiseEvent(kEventClickExit + button);
}

void LeftMenu::switchState() {
  open_ = !open_;
  if (switch_) {
    switch_->SetRotation(open_ ? 180 : 0);
  }
  // A slide still running would pull against the new one. The target is an absolute x, so
  // reversing halfway still ends exactly open or closed.
  StopAllActions();
  const float x = open_ ? 0 : -panel_->ContentSize().width;
  RunAction(engine::MoveTo::Create(kSlideSeconds, {x, PositionY()}));
}

}  // namespace Fish
