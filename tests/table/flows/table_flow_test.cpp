// A small game's table played against the stand-in through the whole client: seating, ready, phrases, voice, the
// popups, changing tables, leaving, the messages of a scene change, and each kind of re-login.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/app_table_environment.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "protocol/lobby.h"
#include "protocol/table.h"
#include "services/event_ids.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/screen.h"
#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_lobby.h"
#include "table/table_base.h"
#include "table/table_pump_menu.h"
#include "table/table_setting.h"
#include "table/table_user_card.h"
#include "table/voice_packet.h"
#include "ui/animate_packer.h"
#include "ui/waiting_layer.h"

namespace {

using ::testing::Contains;

constexpr int kChairs = 5;
constexpr int kGameId = plovex::kPidPinSanZhang;
constexpr char kVoiceAnimations[] = "game/common/TableChat/VoiceChat.xml";

// The stand-in seats the test game's players and plays nothing at its tables.
standin::GameRegistry TestGames() {
  return support::ClientFlow::ListedGames({kGameId});
}

// Where each view seat's name shows, as fractions of the window.
constexpr std::array<engine::Vec2, kChairs> kSeatPlaces{{
    {0.5f, 0.12f},
    {0.88f, 0.45f},
    {0.72f, 0.82f},
    {0.28f, 0.82f},
    {0.12f, 0.45f},
}};

// The test game's table: the base does the work; it shows each seated name and logs every event.
class FlowTable : public CTableBase {
 public:
  // The colour layer is added at depth -1 so that it lies behind the name labels, which are added
  // at the default depth.
  bool init(plovex::PID pid) {
    if (!CTableBase::init(pid, kChairs)) {
      return false;
    }
    AddChild(engine::ColorLayer::Create({29, 90, 69, 255}), -1);
    return true;
  }

  void OnEnter() override {
    CTableBase::OnEnter();
    // Entered with no table yet: ask for one.
    if (!IsLocalPlayerOnTable()) {
      SendPeizhuoRequest();
    }
  }

  void OnEventUserEnter(ITablePlayer* p, bool ready, bool playing, bool, bool local) override {
    Log("enter " + std::to_string(p->GetUserId()) + " view " + std::to_string(p->GetViewId()));
    ShowName(p->GetViewId(), p->GetNickName());
    // Only the local player's own entry answers with a ready request, and only when he is neither
    // ready nor in a running game, so being seated again in mid-game sends nothing.
    if (local && !playing && !ready) {
      SendReadyRequest();
    }
  }
  void OnEventUserLeave(int view, int) override {
    Log("leave view " + std::to_string(view));
    // An empty name still puts a label in the seat, so the slot holds a blank label rather than
    // null after a leave.
    ShowName(view, "");
  }
  void OnEventUserDisconnect(ITablePlayer*) override {}
  void OnEventUserReconnect(ITablePlayer*) override {}
  void OnEventUserGoldUpdate(ITablePlayer* p) override { Log("gold " + std::to_string(p->GetUserId())); }
  void OnEventUserReady(ITablePlayer* p) override { Log("ready " + std::to_string(p->GetUserId())); }
  void OnEventUpdateTableBaseGold() override { Log("base " + std::to_string(TableBaseGold())); }
  void OnEventPhraseChat(ITablePlayer* p, int id, const char* text) override {
    Log("phrase view " + std::to_string(p->GetViewId()) + " " + std::to_string(id) + " " + text);
  }
  void OnEventEFaceChat(ITablePlayer*, int) override {}
  void OnEventAudioChat(ITablePlayer* p, unsigned ms) override {
    Log("voice view " + std::to_string(p->GetViewId()) + " " + std::to_string(ms));
  }
  void OnEventResetGame() override { Log("reset"); }

  // The tests compare these lines as whole strings, for example "voice view 2 1800", so changing
  // the wording of a Log call means changing the expectations too.
  std::vector<std::string> log;

 private:
  void Log(std::string line) { log.push_back(std::move(line)); }
  void ShowName(int view, const std::string& name) {
    // Views outside 0 to 4 are dropped, since the view indexes both names_ and kSeatPlaces.
    if (view < 0 || view >= kChairs) {
      return;
    }
    // The old label has to leave the scene before its slot is reused, or two names would be drawn
    // over each other.
    if (names_[view]) {
      names_[view]->RemoveFromParent();
    }
    const engine::Size window = engine::Director::instance().WinSize();
    names_[view] = engine::Label::Create(name, "arial", 28);
    // The fractions keep the seats in proportion at any window size: view 1 in a 1024 by 768
    // window lands at x = 901.12 and y = 345.6.
    names_[view]->SetPosition(window.width * kSeatPlaces[view].x, window.height * kSeatPlaces[view].y);
    AddChild(names_[view]);
  }

