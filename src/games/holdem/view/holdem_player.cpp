// A Hold'em seat: its place by view, the empty-seat sign or the player's head, name, action and chips, the timer
// ring, the dealer mark and the cards held.
#include "games/holdem/view/holdem_player.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/holdem/view/screen.h"
#include "games/holdem/view/seat_layout.h"
#include "games/holdem/view/sounds.h"
#include "services/user_interface.h"
#include "util/short_name.h"

namespace Holdem {

namespace {

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr float kNameFont = 20;
constexpr float kHeadScale = 0.5f;
constexpr std::array<float, 2> kTilts{-5, 8};

// Indexed by HOLDEM_PLAYER_STATE from kStateName to kStateWin, so the order must follow that enum.
// Entry 0 is null because that state shows the player's name instead.
constexpr std::array<const char*, 11> kStateTexts{
    nullptr, "等待下局", "大盲注", "小盲注", "下注", "跟注", "加注", "看牌", "弃牌", "全下", "赢",
};

engine::Vec2 Centre() {
  const engine::Size w = Win();
  return {w.width / 2, w.height / 2};
}

}  // namespace

engine::Ref<CHoldemPlayer> CHoldemPlayer::create(int seat, engine::Node* table) {
  auto player = engine::MakeRef<CHoldemPlayer>();
  if (!player->init(seat, table)) {
    return nullptr;
  }
  return player;
}

bool CHoldemPlayer::init(int seat, engine::Node* table) {
  seat_ = seat;
  view_ = seat;
  table_ = table;
  headBk_ = engine::Sprite::Create("game/holdem/player/head_bk.png");
  sitBk_ = engine::Sprite::Create("game/holdem/player/head_sitbk.png");
  auto arrow = engine::Sprite::Create("game/holdem/player/head_sitarraw.png");
  auto ring = engine::Sprite::Create("game/holdem/player/head_timer.png");
  shade_ = engine::Sprite::Create("game/holdem/player/head_shadow.png");
  // All the pictures are checked before the first child is added, so a missing one makes create
  // return null rather than a half-built seat. Later code uses these sprites without testing them.
  if (!headBk_ || !sitBk_ || !arrow || !ring || !shade_) {
    return false;
  }
  AddChild(headBk_.get(), -1);
  AddChild(sitBk_.get());
  arrow->SetPosition({50, 40});
  sitBk_->AddChild(arrow.get());
  arrow->RunAction(engine::RepeatForever::Create(
      engine::Sequence::Create({engine::MoveBy::Create(0.5f, {0, 20}), engine::MoveBy::Create(0.5f, {0, -20})}).get()));
  timer_ = engine::ProgressTimer::Create(ring.get());
  timer_->SetType(engine::ProgressTimer::Type::kRadial);
  timer_->SetReverseDirection(true);
  timer_->SetPercentage(100);
  timer_->SetVisible(false);
  AddChild(timer_.get(), 2);
  shade_->SetVisible(false);
  AddChild(shade_.get(), 1);
  UpdateMyPos();
  ScheduleUpdate();
  SetTouchEnabled(true);
  return true;
}

bool CHoldemPlayer::IsLocalPlayer() const {
  IUser* local = IUser::shareLocalUser();
  // The test for 0 keeps an empty seat from matching a local user whose id is 0.
  return userId_ != 0 && local != nullptr && local->getId() == userId_;
}

engine::Vec2 CHoldemPlayer::SeatPosition() const {
  return Centre() + kSeatPlaces[view_].seat;
}

engine::Vec2 CHoldemPlayer::BetChipPosition(int k) const {
  return Centre() + kSeatPlaces[view_].chips + engine::Vec2(0, kChipRise * static_cast<float>(k));
}

// The local player's two cards lie at x offsets 60 and 85 from the seat, level with it. Other
// seats use 60 and 70, 20 lower, as their cards are drawn at half the size.
engine::Vec2 CHoldemPlayer::HandCardPosition(int index) const {
  const float i = static_cast<float>(index);
  if (IsLocalPlayer()) {
    return SeatPosition() + engine::Vec2(60 + 25 * i, 0);
  }
  return SeatPosition() + engine::Vec2(60 + 10 * i, -20);
}

// Bet chips, bet label and held cards use table coordinates and do not move with this node, so
// each is placed again here. The cards in shownCards_ are children of the seat and follow by
// themselves.
void CHoldemPlayer::UpdateMyPos() {
  SetPosition(SeatPosition());
  if (betLabel_) {
    betLabel_->SetAnchorPoint(kSeatPlaces[view_].labelAnchor);
    betLabel_->SetPosition(Centre() + kSeatPlaces[view_].label);
  }
  for (std::size_t k = 0; k < betChips_.size(); ++k) {
    betChips_[k]->SetPosition(BetChipPosition(static_cast<int>(k)));
  }
  for (std::size_t i = 0; i < handCards_.size(); ++i) {
    handCards_[i]->SetPosition(HandCardPosition(static_cast<int>(i)));
  }
}

void CHoldemPlayer::SetViewId(int view) {
  // view_ indexes kSeatPlaces without further checks, so a value outside the table must not get
  // in.
  if (view < 0 || view >= kViews) {
    return;
  }
  view_ = view;
  UpdateMyPos();
}

void CHoldemPlayer::SwapHeadBk(const char* picture) {
  if (headBk_ && headBk_->PictureName() == picture) {
    return;
  }
  // The new picture is loaded before the old one is removed. If loading fails, the old background
  // stays, and headBk_ remains valid for the touch tests.
  auto next = engine::Sprite::Create(picture);
  if (!next) {
    return;
  }
  if (headBk_) {
    headBk_->RemoveFromParent();
  }
  headBk_ = next;
  AddChild(headBk_.get(), -1);
}

void CHoldemPlayer::OnUserEnter(ITablePlayer* player) {
  if (player == nullptr) {
    return;
  }
  // The previous player's head, badges, name and cards are removed first, or they would stay on
  // screen under the new ones.
  if (userId_ != 0) {
    OnUserLeave();
  }
  userId_ = static_cast<std::uint32_t>(player->GetUserId());
  nick_ = player->GetNickName();
  male_ = player->IsMale();
  vip_ = player->IsVip();
  // userId_ must be set by now, because IsLocalPlayer compares it to pick the background.
  SwapHeadBk(IsLocalPlayer() ? "game/holdem/player/head_bk_me.png" : "game/holdem/player/head_bk.png");
  shade_->SetVisible(true);
  sitBk_->SetVisible(false);
  head_ = ui::CAsynUserHead::create(player->GetHead(),
                                    player->GetLocalHead().empty() ? nullptr : player->GetLocalHead().c_str());
  if (head_) {
    head_->SetScale(kHeadScale);
    AddChild(head_.get());
  }
  vipBadge_ = engine::Sprite::Create("game/holdem/player/head_vip.png");
  if (vipBadge_) {
    vipBadge_->SetPosition({-62, 70});
    vipBadge_->SetVisible(vip_);
    AddChild(vipBadge_.get(), 1);
  }
  gold_ = ui::CGameHeadGold::create();
  if (gold_) {
    gold_->SetAlign(ui::CHeadGold::kAlignCenter);
    gold_->SetAnchorPoint({0, 0});
    gold_->SetPosition({0, -60});
    gold_->SetNum(0, true);
    AddChild(gold_.get(), 1);
  }
  name_ = engine::Label::Create(NameToShortName(nick_.c_str()), "arial", kNameFont);
  name_->SetPosition({0, 60});
  name_->SetColor(vip_ ? kRed : kWhite);
  AddChild(name_.get(), 1);
}

void CHoldemPlayer::OnUserLeave() {
  userId_ = 0;
  nick_.clear();
  vip_ = false;
  male_ = true;
  SwapHeadBk("game/holdem/player/head_bk.png");
  shade_->SetVisible(false);
  for (engine::Node* node : {static_cast<engine::Node*>(head_.get()), static_cast<engine::Node*>(vipBadge_.get()),
                             static_cast<engine::Node*>(gold_.get()), static_cast<engine::Node*>(name_.get())}) {
    if (node) {
      node->RemoveFromParent();
    }
  }
  head_ = nullptr;
  vipBadge_ = nullptr;
  gold_ = nullptr;
  name_ = nullptr;
  // name_ is already null here, so the SetPlayerState call inside Reset does nothing, while the
  // bet, timer, dealer mark and cards are cleared.
  Reset();
  sitBk_->SetVisible(true);
}

void CHoldemPlayer::ClearCards() {
  for (auto& card : handCards_) {
    card->RemoveFromParent();
  }
  handCards_.clear();
  for (auto& card : shownCards_) {
    card->RemoveFromParent();
  }
  shownCards_.clear();
}

void CHoldemPlayer::Reset() {
  SetBanker(false);
  CleanDownChip(true);
  SetPlayerState(kStateName);
  StopTimer();
  ClearCards();
}

void CHoldemPlayer::UpdateGold(int chips) {
  if (gold_) {
    gold_->SetNum(chips, true);
  }
}

// Borrows the name label for the hand type and keeps its colour. The text stays until
// SetPlayerState writes the label again.
void CHoldemPlayer::SetPlayerCardType(const std::string& text) {
  if (name_) {
    name_->SetString(text);
  }
}

void CHoldemPlayer::SetPlayerState(int state) {
  if (!name_ || state == kStateKeep) {
    return;
  }
  engine::Color3B colour = kWhite;
  // Only values 1 to 10 have a text in kStateTexts. Everything else, kStateName included, falls
  // back to the short nickname, in red for a VIP.
  if (state >= kStateWaiting && state <= kStateWin) {
    name_->SetString(kStateTexts[state]);
    if (state == kStateBigBlind || state == kStateSmallBlind) {
      colour = kYellow;
    }
  } else {
    name_->SetString(NameToShortName(nick_.c_str()));
    colour = vip_ ? kRed : kWhite;
  }
  name_->SetColor(colour);
}

// The shade marks a player who is not in the hand: it comes on when the player enters the seat,
// goes off here and returns on a fold.
void CHoldemPlayer::OnStartGame() {
  shade_->SetVisible(false);
}

void CHoldemPlayer::SetBanker(bool on) {
  if (on && !banker_) {
    banker_ = engine::Sprite::Create("game/holdem/player/banker.png");
    if (banker_) {
      banker_->SetPosition({62, 70});
      AddChild(banker_.get(), 1);
    }
  } else if (!on && banker_) {
    banker_->RemoveFromParent();
    banker_ = nullptr;
  }
}

void CHoldemPlayer::StartTimer() {
  // An earlier countdown is stopped first, otherwise two actions would both set the percentage.
  timer_->StopAllActions();
  timer_->SetPercentage(100);
  timer_->SetVisible(true);
  timer_->RunAction(engine::ProgressFromTo::Create(kTurnSeconds, 100, 0));
}

void CHoldemPlayer::StopTimer() {
  timer_->StopAllActions();
  timer_->SetVisible(false);
}

void CHoldemPlayer::Update(float) {
  if (!timer_->IsVisible()) {
    return;
  }
  const float left = timer_->Percentage();
  // Over a 12 second turn the ring is green for the first 6 seconds, yellow until 9 and red for
  // the last 3.
  timer_->SetColor(left > 50 ? kGreen : left > 25 ? kYellow : kRed);
}

void CHoldemPlayer::TiltCards() {
  // Landing callbacks call this for every card, so it waits until both are held. It also does
  // nothing when a fold has emptied the hand in the meantime.
  if (handCards_.size() != 2) {
    return;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    handCards_[i]->SetRotation(kTilts[i]);
  }
}

void CHoldemPlayer::SendHandCard(CHoldemCard* card, float delay) {
  if (card == nullptr) {
    return;
  }
  // The index is read before the card is added, so the first card gets place 0 and the second
  // place 1.
  const int index = static_cast<int>(handCards_.size());
  handCards_.emplace_back(card);
  const bool local = IsLocalPlayer();
  const float scale = local ? 0.6f : 0.3f;
  // The callback keeps its own reference, since Fold or ClearCards may drop the card from
  // handCards_ before it lands.
  engine::Ref<CHoldemCard> held(card);
  card->Move(HandCardPosition(index), scale, 0, 255, kMoveSeconds, delay, [this, held, index, local] {
    // Only the local player's cards are turned over. hole_ is read on landing, not when the card
    // is sent, so SetHandCardValue has to be called before then. The index test keeps the read
    // inside the two hole cards.
    if (local && index < 2) {
      held->ShowCard(hole_[index], [this] { TiltCards(); });
    } else {
      TiltCards();
    }
  });
  RunAction(engine::Sequence::Create(
      {engine::Delay::Create(delay), engine::Call::Create([] { PlaySound(kSendCardSound); })}));
}

void CHoldemPlayer::SendHandCard(const std::vector<engine::Ref<CHoldemCard>>& cards) {
  const float scale = IsLocalPlayer() ? 0.6f : 0.3f;
  for (const auto& card : cards) {
    if (!card) {
      continue;
    }
    // A card from the pile may still be running an action that would undo the position, scale and
    // opacity set below.
    card->StopAllActions();
    card->SetPosition(HandCardPosition(static_cast<int>(handCards_.size())));
    card->SetScale(scale);
    card->SetRotation(0);
    card->SetOpacity(255);
    handCards_.push_back(card);
  }
  TiltCards();
}

void CHoldemPlayer::ShowHandCard(const HoleCards& cards) {
  // The held cards go too, so the face-up pair replaces them instead of lying over them. The
  // places below are relative to the seat, since these cards become its children.
  ClearCards();
  const std::array<engine::Vec2, 2> places{{{-12, 0}, {11, 0}}};
  for (std::size_t i = 0; i < 2; ++i) {
    auto card = CHoldemCard::CreateCard(cards[i]);
    if (!card) {
      continue;
    }
    card->SetScale(0.5f);
    card->SetPosition(places[i]);
    AddChild(card.get(), 3);
    shownCards_.push_back(card);
  }
}

void CHoldemPlayer::Fold() {
  const engine::Vec2 pile = Centre() + engine::Vec2(0, 150);
  for (auto& card : handCards_) {
    card->Move(pile, card->Scale(), 0, 127, kMoveSeconds, 0);
    // The removal waits 0.6 seconds, twice the flight time, so the half-transparent card rests on
    // the pile briefly before it disappears.
    card->RunAction(engine::Sequence::Create({engine::Delay::Create(2 * kMoveSeconds), engine::RemoveNode::Create()}));
  }
  // The list must be emptied before ShowHandCard, whose ClearCards would otherwise remove the
  // cards while they are still flying.
  handCards_.clear();
  if (IsLocalPlayer()) {
    ShowHandCard(hole_);
  }
  shade_->SetVisible(true);
}

bool CHoldemPlayer::touchBegan(const engine::Touch& touch) {
  touching_ = IsVisibleOnScreen() && headBk_->BoundingBox().ContainsPoint(ConvertTouchToNodeSpace(touch));
  return touching_;
}

void CHoldemPlayer::touchEnded(const engine::Touch& touch) {
  const bool inside = headBk_->BoundingBox().ContainsPoint(ConvertTouchToNodeSpace(touch));
  // A click counts only when the touch both began and ended on the head background.
  if (touching_ && inside && clickHead_) {
    // The callback may release this seat, and touching_ is still written after it, so a reference
    // is held until the end.
    engine::Ref<CHoldemPlayer> keep(this);
    clickHead_(seat_);
  }
  touching_ = false;
}

}  // namespace Holdem
