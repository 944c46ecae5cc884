/*
 * Turns the two messages that close a hand into what the table shows: first the bird tile with
 * hands laid open, then the result panel. The messages name seats by chair while the background
 * and the panel data work by view, so chairs pass through CalcViewId on the way. Both handlers
 * pick a chair's melds and hand with ByChair and lay it open at most once per message.
 */
#include "games/changsha/view/game_table.h"

#include <set>

#include "games/common/chair_list.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/table_parts.h"

namespace CSMJ {

namespace {

using games::AtChair;

// The per-chair fields of a record, read by chair; an index outside the chairs reads the first.
template <class T>
const T& ByChair(int chair, const T& c0, const T& c1, const T& c2, const T& c3) {
  switch (chair) {
    case 1:
      return c1;
    case 2:
      return c2;
    case 3:
      return c3;
    default:
      return c0;
  }
}

}  // namespace

void GameTable::OnShowBirdCardMsg(plovex::MSG_CSMJ_NIAOCARD& msg) {
  // The table passes itself as the parent of the flying marker. If the bird chair has no usable
  // view, the tile still appears and only the marker is left out.
  background()->ShowBirdCard(this, static_cast<std::uint8_t>(msg.birdTile.value()), CalcViewId(msg.birdChair.value()));
  background_->UpdateRemainCard(msg.wallCount.value());
  // The table's own count is set together with the one on the background, so the two agree.
  remaining_ = msg.wallCount.value();
  std::set<int> opened;
  for (const auto& chair : msg.openChairs) {
    const int c = chair.value();
    // A chair named again is already open.
    if (!opened.insert(c).second) {
      continue;
    }
    const auto& melds = ByChair(c, msg.meldsOfChair0, msg.meldsOfChair1, msg.meldsOfChair2, msg.meldsOfChair3);
    const auto& hand = ByChair(c, msg.handOfChair0, msg.handOfChair1, msg.handOfChair2, msg.handOfChair3);
    RevealChair(c, MJ::OffersOf(melds), hand.bytes(), msg.winningTile.value());
  }
}

void GameTable::OnGameEndMsg(plovex::MSG_CSMJ_GAMEEND& msg) {
  BeginGameEnd();
  background()->hideAskHaiPai();
  CSMJGameEndData data;
  const int kind = msg.endKind.value();
  const auto view = [this](int chair) { return CalcViewId(chair); };
  std::set<int> revealed;
  for (const auto& winner : msg.winnerChairs) {
    const int c = winner.value();
    const int v = view(c);
    if (IsView(v)) {
      // The mark is the view plus one, so view 0 gives 1 and view 2 gives 3.
      data.winnerMark[v] = v + 1;
    }
    // A winner named again is already laid open.
    if (kind != plovex::kCsmjEndDrawn && revealed.insert(c).second) {
      const auto& melds = ByChair(c, msg.meldsOfChair0, msg.meldsOfChair1, msg.meldsOfChair2, msg.meldsOfChair3);
      const auto& hand = ByChair(c, msg.handOfChair0, msg.handOfChair1, msg.handOfChair2, msg.handOfChair3);
      RevealChair(c, MJ::OffersOf(melds), hand.bytes(), msg.winningTile.value());
    }
  }
  FillEndData(data, kind, msg.reserved9ByChair);
  // These three are filled for a drawn end too, each moved from its chair's place to its view's.
  ForEachChairView([&](int c, int v) {
    data.gold[v] = AtChair(msg.goldChangeByChair, c);
    data.huCount[v] = AtChair(msg.huCountByChair, c);
    data.winKind[v] = AtChair(msg.winKindByChair, c);
  });
  // On a drawn end the scores, melds, hands, fans, winning tile and the two views keep the values
  // data was created with.
  if (kind != plovex::kCsmjEndDrawn) {
    ForEachChairView([&](int c, int v) {
      data.score[v] = AtChair(msg.scoreByChair, c);
      const auto& melds = ByChair(c, msg.meldsOfChair0, msg.meldsOfChair1, msg.meldsOfChair2, msg.meldsOfChair3);
      data.melds[v].assign(melds.begin(), melds.end());
      data.hands[v] =
          std::string(ByChair(c, msg.handOfChair0, msg.handOfChair1, msg.handOfChair2, msg.handOfChair3).bytes());
      data.fanTypes[v] = MJ::IntsOf(
          ByChair(c, msg.fanTypesOfChair0, msg.fanTypesOfChair1, msg.fanTypesOfChair2, msg.fanTypesOfChair3));
      data.fanValues[v] = MJ::ValuesFor(data.fanTypes[v], ByChair(c, msg.fanValuesOfChair0, msg.fanValuesOfChair1,
                                                                  msg.fanValuesOfChair2, msg.fanValuesOfChair3));
    });
    data.huCard = msg.winningTile.value();
    data.dianpaoView = view(msg.discardChair.value());
    data.birdView = view(msg.birdChair.value());
  }
  ShowResult<GameEndPanel>(data);
}

}  // namespace CSMJ
