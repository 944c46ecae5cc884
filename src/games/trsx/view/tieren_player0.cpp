/*
 * Lets the local player split six cards into slots and sends the result once. StartMakeNiu opens
 * the board and sets arranging_; while that holds, touches and the hint move cards between hand_
 * and slots_, and a dragged card changes lists only when the finger lifts. The finish button and
 * the countdown both fill bytes_ in slot order and go through Send, which ends the arranging and
 * sets sent_. ShowNiu then replaces the slot cards with the revealed ones, and Reset readies the
 * seat for another hand.
 */
#include "games/trsx/view/tieren_player0.h"

#include <algorithm>
#include <functional>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/common/poker_card.h"
#include "games/common/screen.h"
#include "games/trsx/messages.h"
#include "games/trsx/view/texts.h"
#include "table/table_environment.h"

namespace TRSX {

namespace {

// The slots' x from the window's middle, times s; all stand at H/2 + 7 s.
constexpr std::array<float, kSlotCount> kSlotX = {-232, -121, -36, 75, 160, 246};
constexpr float kSlotY = 7;
constexpr float kMarkerScale = 0.3f;
constexpr float kFrameScale = 1.05f;
constexpr float kHandScale = 0.8f;
constexpr float kFinishedScale = 0.6f;
// The finished row: 63 s apart, starting 90 s right of the next dealt place (420 s left of it with six in hand).
constexpr float kFinishedStep = 63;
constexpr float kFinishedFromEmpty = 90;
// The values fit a hand of six whose dealt steps add up to 510: 90 - 510 = -420, so the restored
// row starts where a sent one does, and the mark is moved back by the same 510.
constexpr float kFinishedFromFull = -420;
constexpr float kFinishedMarkShift = -510;
// The board lies in the card layer beneath the cards, so that a card placed on a slot is seen on it.
constexpr int kFrameZ = -1;
// A touch that ends this near where it began (times s) is a tap: a hand card goes to the first empty slot and a
// placed card comes back to the hand.
constexpr float kTapSlop = 12;

enum DragSource : int { kFromNone = -1, kFromHand = 1, kFromSlot = 2 };

void PlayEffect(const char* file) {
  TableEnvironment().PlaySndEffect(file);
}

}  // namespace

engine::Vec2 CTieRenPlayer0::SlotPosition(int slot) const {
  const float s = games::S();
  const engine::Size w = games::Win();
  return {w.width / 2 + kSlotX[static_cast<std::size_t>(slot)] * s, w.height / 2 + kSlotY * s};
}

void CTieRenPlayer0::MoveToSlot(games::CBankerCard& card, int slot, float seconds) const {
  card.RunAction(engine::MoveTo::Create(seconds, SlotPosition(slot)));
}

void CTieRenPlayer0::ShowHandCard(const Cards& cards) {
  CTieRenPlayer::ShowHandCard(cards);
  // Shown groups and a sent arrangement keep their places.
  if (revealed_ || sent_) {
    return;
  }
  // Once the board is open the places stored in handPositions_ count; before that they are not
  // filled for this hand, so the dealt row is used.
  if (slotsOpen_) {
    SortHandCard();
  } else {
    LayOutDealtHand();
  }
}

void CTieRenPlayer0::LayOutDealtHand() {
  SortByCard();
  const float s = games::S();
  for (std::size_t i = 0; i < hand_.size(); ++i) {
    games::CBankerCard& card = *hand_[i];
    // A card still on its way from the deal lands at once.
    card.StopAllActions();
    card.ReaddCard();
    card.SetRotation(0);
    card.SetScale(kHandScale * s);
    // DealtPlace is used because GetInitNextHandCardPos would move the finished mark as well.
    card.SetPosition(DealtPlace(i));
  }
}

void CTieRenPlayer0::SortByCard() {
  std::stable_sort(hand_.begin(), hand_.end(),
                   [](const auto& a, const auto& b) { return a->sortKey() > b->sortKey(); });
}

void CTieRenPlayer0::StartMakeNiu(int cardType, const Cards& cards, bool) {
  // A card still face down when arranging opens turns to its dealt byte at once.
  for (std::size_t i = 0; i < hand_.size() && i < cards.size(); ++i) {
    // Bytes are matched by index, so this has to come before LayOutDealtHand sorts hand_.
    if (hand_[i]->card() == games::kFaceDown && games::IsCard(cards[i])) {
      hand_[i]->ShowCard(cards[i]);
    }
  }
  // Arranging needs the six cards in hand, face up.
  if (hand_.size() != static_cast<std::size_t>(kHandSize) ||
      std::any_of(hand_.begin(), hand_.end(), [](const auto& card) { return !games::IsCard(card->card()); })) {
    return;
  }
  RemoveArrangingWidgets();
  // This also clears slotsOpen_, so it has to run before the flag is set below.
  RemoveSlotCards();
  const float s = games::S();
  const engine::Size w = games::Win();
  LayOutDealtHand();
  for (std::size_t i = 0; i < hand_.size(); ++i) {
    // The six places are kept, so that a hand that has shrunk and grown again fills them from the
    // first one.
    handPositions_[i] = hand_[i]->Position();
  }
  slotsOpen_ = true;
  frame_ = engine::Sprite::Create("game/tierensanxiang/getframe.png");
  if (frame_) {
    frame_->SetScale(kFrameScale * s);
    frame_->SetPosition(w.width / 2 + 7 * s, w.height / 2 - 10 * s);
    if (engine::Node* layer = CardLayer()) {
      layer->AddChild(frame_, kFrameZ);
    } else {
      AddChild(frame_);
    }
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    auto marker = engine::Sprite::Create("game/tierensanxiang/select_banker.png");
    if (marker) {
      marker->SetScale(kMarkerScale * s);
      marker->SetPosition(SlotPosition(slot));
      // The hidden marker still has a box, and DropSlot tests the dragged card against it.
      marker->SetVisible(false);
      AddChild(marker);
    }
    markers_[static_cast<std::size_t>(slot)] = marker;
  }
  // bytes_ holds all six cards from here on, whatever is dragged where, and is what the hint works
  // from.
  bytes_.clear();
  for (const auto& card : hand_) {
    if (engine::Node* layer = card->Parent()) {
      engine::Ref<games::CBankerCard> keep(card);
      card->RemoveFromParent(false);
      layer->AddChild(card);
    }
    bytes_.push_back(card->card());
  }
  bar_ = CTieRenCardBtn::create(cardType);
  if (bar_) {
    bar_->SetCallBack([this](const CTieRenCardBtn::TieRenCardEvent& event) { OnMakeNiuBtnClick(event); });
    AddChild(bar_);
  }
  arranging_ = true;
}

// The hint has its own path; any other event counts as finish and is ignored until all six slots
// are filled. type_ was set by SortPutCard or by the hint as the three-card group filled.
void CTieRenPlayer0::OnMakeNiuBtnClick(const CTieRenCardBtn::TieRenCardEvent& event) {
  if (event.type == CTieRenCardBtn::kHint) {
    OnTipNiuClick();
    return;
  }
  if (!arranging_ || !bar_ || !bar_->IsVisible()) {
    return;
  }
  for (const auto& card : slots_) {
    if (!card) {
      return;
    }
  }
  bytes_.clear();
  for (const auto& card : slots_) {
    bytes_.push_back(card->card());
  }
  Send();
}

// Hand cards are tested before slot cards. slot is written only for a slot card, and both outputs
// stay untouched on a miss, so the caller sets them to -1 first.
games::CBankerCard* CTieRenPlayer0::CardAt(engine::Vec2 world, int& source, int& slot) const {
  for (const auto& card : hand_) {
    if (card->IsTouchInside(world)) {
      source = kFromHand;
      return card.get();
    }
  }
  for (int i = 0; i < kSlotCount; ++i) {
    const auto& card = slots_[static_cast<std::size_t>(i)];
    if (card && card->IsTouchInside(world)) {
      source = kFromSlot;
      slot = i;
      return card.get();
    }
  }
  return nullptr;
}

bool CTieRenPlayer0::touchBegan(const engine::Touch& touch) {
  const engine::Vec2 at = touch.Location();
  if (CTieRenPlayer::touchBegan(touch)) {
    return true;
  }
  if (!arranging_) {
    touchStart_ = at;
    touchAt_ = at;
    return true;
  }
  int source = kFromNone;
  int slot = -1;
  games::CBankerCard* card = CardAt(at, source, slot);
  if (card == nullptr) {
    return false;
  }
  if (card->IsSelected()) {
    card->SetIsSelect(false, false);
  } else {
    dragging_ = false;
    // One hand card may be picked at a time: a second one is refused while another is still
    // selected.
    const bool other = std::any_of(hand_.begin(), hand_.end(), [](const auto& held) { return held->IsSelected(); });
    if (other) {
      return false;
    }
    card->SetIsSelect(true, false);
  }
  dragged_ = card;
  dragSource_ = source;
  dragSlot_ = slot;
  dragging_ = true;
  card->StopAllActions();
  if (source == kFromSlot) {
    // A card stopped on its way to a slot rests there, so that a tap leaves nothing between places.
    card->SetPosition(SlotPosition(slot));
  }
  // The card in the finger is drawn above the others.
  if (engine::Node* layer = card->Parent()) {
    engine::Ref<games::CBankerCard> keep(card);
    card->RemoveFromParent(false);
    layer->AddChild(card);
  }
  touchStart_ = at;
  touchAt_ = at;
  return true;
}

void CTieRenPlayer0::touchMoved(const engine::Touch& touch) {
  if (!arranging_ || !dragging_ || !dragged_) {
    return;
  }
  touchAt_ = touch.Location();
  // One card at a time: it is centred on the finger.
  dragged_->SetPosition(touchAt_);
}

int CTieRenPlayer0::FirstEmptySlot() const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!slots_[static_cast<std::size_t>(slot)]) {
      return slot;
    }
  }
  return -1;
}

