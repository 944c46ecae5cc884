/*
 * Builds a cannon from sprites around a turning holder and plays its size changes and shots. The
 * barrel and the muzzle flashes hang on the holder, so turning that one node aims them together,
 * while the base and size plate stay put. A click on a size button just raises a request; the
 * shown size changes when setSize is called, which PaoManager does on the adjust notice.
 * PaoNode::init must run before the other methods have parts to work on.
 */
#include "games/fish/view/pao_node.h"

#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature.h"
#include "engine/layout/armature_data.h"
#include "engine/widget/digit_label.h"
#include "games/fish/messages.h"
#include "games/fish/view/effects.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/world.h"
#include "ui/button.h"
#include "util/clock.h"

namespace Fish {
namespace {

constexpr char kBaseFrame[] = "pao_1_bg.png";
constexpr char kStripeFrame[] = "pao_size_stripe.png";
constexpr char kMinusFrame[] = "pao_minus.png";
constexpr char kPlusFrame[] = "pao_plus.png";
constexpr char kSizeFrame[] = "pao_size_frame.png";
constexpr char kTipFrame[] = "pao_pos_tip.png";
constexpr char kSizeDigits[] = "game/fish/img/pao_size_num.png";
constexpr char kChangeEffectFile[] = "game/fish/img/pao_change_effect.csb";
constexpr char kChangeEffect[] = "pao_change_effect";
constexpr char kChangeSound[] = "game/fish/snd/gunChange.mp3";
constexpr char kShotSound[] = "game/fish/snd/gunShot.mp3";
constexpr float kHolderY = 80;
constexpr float kMuzzleY = 70;
// Half the distance between the two lower cannons, on a 1024-wide table.
constexpr float kSeatOffset = 190;

// The look follows the number of bullets, not the size itself, so sizes that fire equally many
// bullets share a barrel picture.
std::string BarrelFrame(int size) {
  return "pao_1_" + std::to_string(BulletsForCannonSize(size)) + ".png";
}

}  // namespace

engine::Ref<PaoNode> PaoNode::create(int seat) {
  auto node = engine::MakeRef<PaoNode>();
  if (!node->init(seat)) {
    return nullptr;
  }
  return node;
}

bool PaoNode::isLocal() const {
  // The first test keeps an unset seat of -1 from matching a negative local seat.
  return seat_ >= 0 && seat_ == MyData::instance().localSeat();
}

// The order matters: seat_ is set first because isLocal reads it, and the rotation, size plate and
// holder must be in place before setSize, which looks at the first and hangs its parts on the
// other two.
bool PaoNode::init(int seat) {
  seat_ = seat;
  const MyData& data = MyData::instance();
  const int view = data.viewIdFromSeatId(seat);
  const engine::Size area = PlaySize();
  const engine::Vec2 c = PlayCentre();
  // The offset grows with the play area: 190 at a width of 1024, 237.5 at 1280. Views run from
  // lower left (0) through lower right (1) and upper right (2) to upper left (3).
  const float d = area.width / 1024 * kSeatOffset;
  const bool right = view == 1 || view == 2;
  const bool top = view == 2 || view == 3;
  SetPosition(right ? c.x + d : c.x - d, top ? area.height : 0);
  // Half a turn lets the upper cannons use the same child offsets as the lower ones, pointing down
  // into the table.
  if (top) {
    SetRotation(180);
  }
  if (auto base = engine::Sprite::CreateWithFrameName(kBaseFrame)) {
    base->SetAnchorPoint({0.5f, 0});
    AddChild(base.get());
  }
  if (isLocal()) {
    if (auto stripe = engine::Sprite::CreateWithFrameName(kStripeFrame)) {
      stripe->SetPosition(0, 42);
      AddChild(stripe.get(), 1);
    }
    // The click handlers hold the cannon weakly. A strong reference would form a ring from cannon
    // to button to handler and back, and the cannon would never be freed.
    engine::WeakRef<PaoNode> self(this);
    const auto button = [this, &self](const char* frame, float x, void (PaoNode::*click)()) {
      auto made = ui::CButton::createWithSpriteFrameName(frame);
      if (!made) {
        return;
      }
      made->m_nPressStyle = ui::CButton::kPressShrink;
      made->SetPosition(x, 32);
      made->setButtonEvent(ui::CButton::kClicked, [self, click](ui::CButton::BtEvent) {
        if (PaoNode* cannon = self.get()) {
          (cannon->*click)();
        }
      });
      AddChild(made.get(), 1);
    };
    button(kMinusFrame, -90, &PaoNode::onClickedMinus);
    button(kPlusFrame, 90, &PaoNode::onClickedPlus);
    // The cannon's own sounds stand for the clicks of its buttons; the table gives the clicks back when it goes.
    ui::CButton::SetBtnClickSndEnabled(false);
  }
  sizeFrame_ = engine::Sprite::CreateWithFrameName(kSizeFrame);
  if (sizeFrame_) {
    sizeFrame_->SetPosition(0, 29);
    AddChild(sizeFrame_.get(), 1);
  }
  holder_ = engine::Node::Create();
  holder_->SetPosition(0, kHolderY);
  AddChild(holder_.get());
  // Without a seat record the cannon starts at size 1. Passing false keeps the building of a
  // cannon free of the change effect and sound.
  const SeatRecord* record = data.seat(seat);
  setSize(record != nullptr ? record->cannonSize : 1, false);
  if (isLocal()) {
    if (auto tip = engine::Sprite::CreateWithFrameName(kTipFrame)) {
      tip->SetPosition(0, 200);
      tip->SetScale(1.2f);
      // Two actions run side by side: one bobs the tip by 20 points for ever, the other removes it
      // after 3.3 seconds, the last 0.3 of them fading.
      tip->RunAction(engine::RepeatForever::Create(
          engine::Sequence::Create({engine::MoveBy::Create(0.5f, {0, -20}), engine::MoveBy::Create(0.5f, {0, 20})})));
      tip->RunAction(engine::Sequence::Create(
          {engine::Delay::Create(3), engine::FadeOut::Create(0.3f), engine::RemoveNode::Create()}));
      AddChild(tip.get());
    }
  }
  return true;
}

// The number and the barrel are made anew on each call, even when the size is unchanged. The old
// ones leave the scene first, so they never pile up.
void PaoNode::setSize(int size, bool animate) {
  size_ = size;
  if (sizeLabel_) {
    sizeLabel_->RemoveFromParent();
    sizeLabel_.reset();
  }
  if (sizeFrame_) {
    sizeLabel_ = engine::DigitLabel::Create(std::to_string(size), kSizeDigits, 19, 27, '0');
    if (sizeLabel_) {
      const engine::Size frame = sizeFrame_->ContentSize();
      sizeLabel_->SetAnchorPoint({0.5f, 0.5f});
      sizeLabel_->SetPosition(frame.width / 2, frame.height / 2);
      // An upper seat's cannon is turned over with its plate; its number is turned back about its centre so that it
      // reads upright.
      if (Rotation() == 180) {
        sizeLabel_->SetRotation(180);
      }
      sizeFrame_->AddChild(sizeLabel_.get());
    }
  }
  if (barrel_) {
    barrel_->RemoveFromParent();
    barrel_.reset();
  }
  // The stored recoil ran on the barrel just removed. If it were kept, the next shot would try to
  // stop it on a barrel that never ran it.
  recoil_.reset();
  barrel_ = engine::Sprite::CreateWithFrameName(BarrelFrame(size));
  if (barrel_ && holder_) {
    holder_->AddChild(barrel_.get());
  }
  if (!animate) {
    return;
  }
  if (barrel_) {
    barrel_->RunAction(
        engine::Sequence::Create({engine::ScaleTo::Create(0.1f, 0.6f), engine::ScaleTo::Create(0.1f, 1)}));
  }
  auto& library = engine::ArmatureLibrary::instance();
  // The library is shared by the cannons, so the effect file is added just when it is not loaded
  // yet.
  if (library.LoadCount(kChangeEffectFile) == 0) {
    library.AddFile(kChangeEffectFile);
  }
  auto effect = engine::Armature::Create(kChangeEffect);
  effect->SetPosition(0, 68);
  effect->SetMovementListener([](engine::Armature* armature, engine::MovementEvent event, const std::string&) {
    // Either ending counts, so the effect is also taken away after one pass if its movement is a
    // looping one.
    if (event == engine::MovementEvent::kLoopComplete || event == engine::MovementEvent::kComplete) {
      armature->Stop();
      armature->RemoveFromParent();
    }
  });
  AddChild(effect.get(), 10);
  effect->Play(kChangeEffect);
  if (isLocal()) {
    PlaySound(kChangeSound);
  }
}

float PaoNode::barrelRotation() const {
  return holder_ ? holder_->Rotation() : 0;
}

void PaoNode::rotate(float angle) {
  if (holder_) {
    holder_->SetRotation(angle);
  }
}

// The turn is made even when there is no barrel picture; recoil, flashes and sound are then left
// out.
void PaoNode::fire(float angle) {
  rotate(angle);
  if (!barrel_) {
    return;
  }
  // A shot can come before the 0.07 seconds of the last recoil are over. Stopping it and going
  // back to rest keeps two recoils from pulling at the barrel at once.
  if (recoil_) {
    barrel_->StopAction(recoil_.get());
    barrel_->SetPosition(0, 0);
  }
  // The kick of 15 points is in the holder's coordinates, so it runs back along the barrel at
  // whatever angle the cannon has.
  recoil_ = engine::Sequence::Create({engine::MoveTo::Create(0.02f, {0, -15}), engine::MoveTo::Create(0.05f, {0, 0})});
  barrel_->RunAction(recoil_.get());
  static constexpr engine::Vec2 kOne[] = {{0, kMuzzleY}};
  static constexpr engine::Vec2 kTwo[] = {{-30, kMuzzleY}, {30, kMuzzleY}};
  static constexpr engine::Vec2 kThree[] = {{-30, kMuzzleY}, {30, kMuzzleY}, {0, kMuzzleY}};
  const int flashes = BulletsForCannonSize(size_);
  // Counts other than 1 and 2 take the last table, which has three places, so BulletsForCannonSize
  // must not give more than 3.
  const engine::Vec2* at = flashes == 1 ? kOne : flashes == 2 ? kTwo : kThree;
  for (int i = 0; i < flashes; ++i) {
    if (engine::Ref<engine::Node> flash = effect_playExplosionOnce()) {
      flash->SetPosition(at[i]);
      // As children of the holder the flashes sit at the muzzle at any angle, and the negative
      // order draws them behind the barrel.
      holder_->AddChild(flash.get(), -1);
    }
  }
  if (isLocal()) {
    PlaySound(kShotSound);
  }
}

engine::Vec2 PaoNode::getOriginPosition() const {
  // The holder is measured, not the barrel, so recoil does not shift the point.
  return holder_ ? holder_->ConvertToWorldSpace({0, 0}) : ConvertToWorldSpace({0, 0});
}

// A dropped request does not restart the wait: with clicks at 0, 200 and 310 ms, the first and
// third go out. The separate flag lets the first request through whatever the clock reads.
void PaoNode::requestAdjustSize(int size) {
  const long long now = Tavik::time_milliseconds();
  if (requested_ && now - lastRequest_ < kAdjustIntervalMs) {
    return;
  }
  requested_ = true;
  lastRequest_ = now;
  RaiseEvent(kEventAdjustPaoRequest, size);
}

void PaoNode::onClickedMinus() {
  // The step starts from the shown size, so a second click before the size has changed asks for
  // the same size again.
  requestAdjustSize(MyData::instance().getNextPao(size_, false));
}

void PaoNode::onClickedPlus() {
  requestAdjustSize(MyData::instance().getNextPao(size_, true));
}

}  // namespace Fish
