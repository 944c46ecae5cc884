/*
 * Adds three marks to a shedding seat: pay-all, shut-out and the one-card alarm. They are made
 * hidden when a player sits down and dropped with the head widgets, so their pointers may be null
 * at other times. Card counts and shown plays arrive through the base's hooks: a count drives the
 * alarm and the count label, and a play goes to the hint helper shared with the local seat.
 */
#include "games/run_fast/view/run_player.h"

#include "engine/action/animate.h"
#include "engine/render/animation.h"
#include "engine/render/texture_cache.h"
#include "games/run_fast/view/run_player0.h"
#include "games/run_fast/view/run_side_player.h"
#include "games/run_fast/view/shared_tip_help.h"

namespace PaoDeKuai {

namespace {

constexpr int kMarkZ = 255;
constexpr float kPopFrom = 4;
constexpr float kPopSeconds = 0.2f;
constexpr float kAlarmFrameSeconds = 0.05f;

// The alarm's ring: its two frames forward, then back, for as long as it is shown.
engine::Ref<engine::Action> Ringing() {
  std::vector<engine::Ref<engine::SpriteFrame>> frames;
  for (const char* picture : {"game/hunanpaodekuai/alarm/alarm01.png", "game/hunanpaodekuai/alarm/alarm02.png"}) {
    // A picture that does not load is left out. With no frame at all there is no action, and the
    // alarm mark simply stands still.
    if (engine::Texture* texture = engine::TextureCache::instance().Add(picture)) {
      const engine::Size size = texture->ContentSize();
      frames.push_back(engine::SpriteFrame::Create(texture, {0, 0, size.width, size.height}, picture));
    }
  }
  if (frames.empty()) {
    return nullptr;
  }
  auto animation = engine::Animation::Create(std::move(frames), kAlarmFrameSeconds);
  animation->SetRestoreOriginalFrame(true);
  auto forward = engine::Animate::Create(animation);
  if (!forward) {
    return nullptr;
  }
  // With both frames at 0.05 s each, a round takes 0.1 s forward and 0.1 s back.
  return engine::RepeatForever::Create(engine::Sequence::Create({forward, forward->Reverse()}));
}

}  // namespace

engine::Ref<CHuNanRunPlayer> CHuNanRunPlayer::create(int view) {
  return shedding::MakeSeatView<CHuNanRunPlayer, CHuNanRunPlayer0, CHuNanRunPlayer1, CHuNanRunPlayer2>(view);
}

void CHuNanRunPlayer::Reset() {
  shedding::SeatViewT<RunFastLook>::Reset();
  for (engine::Sprite* mark : {shutOut_.get(), payAll_.get(), alarm_.get()}) {
    if (mark != nullptr) {
      mark->SetVisible(false);
    }
  }
  // The helper is shared, so resetting one seat clears the play to beat for the whole table.
  SharedTipHelp().SetPushCard({});
}

void CHuNanRunPlayer::OnUserEnter(ITablePlayer* player) {
  shedding::SeatViewT<RunFastLook>::OnUserEnter(player);
  if (player_ == nullptr) {
    return;
  }
  const float s = S();
  const engine::Vec2 head = GetHeadPos();
  // The right-hand seat has its marks to the left of the head: at scale 1 they stand at head.x -
  // 40 there and at head.x + 40 for the other views.
  const float side = view_ == 1 ? -1.0f : 1.0f;
  const auto mark = [&](const char* picture) {
    auto sprite = engine::Sprite::Create(Picture(picture));
    if (sprite) {
      sprite->SetScale(s);
      sprite->SetPosition(head.x + side * 40 * s, head.y);
      sprite->SetVisible(false);
      AddChild(sprite, kMarkZ);
    }
    return sprite;
  };
  payAll_ = mark("pay_all.png");
  shutOut_ = mark("bei_guan.png");
  alarm_ = engine::Sprite::Create(Picture("alarm/alarm01.png"));
  if (alarm_) {
    alarm_->SetScale(s);
    alarm_->SetPosition(head.x + side * 108 * s, head.y + 45 * s);
    alarm_->SetVisible(false);
    AddChild(alarm_, kMarkZ);
    // The ring starts at once on the hidden sprite, so SetAlarm has only to change its visibility.
    if (auto ring = Ringing()) {
      alarm_->RunAction(ring);
    }
  }
}

void CHuNanRunPlayer::RemoveHeadWidgets() {
  shedding::SeatViewT<RunFastLook>::RemoveHeadWidgets();
  // The ring repeats forever, so it is stopped before the sprite is dropped.
  if (alarm_) {
    alarm_->StopAllActions();
  }
  Drop(payAll_);
  Drop(shutOut_);
  Drop(alarm_);
}

void CHuNanRunPlayer::SetHandCard(const Cards& cards) {
  shedding::SeatViewT<RunFastLook>::SetHandCard(cards);
  if (cardBack_) {
    cardBack_->SetAnchorPoint({0.5f, 0.5f});
  }
  if (cardCountLabel_) {
    cardCountLabel_->SetAnchorPoint({0.5f, 0.5f});
    cardCountLabel_->SetVisible(false);
  }
}

void CHuNanRunPlayer::OnCountChanged(bool fromHand) {
  // The count shows at the last card, with the alarm when a play brought it there; a restored play shows it always.
  const bool lastCard = cardCount_ == 1;
  if (cardCountLabel_) {
    cardCountLabel_->SetVisible(lastCard || !fromHand);
  }
  // A pair played from three cards leaves one and raises the alarm; playing that last card leaves
  // none, and the same line takes it down.
  SetAlarm(lastCard && fromHand);
  if (cardCount_ == 0 && cardBack_) {
    cardBack_->SetVisible(false);
  }
}

void CHuNanRunPlayer::OnShownPlay(const Cards& cards) {
  // This becomes the play that the local seat's hints and checks must beat, so it has to be set
  // before that seat's turn begins.
  SharedTipHelp().SetPushCard(cards);
}

void CHuNanRunPlayer::Pop(engine::Sprite* mark) {
  if (mark == nullptr) {
    return;
  }
  const float s = S();
  mark->SetVisible(true);
  // A pop still running is stopped first, or two scalings would work on one sprite. At a scale of
  // 0.5 the mark shrinks from 2 to 0.5.
  mark->StopAllActions();
  mark->SetScale(kPopFrom * s);
  mark->RunAction(engine::ScaleTo::Create(kPopSeconds, s));
}

void CHuNanRunPlayer::PlayPayAll() {
  Pop(payAll_.get());
}

void CHuNanRunPlayer::PlayNoPush() {
  Pop(shutOut_.get());
}

void CHuNanRunPlayer::SetAlarm(bool on) {
  if (alarm_) {
    alarm_->SetVisible(on);
  }
}

}  // namespace PaoDeKuai