// The lowest slot whose marker overlaps the card wins, not the nearest: a card touching slots 1
// and 2 lands in 1. The result is -1 when the card overlaps no marker.
int CTieRenPlayer0::DropSlot(const games::CBankerCard& card) const {
  const engine::Rect box = card.BoundingBox();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const auto& marker = markers_[static_cast<std::size_t>(slot)];
    if (marker && marker->BoundingBox().IntersectsRect(box)) {
      return slot;
    }
  }
  return -1;
}

void CTieRenPlayer0::RemoveFromHand(const games::CBankerCard* card) {
  hand_.erase(std::remove_if(hand_.begin(), hand_.end(), [card](const auto& held) { return held.get() == card; }),
              hand_.end());
}

void CTieRenPlayer0::touchEnded(const engine::Touch& touch) {
  CTieRenPlayer::touchEnded(touch);
  if (!arranging_ || !dragging_ || !dragged_) {
    return;
  }
  dragging_ = false;
  engine::Ref<games::CBankerCard> card = dragged_;
  dragged_ = nullptr;
  const bool tap = (touch.Location() - touchStart_).Length() <= kTapSlop * games::S();
  int target = tap ? FirstEmptySlot() : DropSlot(*card);
  // A tap on a placed card means taking it back, so the empty slot found above is discarded.
  if (tap && dragSource_ == kFromSlot) {
    target = -1;
  }
  // No target means the card goes to the hand. A hand card never left hand_, so SortHandCard only
  // puts its sprite back; a slot card has to change lists first.
  if (target < 0) {
    if (dragSource_ == kFromSlot && dragSlot_ >= 0) {
      slots_[static_cast<std::size_t>(dragSlot_)] = nullptr;
      hand_.push_back(card);
    }
    SortHandCard();
    return;
  }
  PlayEffect(kPutOnSound);
  card->SetPosition(SlotPosition(target));
  card->SetIsSelect(false, false);
  auto& at = slots_[static_cast<std::size_t>(target)];
  if (dragSource_ == kFromHand) {
    if (at) {
      // The old card makes room by moving to the first free slot: with only slot 0 filled and a
      // card dropped on it, the old card goes to slot 1. A slot is free because the dropped card
      // was still in hand and six cards share six slots.
      for (int free = 0; free < kSlotCount; ++free) {
        if (!slots_[static_cast<std::size_t>(free)]) {
          MoveToSlot(*at, free, kSlotMoveSeconds);
          slots_[static_cast<std::size_t>(free)] = at;
          break;
        }
      }
    }
    at = card;
    RemoveFromHand(card.get());
    SortHandCard();
  } else if (dragSource_ == kFromSlot && dragSlot_ >= 0) {
    auto& from = slots_[static_cast<std::size_t>(dragSlot_)];
    if (!at) {
      at = card;
      from = nullptr;
    } else {
      // The two placed cards trade slots. Dropping a card on its own slot also comes here, and the
      // swap with itself simply sends it back to its place.
      MoveToSlot(*at, dragSlot_, kSlotMoveSeconds);
      MoveToSlot(*card, target, kSlotMoveSeconds);
      std::swap(at, from);
    }
  }
  SortPutCard();
}

