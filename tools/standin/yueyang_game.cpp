/*
 * Supplies what the shared mahjong round needs to play this variant: a rule set passed to the base
 * constructor, a test for a winning hand, the types such a hand earns, and the message that
 * settles it. The virtual overrides forward to static functions that work only on the tiles and
 * melds given. SendResult uses those same functions on the round's own hands and melds, then adds
 * the types that depend on how the winning tile came.
 */
#include "standin/yueyang_game.h"

#include <algorithm>

#include "games/yueyang/rules/fan_types.h"
#include "standin/mahjong_round_impl.h"
#include "standin/table.h"

namespace standin {

template class MahjongRound<YueyangWire>;

namespace {

using mahjong::Tiles;
using plovex::YUEYANGMJ_OPERATE;

// The 64 listed as a concealed kong is the same meld code HandTypesOf tests for, so the two must
// change together.
MahjongRoundRules YueyangRules() {
  MahjongRoundRules rules;
  rules.exposedKongs = {16};
  rules.addedKongs = {32};
  rules.concealedKongs = {64};
  rules.chows = false;
  rules.severalWinners = false;
  rules.discardWinNeedsConcealedHand = true;
  rules.robotDrawPicks = {128, 64, 32};
  rules.robotClaimPicks = {128, 16, 8};
  return rules;
}

}  // namespace

YueyangGame::YueyangGame() : MahjongRound(YueyangRules()) {}

bool YueyangGame::WinsWith(const Tiles& concealed, const std::vector<YUEYANGMJ_OPERATE>& melds) {
  const mahjong::HandShape shape = mahjong::ShapeOf(concealed);
  return shape.setsAndPair || (shape.sevenPairs && melds.empty());
}

// An empty list has two meanings: the hand does not win, or it wins with no special type. Only
// WinsWith tells them apart.
std::vector<int> YueyangGame::HandTypesOf(const Tiles& concealed, const std::vector<YUEYANGMJ_OPERATE>& melds) {
  if (!WinsWith(concealed, melds)) {
    return {};
  }
  const mahjong::HandShape shape = mahjong::ShapeOf(concealed);
  Tiles all = concealed;
  for (const YUEYANGMJ_OPERATE& meld : melds) {
    const Tiles shown = mahjong::MeldTiles(meld.code, static_cast<std::uint8_t>(static_cast<int>(meld.tile)), true);
    all.insert(all.end(), shown.begin(), shown.end());
  }
  const int suit = mahjong::SuitOf(all[0]);
  std::vector<int> types;
  // With no melds this holds too, so an untouched hand counts as concealed. A meld coded 64 keeps
  // the type, while one coded 16 or 32 loses it.
  if (std::all_of(melds.begin(), melds.end(), [](const YUEYANGMJ_OPERATE& meld) { return meld.code == 64; })) {
    types.push_back(YYMJ::kFanConcealed);
  }
  if (shape.sevenPairs && melds.empty()) {
    types.push_back(YYMJ::kFanSevenPairs);
  }
  if (std::all_of(all.begin(), all.end(), [suit](std::uint8_t tile) { return mahjong::SuitOf(tile) == suit; })) {
    types.push_back(YYMJ::kFanPureSuit);
  }
  // No chow is ever shown in this game, so the melds are all pungs and kongs.
  if (shape.allPungs) {
    types.push_back(YYMJ::kFanAllPungs);
  }
  return types;
}

// Types do not add up: however many a hand has, it is worth one of two amounts.
int YueyangGame::Worth(const std::vector<int>& types) {
  return YYMJ::IsBigWin(types) ? YYMJ::kBigWinBase : YYMJ::kSmallWinBase;
}

std::vector<int> YueyangGame::HandTypes(const Tiles& concealed, const std::vector<Operate>& melds) const {
  return HandTypesOf(concealed, melds);
}

bool YueyangGame::Wins(const Tiles& concealed, const std::vector<Operate>& melds) const {
  return WinsWith(concealed, melds);
}

int YueyangGame::FanOf(const std::vector<int>& types) const {
  return Worth(types);
}

// Melds are checked at every chair, discards at every chair only with anyChair. If banker 0
// discards and chair 1 then wins on its first draw, the result is true for (1, false) but false
// for (1, true).
bool YueyangGame::FirstDraw(int winner, bool anyChair) const {
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!melds_[chair].empty() || ((anyChair || chair == winner) && !discards_[chair].empty())) {
      return false;
    }
  }
  return true;
}

std::map<int, int> YueyangGame::SendResult(TableHost& host, Table& table) {
  plovex::MSG_YUEYANGMJ_GAMEEND end;
  std::vector<int> settlement(kChairs, 0);
  lastFanTypes_.clear();
  if (winners_.empty()) {
    end.endKind = plovex::kYueyangEndDrawn;
    end.fromChair = plovex::kYueyangNoChair;
    end.winnerChair = plovex::kYueyangNoChair;
  } else {
    const int winner = winners_.front();
    const bool selfDrawn = winner == winFrom_;
    // A reference, so the types gathered below stay readable through lastFanTypes() after the
    // hand.
    std::vector<int>& types = lastFanTypes_;
    if (selfDrawn) {
      types.push_back(YYMJ::kFanSelfDrawn);
    }
    const std::vector<int> shape = HandTypesOf(hands_[winner], melds_[winner]);
    types.insert(types.end(), shape.begin(), shape.end());
    if (selfDrawn && drewAfterKong_) {
      types.push_back(YYMJ::kFanKongFlower);
    }
    // The banker's win on the hand as dealt, or another player's self-drawn win on the first tile it draws.
    if (selfDrawn && winner == banker_ && FirstDraw(winner, true)) {
      types.push_back(YYMJ::kFanHeavenly);
    }
    if (selfDrawn && winner != banker_ && FirstDraw(winner, false)) {
      types.push_back(YYMJ::kFanEarthly);
    }
    // Must follow the last type added, since any of them may decide between the big and the small
    // win.
    const int worth = Worth(types);
    // The settlement sums to zero. With a worth of W, a self-drawn win gives the winner 3W and
    // costs the others W each; on a discard only winFrom_ pays W.
    for (int payer = 0; payer < kChairs; ++payer) {
      if (payer != winner && (selfDrawn || payer == winFrom_)) {
        settlement[winner] += worth;
        settlement[payer] -= worth;
      }
    }
    end.endKind = selfDrawn ? plovex::kYueyangEndSelfDrawn : plovex::kYueyangEndOnDiscard;
    end.fromChair = winFrom_;
    end.winnerChair = winner;
    for (const YUEYANGMJ_OPERATE& meld : melds_[winner]) {
      end.winnerMelds.push_back(meld);
    }
    // Works on a copy, because the winning tile travels in its own field and hands_ must stay
    // whole.
    Tiles shown = hands_[winner];
    mahjong::RemoveAll(shown, {winningTile_});
    end.winnerHand = Bytes(shown);
    end.winningTile = winningTile_;
    for (const int type : types) {
      end.fanTypes.push_back(type);
      end.fanCounts.push_back(1);
    }
  }
  // After a drawn hand the settlement is still all zeros, so every chair gets 0 gold.
  std::map<int, int> gold;
  for (int chair = 0; chair < kChairs; ++chair) {
    gold[chair] = settlement[chair] * table.baseGold();
    end.reserved9ByChair.push_back(0);
    end.settlementByChair.push_back(settlement[chair]);
    end.scoreByChair.push_back(gold[chair]);
  }
  host.SendToAll(end);
  return gold;
}

}  // namespace standin