  std::array<engine::Ref<engine::Label>, kChairs> names_;
};

// The references are weak so that the list does not keep a table alive. When the last owner lets
// go, the entry reads as null, and the test for leaving relies on that to see that the table is
// gone.
std::vector<engine::WeakRef<FlowTable>>& TablesMade() {
  static std::vector<engine::WeakRef<FlowTable>> made;
  return made;
}

engine::Ref<engine::Scene> FlowTableScene(plovex::PID pid) {
  auto scene = engine::Scene::Create();
  engine::Ref<FlowTable> table(new FlowTable());
  table->init(pid);
  // Recorded while the local reference still owns the table; from the next line on the scene owns
  // it as well and keeps it after this function returns.
  TablesMade().emplace_back(table);
  scene->AddChild(table);
  return scene;
}

// The application's environment, with the test game's table in place of the registry's.
class FlowEnvironment final : public CAppTableEnvironment {
 public:
  void ReplaceWithTableScene(plovex::PID gameId) override {
    engine::Director::instance().ReplaceScene(FlowTableScene(gameId));
  }
};

// Counts the lobby scenes made since SetUp. The one made as the client starts is counted too, so a
// test that has only sat down reads 1, and a return to the lobby shows as one more.
int& LobbiesMade() {
  static int made = 0;
  return made;
}

class TableFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both counters are function statics that outlive a test, so they are cleared here. The lobby
    // maker is installed now because each test builds its ClientFlow later, in its body.
    LobbiesMade() = 0;
    TablesMade().clear();
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      ++LobbiesMade();
      scene->AddChild(engine::Ref<support::FlowLobby>(new support::FlowLobby(&FlowTableScene)));
      return scene;
    });
  }
  void TearDown() override {
    // The flow is a local of the test body, so it has already been destroyed when the maker and
    // the environment are taken away.
    AppDelegate::SetLobbySceneMaker(nullptr);
    SetTableEnvironment(nullptr);
  }

  static FlowTable* Table() {
    auto& made = TablesMade();
    // The newest table made, or null once it has been destroyed; an older table that is still
    // alive is not returned.
    return made.empty() ? nullptr : made.back().get();
  }
  static unsigned LocalId() { return IUser::shareLocalUser()->getId(); }

  // Logs in, enters a room of the test game and waits until the table has seated everyone.
  void SitDown(support::ClientFlow& flow) {
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
    // The environment is in place before the request to enter the room goes out, so a table scene
    // asked for through it is the test's own.
    SetTableEnvironment(std::make_shared<FlowEnvironment>());
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = kGameId;
    enter.grade = 1;
    INetManage::shareNetMgr()->SendToLobby(enter);
    // The null check comes first because Seated reads through Table(). The wait ends when all five
    // chairs are filled, so the tests can look up any seat without checking for an empty one.
    ASSERT_TRUE(flow.WaitFor([] { return Table() != nullptr && Seated() == kChairs; }, 300));
  }

  static int Seated() {
    int seated = 0;
    // Empty chairs are null entries in Seats(), so they are skipped in the count. A table must
    // exist when this is called.
    for (const auto& player : Table()->Seats()) {
      seated += player != nullptr ? 1 : 0;
    }
    return seated;
  }

  static const standin::Table* ServerTable(support::ClientFlow& flow) {
    // The room and table ids come from the server's own record of the user, not the client's, so
    // the comparison does not depend on what the client believes. An unknown user id makes at()
    // throw.
    const standin::User& user = flow.server().users().at(LocalId());
    for (const auto& [key, table] : flow.server().tables()) {
      if (key.domainId == user.domainId && key.sceneId == user.sceneId && key.tableId == user.tableId) {
        return table.get();
      }
    }
    return nullptr;
  }

  // Every seat of the client holds the server's player of that chair, turned so that the local user is at 0.
  static void ExpectSeatsMatchTheServer(support::ClientFlow& flow) {
    const standin::Table* table = ServerTable(flow);
    ASSERT_NE(table, nullptr);
    const int localChair = table->ChairOf(LocalId());
    ASSERT_GE(localChair, 0);
    for (int chair = 0; chair < kChairs; ++chair) {
      const standin::SeatedPlayer* server = table->At(chair);
      const CTablePlayer* client = Table()->GetTablePlayerByChairId(chair);
      ASSERT_NE(server, nullptr);
      ASSERT_NE(client, nullptr);
      EXPECT_EQ(static_cast<unsigned>(client->GetUserId()), server->userId);
      // Views count on from the local chair. With the local user on chair 3, chair 4 gives (4 - 3
      // + 5) % 5 = 1 and chair 0 gives (0 - 3 + 5) % 5 = 2. Adding kChairs keeps the left side
      // from going negative.
      EXPECT_EQ(client->GetViewId(), (chair - localChair + kChairs) % kChairs);
      EXPECT_EQ(client->GetNickName(), server->name);
    }
  }

  static int Spinners(support::ClientFlow& flow) {
    return flow.CountVisible([](const engine::Node& node) { return node.Text() == "正在配桌请稍候..."; });
  }

  static netmsg::PROCPATH TablePath() {
    // Built from the client's current ids, so it is valid only while the user is seated and has to
    // be read again after a change of table.
    IUser* user = IUser::shareLocalUser();
    return {user->getDomainId(), user->getSceneId(), user->getTableId()};
  }

  static standin::Table* ServerTableMutable(support::ClientFlow& flow) {
    const standin::User& user = flow.server().users().at(LocalId());
    return flow.server().FindTable({user.domainId, user.sceneId, user.tableId});
  }
  static bool Logged(const std::string& line) {
    // Finds an exact line anywhere in the newest table's log, saying nothing of order or repeats.
    // Without a table it answers false, so it can be polled during a scene change.
    return Table() != nullptr && std::find(Table()->log.begin(), Table()->log.end(), line) != Table()->log.end();
  }

  static unsigned RobotAt(int view) {
    return static_cast<unsigned>(Table()->GetTablePlayerByViewId(view)->GetUserId());
  }
};

