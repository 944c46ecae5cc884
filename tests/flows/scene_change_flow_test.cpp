// Into a table and out again against the stand-in, with a test game tied to every game id: what the server sends
// right behind the enter-scene reply, a game without a module, portrait tables, stacked back presses, the voice
// messages a table leaves behind and a burst of broadcasts shown across the change of scene.
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/audio_recorder.h"
#include "app/game_engine.h"
#include "app/game_module.h"
#include "app/loading_scene.h"
#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "protocol/lobby.h"
#include "protocol/table.h"
#include "services/data_storage.h"
#include "services/global_data.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/screen.h"
#include "services/user_interface.h"
#include "support/client_flow.h"
#include "ui/button.h"
#include "ui/game_rule_panel.h"
#include "ui/key_back_layer.h"
#include "ui/tip_dialog.h"
#include "ui/trumpet_panel.h"
#include "ui/trumpet_queue.h"
#include "util/singleton_object.h"

namespace {

constexpr int kLoginFrames = 500;
constexpr char kEnterButton[] = "common/tip/ok.png";
constexpr int kGameWithoutModule = 5005;
constexpr int kBehindReply = 3;

// What the flow asks for and what the tables heard, kept across scenes.
struct FlowState {
  // Read when the enter button is clicked, not when the lobby is built, so a test sets it just
  // before the tap.
  int nextGame = 0;
  int lobbiesMade = 0;
  // Counted in the table's destructor, so it shows that a table was really released and not merely
  // taken off the stage.
  int tablesGone = 0;
  // One entry per chat notice, the table's game id and the text: notice 2 heard at game 5001 is
  // "5001 2". The id shows which table heard it.
  std::vector<std::string> heard;
};

// Lives as long as the process, because the layers' callbacks and destructors reach it without
// holding a pointer to the fixture.
FlowState& State() {
  static FlowState state;
  return state;
}

bool Refused(const trivem::FixedNumberT<unsigned int>& result) {
  // The result travels unsigned, and a set top bit marks a refusal: 0xFFFFFFFF reads as -1 and is
  // refused, while 0 and 1 pass.
  return static_cast<int>(result.value()) < 0;
}

// The broadcast strip every scene of the flow shows at its top.
void AddStrip(engine::Node* scene) {
  auto strip = ui::TrumpetPanel::create({760, 45});
  strip->SetPosition(512, 700);
  scene->AddChild(strip, 10);
}

// What a lobby does around a table: one button that asks to enter the chosen game's cheapest room, and on the reply
// the dispatching paused and the table scene in its place.
class FlowLobby : public engine::Layer {
 public:
  FlowLobby() {
    AddChild(engine::ColorLayer::Create({40, 90, 70, 255}));
    auto enter = ui::CButton::create(kEnterButton);
    enter->SetPosition({512, 384});
    enter->setButtonEvent(ui::CButton::kClicked, [](ui::CButton::BtEvent) { AskToEnter(State().nextGame); });
    AddChild(enter);
    AddStrip(this);
    // The handler captures nothing from the lobby, and its registration hangs on weak_, which the
    // destructor unlinks.
    services::Listen<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>(&weak_, [](plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply) {
      if (Refused(reply.result)) {
        return;
      }
      // Must come before the scene is replaced. Whatever was sent behind this reply then stays
      // queued until the table's OnEnter resumes dispatching; otherwise it could be handed out
      // with no table listening.
      INetManage::shareNetMgr()->Pause();
      engine::Director::instance().ReplaceScene(
          CTableScene::scene(static_cast<plovex::PID>(reply.profile->gameId.value())));
    });
    ScheduleUpdate();
    // A new lobby is built after every table, but only the first one in the process starts the
    // link.
    static bool started = false;
    if (!started) {
      started = true;
      INetManage::shareNetMgr()->Start();
    }
  }
  ~FlowLobby() override { weak_.Unlink(); }

  void OnEnter() override {
    engine::Layer::OnEnter();
    // Set on every entry, not once, since a portrait table may have turned the window to 720 by
    // 1280 before this lobby came back.
    IGameEngine::shareGameEngine()->setDesignSizeAndSceenOrientation(1024, 768);
  }
  // The layer on stage pumps the network queue once a frame; the table does the same, so
  // dispatching goes on whichever of the two is running.
  void Update(float) override { INetManage::shareNetMgr()->DealNetMsg(); }

