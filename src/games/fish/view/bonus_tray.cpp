/*
 * Builds one self-contained node that animates, makes its sound and removes itself, so the caller
 * need not keep the returned reference or clean up. The outer node carries the place and the
 * pop-up scale, while the plate and the number are its children and turn on their own.
 */
#include "games/fish/view/bonus_tray.h"

#include <algorithm>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/pao_manager.h"
#include "games/fish/view/world.h"

namespace Fish {
namespace {

constexpr char kTrayFrame[] = "bonus_tray.png";
constexpr char kDigits[] = "game/fish/img/fly_gold_num_2.png";
constexpr char kSound[] = "game/fish/snd/trayWhirling.mp3";
constexpr float kRise = 150;

}  // namespace

engine::Ref<engine::Node> BonusTray::create(engine::Node* table, int seat, int gain) {
  PaoManager* cannons = world().pao;
  if (table == nullptr) {
    return nullptr;
  }
  auto plate = engine::Sprite::CreateWithFrameName(kTrayFrame);
  if (!plate) {
    return nullptr;
  }
  const int view = MyData::instance().viewIdFromSeatId(seat);
  engine::Vec2 at = table->ConvertToNodeSpace(cannons != nullptr ? cannons->getPaoPosition(seat) : engine::Vec2{});
  // Seats in views 2 and 3 fire downwards, as Bullet's start angle shows, so their tray moves 150
  // down from the cannon and the others' 150 up.
  at.y += view == 2 || view == 3 ? -kRise : kRise;
  auto tray = engine::Node::Create();
  tray->SetPosition(at);
  tray->SetScale(0.3f);
  // The tray lives 0.1 + 3.5 = 3.6 seconds. The endless turns of plate and number have no end of
  // their own and stop with it.
  tray->RunAction(engine::Sequence::Create(
      {engine::ScaleTo::Create(0.1f, 1), engine::Delay::Create(3.5f), engine::RemoveNode::Create()}));
  plate->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(1, 360)));
  tray->AddChild(plate.get());
  if (auto label = engine::DigitLabel::Create(std::to_string(gain), kDigits, 28, 38, '+')) {
    label->SetAnchorPoint({0.5f, 0.5f});
    const float width = label->ContentSize().width;
    if (width > 0) {
      // Fits the number into the plate's width less 50, but never enlarges it more than twice: on
      // a plate 250 wide, a number 80 wide would get 2.5 and is held at 2, one 400 wide gets 0.5.
      // The width test keeps out a division by zero.
      label->SetScale(std::min((plate->ContentSize().width - 50) / width, 2.0f));
    }
    label->SetRotation(-30);
    label->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::RotateTo::Create(0.5f, 20), engine::RotateTo::Create(0.5f, -20)})));
    tray->AddChild(label.get());
  }
  table->AddChild(tray.get(), kZOrder);
  PlaySound(kSound);
  return tray;
}

}  // namespace Fish
