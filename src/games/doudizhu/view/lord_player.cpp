#include "games/doudizhu/view/lord_player.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/doudizhu/messages.h"
#include "games/doudizhu/view/layout.h"
#include "games/doudizhu/view/lord_player0.h"
#include "games/doudizhu/view/lord_side_player.h"
#include "games/doudizhu/view/screen.h"
#include "games/doudizhu/view/shared_tip_help.h"
#include "games/doudizhu/view/sounds.h"
#include "util/short_name.h"

namespace DDZ {

namespace {

constexpr engine::Color3B kNameColour{255, 240, 190};
constexpr engine::Color3B kVipNameColour{255, 0, 0};
constexpr float kNameFontSize = 22;
constexpr float kHeadScale = 0.7f;
constexpr float kGoldScale = 0.8f;
constexpr float kCardBackScale = 0.3f;
constexpr float kShownCardScale = 0.5f;
constexpr int kClockZ = 100;
// The call signs by kind and answer.
const char* CallSignPicture(int kind, bool called) {
  if (kind == kCallLord) {
    return called ? "game/Lord/tip/call_lord.png" : "game/Lord/tip/call_pass.png";
  }
  if (kind == kGrabLord) {
    return called ? "game/Lord/tip/grab_lord.png" : "game/Lord/tip/grab_pass.png";
  }
  return nullptr;
}

// The clock's wiggle when three seconds are left: 12 degrees either way, for as long as it runs.
engine::Ref<engine::Action> Wiggle() {
  return engine::RepeatForever::Create(engine::Sequence::Create({
      engine::RotateBy::Create(0.04f, 12),
      engine::RotateBy::Create(0.04f, -12),
      engine::RotateBy::Create(0.04f, -12),
      engine::RotateBy::Create(0.04f, 12),
  }));
}

}  // namespace

engine::Ref<CLordPlayer> CLordPlayer::create(int view) {
  engine::Ref<CLordPlayer> seat;
  if (view == 0) {
    seat = engine::MakeRef<CLordPlayer0>();
  } else if (view == 1 || view == 2) {
    seat = view == 1 ? engine::Ref<CLordPlayer>(engine::MakeRef<CLordPlayer1>())
                     : engine::Ref<CLordPlayer>(engine::MakeRef<CLordPlayer2>());
  } else {
    return nullptr;
  }
  if (!seat->init()) {
    return nullptr;
  }
  return seat;
}

CLordPlayer::CLordPlayer(int view) : view_(view) {}

bool CLordPlayer::init() {
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

void CLordPlayer::SortCard(CardList& cards, int type) {
  std::erase_if(cards, [](const engine::Ref<CLordCard>& card) { return !card; });
  for (const auto& card : cards) {
    if (type == kSortByCard) {
      card->setSortKey(card->card());
    } else if (type == kSortByGroup) {
      const int value = CardValue(card->card());
      const auto group = std::count_if(cards.begin(), cards.end(), [value](const engine::Ref<CLordCard>& other) {
        return CardValue(other->card()) == value;
      });
      card->setSortKey(card->card() + 1000 * static_cast<int>(group));
    }
  }
  std::sort(cards.begin(), cards.end(), COMP_POKER());
}

engine::Ref<CLordCard> CLordPlayer::MakeCard(std::uint8_t card, float scale, engine::Vec2 at) {
  auto sprite = CLordCard::CreateCard(card);
  if (sprite) {
    sprite->SetScale(scale);
    sprite->SetPosition(at);
  }
  return sprite;
}

void CLordPlayer::ShowSign(engine::Ref<engine::Sprite>& sign, const char* picture, engine::Vec2 at) {
  Drop(sign);
  if (picture == nullptr) {
    return;
  }
  sign = engine::Sprite::Create(picture);
  if (sign) {
    sign->SetScale(S());
    sign->SetPosition(at);
    AddChild(sign);
  }
}

void CLordPlayer::Reset() {
  CleanHandCard();
  CleanPushCard();
  CleanCallSign();
  SetIsLord(false);
}

void CLordPlayer::OnUserEnter(ITablePlayer* player) {
  // A seat taken again drops the old player's widgets first.
  RemoveHeadWidgets();
  player_ = player;
  if (player_ == nullptr) {
    return;
  }
  const float s = S();
  const engine::Vec2 head = GetHeadPos();
  headBk_ = engine::Sprite::Create(view_ == 0 ? "game/Lord/head_bk_0.png" : "game/Lord/head_bk_1.png");
  if (headBk_) {
    headBk_->SetScale(s);
    headBk_->SetPosition(GetHeadBKPos());
    AddChild(headBk_);
  }
  head_ = ui::CAsynUserHead::create(player_->GetHead(),
                                    player_->GetLocalHead().empty() ? nullptr : player_->GetLocalHead().c_str());
  if (head_) {
    head_->SetScale(kHeadScale);
    head_->SetPosition(head);
    AddChild(head_);
  }
  clock_ = engine::Sprite::Create("game/Lord/clock.png");
  if (clock_) {
    clock_->SetScale(s);
    clock_->SetVisible(false);
    clock_->SetPosition(head.x + kClockOffsetX[view_] * s, head.y - 20 * s);
    AddChild(clock_, kClockZ);
    clockDigits_ = engine::DigitLabel::Create("00", "game/Lord/timerRes.png", 25, 37, '0');
    if (clockDigits_) {
      clockDigits_->SetAnchorPoint({0, 0});
      clockDigits_->SetPosition(20, 25);
      clock_->AddChild(clockDigits_);
    }
  }
  vip_ = engine::Sprite::Create("game/Lord/head_vip.png");
  if (vip_) {
    vip_->SetScale(s);
    vip_->SetPosition(head.x - 25 * s, head.y + 39 * s);
    vip_->SetVisible(player_->IsVip());
    AddChild(vip_);
  }
  goldBk_ = engine::Sprite::Create("game/Lord/goldground.png");
  if (goldBk_) {
    goldBk_->SetScale(s);
    goldBk_->SetPosition(head.x, head.y - 80 * s);
    AddChild(goldBk_);
  }
  gold_ = ui::CGameHeadGold::create();
  if (gold_) {
    // A window-sized layer centred on its origin: it scales about that point.
    gold_->SetAnchorPoint({0, 0});
    gold_->SetScale(kGoldScale * s);
    gold_->SetPosition(head.x, head.y - 80 * s);
    if (BadgeShowsScore(*player_)) {
      gold_->SetShowCoinType(1);
    }
    gold_->SetNum(ShownGold(), true);
    AddChild(gold_);
  }
  name_ = engine::Label::Create(NameToShortName(player_->GetNickName().c_str()), "arial", kNameFontSize * s);
  name_->SetColor(player_->IsVip() ? kVipNameColour : kNameColour);
  name_->SetPosition(head.x, head.y + 75 * s);
  AddChild(name_);
  ScheduleUpdate();
}

void CLordPlayer::OnUserLeave() {
  player_ = nullptr;
  UnscheduleUpdate();
  RemoveHeadWidgets();
}

void CLordPlayer::RemoveHeadWidgets() {
  Drop(headBk_);
  Drop(head_);
  clockDigits_ = nullptr;
  Drop(clock_);
  Drop(vip_);
  Drop(goldBk_);
  Drop(gold_);
  Drop(name_);
  Drop(lord_);
  Drop(ready_);
  seconds_ = 0;
}

int CLordPlayer::ShownGold() const {
  return player_ == nullptr ? 0 : BadgeFigure(*player_);
}

void CLordPlayer::UpdateGold() {
  if (gold_) {
    gold_->SetNum(ShownGold());
  }
}

void CLordPlayer::OnGameStart() {
  CleanCallSign();
}

void CLordPlayer::OnUserCall(bool called, int kind) {
  CleanTimer();
  ShowSign(callSign_, CallSignPicture(kind, called), GetCallSignPos());
}

void CLordPlayer::OnNextCall(int) {
  CleanCallSign();
  StartTimer(kTurnSeconds);
}

void CLordPlayer::OnNextPushCard(bool freeLead, bool) {
  StartTimer(kTurnSeconds);
  if (!freeLead) {
    CleanPushCard();
  }
}

void CLordPlayer::SetHandCard(const Cards& cards) {
  CleanHandCard();
  cardCount_ = static_cast<int>(cards.size());
  const float s = S();
  cardBack_ = MakeCard(kFaceDown, kCardBackScale * s, GetHandCardPos());
  if (cardBack_) {
    AddChild(cardBack_);
  }
  cardCountLabel_ = engine::DigitLabel::Create(std::to_string(cardCount_), "game/Lord/head_goldnum.png", 15, 19, '0');
  if (cardCountLabel_) {
    cardCountLabel_->SetScale(s);
    cardCountLabel_->SetPosition(GetHandCardPos());
    AddChild(cardCountLabel_);
  }
}

void CLordPlayer::AddHandCard(const Cards& cards) {
  cardCount_ += static_cast<int>(cards.size());
  if (cardCountLabel_) {
    cardCountLabel_->SetString(std::to_string(cardCount_));
  }
}

void CLordPlayer::PushCard(const Cards& cards, bool, bool fromHand) {
  CleanTimer();
  if (fromHand) {
    cardCount_ = std::max(0, cardCount_ - static_cast<int>(cards.size()));
    if (cardCountLabel_) {
      cardCountLabel_->SetString(std::to_string(cardCount_));
    }
  }
  const float scale = kShownCardScale * S();
  for (const std::uint8_t byte : cards) {
    if (auto card = MakeCard(byte, scale, GetPushCardPos())) {
      AddChild(card);
      pushCards_.push_back(card);
    }
  }
  SortCard(pushCards_, kSortByGroup);
  ResetPushCardPos();
  SharedTipHelp().SetPushCard(cards);
}

void CLordPlayer::PassCard() {
  CleanPushCard();
  CleanTimer();
  ShowSign(pass_, "game/Lord/tip/pass_card.png", GetPassCardPos());
}

void CLordPlayer::SetIsAuto(bool) {}

void CLordPlayer::OnGameEnd() {
  CleanTimer();
}

bool CLordPlayer::IsUserExist() const {
  return player_ != nullptr;
}

int CLordPlayer::GetUserId() const {
  return player_ != nullptr ? player_->GetUserId() : 0;
}

int CLordPlayer::GetChairId() const {
  return player_ != nullptr ? player_->GetChairId() : -1;
}

bool CLordPlayer::IsMale() const {
  return player_ != nullptr ? player_->IsMale() : true;
}

std::string CLordPlayer::GetNickName() const {
  return player_ != nullptr ? player_->GetNickName() : std::string();
}

bool CLordPlayer::HitTestHead(engine::Vec2 world) const {
  if (player_ == nullptr || !headBk_) {
    return false;
  }
  const float s = S();
  const engine::Size size{headBk_->ContentSize().width * s, headBk_->ContentSize().height * s};
  const engine::Vec2 at = headBk_->Position();
  const engine::Vec2 anchor = headBk_->AnchorPoint();
  const engine::Rect area(at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width, size.height);
  return area.ContainsPoint(ConvertToNodeSpace(world));
}

void CLordPlayer::SetIsReady(bool ready) {
  if (!ready) {
    Drop(ready_);
    return;
  }
  if (!ready_) {
    ShowSign(ready_, "game/Lord/head_ok.png", GetReadyPos());
  }
}

void CLordPlayer::SetIsLord(bool lord) {
  if (!lord) {
    Drop(lord_);
    return;
  }
  if (!lord_) {
    const engine::Vec2 head = GetHeadPos();
    const float s = S();
    ShowSign(lord_, "game/Lord/head_lord.png", {head.x + 23 * s, head.y + 23 * s});
  }
}

void CLordPlayer::StartTimer(float seconds) {
  seconds_ = seconds;
  shownSeconds_ = static_cast<int>(seconds);
  if (clockDigits_) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", shownSeconds_);
    clockDigits_->SetString(text);
  }
  if (clock_) {
    clock_->SetVisible(true);
  }
}

void CLordPlayer::CleanTimer() {
  seconds_ = 0;
  if (clock_) {
    clock_->SetRotation(0);
    clock_->StopAllActions();
    clock_->SetVisible(false);
  }
}

void CLordPlayer::Update(float dt) {
  if (seconds_ <= 0) {
    return;
  }
  seconds_ -= dt;
  if (seconds_ < 0) {
    seconds_ = 0;
    if (clock_) {
      clock_->SetRotation(0);
      clock_->StopAllActions();
    }
  }
  const int whole = static_cast<int>(seconds_);
  if (whole == shownSeconds_) {
    return;
  }
  const int before = shownSeconds_;
  shownSeconds_ = whole;
  if (clockDigits_) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", whole);
    clockDigits_->SetString(text);
  }
  if (before == 4 && whole == 3 && clock_) {
    clock_->RunAction(Wiggle());
  }
  if ((before == 4 && whole == 3) || (before == 3 && whole == 2) || (before == 2 && whole == 1)) {
    PlaySound(kLastSecondsSound);
  }
}