 private:
  static void AskToEnter(int game) {
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = game;
    // Stays null when the room list has no room for the game. The request then goes out with only
    // the game id set, which is how the game without a module is asked for.
    const plovex::QVM_ROOM* cheapest = nullptr;
    for (const auto& [kind, games] : Tavik::SingletonObjectT<RoomList>::instance().kinds()) {
      for (const auto& item : games) {
        for (const auto& room : item.rooms) {
          // The strict comparison keeps the first of equally cheap rooms: with minimum gold of
          // 2000, 500 and 500 the second room is chosen.
          if (item.gameId == game && (cheapest == nullptr || room.minGold.value() < cheapest->minGold.value())) {
            cheapest = &room;
          }
        }
      }
    }
    if (cheapest != nullptr) {
      enter.grade = cheapest->grade.value();
      enter.baseScore = cheapest->baseScore.value();
    }
    INetManage::shareNetMgr()->SendToLobby(enter);
  }

  Tavik::EventDispatcher::WeakHost weak_;
};

// A table as the table base treats the link and the voice messages: listeners tied to its life, dispatching resumed
// on entering, the back key leaving the room, and the voice messages forgotten when it goes.
class FlowTable : public ui::KeyBackLayerT<engine::Layer> {
 public:
  explicit FlowTable(plovex::PID pid) : pid_(static_cast<int>(pid)) {
    AddChild(engine::ColorLayer::Create({70, 50, 90, 255}));
    AddStrip(this);
    // Listening starts in the constructor, ahead of the Resume in OnEnter, so the first queued
    // notice already finds a listener. The id is captured by value and the handler needs no
    // pointer to the table.
    services::Listen<plovex::MSG_TABLE_CHAT_NOTIFY>(&weak_, [pid = pid_](plovex::MSG_TABLE_CHAT_NOTIFY& notice) {
      State().heard.push_back(std::to_string(pid) + " " + notice.text.str());
    });
    services::Listen<plovex::MSG_LOBBY_LEAVE_SCENE_REPLY>(&weak_, [](plovex::MSG_LOBBY_LEAVE_SCENE_REPLY& reply) {
      if (!Refused(reply.result)) {
        // The scene changes here, on an accepted reply, and not on the key press. A refused leave
        // keeps the player at the table.
        services::Screen().ReplaceWithLobbyScene();
      }
    });
    ScheduleUpdate();
  }
  ~FlowTable() override {
    weak_.Unlink();
    // This call is what the voice file test relies on: the recordings go with the table, before
    // the lobby's checks run.
    IAudioRecorder::shareAudioRecorder()->ClearCache();
    ++State().tablesGone;
  }

  void OnEnter() override {
    engine::Layer::OnEnter();
    // These two games are the portrait ones, and the test of every game names the same pair when
    // it compares the frame's sides. A change here needs the same change there.
    if (pid_ == plovex::kPidArmyChess || pid_ == plovex::kPidChineseChess) {
      IGameEngine::shareGameEngine()->setDesignSizeAndSceenOrientation(720, 1280);
    }
    // Ends the pause the lobby began on the enter reply. Without it the queued notices, and later
    // the leave reply, would never be dispatched.
    INetManage::shareNetMgr()->Resume();
  }
  void Update(float) override { INetManage::shareNetMgr()->DealNetMsg(); }
  // Only asks the server, so the table stays on stage for some frames after the press. A test that
  // wants to see that no leave was asked for has to let frames pass first.
  void onBackKeyClicked() override { INetManage::shareNetMgr()->SendToLobby(plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST{}); }

 private:
  int pid_;
  Tavik::EventDispatcher::WeakHost weak_;
};

// One instance serves every registered game; the id passed to CreateTable tells the tables apart.
class FlowGameModule final : public IGameModule {
 public:
  engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
    return engine::Ref<FlowTable>(new FlowTable(pid));
  }
};

// Game 5005 is left out on purpose of the lists: it is the game without a module. The fixture
// registers and clears exactly these ids.
constexpr int kGames[] = {5001, 5002, 5003, 5004, 5006, 5008, 5014, 6001, 6004, 6005, 6030, 7001, 7002, 7003};

