// The lobby's pages played by touches against the stand-in: home, the three kind pages and their strips, a game's
// room page, the back key on every page, double taps, and the page kept across a rebuilt lobby.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "lobby/game_layer.h"
#include "lobby/lobby_flow.h"
#include "lobby/room_layer.h"
#include "services/data_storage_interface.h"
#include "services/game_traits.h"

namespace lobby_test {
namespace {

// The strip is looked up afresh at each call, because a page change replaces it; a pointer kept
// from before a change must not be used after it. Null when the area holds no strip.
CGameLayer* Strip() {
  return AreaChild<CGameLayer>();
}

// Like Strip, looked up at each call, and null while no room page is in the area.
CRoomLayer* RoomPage() {
  return AreaChild<CRoomLayer>();
}

class LobbyPages : public LobbyFlowTest {
 protected:
  // Lets a page change finish. Checks of nodes and states after a tap or a back key come after
  // this, since the old and the new page can overlap until then.
  void Settle() { flow_->Frames(kSettleFrames); }
};

TEST_P(LobbyPages, EveryPageByTapsAndBackKeys) {
  support::ClientFlow& flow = *flow_;
  EXPECT_EQ(Lobby()->lobbyState(), kLobbyStateHome);
  EXPECT_EQ(Lobby()->animatedNodeCount(), 6u) << "three words that glint and three lamps";
  EXPECT_NE(flow.host().FindByPicture("platform/title.png"), nullptr);
  EXPECT_FALSE(Shot("lobby_home").empty());

  struct Kind {
    const char* hall;
    LobbyState state;
    const char* title;
    int game;
    const char* name;
  };
  const Kind kinds[] = {
      {"platform/room1.png", lobby::kLobbyStateMahjong, "platform/title_mj.png", kMahjong, "lobby_mahjong"},
      {"platform/room2.png", lobby::kLobbyStatePoker, "platform/title_poker.png", kPoker, "lobby_poker"},
      {"platform/room3.png", lobby::kLobbyStateCasino, "platform/title_casino.png", kCasino, "lobby_casino"},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ASSERT_TRUE(flow.TapPicture(kind.hall));
    Settle();
    EXPECT_EQ(Lobby()->lobbyState(), kind.state);
    // The page is held by the global data as well as by the lobby, and the two must agree.
    EXPECT_EQ(IGlobalData::sharedGlobalData()->GetLobbyState(), kind.state);
    EXPECT_NE(flow.host().FindByPicture(kind.title), nullptr);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_NE(flow.host().FindByPicture(GameTraits::GetGameButtonImage(kind.game)), nullptr);
    // The six animated nodes belong to the home page, so none may stay listed on a kind page.
    EXPECT_EQ(Lobby()->animatedNodeCount(), 0u);
    EXPECT_FALSE(Shot(kind.name).empty());
    // Each round ends at home again, where the hall button of the next round can be tapped.
    flow.Back();
    Settle();
    EXPECT_EQ(Lobby()->lobbyState(), kLobbyStateHome);
  }

  // A game card leads to its room page; back goes to its kind page, then home.
  ASSERT_TRUE(flow.TapPicture("platform/room2.png"));
  Settle();
  // Of the four listed games, 5014 and 5001 are poker; 6004 and 7002 belong on the other pages.
  ASSERT_EQ(Strip()->buttons().size(), 2u);
  ASSERT_TRUE(flow.TapPicture(GameTraits::GetGameButtonImage(kPoker)));
  Settle();
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStateRoom);
  EXPECT_EQ(IGlobalData::sharedGlobalData()->GetLobbyGameId(), kPoker);
  ASSERT_NE(RoomPage(), nullptr);
  EXPECT_NE(flow.host().FindByText("新手场"), nullptr);
  EXPECT_EQ(flow.host().FindByPicture("lobby/bottom.png"), nullptr) << "the room page has no bars";
  // The page opens before its matches have come from the server, so the list is given up to 60
  // frames to grow past three items.
  ASSERT_TRUE(flow.WaitFor([] { return RoomPage()->roomList()->items().size() > 3; }, 60)) << "matches arrive";
  EXPECT_FALSE(Shot("lobby_room").empty());
  // The way back is walked twice, first by the page's own button and then by the back key; both
  // must lead to the poker page and not straight home.
  ASSERT_TRUE(flow.TapPicture(CRoomLayer::kBackButton));
  Settle();
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStatePoker);
  ASSERT_TRUE(flow.TapPicture(GameTraits::GetGameButtonImage(kPoker)));
  Settle();
  flow.Back();
  Settle();
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStatePoker) << "back on a room page leads to its kind page";
  flow.Back();
  Settle();
  EXPECT_EQ(Lobby()->lobbyState(), kLobbyStateHome);

  // Back on home asks, once however fast the key is pressed twice; Cancel leaves everything as it was.
  flow.Back();
  flow.Back();
  EXPECT_EQ(CountText(flow, CLobbyScene::kLeaveGame), 1);
  EXPECT_FALSE(Shot("lobby_leave").empty());
  ASSERT_TRUE(flow.TapPicture("common/tip/cancel.png"));
  flow.Frames(5);
  EXPECT_EQ(CountText(flow, CLobbyScene::kLeaveGame), 0);
  // Whatever holds back a second dialog has to be released by Cancel, or the back key would do
  // nothing from then on.
  flow.Back();
  EXPECT_EQ(CountText(flow, CLobbyScene::kLeaveGame), 1) << "a cancelled dialog asks again";
  ASSERT_TRUE(flow.TapPicture("common/tip/cancel.png"));
  flow.Frames(5);
  EXPECT_FALSE(engine::Director::instance().IsEnding());
  ASSERT_TRUE(flow.TapPicture("platform/room1.png")) << "the lobby still takes touches";
  Settle();
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStateMahjong);
}