void CTieRenPlayer0::SortHandCard() {
  SortByCard();
  const float s = games::S();
  for (std::size_t i = 0; i < hand_.size() && i < handPositions_.size(); ++i) {
    games::CBankerCard& card = *hand_[i];
    card.SetIsSelect(false, false);
    card.SetScale(kHandScale * s);
    card.SetPosition(handPositions_[i]);
    // Adding the cards again in sorted order draws a later card over an earlier one.
    if (engine::Node* layer = card.Parent()) {
      engine::Ref<games::CBankerCard> keep(&card);
      card.RemoveFromParent(false);
      layer->AddChild(&card);
    }
  }
}

void CTieRenPlayer0::ExchangeSlots(int a, int b) {
  auto& first = slots_[static_cast<std::size_t>(a)];
  auto& second = slots_[static_cast<std::size_t>(b)];
  MoveToSlot(*first, b, kSlotMoveSeconds);
  MoveToSlot(*second, a, kSlotMoveSeconds);
  std::swap(first, second);
}

void CTieRenPlayer0::SortPutCard() {
  if (slots_[kPairSlot] && slots_[kPairSlot + 1] &&
      SwapPlacedPair(slots_[kPairSlot]->card(), slots_[kPairSlot + 1]->card())) {
    ExchangeSlots(kPairSlot, kPairSlot + 1);
  }
  // type_ changes here only when all three group slots are filled; otherwise it keeps its last
  // value.
  for (int slot = kThreeSlot; slot < kSlotCount; ++slot) {
    if (!slots_[static_cast<std::size_t>(slot)]) {
      return;
    }
  }
  Cards three;
  for (int slot = kThreeSlot; slot < kSlotCount; ++slot) {
    three.push_back(slots_[static_cast<std::size_t>(slot)]->card());
  }
  type_ = ClassifyThree(three);
  std::sort(three.begin(), three.end(), std::greater<>());
  const Cards order = SortThree(three, type_);
  // Each slot in turn takes its card from a later slot. If the slots hold A, B, C and the order is
  // C, A, B, the first exchange gives C, B, A and the second C, A, B.
  for (int i = 0; i < kGroupSize; ++i) {
    const int slot = kThreeSlot + i;
    if (slots_[static_cast<std::size_t>(slot)]->card() == order[static_cast<std::size_t>(i)]) {
      continue;
    }
    for (int other = slot + 1; other < kSlotCount; ++other) {
      if (slots_[static_cast<std::size_t>(other)]->card() == order[static_cast<std::size_t>(i)]) {
        ExchangeSlots(slot, other);
        break;
      }
    }
  }
}