// The stand-in answers the enter-scene request as always (and enters the game without a module, which its catalogue
// lacks), then sends chat notices right behind the reply, in the same write.
void SendNoticesBehindTheEnterReply(standin::StandinServer& server) {
  const unsigned opcode = plovex::MSG_LOBBY_ENTER_SCENE_REQUEST::kOpcode;
  // The present handler has to be fetched before OnRaw puts the new one on the same opcode. The
  // lambda keeps its own copy, since this local is gone when requests arrive.
  auto answer = server.router().Find(opcode);
  ASSERT_TRUE(answer);
  server.router().OnRaw(opcode, [answer](standin::Request& request, const char* body, int length) {
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    if (!trivem::Decode(enter, body, length)) {
      return standin::MessageRouter::Outcome::kMalformed;
    }
    auto outcome = standin::MessageRouter::Outcome::kHandled;
    if (enter.gameId == kGameWithoutModule) {
      plovex::MSG_LOBBY_ENTER_SCENE_REPLY reply;
      // Not zero, because the test takes a domain id of 0 as the sign that the room has been left.
      reply.domainId = 1;
      reply.sceneId = kGameWithoutModule;
      reply.profile->gameId = kGameWithoutModule;
      request.link.Send(request.path, reply);
    } else {
      outcome = answer(request, body, length);
    }
    // Runs after either branch, so the notices follow the reply on the same path. Their texts "1",
    // "2" and "3" let a test see loss, repetition and wrong order.
    for (int i = 1; i <= kBehindReply; ++i) {
      plovex::MSG_TABLE_CHAT_NOTIFY notice;
      notice.userId = 1;
      notice.text = std::to_string(i);
      request.link.Send(request.path, notice);
    }
    return outcome;
  });
}

// Each test builds its ClientFlow in its own body, so the client starts after SetUp has put the
// lobby maker and modules in place and is gone before TearDown removes them.
class SceneFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Assigned over the old state, so counts and texts from an earlier test in the same process do
    // not carry over.
    State() = FlowState{};
    AppDelegate::SetLobbySceneMaker([] {
      ++State().lobbiesMade;
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
    for (const int game : kGames) {
      game_set_module(static_cast<plovex::PID>(game), &module_);
    }
  }
  void TearDown() override {
    for (const int game : kGames) {
      // Modules are registered by the address of a fixture member, so the registrations must be
      // cleared before the fixture is destroyed.
      game_set_module(static_cast<plovex::PID>(game), nullptr);
    }
    AppDelegate::SetLobbySceneMaker(nullptr);
  }

  static FlowLobby* Lobby() {
    engine::Scene* scene = engine::Director::instance().RunningScene();
    if (scene == nullptr || scene->Children().empty()) {
      return nullptr;
    }
    // Gives null while a table scene runs, as its first child is not a FlowLobby; waits can
    // therefore use it as the sign that the lobby is back.
    return dynamic_cast<FlowLobby*>(scene->Children()[0].get());
  }

  static FlowTable* Table() {
    engine::Scene* scene = engine::Director::instance().RunningScene();
    if (scene == nullptr || scene->Children().empty() || scene->Children()[0]->Children().empty()) {
      return nullptr;
    }
    // The table sits one level deeper than the lobby, as the first child of the scene's first
    // child. In the lobby that place holds the colour layer, so the cast gives null there.
    return dynamic_cast<FlowTable*>(scene->Children()[0]->Children()[0].get());
  }

  static void LogIn(support::ClientFlow& flow) {
    ASSERT_TRUE(
        flow.WaitFor([] { return Lobby() != nullptr && INetManage::shareNetMgr()->IsLogined(); }, kLoginFrames));
    flow.Frames(2);
  }

  // Taps the lobby's button for the game and waits for its table.
  static void Enter(support::ClientFlow& flow, int game) {
    State().nextGame = game;
    ASSERT_TRUE(flow.TapPicture(kEnterButton)) << game;
    ASSERT_TRUE(flow.WaitFor([] { return Table() != nullptr; }, 60)) << game;
  }

  static void LeaveByBack(support::ClientFlow& flow) {
    flow.Back();
    ASSERT_TRUE(flow.WaitFor([] { return Lobby() != nullptr; }, 60));
    flow.Frames(2);
  }

  FlowGameModule module_;
};