TEST_P(LobbyPages, DoubleBackToHomeRebuildsTheHallButtonsOnce) {
  support::ClientFlow& flow = *flow_;
  ASSERT_TRUE(flow.TapPicture("platform/room2.png"));
  Settle();
  ASSERT_TRUE(flow.TapPicture(GameTraits::GetGameButtonImage(kPoker)));
  Settle();
  // Two page changes within 0.3 s: both rebuilds run on the home page.
  flow.Back();
  flow.Back();
  Settle();
  ASSERT_EQ(Lobby()->lobbyState(), kLobbyStateHome);
  // Hall buttons built twice would show here as twelve nodes instead of six, and below as two
  // pictures of the first hall.
  EXPECT_EQ(Lobby()->animatedNodeCount(), 6u);
  // As many nodes are live as are listed, so the list keeps no entry for a node that has gone.
  EXPECT_EQ(Lobby()->liveAnimatedNodeCount(), 6u);
  EXPECT_EQ(CountPicture(flow, "platform/room1.png"), 1);
  // The next page change removes what is listed and goes on.
  ASSERT_TRUE(flow.TapPicture("platform/room3.png"));
  Settle();
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStateCasino);
  EXPECT_EQ(Lobby()->animatedNodeCount(), 0u);
}

TEST_P(LobbyPages, DoubleTapsOpenOnePage) {
  support::ClientFlow& flow = *flow_;
  ASSERT_TRUE(flow.TapPicture("platform/room2.png"));
  // The second tap still finds the button because the page has not settled yet; it must not start
  // a second change.
  ASSERT_TRUE(flow.TapPicture("platform/room2.png"));
  Settle();
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStatePoker);
  // Strip() stops at the first match and would hide a duplicate, so the children of the area are
  // counted here.
  int strips = 0;
  for (const auto& child : Lobby()->roomButtonArea()->Children()) {
    strips += dynamic_cast<CGameLayer*>(child.get()) != nullptr ? 1 : 0;
  }
  EXPECT_EQ(strips, 1);
  const std::string card = GameTraits::GetGameButtonImage(kSecondPoker);
  ASSERT_TRUE(flow.TapPicture(card));
  ASSERT_TRUE(flow.TapPicture(card));
  Settle();
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStateRoom);
  EXPECT_EQ(Lobby()->lobbyGameId(), kSecondPoker);
  int pages = 0;
  for (const auto& child : Lobby()->roomButtonArea()->Children()) {
    pages += dynamic_cast<CRoomLayer*>(child.get()) != nullptr ? 1 : 0;
  }
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(CountPicture(flow, CRoomLayer::kBackButton), 1);
}

