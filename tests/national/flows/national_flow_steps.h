// What national mahjong flows share: finding the table on screen and the server's game, sitting down, offers answered
// and tiles let go by touches, and the screen compared with the server's hands, melds, discards, flowers and gold,
// with every one of the 144 tiles on screen or in the wall count.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/national/view/game_table.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "standin/national_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_find.h"
#include "support/national_flow_touch.h"

namespace national_flow {

using GBMJ::GameTable;
using standin::NationalGame;

inline constexpr int kViews = 4;
inline constexpr std::size_t kSetTiles = 144;

struct Seen {
  int claimsTaken = 0;
  int claimsPassed = 0;
  int tapDiscards = 0;
  int dragDiscards = 0;
  int wins = 0;
  int drawn = 0;
};

inline GameTable* Game() {
  return support::FindOnStage<GameTable>();
}
inline MJ::NationalLocalSeat& Local() {
  return *Game()->localSeat();
}
inline NationalGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<NationalGame>(flow, chair);
}

inline std::multiset<int> BytesOf(const std::vector<engine::Ref<MJ::NationalTile>>& cards) {
  std::multiset<int> bytes;
  for (const auto& card : cards) {
    bytes.insert(card->m_cbCard);
  }
  return bytes;
}

inline void SitDown(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidNationalMahjong;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() >= 13; }, 900));
}

// The tiles a meld on screen holds.
inline std::size_t MeldTiles(const MJ::NationalMeld& meld) {
  const int code = meld.m_nCode;
  return code == 16 || code == 32 || code == 64 ? 4 : 3;
}

// The client's screen holds what the server holds: the local hand tile for tile, every seat's tile count, melds,
// discards and flowers, the wall count, and so all 144 tiles; and the gold.
inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  int chair = -1;
  NationalGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  const standin::mahjong::Tiles& held = game->hand(chair);
  EXPECT_EQ(BytesOf(Local().handCards()), std::multiset<int>(held.begin(), held.end()));
  std::size_t total = 0;
  for (int view = 0; view < kViews; ++view) {
    const MJ::NationalSeat& seat = *Game()->seat(view);
    const int c = seat.GetChairId();
    ASSERT_GE(c, 0) << view;
    SCOPED_TRACE("view " + std::to_string(view));
    EXPECT_EQ(seat.handCards().size(), game->hand(c).size());
    EXPECT_EQ(seat.operCards().size(), game->melds(c).size());
    std::vector<int> discards;
    for (const auto& card : seat.pushCards()) {
      discards.push_back(card->m_cbCard);
    }
    EXPECT_EQ(discards, std::vector<int>(game->discards(c).begin(), game->discards(c).end()));
    EXPECT_EQ(seat.flowerCount(), game->flowers(c));
    total += seat.handCards().size() + seat.pushCards().size() + static_cast<std::size_t>(seat.flowerCount());
    for (const auto& meld : seat.operCards()) {
      total += MeldTiles(*meld);
    }
  }
  const engine::DigitLabel* wall = Game()->background()->board()->m_pRemainLabel.get();
  ASSERT_NE(wall, nullptr) << "the wall count shows during a hand";
  EXPECT_EQ(std::string(wall->String()), std::to_string(game->wall().size()));
  total += game->wall().size();
  EXPECT_EQ(total, kSetTiles) << "hands, melds, discards, flowers and wall";
  EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), kViews), kViews);
}

// Lets the tile go by touch, a tap or a drag in turn.
inline void DiscardByTouch(support::ClientFlow& flow, Seen& seen, std::uint8_t tile) {
  support::NationalDiscardByTouch(flow, Local(), tile, seen.tapDiscards, seen.dragDiscards);
}

// Answers the bar: every other offer taken, the rest passed. False when there was nothing to answer.
inline bool AnswerOffers(support::ClientFlow& flow, Seen& seen, int& answers) {
  return support::NationalAnswerBar(flow, Local(), answers, seen.claimsTaken, seen.claimsPassed);
}

}  // namespace national_flow
