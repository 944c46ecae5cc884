/*
 * Supplies the four-chair round with its wall, its winning test and its result. A win is judged in
 * two steps: national_hand checks the shape, then HandFans lists the fans, and WinsBy asks whether
 * they reach the least count. The same list, with the flowers added by Fans, becomes the score in
 * SendResult. Flowers therefore raise what a win pays but never decide whether it is one. The
 * flower counts last one hand, while the round wind follows from the number of deals.
 */
#include "standin/national_game.h"

#include <algorithm>

#include "standin/mahjong_round_impl.h"
#include "standin/national_hand.h"
#include "standin/table.h"

namespace standin {

template class MahjongRound<NationalWire>;

namespace {

using mahjong::Tiles;

// A round wind lasts four hands.
constexpr int kHandsARound = 4;
constexpr int kWinds = 4;
// What a ready hand is shown to be worth.
constexpr int kReadyFan = 8;

MahjongRoundRules NationalRules() {
  MahjongRoundRules rules;
  rules.exposedKongs = {16};
  rules.addedKongs = {32};
  rules.concealedKongs = {64};
  rules.chows = true;
  rules.severalWinners = false;
  rules.robotDrawPicks = {128, 64, 32};
  rules.robotClaimPicks = {128, 16, 8};
  return rules;
}

}  // namespace

NationalGame::NationalGame() : MahjongRound(NationalRules()) {}

Tiles NationalGame::NewWall() const {
  return national::FullWall();
}

Tiles NationalGame::PlayingKinds() const {
  return national::Kinds();
}

bool NationalGame::SetsAside(std::uint8_t tile) const {
  return national::IsFlower(tile);
}

void NationalGame::OnSetAside(int chair, std::uint8_t) {
  ++flowers_[chair];
}

void NationalGame::OnDeal(TableHost&) {
  flowers_ = {};
  // Counts from the first deal, so deals_ must already be at least 1. Deals 1 to 4 give wind 0,
  // deal 5 gives 1, and deal 17 is back at 0.
  roundWind_ = (deals_ - 1) / kHandsARound % kWinds;
}

// Both ways have to be tried, since neither implies the other. An open hand with chows in all
// three suits earns 8 fan on a discard for having no other fan, yet only 1 when self-drawn.
bool NationalGame::Wins(const Tiles& concealed, const std::vector<Operate>& melds) const {
  return WinsBy(concealed, melds, false) || WinsBy(concealed, melds, true);
}

bool NationalGame::WinsBy(const Tiles& concealed, const std::vector<Operate>& melds, bool selfDrawn) const {
  // The shape comes first because HandFans does not check it and would list fans for any tiles.
  if (!national::SetsAndPair(concealed, false) && !(melds.empty() && national::SevenPairs(concealed))) {
    return false;
  }
  int fan = 0;
  for (const Fan& one : HandFans(concealed, melds, selfDrawn)) {
    fan += one.fan;
  }
  // Example on a discard: one suit with honours and a chow, fully concealed, makes 6 + 2 = 8 and
  // wins; with one exposed meld it has 6 and does not.
  return fan >= kLeastFan;
}

// Every winning tile is shown at the same fixed worth, not at the fan the finished hand would
// count.
std::vector<int> NationalGame::HandTypes(const Tiles& concealed, const std::vector<Operate>& melds) const {
  return Wins(concealed, melds) ? std::vector<int>{kReadyFan} : std::vector<int>{};
}

int NationalGame::FanOf(const std::vector<int>& types) const {
  return types.empty() ? 0 : types.front();
}

std::vector<NationalGame::Fan> NationalGame::HandFans(const Tiles& concealed, const std::vector<Operate>& melds,
                                                      bool selfDrawn) {
  std::vector<Fan> fans;
  // True without melds as well; a concealed kong, code 64, is the only meld that leaves the hand
  // closed.
  const bool closed = std::all_of(melds.begin(), melds.end(), [](const Operate& meld) { return meld.code == 64; });
  Tiles all = concealed;
  bool noChows = true;
  for (const Operate& meld : melds) {
    const Tiles faces = mahjong::MeldTiles(meld.code.value(), static_cast<std::uint8_t>(meld.tile.value()), true);
    all.insert(all.end(), faces.begin(), faces.end());
    noChows = noChows && !IsChow(meld.code.value());
  }
  std::array<bool, 5> suits{};
  for (const std::uint8_t tile : all) {
    // The clamp keeps a higher suit number inside the five slots.
    suits[std::min(mahjong::SuitOf(tile), 4)] = true;
  }
  const int numbered = static_cast<int>(suits[1]) + static_cast<int>(suits[2]) + static_cast<int>(suits[3]);
  const bool sevenPairs = melds.empty() && national::SevenPairs(concealed);
  // All honours is always all pungs, and does not count it again.
  if (sevenPairs) {
    fans.push_back({"七对", 24});
  } else if (numbered > 0 && noChows && national::SetsAndPair(concealed, true)) {
    fans.push_back({"碰碰和", 6});
  }
  // A hand with all three numbered suits gets nothing from this group.
  if (numbered == 0) {
    fans.push_back({"字一色", 64});
  } else if (numbered == 1 && suits[national::kHonours]) {
    fans.push_back({"混一色", 6});
  } else if (numbered == 1) {
    fans.push_back({"清一色", 24});
  } else if (numbered == 2) {
    fans.push_back({"缺一门", 1});
  }
  // Seven pairs are concealed by their nature, and do not count it again.
  if (selfDrawn) {
    fans.push_back(closed ? Fan{"不求人", 4} : Fan{"自摸", 1});
  } else if (closed && !sevenPairs) {
    fans.push_back({"门前清", 2});
  }
  // Reached only on a discard, because a self-drawn win has already added a fan above. It lifts a
  // hand worth nothing else to exactly the least a win needs.
  if (fans.empty()) {
    fans.push_back({"无番和", 8});
  }
  return fans;
}

std::vector<NationalGame::Fan> NationalGame::Fans(int chair, bool selfDrawn) const {
  std::vector<Fan> fans = HandFans(hands_[chair], melds_[chair], selfDrawn);
  // Added after HandFans has finished, so flowers do not cancel the fan for a hand without fans: 8
  // with two flowers pays 10.
  if (flowers_[chair] > 0) {
    fans.push_back({"花牌", flowers_[chair]});
  }
  return fans;
}

std::map<int, int> NationalGame::SendResult(TableHost& host, Table& table) {
  plovex::MSG_GBMJ_GAMEEND end;
  std::vector<int> score(kChairs, 0);
  end.bankerChair = banker_;
  if (winners_.empty()) {
    end.endKind = plovex::kGbmjEndDrawn;
    end.winnerChair = plovex::kGbmjNoChair;
    end.discarderChair = plovex::kGbmjNoChair;
  } else {
    const int winner = winners_.front();
    const bool selfDrawn = winner == winFrom_;
    int total = 0;
    for (const Fan& fan : Fans(winner, selfDrawn)) {
      plovex::GBMJ_FAN record;
      record.name = fan.name;
      record.fan = fan.fan;
      end.fans.push_back(record);
      total += fan.fan;
    }
    for (int payer = 0; payer < kChairs; ++payer) {
      // On a self-drawn win all three others pay, otherwise the discarder alone. At 10 fan and a
      // base gold of 5 the winner gets 30 points and 150 gold, or 10 points and 50 gold.
      if (payer != winner && (selfDrawn || payer == winFrom_)) {
        score[winner] += total;
        score[payer] -= total;
      }
    }
    end.endKind = selfDrawn ? plovex::kGbmjEndSelfDrawn : plovex::kGbmjEndOnDiscard;
    end.winnerChair = winner;
    end.discarderChair = selfDrawn ? plovex::kGbmjNoChair : winFrom_;
    for (const Operate& meld : melds_[winner]) {
      end.winnerMelds.push_back(meld);
    }
    Tiles shown = hands_[winner];
    mahjong::RemoveAll(shown, {winningTile_});
    end.winnerHand = Bytes(shown);
    end.winningTile = winningTile_;
  }
  // A drawn hand comes here with its scores still zero, so each chair is listed with no change.
  std::map<int, int> gold;
  for (int chair = 0; chair < kChairs; ++chair) {
    end.scoreByChair.push_back(score[chair]);
    gold[chair] = score[chair] * table.baseGold();
    end.goldByChair.push_back(gold[chair]);
  }
  host.SendToAll(end);
  return gold;
}

}  // namespace standin