class TableScreenFlow : public TableFlow, public ::testing::WithParamInterface<engine::Size> {};

// All steps share one client and one table, and run in sequence: each popup is closed before the
// next one opens, so that taps and text counts meet a single popup.
TEST_P(TableScreenFlow, SeatsReadyPhraseVoiceAndPopups) {
  const engine::Size window = GetParam();
  const std::string width = std::to_string(static_cast<int>(window.width));
  support::ClientFlow flow(window, TestGames());
  SitDown(flow);
  ExpectSeatsMatchTheServer(flow);
  EXPECT_EQ(Spinners(flow), 0) << "the welcome removed the spinner";
  EXPECT_EQ(Table()->GetTablePlayerByViewId(0)->GetUserId(), static_cast<int>(LocalId()));
  // The table sent its ready request from its own enter event; this line is logged only when the
  // ready event comes in.
  ASSERT_TRUE(flow.WaitFor([] { return Logged("ready " + std::to_string(LocalId())); }, 120))
      << "the ready request is told back";

  // A phrase picked by touch comes back from the server to its sender's seat.
  Table()->PumpChatDlg();
  flow.Frames(3);
  ASSERT_TRUE(flow.TapText("快！快！快！快点！"));
  ASSERT_TRUE(flow.WaitFor([] { return Logged("phrase view 0 1 快！快！快！快点！"); }, 120));

  // A robot's voice message reaches the robot's seat; a truncated one nothing.
  const int robotView = 2;
  VoicePacket packet;
  packet.userId = static_cast<int>(RobotAt(robotView));
  packet.durationMs = 1800;
  packet.serial = 42;
  packet.audio = "not really audio";
  plovex::MSG_TABLE_SPEAK_NOTIFY speak;
  speak.userId = RobotAt(robotView);
  // The truncated packet goes out first on purpose. Once the whole one has been logged, the short
  // one has had its turn, so the count of exactly one below also shows that it produced no event.
  speak.packet = packet.Encode().substr(0, 20);
  ASSERT_TRUE(flow.server().ScriptToUser(LocalId(), TablePath(), speak));
  speak.packet = packet.Encode();
  ASSERT_TRUE(flow.server().ScriptToUser(LocalId(), TablePath(), speak));
  ASSERT_TRUE(flow.WaitFor([] { return Logged("voice view 2 1800"); }, 120));
  EXPECT_EQ(std::count(Table()->log.begin(), Table()->log.end(), "voice view 2 1800"), 1);

  // The settings dialog, by touch.
  Table()->PumpSettingDlg();
  flow.Frames(3);
  // This fails only when the host can draw and yet gives no picture; a host without drawing
  // passes.
  EXPECT_FALSE(flow.Screenshot("table_settings_" + width).empty() && flow.host().CanDraw());
  const bool muted = CTableSetting::IsSndEffectMute();
  ASSERT_TRUE(flow.TapPicture(muted ? CTableSetting::kOff : CTableSetting::kOn));
  flow.Frames(2);
  EXPECT_NE(CTableSetting::IsBGMusicMute(), muted) << "the first switch is the music's";
  // The switch now shows the opposite picture, so the second tap looks for that one. It also puts
  // the setting back as it was found, which matters to whatever runs next in the same process.
  ASSERT_TRUE(flow.TapPicture(muted ? CTableSetting::kOn : CTableSetting::kOff));
  flow.Frames(2);
  EXPECT_EQ(CTableSetting::IsBGMusicMute(), muted);
  flow.host().Tap({5, 5});
  flow.Frames(2);

  // The user card of a robot, completed by the role card reply.
  Table()->PumpUserInfo(robotView, {0, 0}, true);
  // The card can be on screen before its record line, which comes with the server's reply, so the
  // text is waited for instead of being checked at once.
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        return flow.CountVisible([](const engine::Node& node) { return node.Text().starts_with("战绩："); }) == 1;
      },
      60));
  flow.Frames(30);
  EXPECT_FALSE(flow.Screenshot("table_user_card_" + width).empty() && flow.host().CanDraw());
  // A tap near the corner of the window closes the card, which the zero count below confirms.
  flow.host().Tap({5, 5});
  flow.Frames(2);
  EXPECT_EQ(flow.CountVisible([](const engine::Node& node) { return node.Text().starts_with("战绩："); }), 0);

  // The pull-down menu, opened by its pull button.
  auto menu = CTablePumpMenu::create();
  ASSERT_TRUE(menu);
  menu->SetPosition(window.width - 120, window.height - 60);
  Table()->AddChild(menu, 10);
  flow.Frames(1);
  // The tap goes to the very point the menu was placed at: (904, 708) in the narrow window and
  // (1245, 708) in the wide one.
  flow.host().Tap({window.width - 120, window.height - 60});
  // The frames give the menu time to finish opening before its state and picture are taken.
  flow.Frames(30);
  EXPECT_TRUE(menu->isOpen());
  EXPECT_FALSE(flow.Screenshot("table_menu_" + width).empty() && flow.host().CanDraw());
  support::ExpectNoMissingResource(flow);
}

