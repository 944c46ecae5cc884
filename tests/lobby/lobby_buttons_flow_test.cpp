// Every button of the lobby's bars and room page opens its panel, once under a double tap, and the back key closes
// it; the lobby takes touches again afterwards. Knockout notices and rewards that arrive unasked show on the lobby.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lobby/arena_layer.h"
#include "lobby/huodong_layer.h"
#include "lobby/lobby_flow.h"
#include "lobby/lottery.h"
#include "lobby/mission_layer.h"
#include "lobby/prize_coin.h"
#include "lobby/room_layer.h"
#include "lobby/setting_layer.h"
#include "lobby/shop_layer.h"
#include "lobby/shou_chong_layer.h"
#include "lobby/user_head.h"
#include "lobby/user_info.h"
#include "lobby/vip_layer.h"
#include "lobby/zhushou_layer.h"
#include "match/kmatch_info.h"
#include "services/agent_interface.h"
#include "services/game_traits.h"
#include "standin/standin_server.h"
#include "ui/qr_code.h"

namespace lobby_test {
namespace {

// A slide-in panel has opened, or closed, by then.
constexpr int kPanelFrames = 25;

// Counts the node itself and everything below it, hidden nodes included, and a type derived from T
// counts as T. A null node gives 0, which also ends the case of no running scene.
template <class T>
int CountOf(engine::Node* node) {
  if (node == nullptr) {
    return 0;
  }
  int count = dynamic_cast<T*>(node) != nullptr ? 1 : 0;
  for (const auto& child : node->Children()) {
    count += CountOf<T>(child.get());
  }
  return count;
}

template <class T>
int OnStage() {
  return CountOf<T>(engine::Director::instance().RunningScene());
}

// One way to open a panel: tap returns false when there was nothing to tap, and panels counts the
// open panels of the expected type.
struct Opener {
  const char* name;
  std::function<bool(support::ClientFlow&)> tap;
  std::function<int()> panels;
};

// The lambda keeps the pointer and not a copy of the text, so the picture name must outlive the
// Opener; string literals do.
template <class T>
Opener ByPicture(const char* picture) {
  return {picture, [picture](support::ClientFlow& flow) { return flow.TapPicture(picture); },
          [] { return OnStage<T>(); }};
}

class LobbyButtons : public LobbyFlowTest {
 protected:
  // Opens by a double tap (or one, for a panel that a tap outside its frame closes), closes by the back key, and
  // checks that the lobby goes on.
  void OpenAndClose(const Opener& opener, bool doubleTap = true) {
    SCOPED_TRACE(opener.name);
    support::ClientFlow& flow = *flow_;
    // Starting from none makes the later count of one the work of this opener. A failed ASSERT
    // leaves only this function, so the calling test goes on with its next opener.
    ASSERT_EQ(opener.panels(), 0);
    ASSERT_TRUE(opener.tap(flow));
    if (doubleTap) {
      // The result is ignored on purpose: whether or not the button can still be found under the
      // opening panel, what matters is that one panel is open afterwards.
      opener.tap(flow);
    }
    flow.Frames(kPanelFrames);
    EXPECT_EQ(opener.panels(), 1);
    flow.Back();
    flow.Frames(kPanelFrames);
    EXPECT_EQ(opener.panels(), 0) << "the back key closed it";
    // Neither the lobby nor the scene may stay shifted sideways once the panel has gone.
    EXPECT_EQ(Lobby()->PositionX(), 0);
    EXPECT_EQ(engine::Director::instance().RunningScene()->PositionX(), 0);
  }
};

TEST_P(LobbyButtons, EveryBarButtonOpensItsPanel) {
  const Opener openers[] = {
      ByPicture<CSettingLayer>("lobby/btn_setting.png"),
      ByPicture<CZhushouLayer>("lobby/btn_zhushou.png"),
      ByPicture<CHuodongLayer>("lobby/btn_huodong.png"),
      ByPicture<CMissionLayer>("lobby/btn_mission.png"),
      ByPicture<CVipLayer>("lobby/btn_vip.png"),
      ByPicture<CShopLayer>("lobby/btn_charge.png"),
      ByPicture<ui::CQRCode>("lobby/btn_code.png"),
      {"head",
       [](support::ClientFlow& flow) {
         // The head has no picture name to tap by, so it is searched by type among the
         // grandchildren of the lobby, and the first one found is tapped at its centre. With none
         // there the false return fails the ASSERT in OpenAndClose.
         for (const auto& child : Lobby()->Children()) {
           for (const auto& node : child->Children()) {
             if (auto* head = dynamic_cast<CUserHead*>(node.get())) {
               flow.host().Tap(support::ClientFlow::Centre(*head->head()));
               flow.Frames();
               return true;
             }
           }
         }
         return false;
       },
       [] { return OnStage<CUserInfo>(); }},
  };
  for (const Opener& opener : openers) {
    OpenAndClose(opener);
  }
  // The first-charge button shows with the offer.
  plovex::QVM_FLAGS flags = IUser::shareLocalUser()->getTipFlags();
  // flags is a copy, so the change has to be stored with setTipFlags and the lobby told to update
  // before its button can be tapped.
  flags.firstChargeOpen = true;
  IUser::shareLocalUser()->setTipFlags(flags);
  Lobby()->UpdateShouChongState();
  OpenAndClose(ByPicture<CShouChongLayer>("lobby/btn_shouchong.png"), false);
  ASSERT_TRUE(flow_->TapPicture("platform/room1.png")) << "the lobby still takes touches";
  flow_->Frames(kSettleFrames);
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStateMahjong);
}

TEST_P(LobbyButtons, RoomPageOpensPrivateRoomsAndTheSignUp) {
  support::ClientFlow& flow = *flow_;
  ASSERT_TRUE(flow.TapPicture("platform/room2.png"));
  flow.Frames(kSettleFrames);
  ASSERT_TRUE(flow.TapPicture(GameTraits::GetGameButtonImage(kPoker)));
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByPicture("lobby/gameRoom/RoomArena.png") != nullptr; }, 60))
      << "the private-room entry comes with the settings";
  // The entry and the match list arrive separately, so each has its own wait; tapping the sign-up
  // before its row is there would fail.
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByText("满人开赛") != nullptr; }, 60));
  flow.Frames(kSettleFrames);
  OpenAndClose(ByPicture<CArenaLayer>("lobby/gameRoom/RoomArena.png"));
  OpenAndClose({"match", [](support::ClientFlow& flow) { return flow.TapText("满人开赛"); },
                [] { return OnStage<match::CKMatchInfo>(); }});
  EXPECT_EQ(CountText(flow, "正在获取比赛详情..."), 0);
  // The back key closed the two panels without also leaving the room page beneath them.
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStateRoom);
}