bool CTieRenPlayer0::OnTipNiuClick() {
  if (!arranging_) {
    return false;
  }
  const Arrangement hint = Hint(bytes_);
  if (hint.slots.size() != static_cast<std::size_t>(kSlotCount)) {
    return arranging_;
  }
  type_ = hint.type;
  bytes_ = hint.slots;
  // A byte the hint does not contain gives kSlotCount, which the tests below treat as no target.
  const auto targetOf = [&hint](const games::CBankerCard& card) {
    return static_cast<int>(std::find(hint.slots.begin(), hint.slots.end(), card.card()) - hint.slots.begin());
  };
  for (int j = 0; j < kSlotCount; ++j) {
    engine::Ref<games::CBankerCard> card = slots_[static_cast<std::size_t>(j)];
    if (!card) {
      continue;
    }
    const int d = targetOf(*card);
    if (d == j || d >= kSlotCount) {
      continue;
    }
    auto& there = slots_[static_cast<std::size_t>(d)];
    // The occupant is parked in hand_, from where the second loop places it. If slots 0 and 1 need
    // to trade, the card of 0 goes to 1, the other waits in hand_, and then it finds slot 0 empty.
    if (there) {
      hand_.push_back(there);
    }
    MoveToSlot(*card, d, kHintMoveSeconds);
    there = card;
    slots_[static_cast<std::size_t>(j)] = nullptr;
  }
  for (const auto& card : hand_) {
    const int d = targetOf(*card);
    if (d < kSlotCount && !slots_[static_cast<std::size_t>(d)]) {
      card->SetIsSelect(false, false);
      MoveToSlot(*card, d, kHintMoveSeconds);
      slots_[static_cast<std::size_t>(d)] = card;
    }
  }
  hand_.clear();
  return arranging_;
}