TEST_F(SceneFlow, EveryGameHearsWhatCameBehindTheReplyOnceInOrderAndPortraitTablesTurnBack) {
  // Lists the same fourteen ids as kGames; a game added to one belongs in the other.
  support::ClientFlow flow({1024, 768}, support::ClientFlow::ListedGames({5001, 5002, 5003, 5004, 5006, 5008, 5014,
                                                                          6001, 6004, 6005, 6030, 7001, 7002, 7003}));
  LogIn(flow);
  SendNoticesBehindTheEnterReply(flow.server());
  auto& director = engine::Director::instance();
  for (const int game : kGames) {
    State().heard.clear();
    Enter(flow, game);
    flow.Frames(3);
    std::vector<std::string> expected;
    for (int i = 1; i <= kBehindReply; ++i) {
      expected.push_back(std::to_string(game) + " " + std::to_string(i));
    }
    // Comparing whole lists checks number, order and table at once: game 5001 must give exactly
    // "5001 1", "5001 2", "5001 3".
    EXPECT_EQ(State().heard, expected);
    EXPECT_EQ(IUser::shareLocalUser()->getGameId(), game);
    const engine::Size frame = director.FrameSize();
    const bool portrait = game == plovex::kPidArmyChess || game == plovex::kPidChineseChess;
    EXPECT_EQ(frame.height > frame.width, portrait) << game;

    LeaveByBack(flow);
    EXPECT_GT(director.FrameSize().width, director.FrameSize().height) << "the lobby is landscape again after " << game;
    EXPECT_EQ(IUser::shareLocalUser()->getDomainId(), 0);
  }
  EXPECT_EQ(State().tablesGone, static_cast<int>(std::size(kGames)));
  support::ExpectNoMissingResource(flow);
}

TEST_F(SceneFlow, AGameWithoutAModuleEndsInTheLobbyWithTheRoomLeft) {
  support::ClientFlow flow({1024, 768});
  LogIn(flow);
  SendNoticesBehindTheEnterReply(flow.server());
  const int lobbies = State().lobbiesMade;
  State().nextGame = kGameWithoutModule;
  ASSERT_TRUE(flow.TapPicture(kEnterButton));
  // The old lobby is still on stage right after the tap, so finding a lobby proves nothing by
  // itself. The count going up by one shows that a new one was made.
  ASSERT_TRUE(flow.WaitFor([&] { return State().lobbiesMade == lobbies + 1 && Lobby() != nullptr; }, 60));
  ASSERT_TRUE(flow.WaitFor([] { return IUser::shareLocalUser()->getDomainId() == 0; }, 60))
      << "the leave-scene request went out and was answered";
  // Only a FlowTable writes to this list, so an empty one means the three notices reached no
  // table.
  EXPECT_TRUE(State().heard.empty());
  // Dispatching runs again: the next game's table is entered as usual.
  Enter(flow, plovex::kPidDoudizhu);
  flow.Frames(3);
  EXPECT_EQ(State().heard.size(), static_cast<std::size_t>(kBehindReply));
  support::ExpectNoMissingResource(flow);
}

TEST_F(SceneFlow, LeavingATableDeletesEveryVoiceFileAndTheIndex) {
  support::ClientFlow flow({1024, 768});
  LogIn(flow);
  Enter(flow, plovex::kPidDoudizhu);
  auto* recorder = dynamic_cast<CAudioRecorder*>(IAudioRecorder::shareAudioRecorder());
  ASSERT_NE(recorder, nullptr);
  const std::string voice = "#!AMR\n voice bytes";
  std::vector<std::string> files;
  for (const int user : {20001, 20002}) {
    recorder->StartSaveRecorder(user, 7);
    // The whole 18-byte recording is handed over in one call, after StartSaveRecorder for the same
    // user and number.
    ASSERT_TRUE(recorder->SaveRecorder(user, 7, static_cast<unsigned>(voice.size()), 1, 0,
                                       static_cast<unsigned>(voice.size()), voice.data()));
    files.push_back(recorder->GetFilePath(user, 7));
  }
  const std::string index = engine::FileUtils::instance().WritablePath() + CAudioRecorder::kIndexName;
  files.push_back(index);
  for (const auto& file : files) {
    // The files must exist before leaving, or their absence afterwards would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
  }

  LeaveByBack(flow);
  EXPECT_EQ(State().tablesGone, 1);
  for (const auto& file : files) {
    EXPECT_FALSE(std::filesystem::exists(file)) << file;
  }
  support::ExpectNoMissingResource(flow);
}

class StackedBackFlow : public SceneFlow, public ::testing::WithParamInterface<engine::Size> {};