TEST_P(LobbyButtons, UnaskedNoticesAndRewardsShowOnTheLobby) {
  support::ClientFlow& flow = *flow_;
  const unsigned id = IUser::shareLocalUser()->getId();
  plovex::MSG_LOBBY_NOTICE_NOTIFY notice;
  notice.text = "今晚八点维护一小时。";
  ASSERT_TRUE(flow.server().ScriptToUser(id, standin::kLobbyPath, notice));
  ASSERT_TRUE(flow.WaitFor([&] { return CountText(flow, "今晚八点维护一小时。") == 1; }, 30));
  // The notice has to be dismissed with its own button before the reward is sent, so that each is
  // checked by itself.
  ASSERT_TRUE(flow.TapPicture("common/tip/ok.png"));
  flow.Frames(3);
  EXPECT_EQ(CountText(flow, "今晚八点维护一小时。"), 0);

  plovex::MSG_LOBBY_DROP_COIN_NOTIFY drop;
  drop.goodsType = plovex::kGoodsGold;
  drop.amount = 500;
  ASSERT_TRUE(flow.server().ScriptToUser(id, standin::kLobbyPath, drop));
  ASSERT_TRUE(flow.WaitFor([] { return OnStage<CPrizeCoin>() == 1; }, 30));
  EXPECT_FALSE(Shot("lobby_reward").empty());
}

TEST(LobbyLogin, TheDailyWheelOpensOnceADay) {
  // The client is built here and not by StartClient, which counts today's wheel as shown and would
  // keep it from opening.
  auto flow =
      std::make_unique<support::ClientFlow>(engine::Size{1365, 768}, support::ClientFlow::ListedGames({kPoker}));
  ASSERT_TRUE(flow->WaitFor(LoggedIn, kLoginFrames));
  flow->Frames(kSettleFrames);
  const bool offered = IUser::shareLocalUser()->getCanSign() && IAgent::sharedAgent()->IsSupportLottery();
  EXPECT_EQ(OnStage<CLottery>(), offered ? 1 : 0);
  // StartClient uses this same call to count today as shown, so it comes after the count of
  // wheels: asked before the login, it could itself keep the wheel away.
  EXPECT_TRUE(IGlobalData::sharedGlobalData()->IsPumpSigninToday()) << "today counts as shown";
  // Only the scene is replaced. The client and its global data live on, which is what lets the
  // second lobby know that the day's wheel has been shown.
  engine::Director::instance().ReplaceScene(CLobbyScene::scene());
  flow->Frames(kSettleFrames);
  EXPECT_EQ(OnStage<CLottery>(), 0) << "a new lobby the same day shows no wheel";
}

// WindowName uses the width alone, so the sizes listed need different widths: GoogleTest does not
// accept two tests of one name.
INSTANTIATE_TEST_SUITE_P(Windows, LobbyButtons, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         WindowName);

}  // namespace
}  // namespace lobby_test
