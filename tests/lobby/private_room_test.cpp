// Private rooms played by touches: the hub's tabs, the keypad, creating a room and a second player entering it by
// its number, the create page's option rows and the list of the player's rooms.
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "host/desktop/desktop_agent.h"
#include "lobby/arena_layer.h"
#include "lobby/arena_list_layer.h"
#include "lobby/create_room_layer.h"
#include "lobby/create_room_succ_layer.h"
#include "lobby/join_room_layer.h"
#include "panel_stage.h"
#include "protocol/lobby.h"
#include "protocol/private_room.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "standin/private_room_service.h"
#include "support/standin_client.h"
#include "ui/button.h"
#include "util/singleton_object.h"

namespace {

using lobby_test::PanelFlow;

constexpr int kGame = plovex::kPidDoudizhu;

template <class T>
T* PageOf(CArenaLayer& hub) {
  const auto& pages = hub.pageContainer()->Children();
  return pages.size() == 1 ? dynamic_cast<T*>(pages.front().get()) : nullptr;
}

// The key of a digit on the join page.
const engine::Node* Key(CJoinRoomLayer& page, int digit) {
  for (const auto& child : page.Children()) {
    if (dynamic_cast<ui::CButton*>(child.get()) != nullptr && child->Tag() == digit && child->ChildCount() > 0) {
      return child.get();
    }
  }
  return nullptr;
}

void TypeNumber(PanelFlow& flow, CJoinRoomLayer& page, int number) {
  for (const char c : std::to_string(number)) {
    flow.Tap(Key(page, c - '0'));
  }
}

std::string Shown(const CJoinRoomLayer& page) {
  std::string shown;
  for (int i = 0; i < CJoinRoomLayer::kDigits; ++i) {
    shown += page.digitLabel(i)->String();
  }
  return shown;
}

// A switch of a group by the value it stands for.
ui::CSwitchButton* Switch(const std::vector<ui::CSwitchButton*>& group, int value) {
  for (ui::CSwitchButton* toggle : group) {
    if (toggle->Tag() == value) {
      return toggle;
    }
  }
  return nullptr;
}

class PrivateRoomTest : public ::testing::TestWithParam<engine::Size> {};

TEST_P(PrivateRoomTest, CreateByTouchesThenASecondPlayerTypesTheNumberAndEnters) {
  PanelFlow flow(GetParam());
  ASSERT_TRUE(flow.LogIn(kGame));
  auto hub = CArenaLayer::create(kGame);
  flow.stage().AddChild(hub);
  flow.flow().Frames();

  // The join tab first; tapping it again keeps its page.
  ASSERT_EQ(hub->currentTab(), CArenaLayer::kTabJoin);
  CJoinRoomLayer* join = PageOf<CJoinRoomLayer>(*hub);
  ASSERT_NE(join, nullptr);
  TypeNumber(flow, *join, 12345);
  flow.Shot("arena_join");
  ASSERT_TRUE(flow.flow().TapText("加入房间"));
  EXPECT_EQ(PageOf<CJoinRoomLayer>(*hub), join);

  // Five digits are refused, and the number stays.
  flow.Tap(flow.host().FindByPicture("lobby/CreateRoom/enterRoomBtn.png"));
  ASSERT_NE(flow.host().FindByText(CJoinRoomLayer::kWrongNumber), nullptr);
  EXPECT_EQ(join->number(), 12345);
  flow.Shot("arena_wrong_number");
  ASSERT_TRUE(flow.flow().TapPicture("common/tip/ok.png"));
  EXPECT_EQ(flow.host().FindByText(CJoinRoomLayer::kWrongNumber), nullptr);

  // The create tab: gold mode brings the base-gold row; choose base 500 and 16 hands.
  ASSERT_TRUE(flow.flow().TapText("创建房间"));
  CCreateRoomLayer* create = PageOf<CCreateRoomLayer>(*hub);
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create->chosenMode(), CCreateRoomLayer::kModePoints);
  EXPECT_EQ(create->rows().size(), 2u);
  flow.Tap(Switch(create->modeSwitches(), CCreateRoomLayer::kModeGold));
  ASSERT_EQ(create->chosenMode(), CCreateRoomLayer::kModeGold);
  ASSERT_EQ(create->rows().size(), 3u);
  flow.Tap(Switch(create->baseGoldSwitches(), 500));
  flow.Tap(Switch(create->roundSwitches(), 2));
  EXPECT_EQ(create->chosenBaseGold(), 500);
  EXPECT_EQ(create->chosenRound(), 2);
  EXPECT_TRUE(Switch(create->roundSwitches(), 2)->isSwitchOn());
  EXPECT_FALSE(Switch(create->roundSwitches(), 1)->isSwitchOn());
  flow.Shot("arena_create_gold");
  const int cards = IUser::shareLocalUser()->getArenaCard();
  flow.Tap(flow.host().FindByPicture("lobby/CreateRoom/createRoomBtn.png"));

