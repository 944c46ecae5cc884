// A reward the server drops on a player who sits at a table, played through the whole client: from the lobby by
// touches into a Dou Di Zhu room, and the lobby's coin pop-up over the table, which removes itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "lobby/lobby_scene.h"
#include "lobby/lobby_state.h"
#include "lobby/prize_coin.h"
#include "protocol/lobby.h"
#include "services/game_traits.h"
#include "services/global_data_interface.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "table/table_base.h"

namespace {

constexpr int kGame = plovex::kPidDoudizhu;
constexpr int kChairs = 3;
// A page change has settled by then.
constexpr int kSettleFrames = 32;

// An empty chair is a null entry in the seat list, so the list's size alone would not tell how
// many players sit.
int Seated(const CTableBase& table) {
  const auto& seats = table.Seats();
  return static_cast<int>(std::count_if(seats.begin(), seats.end(), [](const auto& seat) { return seat != nullptr; }));
}

class TableReward : public ::testing::TestWithParam<engine::Size> {};

TEST_P(TableReward, ACoinDropShowsOverTheTable) {
  support::ClientFlow flow(GetParam());
  // On the home page, with today's wheel counted as shown, so that it covers nothing.
  IGlobalData::sharedGlobalData()->SetLobbyState(kLobbyStateHome);
  IGlobalData::sharedGlobalData()->SetLobbyGameId(static_cast<plovex::PID>(0));
  IGlobalData::sharedGlobalData()->IsPumpSigninToday();
  // Both halves matter: the taps below need the lobby scene, and the user id read next is used to
  // find the player's record on the server.
  ASSERT_TRUE(flow.WaitFor(
      [] { return support::FindOnStage<CLobbyScene>() != nullptr && INetManage::shareNetMgr()->IsLogined(); }, 400));
  flow.Frames(kSettleFrames);
  const unsigned id = IUser::shareLocalUser()->getId();
  standin::User* player = flow.server().FindUser(id);
  ASSERT_NE(player, nullptr);
  // Changing the server's record does not by itself reach the client. SendRoleData pushes the
  // coins, and the wait below holds until the client's own copy reads 20000.
  player->gold = 20000;
  flow.server().SendRoleData(*player, {plovex::kRoleDataCoins});
  ASSERT_TRUE(flow.WaitFor([] { return IUser::shareLocalUser()->getGold() == 20000; }, 30));

  ASSERT_TRUE(flow.TapPicture("platform/room2.png"));
  flow.Frames(kSettleFrames);
  ASSERT_TRUE(flow.TapPicture(GameTraits::GetGameButtonImage(kGame)));
  flow.Frames(kSettleFrames);
  ASSERT_TRUE(flow.TapText("新手场"));
  ASSERT_TRUE(flow.WaitFor(
      [] {
        // Polled from before the table exists, so the null check must come first. The wait ends
        // only once all three chairs are filled.
        const CTableBase* table = support::FindOnStage<CTableBase>();
        return table != nullptr && Seated(*table) == kChairs;
      },
      300))
      << "seated at a table";

  plovex::MSG_LOBBY_DROP_COIN_NOTIFY drop;
  drop.goodsType = plovex::kGoodsGold;
  drop.amount = 500;
  // The notice goes out on the lobby's path although the player is at a table by now.
  ASSERT_TRUE(flow.server().ScriptToUser(id, standin::kLobbyPath, drop));
  ASSERT_TRUE(flow.WaitFor([] { return support::FindOnStage<CPrizeCoin>() != nullptr; }, 30));
  EXPECT_EQ(support::FindOnStage<CPrizeCoin>()->Parent(), engine::Director::instance().RunningScene())
      << "on the scene itself";
  // The expected text comes from PrizeCoinMessage with the same goods type and amount as the drop,
  // so this checks that the message is on show, not how it is worded.
  EXPECT_NE(flow.host().FindByText(PrizeCoinMessage(plovex::kGoodsGold, 500)), nullptr);
  EXPECT_NE(support::FindOnStage<CTableBase>(), nullptr) << "over the table, which stays";
  flow.Frames(15);
  // An empty result fails the test only where the host can draw; a host that cannot draw passes
  // without a picture.
  EXPECT_FALSE(flow.Screenshot("table_coin_drop_" + std::to_string(static_cast<int>(GetParam().width))).empty() &&
               flow.host().CanDraw());

  // The lifetime is turned into frames and the cast drops any fraction: 90.4 frames would give 90,
  // plus 5 to spare. The 15 frames stepped above come on top.
  flow.Frames(static_cast<int>(CPrizeCoin::kLifetime / support::ClientFlow::kFrameSeconds) + 5);
  EXPECT_EQ(support::FindOnStage<CPrizeCoin>(), nullptr) << "it removed itself";
  EXPECT_NE(support::FindOnStage<CTableBase>(), nullptr);
  support::ExpectNoMissingResource(flow);
}

INSTANTIATE_TEST_SUITE_P(Windows, TableReward, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                           // GoogleTest wants unique suffixes of letters, digits and underscores.
                           // The cast gives 1024 and 1365 with no decimal point; a second size of
                           // the same width would clash here and in the screenshot's name.
                           return std::to_string(static_cast<int>(info.param.width));
                         });

}  // namespace
