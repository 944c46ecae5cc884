/*
 * Drives the network manager from connect to logout against a scripted server on a real local
 * link, with a fake screen and agent around it. A test starts the manager, pumps frames so that
 * queued network events are handled, answers as the server, then checks the user, the room list,
 * the screen and what the server received. Manager, user and room list are shared by the tests, so
 * SetUp renews the screen, identity and server list, and TearDown drops the listeners and the
 * link. Messages are handled in the order sent, so several tests wait for the effect of the last
 * one before checking the earlier ones.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <map>
#include <string>
#include <vector>

#include "net_test_support.h"
#include "protocol/knockout_match.h"
#include "protocol/role.h"
#include "protocol/table.h"
#include "scripted_server.h"
#include "services/event_ids.h"
#include "services/global_data_interface.h"
#include "services/listen.h"
#include "services/result_codes.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "util/singleton_object.h"

namespace services_test {
namespace {

// The waiting layer's texts are compared whole, so these three must match the manager's wording to
// the character.
constexpr const char* kConnecting = "正在连接服务器...";
constexpr const char* kLoggingIn = "正在登录...";
constexpr const char* kReconnecting = "网络连接已断开，正在重连...";

// One catalogue for the whole process: what one test's login put in is still there for the next
// test.
RoomList& Rooms() {
  return Tavik::SingletonObjectT<RoomList>::instance();
}
IUser& User() {
  return *IUser::shareLocalUser();
}

class NetManageTest : public testing::Test {
 protected:
  void SetUp() override {
    Screen().Reset();
    Agent().SetSupportPlatformLogin(false);
    Agent().SetUserName("茶客");
    Agent().SetUserSn("wqzpd-key1");
    Agent().SetUserHead("http://heads/1");
    Agent().SetUserSex(plovex::kUserSexFemale);
    // Writes the configuration with its default version 3, the number the login request is
    // expected to carry.
    UseServers({server_.port()});
  }
  void TearDown() override {
    // Listeners refer to counts_ and to locals of the finished test body, so they are unlinked
    // before the manager is stopped.
    host_.Unlink();
    Net().Stop();
  }

  // Counts an event of the manager's dispatcher for the length of the test.
  int& Count(int event) {
    // Map nodes do not move, so the returned reference and the one in the listener stay valid
    // while other events are added. Counting the same event again without unlinking host_ would
    // leave two listeners on one counter.
    int& count = counts_[event];
    count = 0;
    Net().AddListener(
        event, [&count](int, int, long long, long long) { ++count; }, &host_, 0);
    return count;
  }

  // An empty string stands for no layer on screen.
  std::string LayerText() const { return Screen().layers.empty() ? std::string() : Screen().layers.back()->text(); }

  // Connects and waits for the login request; true once it came.
  bool ConnectAndAwaitLogin() {
    // The link is accepted first, then frames are pumped until the manager has moved on to logging
    // in; after that the server reads the request.
    if (!server_.Accept() || !PumpUntil([this] { return LayerText() == kLoggingIn; })) {
      return false;
    }
    request_ = server_.Expect<plovex::MSG_LOBBY_LOGIN_REQUEST>(&requestPath_);
    return request_.has_value();
  }

  // False means the start was refused, the login request did not come or the login did not
  // complete in time, so callers wrap it in ASSERT_TRUE.
  bool LogIn(const plovex::MSG_LOBBY_LOGIN_REPLY& reply = LoginReply()) {
    if (Net().Start() != 0 || !ConnectAndAwaitLogin()) {
      return false;
    }
    server_.Send(reply);
    return PumpUntil([] { return Net().IsLogined(); });
  }

  // Lets the client's link settle and reports whether it connects again.
  bool Reconnects() {
    // Frames must run first, since the manager handles the lost link and starts a new one in them.
    // A false answer costs the whole wait, about 600 ms.
    PumpFor(300ms);
    return server_.Accept(300ms);
  }

  ScriptedServer server_;
  // Ties the listeners added with it to this test; unlinking it ends them together.
  Tavik::EventDispatcher::WeakHost host_;
  std::map<int, int> counts_;
  std::optional<plovex::MSG_LOBBY_LOGIN_REQUEST> request_;
  netmsg::PROCPATH requestPath_;
};

TEST_F(NetManageTest, LoginSendsTheHostIdentityAndFillsUserCatalogueAndClock) {
  // Registered before the start, so that the event cannot pass uncounted.
  int& succeeded = Count(services::kEventLoginSucceeded);
  unsigned int goldSeenByLaterListener = 0;
  // Reads the gold while the reply is being dispatched. Seeing 5000 and not 0 proves the user was
  // filled before this listener ran, which handlers that read the user on this opcode depend on.
  Net().AddListener(
      plovex::MSG_LOBBY_LOGIN_REPLY::kOpcode,
      [&](int, int, long long, long long) { goldSeenByLaterListener = static_cast<unsigned int>(User().getGold()); },
      &host_, 0);

  ASSERT_EQ(Net().Start(), 0);
  EXPECT_EQ(LayerText(), kConnecting);
  ASSERT_TRUE(ConnectAndAwaitLogin());
  // The first two parts are domain and scene, both 0 as long as no scene has been entered.
  EXPECT_EQ(requestPath_, (netmsg::PROCPATH{0, 0, 1003}));
  EXPECT_EQ(request_->appId.value(), 4001);
  EXPECT_EQ(request_->clientCategory.value(), 10);
  EXPECT_EQ(request_->partnerId.value(), 1);
  EXPECT_EQ(request_->configVersion.value(), 3);
  EXPECT_EQ(request_->userSn.str(), "wqzpd-key1");
  EXPECT_TRUE(request_->deviceId.empty());

  server_.Send(LoginReply());
  ASSERT_TRUE(PumpUntil([] { return Net().IsLogined(); }));
  EXPECT_EQ(succeeded, 1);
  EXPECT_TRUE(Screen().layers.empty());
  // One layer was added in all: it changed its text from connecting to logging in and was then
  // removed.
  EXPECT_EQ(Screen().layersAdded, 1);
  EXPECT_EQ(goldSeenByLaterListener, 5000u);

  EXPECT_TRUE(User().IsLocalUserExist());
  EXPECT_EQ(User().getId(), kUserId);
  EXPECT_EQ(User().getName(), "U12345");
  EXPECT_EQ(User().getArenaCard(), 7);
  // The level is taken as sent, although the reply's expiry of 1520000000 is lower than its server
  // time.
  EXPECT_EQ(User().getVIP(), 2);
  EXPECT_EQ(User().getTotalSignDays(), 3);
  EXPECT_TRUE(User().getCanSign());
  EXPECT_TRUE(User().getTipFlags().taskRewardWaiting.value());
  EXPECT_EQ(User().getSuccourLeftCnt(), 2);
  EXPECT_EQ(Rooms().GetKindIdByGameId(5001), 2);
  ASSERT_NE(Rooms().GetGameInfoByGameId(5001), nullptr);
  // The reply lists game 5001 twice, in grades 1 and 2; both become rooms of one game entry.
  EXPECT_EQ(Rooms().GetGameInfoByGameId(5001)->rooms.size(), 2u);
  // The device clock runs on between the reply and this check, hence the two seconds of tolerance.
  EXPECT_NEAR(static_cast<double>(IGlobalData::sharedGlobalData()->getServerTime()), 2000000000.0, 2.0);

  // The server still has the default name "U12345": the host's name, head and sex are reported.
  netmsg::PROCPATH path;
  const auto report = server_.Expect<plovex::MSG_ROLE_CHANGE_PROPERTY_REQUEST>(&path);
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(path, (netmsg::PROCPATH{0, 0, 1013}));
  EXPECT_EQ(report->name.str(), "茶客");
  EXPECT_EQ(report->headAddress.str(), "http://heads/1");
  EXPECT_EQ(report->sex.value(), plovex::kUserSexFemale);
}

TEST_F(NetManageTest, NameMismatchIsReportedOnlyWhenTheServerNameIsADefaultOrTheHeadDiffers) {
  struct Case {
    const char* serverName;
    const char* serverHead;
    bool reported;
  };
  for (const Case& c : {Case{"老王", "http://heads/1", false}, Case{"U12345", "http://heads/1", true},
                        Case{"U0", "http://heads/1", false}, Case{"老王", "http://heads/2", true}}) {
    SCOPED_TRACE(c.serverName);
    auto reply = LoginReply();
    reply.baseInfo->name = c.serverName;
    reply.baseInfo->headAddress = c.serverHead;
    ASSERT_TRUE(LogIn(reply));
    // The short limit bounds the wait in the cases where no report should come.
    EXPECT_EQ(server_.Expect<plovex::MSG_ROLE_CHANGE_PROPERTY_REQUEST>(nullptr, 300ms).has_value(), c.reported);
    // Ends this link, so that the next pass logs in over a new one.
    Net().Stop();
  }
}

TEST_F(NetManageTest, RefusedLoginShowsOneDialogAndConnectsAgainOnlyOnRetry) {
  unsigned int code = 0;
  std::string reason;
  Net().AddListener(
      services::kEventLoginFailed,
      [&](int, int, long long a, long long b) {
        code = static_cast<unsigned int>(a);
        // The event passes the reason as a pointer in a number. It is copied here so that the
        // checks below do not depend on how long that text lives.
        reason = reinterpret_cast<const char*>(b);
      },
      &host_, 0);
  ASSERT_EQ(Net().Start(), 0);
  ASSERT_TRUE(ConnectAndAwaitLogin());

  // The refusal and the closed link reach the client together: the queued loss must not log in again.
  auto refusal = LoginReply();
  refusal.result = 0x80000001u;
  // The percent signs must reach the listener and the dialog unchanged, so the reason may be
  // inserted into a text but never used as a format string.
  refusal.reason = "服务器维护 %s%n";
  server_.Send(refusal);
  server_.Close();
  // No frame runs during this sleep, so the refusal and the lost link are both waiting when the
  // first frame handles them.
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(PumpUntil([] { return !Screen().dialogs.empty(); }));
  EXPECT_FALSE(Reconnects());

  EXPECT_FALSE(Net().IsLogined());
  EXPECT_EQ(code, 0x80000001u);
  EXPECT_EQ(reason, "服务器维护 %s%n");
  ASSERT_EQ(Screen().dialogs.size(), 1u);
  // Refers into the screen's list, so it is valid as long as no further dialog is recorded.
  const auto& dialog = Screen().dialogs[0];
  EXPECT_EQ(dialog.text, "登录失败，服务器维护 %s%n");
  EXPECT_EQ(dialog.flags, 0x72);
  EXPECT_EQ(dialog.width, 400);
  EXPECT_EQ(dialog.zOrder, 0);
  for (const auto& layer : Screen().layers) {
    EXPECT_NE(layer->text(), kReconnecting);
  }

  // The retry itself must open the link, since no frame is pumped before the server accepts. The
  // same recorded callback is then used for cancel, which ends the director.
  dialog.callback(services::kTipEventRetry);
  EXPECT_TRUE(server_.Accept());
  EXPECT_EQ(Screen().directorEnds, 0);
  dialog.callback(services::kTipEventCancel);
  EXPECT_EQ(Screen().directorEnds, 1);
}

TEST_F(NetManageTest, LostLinkReconnectsUnderOneWaitingLayerWithoutDoublingTheCatalogue) {
  ASSERT_TRUE(LogIn());
  plovex::MSG_KMATCH_NOTIFY_SIGNED signedUp;
  signedUp.matchIds.push_back(77);
  server_.Send(signedUp);
  ASSERT_TRUE(PumpUntil([] { return Rooms().IsMatchIdSigned(77); }));
  // Taken after the login, so the later difference counts just the layers added for the lost link.
  const int layersBefore = Screen().layersAdded;

  server_.Close();
  // The new link may connect within the same frame that reports the lost one, so look for the text in the layer's
  // history rather than on screen.
  ASSERT_TRUE(PumpUntil([] {
    const auto& layers = Screen().layers;
    return !layers.empty() && std::ranges::count(layers.back()->texts, std::string(kConnecting)) > 0;
  }));
  EXPECT_FALSE(Net().IsLogined());
  // Sign-ups belong to the lost session and are dropped with it.
  EXPECT_FALSE(Rooms().IsMatchIdSigned(77));
  ASSERT_TRUE(ConnectAndAwaitLogin());
  EXPECT_EQ(Screen().layersAdded, layersBefore + 1);
  ASSERT_EQ(Screen().layers.size(), 1u);
  const auto& texts = Screen().layers[0]->texts;
  // The whole reconnect shows in one layer: the loss, the new connect and the login replace each
  // other's text.
  EXPECT_EQ(texts, (std::vector<std::string>{kReconnecting, kConnecting, kLoggingIn}));

  auto second = LoginReply();
  second.rooms->rooms.clear();
  // A different catalogue on the second login shows that the first one stays: game 7003 is not
  // taken in, and 5001 still has 2 rooms.
  second.rooms->rooms.push_back(Room(9, 7003, 1));
  server_.Send(second);
  ASSERT_TRUE(PumpUntil([] { return Net().IsLogined(); }));
  EXPECT_TRUE(Screen().layers.empty());
  EXPECT_EQ(Rooms().GetGameInfoByGameId(7003), nullptr);
  EXPECT_EQ(Rooms().GetGameInfoByGameId(5001)->rooms.size(), 2u);
}

TEST_F(NetManageTest, LogoutRequestEndsReconnectingEvenWhenItCannotBeSent) {
  ASSERT_TRUE(LogIn());
  ASSERT_EQ(Net().SendToLobby(plovex::MSG_LOBBY_LOGOUT_REQUEST()), 0);
  // The manager counts as logged out as soon as the request is sent, without waiting for the
  // server's answer.
  EXPECT_FALSE(Net().IsLogined());
  EXPECT_TRUE(server_.Expect<plovex::MSG_LOBBY_LOGOUT_REQUEST>().has_value());
  server_.Close();
  // After a logout a closed link is expected, so neither a new connection nor a waiting layer may
  // follow.
  EXPECT_FALSE(Reconnects());
  EXPECT_TRUE(Screen().layers.empty());

  // With no link the request is refused, and still counts as logging out.
  ASSERT_TRUE(LogIn());
  Net().Stop();
  Net().Resume();
  EXPECT_EQ(Net().SendToLobby(plovex::MSG_LOBBY_LOGOUT_REQUEST()), services::kErrorNoLink);
  EXPECT_FALSE(Net().IsLogined());
}

TEST_F(NetManageTest, LogoutByTheServerShowsItsDialogAndDoesNotReconnect) {
  struct Case {
    unsigned int code;
    const char* text;
    bool platformLogin;
  };
  // The first code has a text of its own. The other falls back to the general text with the code
  // as eight hex digits, so 5 becomes 00000005.
  for (const Case& c :
       {Case{0x83031802u, "您的账号在别处上线，您被迫下线！", true}, Case{5u, "您已登出，CODE=00000005", false}}) {
    SCOPED_TRACE(c.text);
    // SetUp runs once for both cases, so dialogs and counters are cleared here for each pass.
    Screen().Reset();
    Agent().SetSupportPlatformLogin(c.platformLogin);
    ASSERT_TRUE(LogIn());
    int& loggedOut = Count(services::kEventLoggedOut);
    plovex::MSG_LOBBY_LOGOUT_REPLY reply;
    reply.result = c.code;
    server_.Send(reply);
    server_.Close();
    // As with a refused login, the reply and the closed link must both be queued before a frame
    // runs; otherwise the loss could come too late to show that it is ignored.
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(PumpUntil([] { return !Screen().dialogs.empty(); }));
    EXPECT_FALSE(Reconnects());
    EXPECT_EQ(loggedOut, 1);
    EXPECT_FALSE(Net().IsLogined());
    ASSERT_EQ(Screen().dialogs.size(), 1u);
    EXPECT_EQ(Screen().dialogs[0].text, c.text);
    EXPECT_TRUE(Screen().dialogs[0].okOnly);

    Screen().dialogs[0].callback(services::kTipEventOk);
    // With platform login, OK leads back to the lobby scene and the program goes on; without it,
    // OK ends the director.
    EXPECT_EQ(Screen().lobbyScenes, c.platformLogin ? 1 : 0);
    EXPECT_EQ(Screen().directorEnds, c.platformLogin ? 0 : 1);
    // Drops this pass's listener. Otherwise the next pass would have two on the same counter and
    // read 2.
    host_.Unlink();
  }
}

TEST_F(NetManageTest, RoleDataNoticesUpdateTheLocalUserAndRaiseTheirEvents) {
  ASSERT_TRUE(LogIn());
  int& baseInfo = Count(services::kEventUserBaseInfoChanged);
  int& coins = Count(services::kEventUserCoinsChanged);
  int& vip = Count(services::kEventUserVipChanged);
  int& flags = Count(services::kEventUserTipFlagsChanged);

  // The user id is left unset, and the notice is still taken as meant for the local user.
  plovex::MSG_LOBBY_ROLE_DATA_NOTIFY notice;
  plovex::QVM_ROLE_BASEINFO info;
  info.name = "新名字";
  info.sex = plovex::kUserSexMale;
  plovex::QVM_COIN_COLLECTION gold;
  gold.coins[plovex::kCoinGold] = 800;
  plovex::QVM_FLAGS tips;
  tips.signInPossible = true;
  notice.dataByKind[plovex::kRoleDataBaseInfo] = ScriptedServer::Encode(info);
  notice.dataByKind[plovex::kRoleDataCoins] = ScriptedServer::Encode(gold);
  // Carries coin data under another kind, so the coin event must still be raised just once.
  notice.dataByKind[3] = ScriptedServer::Encode(gold);
  notice.dataByKind[plovex::kRoleDataVip] = std::string();  // no bytes: an empty membership
  notice.dataByKind[plovex::kRoleDataFlags] = ScriptedServer::Encode(tips);
  server_.Send(notice);
  ASSERT_TRUE(PumpUntil([&] { return flags == 1; }));
  EXPECT_EQ(baseInfo, 1);
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(vip, 1);
  EXPECT_EQ(User().getName(), "新名字");
  EXPECT_TRUE(User().IsMale());
  EXPECT_EQ(User().getGold(), 800);
  // The login gave 7 cards and the notice holds gold alone: a coin record replaces the whole
  // collection and is not merged into it.
  EXPECT_EQ(User().getArenaCard(), 0);
  // The empty membership overwrites the login's level 2 with 0.
  EXPECT_EQ(User().getVIP(), 0);
  EXPECT_TRUE(User().getTipFlags().signInPossible.value());

  // Another player's notice is ignored; the local user's own id and a bad record in between do no harm.
  plovex::MSG_LOBBY_ROLE_DATA_NOTIFY other;
  other.userId = 999;
  plovex::QVM_COIN_COLLECTION rich;
  rich.coins[plovex::kCoinGold] = 1;
  other.dataByKind[plovex::kRoleDataCoins] = ScriptedServer::Encode(rich);
  server_.Send(other);
  plovex::MSG_LOBBY_ROLE_DATA_NOTIFY mine;
  mine.userId = kUserId;
  // This record does not decode, so the gold stays 800 and no coin event is raised, while the
  // flags in the same notice are still applied.
  mine.dataByKind[plovex::kRoleDataCoins] = std::string("\x08", 1);
  mine.dataByKind[plovex::kRoleDataFlags] = ScriptedServer::Encode(tips);
  server_.Send(mine);
  // The notice for user 999 was sent earlier on the same link, so it has been handled by the time
  // the flags change a second time.
  ASSERT_TRUE(PumpUntil([&] { return flags == 2; }));
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(User().getGold(), 800);

  // Raises the coin event with no notice behind it, taking the counter from 1 to 2.
  Net().DispatchUserCoinChangedEvent();
  EXPECT_EQ(coins, 2);
}

TEST_F(NetManageTest, SceneAndTableMessagesPlaceTheLocalUserAndRouteSends) {
  ASSERT_TRUE(LogIn());
  plovex::MSG_LOBBY_ENTER_SCENE_REPLY entered;
  entered.domainId = 3;
  entered.sceneId = 7;
  entered.profile->gameId = 5001;
  entered.profile->sceneCategory = 1;
  entered.profile->tableBase = 50;
  server_.Send(entered);
  ASSERT_TRUE(PumpUntil([] { return User().getDomainId() == 3; }));
  EXPECT_EQ(User().getSceneId(), 7);
  EXPECT_EQ(User().getGameId(), 5001);
  EXPECT_EQ(User().getSceneCategory(), 1);
  EXPECT_EQ(User().getSceneTableBase(), 50);

  const plovex::MSG_TABLE_READY_REQUEST ready;
  // In a scene but not at a table, a table send is refused, while a scene send goes out with table
  // 0 in its path.
  EXPECT_EQ(Net().SendToTable(ready), services::kErrorNotAtTable);
  EXPECT_EQ(Net().SendToScene(ready), 0);
  netmsg::PROCPATH path;
  ASSERT_TRUE(server_.Expect<plovex::MSG_TABLE_READY_REQUEST>(&path).has_value());
  EXPECT_EQ(path, (netmsg::PROCPATH{3, 7, 0}));

  // A refused reply changes nothing.
  auto refused = entered;
  refused.result = 0x8303100au;
  // A domain other than 3, so that taking over the refused reply would show.
  refused.domainId = 9;
  server_.Send(refused);
  plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
  welcome.tableId = 12;
  server_.Send(welcome);
  // The welcome was sent after the refused reply, so table 12 proves that the refusal has already
  // been handled.
  ASSERT_TRUE(PumpUntil([] { return User().getTableId() == 12; }));
  EXPECT_EQ(User().getDomainId(), 3);
  EXPECT_EQ(Net().SendToTable(ready), 0);
  ASSERT_TRUE(server_.Expect<plovex::MSG_TABLE_READY_REQUEST>(&path).has_value());
  // The path is now complete: domain 3, scene 7, table 12.
  EXPECT_EQ(path, (netmsg::PROCPATH{3, 7, 12}));

  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY left;
  left.userId = kUserId + 1;
  server_.Send(left);
  left.userId = kUserId;
  server_.Send(left);
  ASSERT_TRUE(PumpUntil([] { return User().getTableId() == 0; }));

  server_.Send(plovex::MSG_LOBBY_LEAVE_SCENE_REPLY());
  ASSERT_TRUE(PumpUntil([] { return User().getDomainId() == 0; }));
  EXPECT_EQ(User().getGameId(), 0);
  EXPECT_EQ(Net().SendToScene(ready), services::kErrorNotInDomain);
  // The domain is checked before the table: the table is 0 as well, yet the error names the
  // domain.
  EXPECT_EQ(Net().SendToTable(ready), services::kErrorNotInDomain);
}

TEST_F(NetManageTest, RoleRepliesKeepSignInReliefAndTasks) {
  ASSERT_TRUE(LogIn());
  // Tasks 7 and 8 form the starting list. 8 then gets progress 3, 7 is finished and goes, and 5 is
  // stored by its own finish reply although it was not in the list.
  plovex::MSG_ROLE_TASK_DETAIL_REPLY detail;
  detail.tasks->tasks[7].id = 7;
  detail.tasks->tasks[8].id = 8;
  server_.Send(detail);
  // A plain check-in reply is enough to clear the login's permission to sign in today.
  server_.Send(plovex::MSG_ROLE_CHECKIN_DO_REPLY());
  plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY relief;
  // The login left 2 receipts, so the 1 expected below can come from this reply alone.
  relief.receiptsLeft = 1;
  server_.Send(relief);
  plovex::MSG_ROLE_TASK_PROGRESS_REPLY progress;
  progress.task->id = 8;
  progress.task->progress = 3;
  server_.Send(progress);
  plovex::MSG_ROLE_TASK_FINISH_REPLY finished;
  finished.taskId = 7;
  finished.task->id = 9;  // not the task asked about: task 7 is gone
  server_.Send(finished);
  finished.taskId = 5;
  finished.task->id = 5;
  server_.Send(finished);
  // Task 5 comes with the last message, so the earlier replies have been handled once it appears.
  ASSERT_TRUE(PumpUntil([] { return User().getTaskList().tasks.contains(5); }));
  EXPECT_FALSE(User().getTaskList().tasks.contains(7));
  EXPECT_FALSE(User().getCanSign());
  EXPECT_EQ(User().getSuccourLeftCnt(), 1);
  ASSERT_TRUE(User().getTaskList().tasks.contains(8));
  EXPECT_EQ(User().getTaskList().tasks.find(8)->second.progress.value(), 3);
  EXPECT_FALSE(User().getTaskList().tasks.contains(9));
}

TEST_F(NetManageTest, PausedDispatchKeepsEventsQueuedInOrderUntilResumed) {
  ASSERT_TRUE(LogIn());
  std::vector<std::string> seen;
  services::Listen<plovex::MSG_LOBBY_ANNOUNCE_NOTIFY>(&host_, [&](plovex::MSG_LOBBY_ANNOUNCE_NOTIFY& notice) {
    seen.push_back(notice.text.str());
    if (seen.size() == 3) {
      // Pausing inside a handler must hold back the messages behind it, even those already queued
      // for the same frame.
      Net().Pause();
    }
  });
  for (const char* text : {"1", "2", "3", "4", "5"}) {
    plovex::MSG_LOBBY_ANNOUNCE_NOTIFY notice;
    notice.text = text;
    server_.Send(notice);
  }
  ASSERT_TRUE(PumpUntil([&] { return seen.size() == 3; }));
  // Gives "4" and "5" time to arrive, so that a count of 3 means they were held and not merely
  // late.
  PumpFor(200ms);
  EXPECT_EQ(seen.size(), 3u);
  Net().Resume();
  ASSERT_TRUE(PumpUntil([&] { return seen.size() == 5; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5"}));

  // A bare opcode decodes as an empty record; bytes that do not decode never reach the handler.
  server_.SendBody(std::string("\xd0\x0b\x99\x00", 4));
  server_.SendBody(std::string("\xd0\x0b\x99\x00\x0a\x05", 6));
  server_.SendBody(std::string("\xd0\x0b\x99\x00\x0a\x01Z", 7));
  // Three bodies were sent and two are expected. "Z" in the seventh place shows that the middle
  // one was dropped and did not stop the one after it.
  ASSERT_TRUE(PumpUntil([&] { return seen.size() == 7; }));
  EXPECT_EQ(seen[5], "");
  EXPECT_EQ(seen[6], "Z");
}

TEST_F(NetManageTest, ShareCompletionReportsTheShareTaskASecondLater) {
  ASSERT_TRUE(LogIn());
  Agent().OnShareComplete();
  // Finishing a share only schedules the report; running the delayed tasks by hand sends it
  // without waiting the second.
  ASSERT_EQ(Screen().delayed.size(), 1u);
  EXPECT_EQ(Screen().delayed[0].first, 1.0);
  Screen().RunDelayed();
  netmsg::PROCPATH path;
  const auto report = server_.Expect<plovex::MSG_ROLE_TASK_PROGRESS_REQUEST>(&path);
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(path, (netmsg::PROCPATH{0, 0, 1013}));
  EXPECT_EQ(report->taskId.value(), 10);
  EXPECT_EQ(report->progress.value(), 1);
}

TEST_F(NetManageTest, ConfigNoticeReplacesTheStoredFileAndTheServerList) {
  ASSERT_TRUE(LogIn());
  const std::string text =
      "<config version=\"9\"><jiuji limitGold=\"1500\"/><servers>"
      "<item ip=\"game.example\" port=\"7001\"/></servers></config>";
  plovex::MSG_LOBBY_CONFIG_NOTIFY notice;
  // The new text replaces the server list with one that leaves out the test server. The next
  // test's SetUp writes its own configuration again.
  notice.configText = text;
  server_.Send(notice);
  ASSERT_TRUE(PumpUntil([] { return Store().getConfigVersion() == 9; }));
  // The file must hold the notice's text byte for byte, not a rewritten form of it.
  EXPECT_EQ(ReadFile(WritableFolder() + "config.xml"), text);
  EXPECT_EQ(Store().getServerList(), (std::vector<SERVER_ITEM>{{"game.example", 7001}}));
  EXPECT_EQ(Store().getJiuJiLimit(), 1500);
}

TEST_F(NetManageTest, FailedConnectsMoveOnToTheNextServer) {
  // Nothing listens on the first two ports, so the server is reached only if the manager moves on
  // after each failure.
  UseServers({session_test::ClosedPort(), session_test::ClosedPort(), server_.port()});
  ASSERT_EQ(Net().Start(), 0);
  // Accepting in turns of 5 ms keeps frames running in between, and the longer limit leaves room
  // for the two failures.
  EXPECT_TRUE(PumpUntil([this] { return server_.Accept(5ms); }, 10s));
}

TEST_F(NetManageTest, NoConfiguredServerIsReportedInTheWaitingLayer) {
  WriteFile(WritableFolder() + "config.xml", "<config version=\"1\"><servers/></config>");
  Store().initConfig();
  // Servers still left from an earlier pick are tried first.
  int attempts = 0;
  // The bound of ten tries keeps the test from hanging if the error never comes.
  while (Net().Start() != services::kErrorNoServer && ++attempts < 10) {
  }
  EXPECT_EQ(Net().Start(), services::kErrorNoServer);
  EXPECT_EQ(LayerText(), "缺少服务器地址！！！");
  // The repeated starts share one layer and just change its text.
  EXPECT_EQ(Screen().layersAdded, 1);
}

TEST_F(NetManageTest, OneWaitingLayerIsForgottenOnceItsSceneTookItAway) {
  // The second text goes into the layer that is already there, so the first three calls add two
  // layers in all.
  Net().CreateWaitingLayer("一");
  Net().CreateWaitingLayer("二");
  ASSERT_EQ(Screen().layers.size(), 1u);
  EXPECT_EQ(Screen().layers[0]->texts, (std::vector<std::string>{"一", "二"}));

  // The scene drops its layer without telling the manager, whose weak handle is then expired; the
  // next text must open a new layer.
  Screen().ReplaceScene();
  Net().CreateWaitingLayer("三");
  ASSERT_EQ(Screen().layers.size(), 1u);
  EXPECT_EQ(Screen().layers[0]->texts, std::vector<std::string>{"三"});
  Net().RemoveWaitingLayer();
  EXPECT_TRUE(Screen().layers.empty());

  Screen().running = false;
  Net().CreateWaitingLayer("四");
  // With no running scene the fourth call adds nothing, so the count stays at 2.
  EXPECT_EQ(Screen().layersAdded, 2);
}

}  // namespace
}  // namespace services_test