  // The stage opens the success panel as the lobby does; the room cards shown follow the new count.
  CCreateRoomSuccLayer* success = nullptr;
  ASSERT_TRUE(flow.WaitSeconds(3, [&] {
    for (const auto& child : flow.stage().Children()) {
      success = success != nullptr ? success : dynamic_cast<CCreateRoomSuccLayer*>(child.get());
    }
    return success != nullptr && IUser::shareLocalUser()->getArenaCard() == cards - 2;
  }));
  EXPECT_EQ(create->cardLabel()->String(), "X " + std::to_string(cards - 2));
  const int number = success->roomNumber();
  ASSERT_GE(number, standin::PrivateRoomService::kFirstNumber);
  ASSERT_LE(number, standin::PrivateRoomService::kLastNumber);
  ASSERT_NE(flow.host().FindByText(std::to_string(number)), nullptr);
  flow.Shot("arena_created");

  // Inviting friends shares the room's number: the desktop has nothing to share to, and says so.
  flow.Tap(flow.host().FindByPicture("lobby/CreateRoom/inviteBtn.png"));
  flow.flow().Frames(3);
  EXPECT_NE(flow.host().FindByText(host::desktop::DesktopAgent::kNoShareText), nullptr);
  flow.Shot("arena_invite_toast");

  // The owner enters from the success panel.
  flow.Tap(flow.host().FindByPicture("lobby/CreateRoom/enterRoomBtn.png"));
  ASSERT_TRUE(flow.WaitSeconds(3, [&] { return flow.stage().enteredScene == number; }));
  EXPECT_EQ(flow.stage().enteredDomain, plovex::kArenaDomainId);
  EXPECT_EQ(flow.Player().sceneId, number);

  // A second player enters by the number.
  support::StandinClient friendClient(flow.flow().server(), support::ClientFlow::kLinkKey);
  ASSERT_TRUE(friendClient.Connect());
  ASSERT_TRUE(friendClient.Login("friend-of-the-owner"));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.domainId = plovex::kArenaDomainId;
  enter.roomNumber = number;
  ASSERT_TRUE(friendClient.Send({0, 0, 1003}, enter));
  const auto reply = friendClient.Expect<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(static_cast<int>(reply->result), 0);
  EXPECT_EQ(reply->sceneId, number);
  support::ExpectNoMissingResource(flow.flow());
}

