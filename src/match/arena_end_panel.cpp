/*
 * Builds the whole end-of-round panel once, in init: a half-dimmed backdrop, the score board, two
 * buttons and a name and score row for each player in the notice. Nothing of the notice is kept
 * afterwards. The buttons read callback_ at the moment of a click, so the owner can bind it after
 * create returns.
 */
#include "match/arena_end_panel.h"

#include <string>

#include "engine/scene/director.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

namespace match {

namespace {

constexpr const char* kFont = "arial";
constexpr std::uint8_t kDimOpacity = 127;

struct ButtonPlace {
  const char* picture;
  float dx;
  CArenaEndPanel::Button button;
};

constexpr ButtonPlace kButtons[] = {
    {"game/common/Arena/shareBtn.png", -130, CArenaEndPanel::kShare},
    {"game/common/Arena/returnBtn.png", 130, CArenaEndPanel::kReturn},
};
constexpr float kButtonY = -220;
constexpr float kNameX = -200;
constexpr float kScoreX = 125;

}  // namespace

engine::Ref<CArenaEndPanel> CArenaEndPanel::create(const plovex::MSG_ARENA_ROUND_ENDED_NOTIFY* notice) {
  return ui::CreateInitialised<CArenaEndPanel>(notice);
}

bool CArenaEndPanel::init(const plovex::MSG_ARENA_ROUND_ENDED_NOTIFY* notice) {
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  SetColor({0, 0, 0});
  SetOpacity(kDimOpacity);
  const engine::Size window = engine::Director::instance().WinSize();
  const engine::Vec2 c{window.width / 2, window.height / 2};

  if (auto board = engine::Sprite::Create("game/common/Arena/scoreBg.png")) {
    board->SetPosition(c);
    AddChild(board);
  }
  for (const ButtonPlace& place : kButtons) {
    auto button = ui::CButton::create(place.picture);
    if (!button) {
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(c + engine::Vec2{place.dx, kButtonY});
    const int which = place.button;
    button->setButtonEvent(ui::CButton::kClicked, [this, which](ui::CButton::BtEvent) {
      if (callback_) {
        // The callback may make the owner drop the panel, so this reference keeps it alive until
        // the call returns.
        engine::Ref<CArenaEndPanel> keep(this);
        callback_(which);
      }
    });
    AddChild(button, 1);
  }
  // Without a notice the panel still stands with its board and buttons, but has no rows.
  if (notice == nullptr) {
    return true;
  }
  // Rows go down from here by a fixed step: 65, 16, -33 and so on, relative to the centre.
  float y = kFirstRowY;
  for (const plovex::QMV_ARENA_GAMBLER_INFO& player : notice->scores) {
    if (auto name = engine::Label::Create(player.name.str(), kFont, kFontSize)) {
      name->SetAnchorPoint({0, 0.5f});
      name->SetPosition(c + engine::Vec2{kNameX, y});
      name->SetColor(kTextColour);
      AddChild(name, 1);
    }
    if (auto score = engine::Label::Create(std::to_string(player.score.value()), kFont, kFontSize, {},
                                           engine::TextAlignment::kCenter)) {
      score->SetPosition(c + engine::Vec2{kScoreX, y});
      score->SetColor(kTextColour);
      AddChild(score, 1);
    }
    // Stepped even when a label could not be made, so later players keep their places.
    y -= kRowStep;
  }
  return true;
}

}  // namespace match