TEST_P(LobbyPages, ADragAcrossACardScrollsWithoutOpeningIt) {
  support::ClientFlow& flow = *flow_;
  ASSERT_TRUE(flow.TapPicture("platform/room2.png"));
  Settle();
  const engine::Node* card = flow.host().FindByPicture(GameTraits::GetGameButtonImage(kPoker));
  ASSERT_NE(card, nullptr);
  const engine::Vec2 start = support::ClientFlow::Centre(*card);
  flow.host().TouchDown(start);
  // Six moves of 20 each, with frames run before every one, carry the touch 120 to the right. The
  // release is at the point of the last move, so it adds no movement of its own.
  for (int step = 1; step <= 6; ++step) {
    flow.Frames();
    flow.host().TouchMove({start.x + 20.0f * static_cast<float>(step), start.y});
  }
  flow.host().TouchUp({start.x + 120, start.y});
  Settle();
  // The touch began on the centre of a card, yet the page is still the strip: a drag does not
  // count as a tap.
  EXPECT_EQ(Lobby()->lobbyState(), lobby::kLobbyStatePoker);
}

TEST_P(LobbyPages, BadgesAndTheLeftBarFollowTheTipFlags) {
  support::ClientFlow& flow = *flow_;
  CLobbyScene* lobby = Lobby();
  // The limit is read from the client's storage, so the test follows the setting: one coin below
  // it shows the badge, and exactly at it the badge is gone.
  const int limit = IDataStorage::shareDataStorage()->getJiuJiLimit();
  plovex::QVM_FLAGS flags;
  flags.reliefAvailable = true;
  IUser::shareLocalUser()->setTipFlags(flags);
  SetGold(flow, limit - 1);
  // The badges are checked after an explicit update, which works them out again from the flags and
  // the gold.
  lobby->UpdateButtonSignState();
  EXPECT_TRUE(lobby->helperButton()->sign()->IsVisible()) << "relief below the limit";
  SetGold(flow, limit);
  lobby->UpdateButtonSignState();
  EXPECT_FALSE(lobby->helperButton()->sign()->IsVisible()) << "not at the limit";
  // The gold still stands at the limit, so relief cannot be what brings the helper's badge back.
  flags.signInPossible = true;
  flags.taskRewardWaiting = true;
  IUser::shareLocalUser()->setTipFlags(flags);
  lobby->UpdateButtonSignState();
  EXPECT_TRUE(lobby->helperButton()->sign()->IsVisible());
  EXPECT_TRUE(lobby->missionButton()->sign()->IsVisible());

  flags.firstChargeOpen = true;
  IUser::shareLocalUser()->setTipFlags(flags);
  lobby->UpdateShouChongState();
  // The bar is checked by its number of children as well as by position, so a button left over
  // from the earlier state would be noticed when the offer ends.
  ASSERT_EQ(lobby->leftBar()->ChildCount(), 2u);
  EXPECT_EQ(lobby->leftBar()->Children()[1]->Position(), (engine::Vec2{0, 470}));
  flags.firstChargeOpen = false;
  IUser::shareLocalUser()->setTipFlags(flags);
  lobby->UpdateShouChongState();
  ASSERT_EQ(lobby->leftBar()->ChildCount(), 1u) << "only the code button";
  EXPECT_EQ(lobby->leftBar()->Children()[0]->Position(), (engine::Vec2{0, 420}));
}