// The width becomes the suffix of each test name, 1024 or 1365. Names within a suite must differ,
// so another size with one of these widths would need a different naming rule.
INSTANTIATE_TEST_SUITE_P(FourByThreeAndSixteenByNine, TableScreenFlow,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

TEST_F(TableFlow, ChangingTablesSeatsTheUserAmongOthersAndLeavingReturnsToTheLobby) {
  support::ClientFlow flow({1365, 768}, TestGames());
  SitDown(flow);
  std::vector<unsigned> before;
  for (const auto& player : Table()->Seats()) {
    // The list includes the local user, who moves along to the new table; the check after the
    // change therefore makes an exception for his id.
    before.push_back(static_cast<unsigned>(player->GetUserId()));
  }
  Table()->log.clear();
  Table()->SendChangeTableRequest();
  // The spinner is up as soon as the request is sent. The wait below depends on it: the old table
  // already has five seated players, so their number alone would not show that the change has
  // happened.
  EXPECT_EQ(Spinners(flow), 1);
  ASSERT_TRUE(flow.WaitFor([&] { return Spinners(flow) == 0 && Seated() == kChairs; }, 300));
  flow.Frames(10);
  ExpectSeatsMatchTheServer(flow);
  for (const auto& player : Table()->Seats()) {
    const unsigned id = static_cast<unsigned>(player->GetUserId());
    EXPECT_TRUE(id == LocalId() || std::find(before.begin(), before.end(), id) == before.end());
  }

  // Refused while a game runs, with the reason; then, once it has ended, back to the lobby.
  standin::Table* serverTable =
      flow.server().FindTable({IUser::shareLocalUser()->getDomainId(), IUser::shareLocalUser()->getSceneId(),
                               IUser::shareLocalUser()->getTableId()});
  ASSERT_NE(serverTable, nullptr);
  // The server refuses to let a player go while this is set, which brings up the tip below.
  serverTable->setPlaying(true);
  flow.Back();
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByText("请在游戏结束后退出房间。") != nullptr; }, 120));
  EXPECT_EQ(LobbiesMade(), 1);
  ASSERT_TRUE(flow.TapPicture("common/tip/ok.png"));
  serverTable->setPlaying(false);
  const int lobbies = LobbiesMade();
  flow.Back();
  // Compared with the count taken just before, so that exactly one new lobby is required.
  ASSERT_TRUE(flow.WaitFor([&] { return LobbiesMade() == lobbies + 1; }, 120));
  flow.Frames(5);
  // Null here means the weak reference has expired: the table was destroyed and not merely taken
  // off the stage. The frames above give the old scene time to be released.
  EXPECT_EQ(Table(), nullptr) << "the table is gone";
  // A domain id of 0 is how the server's record shows a user outside any room.
  EXPECT_EQ(flow.server().users().at(LocalId()).domainId, 0);
  support::ExpectNoMissingResource(flow);
}