void CLordPlayer::CleanCallSign() {
  Drop(callSign_);
}

void CLordPlayer::CleanHandCard() {
  Drop(cardBack_);
  Drop(cardCountLabel_);
}

void CLordPlayer::CleanPushCard() {
  Drop(pass_);
  for (auto& card : pushCards_) {
    card->RemoveFromParent();
  }
  pushCards_.clear();
}

void CLordPlayer::ResetPushCardPos() {}

engine::Vec2 CLordPlayer::GetReadyPos() const {
  return SeatPoint(kReadyPoints, view_);
}

engine::Vec2 CLordPlayer::GetHeadBKPos() const {
  return SeatPoint(kHeadPoints, view_);
}

engine::Vec2 CLordPlayer::GetHeadPos() const {
  return SeatPoint(kHeadPoints, view_);
}

engine::Vec2 CLordPlayer::GetHandCardPos() const {
  return SeatPoint(kHandCardPoints, view_);
}

engine::Vec2 CLordPlayer::GetPushCardPos() const {
  return SeatPoint(kPushCardPoints, view_);
}

engine::Vec2 CLordPlayer::GetPassCardPos() const {
  return SeatPoint(kPassPoints, view_);
}

engine::Vec2 CLordPlayer::GetCallSignPos() const {
  return SeatPoint(kCallSignPoints, view_);
}

void CLordPlayer::ReAddChild(engine::Node* node) {
  if (node == nullptr) {
    return;
  }
  engine::Ref<engine::Node> keep(node);
  node->RemoveFromParent(false);
  AddChild(node);
}

bool CLordPlayer::touchBegan(const engine::Touch& touch) {
  return HitTestHead(touch.Location());
}

void CLordPlayer::touchEnded(const engine::Touch& touch) {
  if (HitTestHead(touch.Location()) && headClick_) {
    headClick_(view_);
  }
}

}  // namespace DDZ