TEST(GameStrip, TheArrowShowsWhileTheFourthGameIsCutOffUntilTheStripScrolls) {
  // Four of the listed games are poker, one is mahjong and none is casino, which gives a strip
  // with an arrow, a strip without one and an empty strip in a single run.
  auto flow = std::make_unique<support::ClientFlow>(engine::Size{1024, 768},
                                                    support::ClientFlow::ListedGames({5001, 5006, 5014, 5002, 6004}));
  // This comes before the login so that the daily wheel does not open over the strip.
  IGlobalData::sharedGlobalData()->IsPumpSigninToday();
  ASSERT_TRUE(flow->WaitFor(LoggedIn, kLoginFrames));
  flow->Frames(kSettleFrames);
  ASSERT_TRUE(flow->TapPicture("platform/room2.png"));
  flow->Frames(kSettleFrames);
  CGameLayer* strip = Strip();
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->buttons().size(), 4u);
  ASSERT_NE(strip->arrow(), nullptr);
  EXPECT_TRUE(strip->arrow()->IsVisible());
  EXPECT_FALSE(flow->Screenshot("lobby_strip_arrow_1024").empty());
  strip->SetContentOffset({-100, 0});
  EXPECT_FALSE(strip->arrow()->IsVisible()) << "any scroll hides it for good";
  // Going back to the start must not bring the arrow back.
  strip->SetContentOffset({0, 0});
  EXPECT_FALSE(strip->arrow()->IsVisible());
  // A drag let go part of the way through a game settles on a whole game, or on the strip's far end.
  const float step = (CGameLayer::kButtonWidth + CGameLayer::kGap) * strip->buttons().front()->ScaleX();
  // Two lengths of drag let go at different points within a game; the strip is put back to its
  // start before each.
  for (const float drag : {-120.0f, -230.0f}) {
    strip->SetContentOffset({0, 0});
    flow->Frames(2);
    const engine::Vec2 from{600, 384};
    flow->host().TouchDown(from);
    for (int i = 1; i <= 6; ++i) {
      flow->host().TouchMove({from.x + drag * static_cast<float>(i) / 6, from.y});
      flow->Frames(1);
    }
    flow->host().TouchUp({from.x + drag, from.y});
    // The strip goes on moving after the release, so its offset is read only after 90 frames.
    flow->Frames(90);
    const float x = strip->ContentOffset().x;
    // The remainder is taken to the nearest multiple, so stopping just short and just past a game
    // look alike: with a step of 250, offsets of -249.5 and -250.5 both give 0.5.
    const float whole = std::fabs(std::remainder(x, step));
    // The far end is allowed separately, because the smallest offset depends on the window and
    // need not be a whole number of steps.
    EXPECT_TRUE(whole < 1 || std::fabs(x - strip->MinContainerOffset().x) < 1)
        << "stopped at " << x << " after " << drag;
  }
  strip->SetContentOffset({0, 0});

  flow->Back();
  flow->Frames(kSettleFrames);
  ASSERT_TRUE(flow->TapPicture("platform/room1.png"));
  flow->Frames(kSettleFrames);
  ASSERT_EQ(Strip()->buttons().size(), 1u);
  EXPECT_EQ(Strip()->arrow(), nullptr) << "no arrow under four games";
  flow->Back();
  flow->Frames(kSettleFrames);
  ASSERT_TRUE(flow->TapPicture("platform/room3.png"));
  flow->Frames(kSettleFrames);
  // The strip itself is still there on a page without games; it only has no buttons.
  EXPECT_TRUE(Strip()->buttons().empty()) << "no casino game is offered";
  support::ExpectNoMissingResource(*flow);
}

// With every built game offered, each kind page holds the games of its id range: the banker game among the cards.
class WholeCatalogue : public ::testing::TestWithParam<engine::Size> {};

TEST_P(WholeCatalogue, SplitsIntoTheKindPagesByIdRange) {
  const std::string width = std::to_string(static_cast<int>(GetParam().width));
  auto flow = std::make_unique<support::ClientFlow>(GetParam());
  IGlobalData::sharedGlobalData()->SetLobbyState(kLobbyStateHome);
  IGlobalData::sharedGlobalData()->IsPumpSigninToday();
  ASSERT_TRUE(flow->WaitFor(LoggedIn, kLoginFrames));
  flow->Frames(kSettleFrames);
  const std::string banker = GameTraits::GetGameButtonImage(plovex::kPidTyg);
  ASSERT_TRUE(flow->TapPicture("platform/room2.png"));
  flow->Frames(kSettleFrames);
  ASSERT_NE(Strip(), nullptr);
  EXPECT_EQ(Strip()->buttons().size(), 7u) << "the seven card games";
  EXPECT_NE(flow->host().FindByPicture(banker), nullptr);
  EXPECT_FALSE(flow->Screenshot("lobby_poker_all_" + width).empty());
  // The hall buttons are on the home page, so the way to the next kind leads through it.
  flow->Back();
  flow->Frames(kSettleFrames);
  ASSERT_TRUE(flow->TapPicture("platform/room3.png"));
  flow->Frames(kSettleFrames);
  ASSERT_NE(Strip(), nullptr);
  EXPECT_EQ(Strip()->buttons().size(), 3u) << "the two chess games and the fishing hall";
  // The banker game was found on the card page, and here its absence shows that it is not listed a
  // second time.
  EXPECT_EQ(flow->host().FindByPicture(banker), nullptr);
  EXPECT_FALSE(flow->Screenshot("lobby_casino_all_" + width).empty());
  // This fixture does not derive from LobbyFlowTest, whose TearDown makes this check, so the test
  // has to make it itself.
  support::ExpectNoMissingResource(*flow);
}

INSTANTIATE_TEST_SUITE_P(Windows, WholeCatalogue, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         WindowName);

// The prefix "Windows" can be used again because it only has to be unique within one test suite.
INSTANTIATE_TEST_SUITE_P(Windows, LobbyPages, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         WindowName);

}  // namespace
}  // namespace lobby_test