TEST_F(TableFlow, MessagesQueuedDuringASceneChangeReachTheNewTableOnceInOrderAndNoneAfterItsExit) {
  support::ClientFlow flow({1365, 768}, TestGames());
  SitDown(flow);
  const unsigned robot = RobotAt(1);
  const netmsg::PROCPATH path = TablePath();

  // The server invites the player to a room from the table; three phrases follow before the new table is there.
  INetManage::shareNetMgr()->Pause();
  plovex::MSG_LOBBY_ENTER_SCENE_REPLY invited;
  // The invitation names the room and table the user is already in, so the path read earlier fits
  // the new table as well.
  invited.domainId = IUser::shareLocalUser()->getDomainId();
  invited.sceneId = IUser::shareLocalUser()->getSceneId();
  invited.tableId = IUser::shareLocalUser()->getTableId();
  invited.profile->gameId = kGameId;
  ASSERT_TRUE(flow.server().ScriptToUser(LocalId(), standin::kLobbyPath, invited));
  plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
  welcome.tableId = path.z;
  welcome.baseGold = 10;
  // The welcome repeats the present players on their present chairs, so the new table can seat
  // everyone, the robot who speaks included, from this message alone.
  for (const auto& player : Table()->Seats()) {
    plovex::QVM_TABLE_PLAYER record;
    record.userId = static_cast<unsigned>(player->GetUserId());
    record.chair = player->GetChairId();
    record.nickname = player->GetNickName();
    welcome.players[record.userId.value()] = record;
  }
  ASSERT_TRUE(flow.server().ScriptToUser(LocalId(), path, welcome));
  for (int id = 1; id <= 3; ++id) {
    plovex::MSG_TABLE_PHRASE_NOTIFY phrase;
    phrase.userId = robot;
    phrase.phraseId = id;
    phrase.text = "第" + std::to_string(id) + "句";
    ASSERT_TRUE(flow.server().ScriptToUser(LocalId(), path, phrase));
  }
  // This reference keeps the old table and its log readable after its scene is replaced. It also
  // keeps its address in use, so the comparison of pointers below cannot mistake a new table for
  // the old one.
  engine::Ref<FlowTable> first(Table());
  flow.Frames(10);
  INetManage::shareNetMgr()->Resume();
  ASSERT_TRUE(flow.WaitFor([&] { return Table() != first.get() && Table() != nullptr && Table()->IsRunning(); }, 60));
  const auto phrasesHeard = [](const FlowTable& table) {
    return std::count_if(table.log.begin(), table.log.end(),
                         [](const std::string& l) { return l.starts_with("phrase"); });
  };
  ASSERT_TRUE(flow.WaitFor([&] { return phrasesHeard(*Table()) >= 3; }, 60));
  // Further frames after the third phrase give a repeated delivery the chance to show up in the
  // exact comparison below.
  flow.Frames(10);
  const std::vector<std::string> phrases = [] {
    std::vector<std::string> found;
    for (const auto& line : Table()->log) {
      if (line.starts_with("phrase")) {
        found.push_back(line);
      }
    }
    return found;
  }();
  const std::string view = std::to_string(Table()->GetTablePlayerById(robot)->GetViewId());
  EXPECT_EQ(phrases, (std::vector<std::string>{"phrase view " + view + " 1 第1句", "phrase view " + view + " 2 第2句",
                                               "phrase view " + view + " 3 第3句"}));
  EXPECT_EQ(phrasesHeard(*first), 0) << "the old table heard none of them";
  // A table replaced by a table keeps the voice animations loaded.
  first = nullptr;
  flow.Frames(5);
  EXPECT_TRUE(ui::AnimatePacker::getInstance()->IsLoadedAnimations(kVoiceAnimations));
  EXPECT_NE(ui::AnimatePacker::getInstance()->getAnimate("VoiceChatTip"), nullptr);

  // Messages still queued when a table leaves the stage never reach it.
  engine::Ref<FlowTable> leaving(Table());
  const std::size_t heard = leaving->log.size();
  INetManage::shareNetMgr()->Pause();
  plovex::MSG_TABLE_PHRASE_NOTIFY late;
  late.userId = robot;
  late.phraseId = 9;
  late.text = "迟到的话";
  ASSERT_TRUE(flow.server().ScriptToUser(LocalId(), path, late));
  flow.Frames(10);
  const int lobbies = LobbiesMade();
  services::Screen().ReplaceWithLobbyScene();
  // Delivery resumes only once the table has stopped running; resumed earlier, the phrase could
  // reach it while still on the stage.
  ASSERT_TRUE(flow.WaitFor([&] { return LobbiesMade() == lobbies + 1 && !leaving->IsRunning(); }, 30));
  INetManage::shareNetMgr()->Resume();
  flow.Frames(10);
  // The whole log is compared by size, so an event of any kind after the exit fails the test, not
  // just the late phrase.
  EXPECT_EQ(leaving->log.size(), heard);
}

