/*
 * Makes, removes and spaces the menu buttons from a bit mask, where bit i stands for entry i of
 * kLooks and slot i of buttons_. A click sends an event on the bus, so the menu itself carries out
 * no action.
 */
#include "games/army_chess/view/bottom_menu.h"

#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/res.h"
#include "games/army_chess/view/ui_button.h"

namespace Kardombel {

namespace {
struct MenuButton {
  const char* picture;
  int style;
};
constexpr std::array<MenuButton, BottomMenu::kButtons> kLooks{{
    {"button/save.png", kButtonBlue},
    {"button/load.png", kButtonBlue},
    {"button/ready.png", kButtonYellow},
    {"button/draw.png", kButtonBlue},
    {"button/giveup.png", kButtonGray},
}};
constexpr float kBottom = 40;
}  // namespace

ui::CButton* BottomMenu::button(int index) const {
  if (index < 0 || index >= kButtons) {
    return nullptr;
  }
  return buttons_[index].get();
}

void BottomMenu::showButtons(int mask) {
  int shown = 0;
  for (int i = 0; i < kButtons; ++i) {
    auto& button = buttons_[i];
    if ((mask & (1 << i)) == 0) {
      if (button) {
        button->RemoveFromParent();
        button = nullptr;
      }
      continue;
    }
    if (!button) {
      button = ui_createButton(kLooks[i].picture, kLooks[i].style);
      if (!button) {
        continue;
      }
      // Events run consecutively from kEventLayoutSave in the order of kLooks, so reordering the
      // table changes what a click sends.
      const int event = kEventLayoutSave + i;
      button->setButtonEvent(ui::CButton::kClicked,
                             [event](ui::CButton::BtEvent) { Bus().DispatchEvent(event, 0, 0); });
      button->SetAnchorPoint({0.5f, 0});
      board_->AddChild(button, 1);
    }
    ++shown;
  }
  if (shown == 0) {
    return;
  }
  float c = 0;
  for (const auto& button : buttons_) {
    if (button) {
      c = button->ContentSize().width;
      break;
    }
  }
  const float n = static_cast<float>(shown);
  // The first button's width stands for all. Gaps are 2d and the side margins 3d, which makes 2d(n
  // + 2) of free space. With width 640, c 100 and n 3, d is 34 and the centres are 152, 320 and
  // 488.
  const float d = (KDB_winSize().width - c * n) / (2 * (n + 2));
  int k = 0;
  for (const auto& button : buttons_) {
    if (!button) {
      continue;
    }
    button->SetPosition(c / 2 + 3 * d + static_cast<float>(k) * (c + 2 * d), kBottom * KDB_stretchY());
    ++k;
  }
}

}  // namespace Kardombel
