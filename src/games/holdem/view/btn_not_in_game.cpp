/*
 * Builds a bar of three buttons for a seated player, or of one for a watcher, from small tables of
 * places. Each click passes the button's type to the callback, which is looked up at that moment
 * and so may be set after create.
 */
#include "games/holdem/view/btn_not_in_game.h"

#include <array>

#include "games/holdem/view/screen.h"

namespace Holdem {

namespace {

constexpr float kBarY = 40;

struct Place {
  CHoldemBtnNotInGame::BTN_TYPE type;
  const char* picture;
  // Gap from the window's right edge to the button's right edge, as the anchor set in init is the
  // middle of that edge.
  float fromRight;
};

constexpr std::array<Place, 3> kSeated{{
    {CHoldemBtnNotInGame::kBuyChips, "game/holdem/btn/BuyChip.png", 20},
    {CHoldemBtnNotInGame::kStandUp, "game/holdem/btn/Standup.png", 230},
    {CHoldemBtnNotInGame::kChangeTable, "game/holdem/btn/ChangeTable.png", 410},
}};
constexpr Place kWatching{CHoldemBtnNotInGame::kChangeTable, "game/holdem/btn/ChangeTable.png", 20};

}  // namespace

engine::Ref<CHoldemBtnNotInGame> CHoldemBtnNotInGame::create(bool seated) {
  auto bar = engine::MakeRef<CHoldemBtnNotInGame>();
  if (!bar->init(seated)) {
    return nullptr;
  }
  return bar;
}

bool CHoldemBtnNotInGame::init(bool seated) {
  const float w = Win().width;
  const auto add = [&](const Place& place) {
    auto button = ui::CButton::create(place.picture);
    if (!button || button->normalSprite() == nullptr) {
      return false;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetAnchorPoint({1, 0.5f});
    button->SetPosition(w - place.fromRight, kBarY);
    const BTN_TYPE type = place.type;
    // The type is copied because the handler outlives init and the place it was given. The
    // callback may release the bar, hence the reference held during the call.
    button->setButtonEvent(ui::CButton::kClicked, [this, type](ui::CButton::BtEvent) {
      engine::Ref<CHoldemBtnNotInGame> keep(this);
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the kept node is this one, never null.
      if (callback_) {
        callback_(type);
      }
    });
    AddChild(button.get());
    // The type's number is the slot, so a watcher's bar leaves the buy and stand-up slots null.
    buttons_[type] = button;
    return true;
  };
  if (!seated) {
    return add(kWatching);
  }
  for (const Place& place : kSeated) {
    if (!add(place)) {
      return false;
    }
  }
  return true;
}

}  // namespace Holdem