TEST_F(TableFlow, EachReLoginEndsWhereItShould) {
  support::ClientFlow flow({1365, 768}, TestGames());
  SitDown(flow);

  // Seated at a table whose game runs: the client keeps its table and the welcome seats everyone again.
  ServerTableMutable(flow)->setPlaying(true);
  // Kept to compare identity: the first two cases require this same object to survive the re-login
  // instead of being replaced by a new table.
  FlowTable* table = Table();
  table->log.clear();
  flow.server().Cut(flow.server().ConnectionIds().front());
  // The loss has to be seen first. Without this wait the next one could start while the client
  // still counts as logged in over the cut link.
  ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        return INetManage::shareNetMgr()->IsLogined() && Table() == table &&
               std::count(table->log.begin(), table->log.end(), "reset") >= 2;
      },
      900));
  flow.Frames(10);
  EXPECT_EQ(table->log.front(), "reset") << "the re-login resets first";
  EXPECT_EQ(Seated(), kChairs);
  ExpectSeatsMatchTheServer(flow);
  EXPECT_EQ(LobbiesMade(), 1);

  // In a room without a table (the server let the table go): the client asks for one again.
  ServerTableMutable(flow)->setPlaying(false);
  table->log.clear();
  flow.server().Cut(flow.server().ConnectionIds().front());
  ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        return INetManage::shareNetMgr()->IsLogined() &&
               std::count(table->log.begin(), table->log.end(), "reset") >= 2 && Spinners(flow) == 0 &&
               IUser::shareLocalUser()->getTableId() != 0;
      },
      900));
  flow.Frames(10);
  ExpectSeatsMatchTheServer(flow);
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(LobbiesMade(), 1);

  // Outside any room: back to the lobby.
  standin::User* user = flow.server().FindUser(LocalId());
  ASSERT_NE(user, nullptr);
  flow.server().Cut(flow.server().ConnectionIds().front());
  // The ids are cleared right after the cut, with no frame in between. The client therefore cannot
  // log in again before the server's record places the user outside any room.
  user->domainId = 0;
  user->sceneId = 0;
  user->tableId = 0;
  ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
  // The count of 2 is the lobby made at the start plus the one this re-login ends in; the two
  // earlier cases made none.
  ASSERT_TRUE(flow.WaitFor([] { return LobbiesMade() == 2; }, 900));
  support::ExpectNoMissingResource(flow);
}

}  // namespace
