// The daily wheel opened from the lobby's helper panel, by touches in the whole client against the stand-in: the
// sign-in button brings up the wheel with the server's prizes and closes the panel; the wheel closes by the back key
// and the helper opens again.
#include <gtest/gtest.h>

#include "lobby/lobby_flow.h"
#include "lobby/lottery.h"
#include "lobby/zhushou_layer.h"
#include "services/agent_interface.h"
#include "support/find_node.h"

namespace lobby_test {
namespace {

// A panel has slid in or out by then; the helper's close takes 0.3 s.
constexpr int kPanelFrames = 25;

class HelperWheel : public LobbyFlowTest {};

TEST_P(HelperWheel, SignInOpensTheWheelWithTheServersPrizes) {
  support::ClientFlow& flow = *flow_;
  ASSERT_TRUE(IAgent::sharedAgent()->IsSupportLottery()) << "the shipped settings offer the wheel";
  ASSERT_EQ(support::FindOnStage<CLottery>(), nullptr);
  ASSERT_TRUE(flow.TapPicture("lobby/btn_zhushou.png"));
  flow.Frames(kPanelFrames);
  ASSERT_NE(support::FindOnStage<CZhushouLayer>(), nullptr);

  ASSERT_TRUE(flow.TapPicture("zhushou/sign_btn.png"));
  ASSERT_TRUE(flow.WaitFor([] { return support::FindOnStage<CLottery>() != nullptr; }, 3))
      << "the wheel opens at the tap";
  ASSERT_TRUE(flow.WaitFor([] { return support::FindOnStage<CLottery>()->state() == CLottery::State::kReady; }, 60));
  flow.Frames(kPanelFrames);
  EXPECT_EQ(support::FindOnStage<CZhushouLayer>(), nullptr) << "the helper has closed";
  CLottery* wheel = support::FindOnStage<CLottery>();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->Parent(), Lobby()) << "the wheel stays on the lobby, beside where the helper was";
  EXPECT_EQ(wheel->turnKind(), CLottery::kTurnFree);
  EXPECT_FALSE(wheel->slotLabel(0)->Text().empty()) << "the slots show the server's prizes";
  EXPECT_EQ(CountText(flow, CLottery::kDetailFailed), 0);
  EXPECT_FALSE(Shot("helper_sign_in_wheel").empty() && flow.host().CanDraw());

  flow.Back();
  flow.Frames(kPanelFrames);
  EXPECT_EQ(support::FindOnStage<CLottery>(), nullptr) << "the back key closed the wheel";
  ASSERT_TRUE(flow.TapPicture("lobby/btn_zhushou.png"));
  flow.Frames(kPanelFrames);
  EXPECT_NE(support::FindOnStage<CZhushouLayer>(), nullptr) << "the lobby opens its helper again";
}

INSTANTIATE_TEST_SUITE_P(Windows, HelperWheel, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         WindowName);

}  // namespace
}  // namespace lobby_test
