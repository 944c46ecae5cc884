/*
 * Draws one seat from its view's entry in kSeatLooks, with the head plate as the anchor for the
 * head and the signs. Grab and chip signs go through ShowSign, which replaces whatever sign its
 * slot holds. ShowNiu swaps the dealt hand for the revealed cards and plays the movement for the
 * hand type. Reset clears all of this between hands, and the empty Start methods leave the local
 * player's choices to a derived seat.
 */
#include "games/niuniu/view/niuniu_player.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/common/screen.h"
#include "games/niuniu/view/niuniu_player0.h"
#include "games/niuniu/view/seat_layout.h"
#include "games/niuniu/view/sounds.h"

namespace NN {

namespace {

// Multiplied by the screen scale, so at a scale of 0.5 a revealed card is drawn at 0.4.
constexpr float kShownScale = 0.8f;
constexpr float kNiuGap = 20;
// Above every seat, on the seats' layer.
constexpr games::BankerMarkLook kSelectMark{"game/niuniu/select_banker.png", {0, 0}, 1000, true};
constexpr games::BankerMarkLook kBankerBadge{"game/niuniu/banker.png", {80, 50}, 1001, true};

// Indexed by the multiple itself, 0 to 4, so the order of the pictures matters.
constexpr std::array<const char*, 5> kQiangSigns = {
    "game/niuniu/sign/qiang_0.png", "game/niuniu/sign/qiang_1.png", "game/niuniu/sign/qiang_2.png",
    "game/niuniu/sign/qiang_3.png", "game/niuniu/sign/qiang_4.png",
};

// Pairs a bet with its picture, since bets go in steps of five and can't serve as an index.
struct ChipSign {
  int bet;
  const char* picture;
};
constexpr std::array<ChipSign, 5> kChipSigns = {{
    {5, "game/niuniu/sign/chip_5.png"},
    {10, "game/niuniu/sign/chip_10.png"},
    {15, "game/niuniu/sign/chip_15.png"},
    {20, "game/niuniu/sign/chip_20.png"},
    {25, "game/niuniu/sign/chip_25.png"},
}};

// The reveal movement of each hand type, by type.
constexpr std::array<const char*, kTypeCount> kNiuMovements = {
    "niu0Animation",   "niu1Animation",      "niu2Animation",     "niu3Animation",      "niu4Animation",
    "niu5Animation",   "niu6Animation",      "niu7Animation",     "niu8Animation",      "niu9Animation",
    "niuniuAnimation", "zhadanniuAnimation", "wuhuaniuAnimation", "wuxiaoniuAnimation",
};

// An ordinary niu shows its three cards that make ten apart from the other two.
engine::Vec2 GetNiuCardMoveDistance(int handType, int index) {
  // Only the fourth and fifth cards move, so the hand must arrive with its three cards that make
  // ten in front. Type 0 and the types above kTypeNiuNiu stay in one even row.
  if (index >= 3 && handType >= 1 && handType <= kTypeNiuNiu) {
    return {kNiuGap * games::S(), 0};
  }
  return {0, 0};
}

// The view is used as an index without a check, so it has to be one that create accepts, 0 to 4.
const SeatLook& Look(int view) {
  return kSeatLooks[static_cast<std::size_t>(view)];
}

}  // namespace

engine::Ref<CNiuNiuPlayer> CNiuNiuPlayer::create(int view) {
  return games::CreateBankerSeat<CNiuNiuPlayer, CNiuNiuPlayer0>(view);
}

namespace {

constexpr games::BankerHeadLook kHeadLook{
    "game/niuniu/head_bk.png",
    "game/niuniu/head_vip.png",
    0.5f,
    {-25, 39},
    1,
    ui::CHeadGold::kAlignLeft,
    {44, -20},
    {44, 10},
    {0, 0.5f},
    {255, 240, 190},
};
constexpr games::BankerSeatStyle kSeatStyle{
    "game/niuniu/head_ok.png",     1.0f,  0.5f,         0,           kSendCardSound,
    games::CBankerCard::kMoveTime, false, kBankerBadge, kSelectMark,
};

}  // namespace

CNiuNiuPlayer::CNiuNiuPlayer(int view) : games::CBankerSeat(view, kSeatStyle) {}

// Worked out from the current window on each call. The positions of the head, the signs and the
// ready mark build on it, so moving the plate in the layout moves them too.
engine::Vec2 CNiuNiuPlayer::GetHeadBKPos() const {
  return Look(view_).headBk.At(games::Win(), games::S(), games::SW());
}

engine::Vec2 CNiuNiuPlayer::GetHeadPos() const {
  const engine::Vec2 bk = GetHeadBKPos();
  return {bk.x - 56 * games::S(), bk.y};
}

engine::Vec2 CNiuNiuPlayer::GetQiangBankerPos() const {
  const engine::Vec2 bk = GetHeadBKPos();
  const float s = games::S();
  return {bk.x + Look(view_).qiangFromHead.x * s, bk.y + Look(view_).qiangFromHead.y * s};
}

// Offset from the grab sign rather than the plate, so changing qiangFromHead also shifts the ready
// sign.
engine::Vec2 CNiuNiuPlayer::GetReadyPos() const {
  const engine::Vec2 qiang = GetQiangBankerPos();
  const float s = games::S();
  return {qiang.x + Look(view_).readyFromQiang.x * s, qiang.y + Look(view_).readyFromQiang.y * s};
}

float CNiuNiuPlayer::GetHandCardScale() const {
  return Look(view_).handScale;
}

// The dealt row has its own start and step for each view; the revealed row below has its own start
// but shares kShownStep.
engine::Vec2 CNiuNiuPlayer::GetInitNextHandCardPos() const {
  return NextInRow(Look(view_).firstDealt, Look(view_).dealtStep);
}

engine::Vec2 CNiuNiuPlayer::GetNextHandCardPos() const {
  return NextInRow(Look(view_).firstShown, kShownStep);
}

// Works on either sign slot, passed by reference. The old sign is dropped before anything else, so
// a null picture simply clears the slot.
void CNiuNiuPlayer::ShowSign(engine::Ref<engine::Sprite>& sign, const char* picture) {
  Drop(sign);
  if (picture == nullptr) {
    return;
  }
  sign = engine::Sprite::Create(picture);
  if (sign) {
    sign->SetScale(games::S());
    // Both signs use this place, so a seat's grab sign should be cleared before its chip sign
    // appears.
    sign->SetPosition(GetQiangBankerPos());
    AddChild(sign);
  }
}

// The base seat resets its own parts first; the signs and the hand-type animation belong to this
// class and have to be dropped here.
void CNiuNiuPlayer::Reset() {
  games::CBankerSeat::Reset();
  CleanQiangSign();
  CleanDownChip();
  Drop(niuAnimation_);
}

void CNiuNiuPlayer::OnUserEnter(ITablePlayer* player) {
  ShowHead(player, kHeadLook, GetHeadBKPos(), GetHeadPos());
}

void CNiuNiuPlayer::OnUserCallBank(int multiple) {
  // A multiple outside 0 to 4 has no picture; it gives null, and ShowSign then only removes the
  // old sign.
  const bool known = multiple >= 0 && multiple < static_cast<int>(kQiangSigns.size());
  ShowSign(qiangSign_, known ? kQiangSigns[static_cast<std::size_t>(multiple)] : nullptr);
}

void CNiuNiuPlayer::CleanQiangSign() {
  Drop(qiangSign_);
}

void CNiuNiuPlayer::OnUserDownChip(int bet) {
  const char* picture = nullptr;
  // Only exact bets match: 20 shows chip_20, while 7 leaves the picture null and the seat without
  // a chip sign.
  for (const ChipSign& sign : kChipSigns) {
    if (sign.bet == bet) {
      picture = sign.picture;
    }
  }
  ShowSign(chipSign_, picture);
}

void CNiuNiuPlayer::CleanDownChip() {
  Drop(chipSign_);
}

void CNiuNiuPlayer::ShowHandCard(const Cards& cards) {
  // Stops at the shortest of four, the cards given and the cards in the hand, so a fifth card
  // keeps its face and a hand not fully dealt is not overrun.
  for (std::size_t i = 0; i < 4 && i < cards.size() && i < hand_.size(); ++i) {
    hand_[i]->ShowCard(cards[i]);
  }
}

// Drops the old cards and animation first, so it works over a dealt hand, an empty seat or an
// earlier reveal. Without a card layer the cards are left out but the animation still plays.
void CNiuNiuPlayer::ShowNiu(int handType, const Cards& cards) {
  RemoveHand();
  Drop(niuAnimation_);
  engine::Node* layer = CardLayer();
  const float s = games::S();
  for (std::size_t i = 0; layer != nullptr && i < cards.size() && i < kHandSize; ++i) {
    auto sprite = NewCard(cards[i]);
    if (!sprite) {
      continue;
    }
    // The place depends on the cards already in hand_, so it must be read before this one is
    // pushed. A card that could not be created therefore leaves no hole in the row.
    const engine::Vec2 at = GetNextHandCardPos();
    const engine::Vec2 gap = GetNiuCardMoveDistance(handType, static_cast<int>(i));
    sprite->SetScale(kShownScale * s);
    sprite->SetPosition(at.x + gap.x, at.y + gap.y);
    layer->AddChild(sprite);
    hand_.push_back(sprite);
  }
  // The type indexes kNiuMovements below, so one outside the table ends here with the cards shown
  // and no animation.
  if (handType < 0 || handType >= kTypeCount) {
    return;
  }
  niuAnimation_ = engine::Armature::Create("niuniuAnimation");
  // With the whole hand pushed, this is the place after the last card; the animation is set back
  // from there by 100 units left and 40 down, both scaled.
  const engine::Vec2 at = GetNextHandCardPos();
  niuAnimation_->SetScale(s);
  niuAnimation_->SetPosition(at.x - 100 * s, at.y - 40 * s);
  AddChild(niuAnimation_);
  niuAnimation_->Play(kNiuMovements[static_cast<std::size_t>(handType)], 0);
}

}  // namespace NN
