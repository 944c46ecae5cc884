// The board's chips: the chip buttons and their highlight, the bet touch on the doors, the flying and resting chips,
// and the door-total and own-stake labels.
#include <cstdio>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/system/random.h"
#include "games/common/screen.h"
#include "games/tyg/messages.h"
#include "games/tyg/view/tyg_board.h"
#include "games/tyg/view/tyg_logic.h"

namespace TYG {

namespace {

constexpr float kChipFlight = 0.2f;
constexpr float kFlyingScale = 0.6f;
constexpr float kRestingScale = 0.7f;
constexpr char kDigits[] = "game/tuiyiguo/zhuma/zhumanum.png";
// A dark plate under each door's total, so it reads over any chips.
constexpr engine::Color4B kTotalBacking{20, 12, 6, 215};
constexpr float kTotalPadding = 4;
constexpr int kTagTotalBacking = 1;

// The door's position is taken as its centre and its size as unscaled. Points on the edge count as
// inside.
bool InDoor(const engine::Sprite* door, engine::Vec2 point) {
  const engine::Size size = door->ContentSize();
  const float x0 = door->PositionX() - size.width / 2;
  const float y0 = door->PositionY() - size.height / 2;
  return point.x >= x0 && point.x <= x0 + size.width && point.y >= y0 && point.y <= y0 + size.height;
}

long NextRandom() {
  return engine::Random::Next();
}

// A bet that can be shown: a chip, on one of the doors (numbered from 1).
bool IsShownBet(int door, int chip) {
  // Turns away door numbers such as 0 or 4 before callers use door - 1 as an array index.
  return chip != 0 && door >= 1 && door <= kDoors;
}

// The chip sprite made ready to fly: scaled for the flight and put at its start. Null stays null.
engine::Ref<engine::Sprite> ReadyToFly(engine::Ref<engine::Sprite> sprite, engine::Vec2 start) {
  if (sprite) {
    sprite->SetScale(kFlyingScale);
    sprite->SetPosition(start);
  }
  return sprite;
}

}  // namespace

// Buttons and highlight change together. Hiding the highlight also stops betting by touch, because
// touchBegan refuses while it is invisible.
void CTYGBK::setZhuMaVis(bool shown) {
  for (int id = 1; id <= kChipKinds; ++id) {
    if (ui::CButton* chip = chipButton(id)) {
      chip->SetVisible(shown);
      chip->setEnabled(shown);
    }
  }
  if (highlight_) {
    highlight_->SetVisible(shown);
  }
}

// The chosen chip is not stored: it is read back from where the highlight stands. Whoever moves
// the highlight must give it the button's x, and two buttons may not share a whole-number x, or
// the lower id wins. Returns 0 when nothing lines up.
int CTYGBK::getZhuMaId() const {
  if (!highlight_) {
    return 0;
  }
  for (int id = 1; id <= kChipKinds; ++id) {
    const ui::CButton* chip = chipButton(id);
    if (chip != nullptr && static_cast<int>(chip->PositionX()) == static_cast<int>(highlight_->PositionX())) {
      return id;
    }
  }
  return 0;
}

// Picks one of 6 by 6 grid cells plus a jitter of 0 to 25, measured from the door's lower left
// corner. With non-negative draws the offset runs from 20 to 165 across and 40 to 180 up, whatever
// the door's size. Draws of 8, 30, 5 and 3 give 2 * 24 + 20 + 4 = 72 and 5 * 23 + 40 + 3 = 158.
engine::Vec2 CTYGBK::getRandZhuMapos(int doorIndex) const {
  if (doorIndex < 0 || doorIndex >= kDoors) {
    return {0, 0};
  }
  const engine::Sprite* door = doors_[static_cast<std::size_t>(doorIndex)].get();
  const float x0 = door->PositionX() - door->ContentSize().width / 2;
  const float y0 = door->PositionY() - door->ContentSize().height / 2;
  // Separate statements fix the order of the four draws; inside one expression the compiler could
  // reorder them.
  const long r1 = NextRandom();
  const long r2 = NextRandom();
  const long r3 = NextRandom();
  const long r4 = NextRandom();
  return {x0 + static_cast<float>((r1 % 6) * 24 + 20 + r2 % 26), y0 + static_cast<float>((r3 % 6) * 23 + 40 + r4 % 26)};
}

engine::Ref<engine::Sprite> CTYGBK::ChipSprite(int chip) const {
  // Room for any 32-bit number: 5 letters, up to 11 characters, the 4 of the extension and the
  // terminator make 21.
  char frame[24];
  std::snprintf(frame, sizeof frame, "zhuma%d.png", chip);
  auto sprite = engine::Sprite::CreateWithFrameName(frame);
  if (sprite) {
    // With the anchor in the corner, every chip position in this file means the chip's lower left
    // corner, not its centre.
    sprite->SetAnchorPoint({0, 0});
  }
  return sprite;
}

// A local chip starts at its button, another player's at the seat holding that chair, and a chair
// found at no seat falls back to a fixed point at the upper left.
engine::Vec2 CTYGBK::ChipStart(int chip, int chair, int ownChair) const {
  if (chair == ownChair) {
    if (const ui::CButton* button = chipButton(chip)) {
      return {button->PositionX() - 20, button->PositionY() - 20};
    }
    return {0, 0};
  }
  for (int k = 0; k < kSeats; ++k) {
    if (seats_[static_cast<std::size_t>(k)] == chair) {
      const float x = k <= 2 ? 50 : games::Win().width - 90;
      // Seats 0 to 2 go down the left side and seat 3 starts again at the top of the right. With
      // SH() at 1, seat 0 gives 580 - 108 = 472, seat 2 gives 256 and seat 3 gives 580.
      const float y = 560 - static_cast<float>((k + 1) % 4) * 108 * games::SH() + 20;
      return {x, y};
    }
  }
  return {40, 580};
}

void CTYGBK::addMyNoteYards(int door, int chip, int chair, int ownChair) {
  if (!IsShownBet(door, chip)) {
    return;
  }
  auto sprite = ReadyToFly(ChipSprite(chip), ChipStart(chip, chair, ownChair));
  if (!sprite) {
    return;
  }
  // Counts as an own chip whatever the chair is; the chair only decides where the flight begins.
  LayChip(door - 1, sprite, true);
  sprite->RunAction(engine::MoveTo::Create(kChipFlight, getRandZhuMapos(door - 1)));
}

void CTYGBK::addMyNoteYardsOther(int door, int chip, int chair, int ownChair, float delay) {
  if (!IsShownBet(door, chip)) {
    return;
  }
  auto sprite = ReadyToFly(ChipSprite(chip), ChipStart(chip, chair, ownChair));
  if (!sprite) {
    return;
  }
  // Stays hidden at its start until the delay has run, yet already counts towards the door's chip
  // limit. The landing point is also drawn now, so a door that moves during the delay is not
  // followed.
  sprite->SetVisible(false);
  LayChip(door - 1, sprite, false);
  sprite->RunAction(engine::Sequence::Create({engine::Delay::Create(delay), engine::Show::Create(),
                                              engine::MoveTo::Create(kChipFlight, getRandZhuMapos(door - 1))}));
}

// Lays a chip at rest without a flight. The door is counted from 0 here, while the two methods
// above count from 1.
void CTYGBK::createTimeOutZhuMa(int doorIndex, int chip) {
  if (doorIndex < 0 || doorIndex >= kDoors) {
    return;
  }
  auto sprite = ChipSprite(chip);
  if (!sprite) {
    return;
  }
  sprite->SetScale(kFlyingScale);
  sprite->SetPosition(getRandZhuMapos(doorIndex));
  LayChip(doorIndex, sprite, false);
}

// A door shows at most as many chips as a restore lays for it, however many bets the server reports in a round: the
// layer is drawn, and emptied, whole.
void CTYGBK::LayChip(int doorIndex, const engine::Ref<engine::Sprite>& sprite, bool own) {
  const auto d = static_cast<std::size_t>(doorIndex);
  chips_->AddChild(sprite);
  doorChips_[d].push_back(sprite);
  if (own) {
    ownChips_[d].push_back(sprite);
  }
  // Each call adds one chip, so dropping one is enough to get back to the limit.
  if (doorChips_[d].size() <= kMostDoorChips) {
    return;
  }
  // This reference keeps the sprite alive after the lists let go of it, until it has been stopped
  // and removed.
  const engine::Ref<engine::Sprite> oldest = doorChips_[d].front();
  doorChips_[d].pop_front();
  auto& mine = ownChips_[d];
  // Own chips are a subset of the door's chips in the same order, so the oldest can only be at the
  // front. With own A, other B, own C, dropping A matches the front; dropping B next does not
  // match C, and C stays.
  if (!mine.empty() && mine.front() == oldest) {
    mine.erase(mine.begin());
  }
  oldest->StopAllActions();
  oldest->RemoveFromParent();
}

void CTYGBK::addZhuMaSpr(int total1, int total2, int total3) {
  // The totals are the whole stakes: what rests on the doors from before is replaced, not added to.
  ClearChips();
  const std::array<int, kDoors> totals = {total1, total2, total3};
  for (int d = 0; d < kDoors; ++d) {
    for (int chip : ChipsForTotal(totals[static_cast<std::size_t>(d)])) {
      auto sprite = ChipSprite(chip);
      if (!sprite) {
        continue;
      }
      sprite->SetScale(kRestingScale);
      sprite->SetPosition(getRandZhuMapos(d));
      LayChip(d, sprite, false);
    }
  }
}

// Labels are made on first use and found again by tag later. A total of 0 hides its label instead
// of removing it.
void CTYGBK::addAllBetxinxi(int total1, int total2, int total3) {
  const std::array<int, kDoors> totals = {total1, total2, total3};
  for (int d = 0; d < kDoors; ++d) {
    if (doors_[static_cast<std::size_t>(d)] == nullptr || !totals_) {
      return;
    }
    engine::DigitLabel* label = doorTotal(d);
    if (label == nullptr) {
      auto made = engine::DigitLabel::Create("0", kDigits, 15, 19, '0');
      if (!made) {
        continue;
      }
      made->SetScale(1.3f);
      made->SetAnchorPoint({0.5f, 0.5f});
      made->AddChild(engine::ColorLayer::Create(kTotalBacking), -1, kTagTotalBacking);
      totals_->AddChild(made, 0, kTagDoorTotal1 + d);
      label = made.get();
    }
    const int total = totals[static_cast<std::size_t>(d)];
    label->SetString(std::to_string(total));
    label->SetVisible(total != 0);
    if (engine::Node* backing = label->ChildByTag(kTagTotalBacking)) {
      const engine::Size size = label->ContentSize();
      // Must follow SetString, since the label's size changes with the number of digits. A label
      // of 30 by 19 gets a plate of 38 by 27, shifted by -4 to leave an even border.
      backing->SetContentSize({size.width + 2 * kTotalPadding, size.height + 2 * kTotalPadding});
      backing->SetPosition(-kTotalPadding, -kTotalPadding);
    }
  }
  PlaceDoorTotals();
}

engine::DigitLabel* CTYGBK::doorTotal(int index) const {
  if (!totals_ || index < 0 || index >= kDoors) {
    return nullptr;
  }
  // Null also means the label has not been made yet, which is how addAllBetxinxi knows to create
  // it.
  return dynamic_cast<engine::DigitLabel*>(totals_->ChildByTag(kTagDoorTotal1 + index));
}

// Each total keeps its place near its door's top edge while the doors slide.
void CTYGBK::PlaceDoorTotals() {
  for (int d = 0; d < kDoors; ++d) {
    const engine::Sprite* door = doors_[static_cast<std::size_t>(d)].get();
    engine::DigitLabel* label = doorTotal(d);
    if (door == nullptr || label == nullptr) {
      continue;
    }
    const engine::Vec2 onDoor{door->ContentSize().width / 2, door->ContentSize().height - 16};
    // Door and label have different parents, so the point goes through world space. The label does
    // not move with its door by itself; this has to run again whenever the doors move.
    label->SetPosition(totals_->ConvertToNodeSpace(door->ConvertToWorldSpace(onDoor)));
  }
}

// These labels are children of the doors and move with them. Visibility follows the flag alone, so
// a stake of 0 can be shown.
void CTYGBK::adduserBetxinxi(int stake1, int stake2, int stake3, bool shown) {
  const std::array<int, kDoors> stakes = {stake1, stake2, stake3};
  for (int d = 0; d < kDoors; ++d) {
    engine::Sprite* door = doors_[static_cast<std::size_t>(d)].get();
    if (door == nullptr) {
      return;
    }
    auto* label = dynamic_cast<engine::DigitLabel*>(door->ChildByTag(kTagOwnStake1 + d));
    if (label == nullptr) {
      auto made = engine::DigitLabel::Create("0", kDigits, 15, 19, '0');
      if (!made) {
        continue;
      }
      made->SetPosition(door->ContentSize().width / 2, 20);
      // Anchored at its left edge, the number grows to the right from the door's middle, while the
      // picture beside it ends where the number starts.
      made->SetAnchorPoint({0, 0.5f});
      if (auto mine = engine::Sprite::Create("game/tuiyiguo/zhuma/mybet.png")) {
        mine->SetAnchorPoint({1, 0.5f});
        mine->SetPosition(0, made->ContentSize().height / 2);
        made->AddChild(mine);
      }
      door->AddChild(made, 1, kTagOwnStake1 + d);
      label = made.get();
    }
    label->SetString(std::to_string(stakes[static_cast<std::size_t>(d)]));
    label->SetVisible(shown);
  }
}

void CTYGBK::ResetDate() {
  if (highlight_) {
    highlight_->SetVisible(false);
  }
  ClearChips();
}

// The layer and both sets of lists must be emptied together: LayChip counts and drops chips by the
// lists, so leftovers would make it remove sprites that are no longer on the layer.
void CTYGBK::ClearChips() {
  for (const auto& chip : chips_->Children()) {
    chip->StopAllActions();
  }
  chips_->RemoveAllChildren();
  for (auto& list : ownChips_) {
    list.clear();
  }
  for (auto& list : doorChips_) {
    list.clear();
  }
}

// Returns the door counted from 1, or 0 for none. Should doors overlap, the last one wins.
int CTYGBK::DoorUnder(engine::Vec2 point) const {
  int door = 0;
  for (int d = 0; d < kDoors; ++d) {
    if (InDoor(doors_[static_cast<std::size_t>(d)].get(), point)) {
      door = d + 1;
    }
  }
  return door;
}

bool CTYGBK::touchBegan(const engine::Touch& touch) {
  if (coolDown_ > 0) {
    return false;
  }
  if (!highlight_ || !highlight_->IsVisible() || DoorUnder(touch.Location()) == 0) {
    return false;
  }
  // Set only once a touch is accepted, so a tap beside the doors does not block the next one.
  coolDown_ = kTouchCoolDown;
  return true;
}

// Door and chip are both read at release: a finger that slides from door 1 to door 3 bets on door
// 3. Only the request is sent; no chip is laid here.
void CTYGBK::touchEnded(const engine::Touch& touch) {
  plovex::MSG_TYG_GAME_BETDOWN request;
  request.door = DoorUnder(touch.Location());
  request.chipId = getZhuMaId();
  SendRequest(request);
}

}  // namespace TYG