// A rules panel over the table and a dialog over both: each back press closes exactly the top one.
TEST_P(StackedBackFlow, EachBackPressClosesTheTopOne) {
  const engine::Size window = GetParam();
  support::ClientFlow flow(window);
  LogIn(flow);
  Enter(flow, plovex::kPidDoudizhu);
  FlowTable* table = Table();
  auto rules = ui::CGameRulePanel::create("斗地主", "一副牌，三个人。\n地主先出。");
  ASSERT_NE(rules, nullptr);
  table->AddChild(rules, 1000);
  int answers = 0;
  // Order 1001 puts the dialog over the rules panel at 1000, so the first back press has to go to
  // the dialog.
  ui::CTipDialog::popupWithOK(
      table, "确定要离开吗？", [&answers](ui::CTipDialog::EventType) { ++answers; }, 1001, -1001);
  flow.Frames(2);
  EXPECT_FALSE(flow.Screenshot("flow_stacked_back_" + std::to_string(static_cast<int>(window.width))).empty());

  // Counts afresh on each call, so the same helper serves before and after every press.
  const auto dialogs = [&] {
    return flow.CountVisible([](const engine::Node& node) { return dynamic_cast<const ui::CTipDialog*>(&node); });
  };
  const auto panels = [&] {
    return flow.CountVisible([](const engine::Node& node) { return dynamic_cast<const ui::CGameRulePanel*>(&node); });
  };
  ASSERT_EQ(dialogs(), 1);
  ASSERT_EQ(panels(), 1);

  flow.Back();
  EXPECT_EQ(dialogs(), 0);
  EXPECT_EQ(panels(), 1);
  EXPECT_EQ(answers, 1) << "the back key on an OK-only dialog acts as OK";
  EXPECT_NE(Table(), nullptr);

  flow.Back();
  EXPECT_EQ(panels(), 0);
  EXPECT_NE(Table(), nullptr);
  // Had the press gone through to the table, it would have sent a leave request, and the table
  // would vanish only once the reply came. Ten frames give that time to show.
  flow.Frames(10);
  EXPECT_NE(Table(), nullptr) << "the panel's press did not reach the table";

  LeaveByBack(flow);
  EXPECT_EQ(State().tablesGone, 1);
  support::ExpectNoMissingResource(flow);
}

