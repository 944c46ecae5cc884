// What two-player national mahjong flows share: finding the table on screen and the server's game, sitting down,
// offers answered and tiles let go by touches, and the screen compared with the server's hands, melds, discards,
// flowers, ready hands, mission and gold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "games/national_2p/view/game_table.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "standin/national_2p_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_find.h"
#include "support/national_flow_touch.h"
#include "ui/button.h"

namespace national_2p_flow {

using GB2PMJ::GameTable;
using standin::National2pGame;

inline constexpr const char* kTingButton = "game/common/mahjong/MJBtn/Light/btn_5.png";

struct Seen {
  int claimsTaken = 0;
  int claimsPassed = 0;
  int tapDiscards = 0;
  int dragDiscards = 0;
  int declared = 0;
  int doubled = 0;
  int wins = 0;
  int drawn = 0;
};

inline GameTable* Game() {
  return support::FindOnStage<GameTable>();
}
inline MJ::NationalLocalSeat& Local() {
  return *Game()->localSeat();
}
inline National2pGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<National2pGame>(flow, chair);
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
  enter.gameId = plovex::kPidTwoPlayerMahjong;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() >= 13; }, 900));
}

// The client's screen holds what the server holds: the local hand tile for tile, both seats' tile counts, melds,
// discards, flowers and ready hands, the mission's stamp and the gold.
inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  int chair = -1;
  National2pGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  // Flowers drawn in play reach the counter a second or two after the draw.
  flow.WaitFor(
      [&] {
        for (int view = 0; view < 2; ++view) {
          const MJ::NationalSeat& seat = *Game()->seat(view);
          if (seat.GetChairId() >= 0 && seat.flowerCount() != game->flowers(seat.GetChairId())) {
            return false;
          }
        }
        return true;
      },
      240);
  const standin::mahjong::Tiles& held = game->hand(chair);
  EXPECT_EQ(BytesOf(Local().handCards()), std::multiset<int>(held.begin(), held.end()));
  for (int view = 0; view < 2; ++view) {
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
    EXPECT_EQ(seat.ting(), game->ready(c));
  }
  ASSERT_NE(Game()->missionPanel(), nullptr);
  EXPECT_EQ(Game()->missionPanel()->finish() != nullptr, game->missionDoneBy() >= 0);
  EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), 2), 2);
}

inline bool HasPicture(engine::Node& node, std::string_view picture) {
  if (node.PictureName() == picture) {
    return true;
  }
  return std::any_of(node.Children().begin(), node.Children().end(),
                     [picture](const auto& child) { return HasPicture(*child, picture); });
}

inline std::vector<ui::CButton*> BarButtons(MJ::NationalBar& bar) {
  return support::NationalBarButtons(bar);
}

// Lets the tile go by touch: a tap to lift it and a second to send it, or a drag above the line.
inline void DiscardByTouch(support::ClientFlow& flow, Seen& seen, std::uint8_t tile) {
  support::NationalDiscardByTouch(flow, Local(), tile, seen.tapDiscards, seen.dragDiscards);
}

// Takes the win of a pass-win panel, or answers the bar: every other offer taken (the first of a choice when it opens
// one), the rest passed. False when there was nothing to answer.
inline bool AnswerOffers(support::ClientFlow& flow, Seen& seen, int& answers) {
  GameTable* table = Game();
  if (GB2PMJ::GuoHuPanel* panel = table->guoHuPanel(); panel != nullptr && panel->winButton() != nullptr) {
    flow.host().Tap(support::ClientFlow::Centre(*panel->winButton()));
    flow.Frames(3);
    return true;
  }
  return support::NationalAnswerBar(flow, Local(), answers, seen.claimsTaken, seen.claimsPassed);
}

}  // namespace national_2p_flow