TEST_P(PrivateRoomTest, AFriendsRoomIsEnteredByTypingItsNumber) {
  PanelFlow flow(GetParam());
  ASSERT_TRUE(flow.LogIn(kGame));
  support::StandinClient owner(flow.flow().server(), support::ClientFlow::kLinkKey);
  ASSERT_TRUE(owner.Connect());
  ASSERT_TRUE(owner.Login("room-owner"));
  plovex::MSG_ARENA_CREATE_REQUEST create;
  create.gameId = kGame;
  create.cardCost = 1;
  create.mode = CCreateRoomLayer::kModePoints;
  ASSERT_TRUE(owner.Send({plovex::kArenaDomainId, 0, 0}, create));
  const auto created = owner.Expect<plovex::MSG_ARENA_CREATE_REPLY>();
  ASSERT_TRUE(created);
  const int number = created->roomNumber;

  auto hub = CArenaLayer::create(kGame);
  flow.stage().AddChild(hub);
  flow.flow().Frames();
  CJoinRoomLayer* join = PageOf<CJoinRoomLayer>(*hub);
  ASSERT_NE(join, nullptr);
  TypeNumber(flow, *join, number);
  EXPECT_EQ(Shown(*join), std::to_string(number));
  flow.Tap(flow.host().FindByPicture("lobby/CreateRoom/enterRoomBtn.png"));
  ASSERT_TRUE(flow.WaitSeconds(3, [&] { return flow.stage().enteredScene == number; }));
  EXPECT_EQ(flow.Player().sceneId, number);

  // The owner's room list shows the room; the hub's own list is the local player's, which has none.
  flow.Tap(flow.host().FindByPicture("lobby/CreateRoom/roomListBtn.png"));
  engine::Ref<CArenaListLayer> list;
  for (const auto& child : engine::Director::instance().RunningScene()->Children()) {
    list = list ? list : engine::Ref<CArenaListLayer>(dynamic_cast<CArenaListLayer*>(child.get()));
  }
  ASSERT_NE(list, nullptr);
  flow.flow().Frames(10);
  EXPECT_TRUE(list->items().empty());
  EXPECT_EQ(list->container()->ContentSize().height, 0);
  flow.flow().Back();
  EXPECT_EQ(list->Parent(), nullptr);

  // Away to the create tab and back: a fresh join page, its number gone.
  ASSERT_TRUE(flow.flow().TapText("创建房间"));
  ASSERT_TRUE(flow.flow().TapText("加入房间"));
  CJoinRoomLayer* fresh = PageOf<CJoinRoomLayer>(*hub);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->number(), 0);
  EXPECT_EQ(Shown(*fresh), "");
  // The back key closes the hub.
  flow.flow().Back();
  EXPECT_EQ(hub->Parent(), nullptr);
  support::ExpectNoMissingResource(flow.flow());
}