INSTANTIATE_TEST_SUITE_P(FourByThreeAndSixteenByNine, StackedBackFlow,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace

namespace {

// Twelve broadcasts in one burst: the two oldest that are not plain announcements go, the rest are shown in arrival
// order, partly in the lobby and partly at the table, and the broken markup in the middle holds nothing up.
TEST_F(SceneFlow, ABurstOfBroadcastsKeepsTenAndShowsThemInOrderAcrossTheSceneChange) {
  support::ClientFlow flow({1024, 768});
  LogIn(flow);
  auto& server = flow.server();
  // Script sends to one connection by id, so the burst needs exactly one client connected.
  const std::vector<int> links = server.ConnectionIds();
  ASSERT_EQ(links.size(), 1u);
  const auto trumpet = [&](const std::string& text) {
    plovex::MSG_LOBBY_TRUMPET_NOTIFY notice;
    notice.senderId = 30001;
    notice.senderName = "茶客";
    notice.text = text;
    return server.Script(links[0], standin::kLobbyPath, notice);
  };
  const auto announce = [&](const std::string& text) {
    plovex::MSG_LOBBY_ANNOUNCE_NOTIFY notice;
    notice.text = text;
    return server.Script(links[0], standin::kLobbyPath, notice);
  };
  const auto rich = [&](const std::string& markup) {
    plovex::MSG_LOBBY_ANNOUNCE_NOTIFY2 notice;
    notice.markup = markup;
    return server.Script(links[0], standin::kLobbyPath, notice);
  };
  // All of it waits in the client's queue, so that one frame dispatches the whole burst.
  INetManage::shareNetMgr()->Pause();
  ASSERT_TRUE(trumpet("喇叭一") && announce("公告一") && rich("<r><Red>彩一</Red></r>") && trumpet("喇叭二") &&
              announce("公告二") && rich("<r><Red>broken</r>") && trumpet("喇叭三") && announce("公告三") &&
              trumpet("喇叭四") && announce("公告四") && trumpet("喇叭五") && rich("<r><Blue>彩二</Blue></r>"));
  // Polling no descriptors is a plain 5 ms wait. Twenty rounds give the link about 100 ms of real
  // time to deliver all twelve messages while dispatching is paused.
  for (int i = 0; i < 20; ++i) {
    flow.Frames();
    ::poll(nullptr, 0, 5);
  }
  INetManage::shareNetMgr()->Resume();

  // Holds the two texts that should be dropped as well, the first trumpet and the first rich one,
  // so that showing either is recorded and fails the comparison below. The broken markup has no
  // text to look for.
  const std::vector<std::string> all{"喇叭一", "公告一", "彩一",   "喇叭二", "公告二", "喇叭三",
                                     "公告三", "喇叭四", "公告四", "喇叭五", "彩二"};
  // Twelve are sent, two are dropped, and of the ten kept the broken one never shows a text: 12 -
  // 2 - 1 = 9.
  constexpr std::size_t kKept = 9;
  std::vector<std::string> shown;
  bool atTable = false;
  int after = 0;
  // Goes on for 300 frames after the ninth text to catch a late extra one. A tenth text stops that
  // count, so the loop runs to its limit of 3000 frames and the comparison fails.
  for (int frame = 0; frame < 3000 && after < 300; ++frame) {
    flow.Frames();
    for (const auto& text : all) {
      const bool visible = flow.CountVisible([&text](const engine::Node& node) { return node.Text() == text; }) > 0;
      // A text stays up for many frames but is noted only the first time, which makes the list the
      // order of first appearance.
      if (visible && std::find(shown.begin(), shown.end(), text) == shown.end()) {
        shown.push_back(text);
      }
    }
    // Three texts are seen in the lobby and the other six at the table. The frames that Enter runs
    // are not sampled, so a text counts only if it is still up when this loop goes on.
    if (!atTable && shown.size() == 3) {
      EXPECT_FALSE(flow.Screenshot("flow_marquee_lobby_1024").empty());
      atTable = true;
      Enter(flow, plovex::kPidDoudizhu);
    }
    if (shown.size() == kKept) {
      ++after;
    }
    if (shown.size() == 5 && after == 0 && frame % 30 == 0) {
      flow.Screenshot("flow_marquee_table_1024");
    }
  }
  EXPECT_TRUE(atTable);
  EXPECT_EQ(shown, (std::vector<std::string>{"公告一", "喇叭二", "公告二", "喇叭三", "公告三", "喇叭四", "公告四",
                                             "喇叭五", "彩二"}));
  EXPECT_TRUE(ui::__TrumpetQueue.CheckExists().empty());
  support::ExpectNoMissingResource(flow);
}

// What the player set and what the server pushed are in the data folder, where the next start reads them.
TEST_F(SceneFlow, MutesQuickStartGameAndAPushedConfigAreThereForTheNextStart) {
  support::ClientFlow flow({1024, 768});
  LogIn(flow);
  IGameEngine* sound = IGameEngine::shareGameEngine();
  sound->SetBGMusicMute(true);
  sound->SetSndEffectMute(true);
  sound->SetVoiceChatMute(true);
  IGlobalData::sharedGlobalData()->SetQuickStartRoom(plovex::kPidNiuniu);
  const std::vector<int> links = flow.server().ConnectionIds();
  ASSERT_EQ(links.size(), 1u);
  plovex::MSG_LOBBY_CONFIG_NOTIFY notice;
  notice.configText = "<config version=\"9\"><servers><item ip=\"127.0.0.1\" port=\"4321\"/></servers></config>";
  ASSERT_TRUE(flow.server().Script(links[0], standin::kLobbyPath, notice));
  // Waits for the running client to take in the pushed config before its stored form is read
  // below.
  ASSERT_TRUE(flow.WaitFor([] { return IDataStorage::shareDataStorage()->getConfigVersion() == 9; }, 30));

  const std::string folder = engine::FileUtils::instance().WritablePath();
  // A separate object opened on the file, not the running client's settings, so the values must
  // have reached the disk to be found.
  engine::UserDefault settings(folder + "settings.xml");
  EXPECT_TRUE(settings.GetBool("BGMusicMute"));
  EXPECT_TRUE(settings.GetBool("SndEffectMute"));
  EXPECT_TRUE(settings.GetBool("VoiceChatMute"));
  EXPECT_EQ(settings.GetInt("quickGame"), plovex::kPidNiuniu);
  // A newly built storage stands for the next start: it gets no push and has to find version 9 and
  // the server list by itself.
  CDataStorage next;
  EXPECT_EQ(next.getConfigVersion(), 9);
  EXPECT_EQ(next.getServerList(), (std::vector<SERVER_ITEM>{{"127.0.0.1", 4321}}));
  support::ExpectNoMissingResource(flow);
}

}  // namespace