void CTieRenPlayer0::OnTimeOverSendFinish() {
  // After ShowNiu or Reset slotsOpen_ is false, so a late countdown sends nothing.
  if (!slotsOpen_ || sent_) {
    return;
  }
  // The cards left in hand fill the empty slots highest first.
  SortHandCard();
  for (auto& slot : slots_) {
    if (!slot && !hand_.empty()) {
      slot = hand_.front();
      hand_.erase(hand_.begin());
    }
  }
  // Without six cards there is nothing whole to send.
  if (std::any_of(slots_.begin(), slots_.end(), [](const auto& card) { return !card; })) {
    return;
  }
  // Sorting can exchange slots and sets type_, so it has to come before bytes_ is read from them.
  SortPutCard();
  bytes_.clear();
  for (const auto& card : slots_) {
    bytes_.push_back(card->card());
  }
  Send();
}

// Needs six filled slots and bytes_ in slot order; both callers see to that before calling.
void CTieRenPlayer0::Send() {
  plovex::MSG_TRSX_SHOWFINISH_REQUEST request;
  request.chair = GetChairId();
  request.finished = true;
  request.cards = std::string(bytes_.begin(), bytes_.end());
  request.groupType = type_;
  games::SendTableRequest(request);
  if (bar_) {
    bar_->SetVisible(false);
  }
  arranging_ = false;
  sent_ = true;
  Drop(frame_);
  for (auto& marker : markers_) {
    Drop(marker);
  }
  const float s = games::S();
  const engine::Vec2 row = GetInitNextHandCardPos();
  for (int i = 0; i < kSlotCount; ++i) {
    games::CBankerCard& card = *slots_[static_cast<std::size_t>(i)];
    card.StopAllActions();
    card.SetIsSelect(false, false);
    // The offsets run from 90 s for slot 0 to 90 + 5 * 63 = 405 s for slot 5.
    const engine::Vec2 to{row.x + (kFinishedFromEmpty + kFinishedStep * static_cast<float>(i)) * s, row.y};
    card.RunAction(engine::Parallel::Create(
        {engine::MoveTo::Create(kSlotMoveSeconds, to), engine::ScaleTo::Create(kSlotMoveSeconds, kFinishedScale * s)}));
  }
  ShowFinish(true);
}

// Works on hand_ rather than slots_: six cards run from -420 s to -420 + 5 * 63 = -105 s.
void CTieRenPlayer0::ShowHandReconnect() {
  const float s = games::S();
  const engine::Vec2 row = GetInitNextHandCardPos();
  for (std::size_t i = 0; i < hand_.size(); ++i) {
    hand_[i]->SetScale(kFinishedScale * s);
    hand_[i]->SetPosition(row.x + (kFinishedStep * static_cast<float>(i) + kFinishedFromFull) * s, row.y);
  }
  ShowFinish(true);
  if (finished_) {
    // GetInitNextHandCardPos has just put the mark in its normal place, so repeated calls do not
    // add up.
    finished_->SetPositionX(finished_->PositionX() + kFinishedMarkShift * s);
  }
}

void CTieRenPlayer0::ShowFinish(bool flag) {
  if (finished_) {
    finished_->SetVisible(flag);
  }
}

void CTieRenPlayer0::RemoveArrangingWidgets() {
  Drop(bar_);
  Drop(frame_);
  for (auto& marker : markers_) {
    Drop(marker);
  }
}

void CTieRenPlayer0::RemoveSlotCards() {
  for (auto& card : slots_) {
    if (card) {
      card->RemoveFromParent();
      card = nullptr;
    }
  }
  slotsOpen_ = false;
  dragged_ = nullptr;
  dragging_ = false;
}

void CTieRenPlayer0::ShowNiu(int type, const Cards& cards, int group) {
  arranging_ = false;
  revealed_ = true;
  CTieRenPlayer::ShowNiu(type, cards, group);
  RemoveArrangingWidgets();
  // These cards are not in hand_, so the clearing done for group 1 does not reach them.
  RemoveSlotCards();
}

// bytes_ and handPositions_ keep their old values, as StartMakeNiu fills both before it sets
// arranging_.
void CTieRenPlayer0::Reset() {
  CTieRenPlayer::Reset();
  RemoveArrangingWidgets();
  RemoveSlotCards();
  arranging_ = false;
  sent_ = false;
  revealed_ = false;
  dragSource_ = kFromNone;
  dragSlot_ = -1;
  type_ = kJhNone;
}

}  // namespace TRSX