INSTANTIATE_TEST_SUITE_P(Windows, PrivateRoomTest, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

// The keypad's rules, one sequence of keys a case: no leading zero, six digits at most, delete and clear.
TEST(JoinRoomKeypad, KeySequences) {
  PanelFlow flow;
  ASSERT_TRUE(flow.LogIn());
  constexpr int kDel = -1;
  constexpr int kClear = -2;
  struct Case {
    std::vector<int> keys;
    int number;
  };
  const std::vector<Case> cases = {
      {{0}, 0},
      {{1, 0, 0, 0, 0, 0}, 100000},
      {{1, 0, 0, 0, 0, 0, 7}, 100000},
      {{1, 2, 3, 4, 5, 6, kDel}, 12345},
      {{kDel}, 0},
      {{9, 9, kClear}, 0},
      {{0, 4, 0, 2}, 402},
  };
  for (const Case& c : cases) {
    auto page = CJoinRoomLayer::create();
    flow.stage().AddChild(page);
    for (const int key : c.keys) {
      if (key == kDel) {
        page->OnDelClicked();
      } else if (key == kClear) {
        page->OnCleanClicked();
      } else {
        page->OnNumClicked(key);
      }
    }
    EXPECT_EQ(page->number(), c.number);
    EXPECT_EQ(Shown(*page), c.number == 0 ? "" : std::to_string(c.number));
    page->RemoveFromParent();
  }
  // A full number is sent; the stand-in refuses the unknown room and the page keeps it.
  auto page = CJoinRoomLayer::create();
  flow.stage().AddChild(page);
  for (int i = 0; i < 6; ++i) {
    page->OnNumClicked(9);
  }
  page->OnEnterRoomClicked();
  flow.flow().Frames(10);
  EXPECT_EQ(flow.host().FindByText(CJoinRoomLayer::kWrongNumber), nullptr);
  EXPECT_EQ(page->number(), 999999);
  EXPECT_EQ(flow.Player().sceneId, 0);
}

// The option rows as the server's settings lay them out.
TEST(CreateRoomPage, OptionRows) {
  PanelFlow flow;
  ASSERT_TRUE(flow.LogIn());
  plovex::QMV_ARENA_SETTING setting;
  setting.modes.items() = {2, 1};
  for (const auto& [cards, hands] : std::vector<std::pair<int, int>>{{0, 4}, {3, 8}, {5, 16}}) {
    plovex::QMV_ARENA_CARD_ROUND round;
    round.cardCost = cards;
    round.hands = hands;
    setting.lengths.items().push_back(round);
  }
  setting.baseGolds.items() = {100, 0, -5, 500, 1000, 2000};
  constexpr int kTestGame = 999;
  Tavik::SingletonObjectT<RoomList>::instance().OnReciveArenaSetting(kTestGame, setting);

  auto page = CCreateRoomLayer::create(kTestGame);
  flow.stage().AddChild(page);
  // First non-zero entries are the initial choices: gold mode, the 3-card option, base 100.
  EXPECT_EQ(page->chosenMode(), CCreateRoomLayer::kModeGold);
  EXPECT_EQ(page->chosenRound(), 3);
  EXPECT_EQ(page->chosenBaseGold(), 100);
  ASSERT_EQ(page->rows().size(), 3u);
  // Base gold: four options on two lines of three, the fourth at (132, -120).
  ASSERT_EQ(page->baseGoldSwitches().size(), 4u);
  EXPECT_EQ(page->rows()[0]->ContentSize().height, 160);
  EXPECT_EQ(page->baseGoldSwitches()[3]->Position(), (engine::Vec2{132, -120}));
  EXPECT_EQ(page->baseGoldSwitches()[3]->Tag(), 2000);
  // Modes on one line at 132 and 402; the row order from the bottom is base gold, mode, rounds.
  ASSERT_EQ(page->modeSwitches().size(), 2u);
  EXPECT_EQ(page->modeSwitches()[0]->Position(), (engine::Vec2{132, -40}));
  EXPECT_EQ(page->modeSwitches()[1]->Position(), (engine::Vec2{402, -40}));
  EXPECT_EQ(page->rows()[1]->Position().y, 160);
  EXPECT_EQ(page->rows()[2]->Position().y, 240);
  // The option of 0 cards is not offered.
  ASSERT_EQ(page->roundSwitches().size(), 2u);
  EXPECT_EQ(page->roundSwitches()[0]->Tag(), 3);

  // Tapping the switch that is on changes nothing; the points mode takes the base-gold row away.
  flow.Tap(Switch(page->roundSwitches(), 3));
  EXPECT_TRUE(Switch(page->roundSwitches(), 3)->isSwitchOn());
  EXPECT_EQ(page->chosenRound(), 3);
  flow.Tap(Switch(page->modeSwitches(), CCreateRoomLayer::kModePoints));
  EXPECT_EQ(page->chosenMode(), CCreateRoomLayer::kModePoints);
  EXPECT_EQ(page->rows().size(), 2u);
  EXPECT_TRUE(page->baseGoldSwitches().empty());

  // A game without settings offers no options and sends zeros.
  auto bare = CCreateRoomLayer::create(kTestGame + 1);
  EXPECT_TRUE(bare->rows().empty());
  EXPECT_EQ(bare->chosenMode(), 0);
  EXPECT_EQ(bare->chosenRound(), 0);
}

class ArenaListTest : public ::testing::TestWithParam<engine::Size> {};

TEST_P(ArenaListTest, StacksRoomsUpwardAndShowsTheTop) {
  PanelFlow flow(GetParam());
  ASSERT_TRUE(flow.LogIn());
  auto list = CArenaListLayer::create();
  flow.stage().AddChild(list);
  plovex::MSG_ARENA_LIST_REPLY reply;
  for (int i = 0; i < 5; ++i) {
    plovex::QMV_ARENA_INFO room;
    room.roomNumber = 100001 + i;
    room.gameId = i == 4 ? 4242 : kGame;
    reply.rooms.items().push_back(room);
  }
  list->OnArenaListReply(reply);
  ASSERT_EQ(list->items().size(), 5u);
  EXPECT_EQ(list->container()->ContentSize().height, 225);
  EXPECT_EQ(list->items()[0]->Position().y, 0);
  EXPECT_EQ(list->items()[4]->Position().y, 180);
  // The view shows the top 222 units: the container sits 3 below the view's origin.
  EXPECT_EQ(list->scrollView()->ContentOffset().y, -3);
  EXPECT_NE(flow.host().FindByText("未知"), nullptr);
  EXPECT_NE(flow.host().FindByText("100005"), nullptr);
  flow.flow().Frames();
  flow.Shot("arena_list");
  // A second reply rebuilds the list.
  reply.rooms.items().resize(1);
  list->OnArenaListReply(reply);
  EXPECT_EQ(list->items().size(), 1u);
  EXPECT_EQ(flow.host().FindByText("100005"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows, ArenaListTest, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
