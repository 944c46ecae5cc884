// The settlement on the board: the door chips fly to the banker, each shown player's result rises, and the banker's
// chips fly to every chair the server marks as paid.
#include <cstdio>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/system/random.h"
#include "games/tyg/view/tyg_board.h"
#include "games/tyg/view/tyg_logic.h"

namespace TYG {

namespace {

constexpr char kChipSound[] = "GameSound/tuiyiguo/chip.mp3";
constexpr int kResultZ = 1010;
constexpr int kPaidChips = 10;
constexpr int kChipsPerDoor = 10;
constexpr int kPaidByBanker = 2;
constexpr float kSettleChipScale = 0.4f;
constexpr float kChipFlight = 0.3f;
constexpr float kRise = 50;
constexpr float kRiseSeconds = 1.5f;

int Spread() {
  return engine::Random::Next() % 2 == 0 ? -1 : 1;
}

// Door d's chips leave one after another, each door starting its own round of ten.
float DoorChipDelay(int door, int j) {
  // Door 0's chips 0 to 9 wait 0 to 0.9 seconds. For door 1, chip 10 gives 4 and waits 0.4, while
  // chip 16 gives 0 and leaves at once. The added 10 matters only for a j below 6 * door.
  const int shifted = ((j - 6 * door) % 10 + 10) % 10;
  return static_cast<float>(shifted) * 0.1f;
}

}  // namespace

// A zero without a stake shows nothing, while a zero with a stake shows a plus and 0. The sign is
// a picture of its own, so the digits are printed without one: -250 becomes jian.png and 250.
void CTYGBK::ShowResultLabel(long long result, bool hadStake, engine::Vec2 at) {
  if (result == 0 && !hadStake) {
    return;
  }
  const bool plus = result >= 0;
  auto sign = engine::Sprite::Create(plus ? "game/tuiyiguo/zhuma/jia.png" : "game/tuiyiguo/zhuma/jian.png");
  if (!sign) {
    return;
  }
  char digits[24];
  std::snprintf(digits, sizeof digits, "%lld", plus ? result : -result);
  if (auto label = engine::DigitLabel::Create(
          digits, plus ? "game/tuiyiguo/zhuma/winNum.png" : "game/tuiyiguo/zhuma/loseNum.png", 23, 31, '0')) {
    label->SetAnchorPoint({0, 0});
    label->SetPosition(sign->ContentSize().width, 0);
    // As a child of the sign, the number rises and disappears with it.
    sign->AddChild(label);
  }
  sign->SetPosition(at);
  AddChild(sign, kResultZ);
  sign->RunAction(
      engine::Sequence::Create({engine::MoveBy::Create(kRiseSeconds, {0, kRise}), engine::RemoveNode::Create()}));
}

// Works in three passes: door chips and the results of all chairs, labels at the seats, then chips
// to the paid chairs. The second pass reads what the first stored. An empty or all-zero list ends
// the work right after ResetDate.
void CTYGBK::showMoveGold(const std::vector<std::uint8_t>& list, int ownChair) {
  ResetDate();
  int sum = 0;
  for (std::uint8_t byte : list) {
    sum += byte;
  }
  if (sum == 0) {
    return;
  }
  PlayEffect(kChipSound);
  const engine::Vec2 origin =
      ownChair == banker_ ? user_->getMyPos() : engine::Vec2{user_->getZhuangPos().x, user_->getZhuangPos().y - 40};
  std::array<long long, kChairs> results{};
  for (int j = 0; j < kChairs; ++j) {
    // Thirty chips in all: the first ten leave 出门, the next ten 天门, the last ten 末门.
    const int d = j / kChipsPerDoor;
    const engine::Sprite* door = doors_[static_cast<std::size_t>(d)].get();
    if (auto chip = ChipSprite(static_cast<int>(engine::Random::Next() % kChipKinds) + 1)) {
      chip->SetScale(kSettleChipScale);
      chip->SetPosition(door->PositionX() + door->ContentSize().width / 8 + static_cast<float>(Spread()),
                        door->PositionY() + door->ContentSize().height / 8 + static_cast<float>(Spread()));
      chips_->AddChild(chip);
      chip->RunAction(
          engine::Sequence::Create({engine::Delay::Create(DoorChipDelay(d, j)),
                                    engine::MoveTo::Create(kChipFlight, origin), engine::RemoveNode::Create()}));
    }
    // Here j is a chair number and no longer a chip number. The line stands outside the chip's if,
    // so a missing sprite does not leave a chair without its result.
    results[static_cast<std::size_t>(j)] = ChairResult(bets_, outcomes_, j);
    if (j == ownChair && user_->getMySpr() != nullptr) {
      ShowResultLabel(results[static_cast<std::size_t>(j)], HasStake(bets_, j), user_->getMyPos());
    }
  }
  for (int k = 0; k < kSeats; ++k) {
    const int chair = seats_[static_cast<std::size_t>(k)];
    const engine::Sprite* seat = user_->getChairSpr(k);
    // An empty seat has to be skipped before chair is used as an index into results.
    if (!IsChair(chair) || seat == nullptr) {
      continue;
    }
    const float dx = k <= 2 ? 20.0f : -50.0f;
    ShowResultLabel(results[static_cast<std::size_t>(chair)], HasStake(bets_, chair),
                    {seat->PositionX() + dx, seat->PositionY()});
  }
  // A list shorter than kChairs is read only to its end; the chairs past it count as not paid.
  for (int i = 0; i < kChairs && i < static_cast<int>(list.size()); ++i) {
    if (list[static_cast<std::size_t>(i)] != kPaidByBanker) {
      continue;
    }
    engine::Vec2 target = user_->getUserLocationPos(i, seats_);
    if (i == ownChair) {
      target = user_->getMyPos();
    }
    for (int l = 0; l < kPaidChips; ++l) {
      auto chip = ChipSprite(static_cast<int>(engine::Random::Next() % kChipKinds) + 1);
      if (!chip) {
        continue;
      }
      chip->SetScale(kSettleChipScale);
      chip->SetPosition(origin);
      chips_->AddChild(chip);
      // These chips leave between 1.0 and 1.9 seconds. The last door chip starts at 0.9 and lands
      // at 1.2, so the first payments set off while the last stakes are still arriving.
      chip->RunAction(
          engine::Sequence::Create({engine::Delay::Create(1.0f + 0.1f * static_cast<float>(l)),
                                    engine::MoveTo::Create(kChipFlight, target), engine::RemoveNode::Create()}));
    }
  }
}

}  // namespace TYG
