// The client frame played through against the stand-in: start, login, lost server, refused login, screen sizes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_delegate.h"
#include "app/game_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "protocol/lobby.h"
#include "services/event_ids.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "standin/result_codes.h"
#include "support/client_flow.h"
#include "ui/button.h"
#include "util/singleton_object.h"

namespace {

// Upper limit in frames for a login; WaitFor ends sooner once its condition holds.
constexpr int kLoginFrames = 300;
constexpr char kReconnecting[] = "网络连接已断开，正在重连...";
constexpr char kRetry[] = "common/tip/retry.png";
constexpr char kCancel[] = "common/tip/cancel.png";

// What a lobby does with the link: starts it, reads it every frame and shows the player once logged in.
class TestLobby : public engine::Layer {
 public:
  TestLobby() {
    // Listening starts before Start() below, so a login cannot succeed unnoticed. The callback
    // holds a bare this, which is why the destructor has to remove it.
    listener_ = INetManage::shareNetMgr()->AddListener(
        services::kEventLoginSucceeded,
        [this](int, int, long long, long long) {
          IUser* user = IUser::shareLocalUser();
          const engine::Size size = engine::Director::instance().WinSize();
          // LoggedIn() searches the stage for exactly these two strings, the name and the gold in
          // plain decimals, so their format must match there.
          auto name = engine::Label::Create(user->getName(), "arial", 32);
          name->SetPosition({size.width / 2, size.height * 0.6f});
          AddChild(name);
          auto gold = engine::Label::Create(std::to_string(user->getGold()), "arial", 32);
          gold->SetPosition({size.width / 2, size.height * 0.4f});
          AddChild(gold);
        },
        nullptr, 0);
    AddChild(engine::ColorLayer::Create({40, 90, 70, 255}));
    ScheduleUpdate();
    INetManage::shareNetMgr()->Start();
  }
  ~TestLobby() override { INetManage::shareNetMgr()->RemoveListener(listener_); }
  void Update(float) override { INetManage::shareNetMgr()->DealNetMsg(); }

 private:
  int listener_ = 0;
};

// Counts the lobby scenes made. The static lasts for the whole process, so SetUp sets it back to
// zero for each test.
int& LobbiesMade() {
  static int made = 0;
  return made;
}

class ClientFrameFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    LobbiesMade() = 0;
    // The maker has to be in place before a test builds its ClientFlow, since the client asks for
    // the lobby while its frames run. It is static state, so TearDown takes it out again.
    AppDelegate::SetLobbySceneMaker([] {
      ++LobbiesMade();
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<TestLobby>(new TestLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  // The one player the stand-in knows, once logged in.
  static const standin::User* Player(support::ClientFlow& flow) {
    const auto& users = flow.server().users();
    // Null with no user or with several. The pointer leads into the server's own map, so it is
    // fetched anew for each check and not kept across a restart.
    return users.size() == 1 ? &users.begin()->second : nullptr;
  }

  static bool LoggedIn(support::ClientFlow& flow) {
    const standin::User* player = Player(flow);
    // Joins both ends: the client must count itself logged in, and the stage must show the name
    // and gold from the server's record. The null test comes before the texts that need the
    // player.
    return INetManage::shareNetMgr()->IsLogined() && player != nullptr &&
           flow.host().FindByText(player->name) != nullptr &&
           flow.host().FindByText(std::to_string(player->gold)) != nullptr;
  }

  // Adds up the rooms over all kinds and games. Tests compare the sum before and after a second
  // login, where a list that was appended to would come out larger.
  static std::size_t CatalogueSize() {
    std::size_t rooms = 0;
    for (const auto& [kind, games] : Tavik::SingletonObjectT<RoomList>::instance().kinds()) {
      for (const auto& game : games) {
        rooms += game.rooms.size();
      }
    }
    return rooms;
  }

  // Logs in from a cold start and waits for the lobby to show the player.
  static void LogIn(support::ClientFlow& flow) {
    // The extra 200 frames cover the loading scene before the lobby exists. A failed ASSERT leaves
    // just this helper, and the calling test runs on.
    ASSERT_TRUE(flow.WaitFor([&] { return LoggedIn(flow); }, kLoginFrames + 200));
  }

  // Waiting layers on stage, whatever they say.
  static int WaitingLayers(support::ClientFlow& flow) {
    // Counts by caption, so two layers with different texts at once give 2 and break the check for
    // a single one.
    return flow.CountVisible([](const engine::Node& node) {
      const std::string_view text = node.Text();
      return text == kReconnecting || text == "正在连接服务器..." || text == "正在登录...";
    });
  }

  static int Dialogs(support::ClientFlow& flow) {
    // The retry picture stands for the dialog: two dialogs on top of each other would show it
    // twice.
    return flow.CountVisible([](const engine::Node& node) { return node.PictureName() == kRetry; });
  }

  // A refused login reply, as the server sends it, and then the server closes the link.
  static void RefuseAndClose(support::ClientFlow& flow) {
    const std::vector<int> links = flow.server().ConnectionIds();
    ASSERT_EQ(links.size(), 1u);
    plovex::MSG_LOBBY_LOGIN_REPLY refusal;
    refusal.result = standin::kResultNoIdentity;
    refusal.reason = "缺少用户标识";
    ASSERT_TRUE(flow.server().Script(links[0], standin::kLobbyPath, refusal));
    // The client gets a frame to read the refusal while the link is still up; cutting first could
    // look like a plain lost server.
    flow.Frames();
    flow.server().Cut(links[0]);
  }
};

TEST_F(ClientFrameFlow, ColdStartShowsLoadingThenLogsInAndShowsTheLobby) {
  support::ClientFlow flow({1365, 768}, support::ClientFlow::ListedGames({5001}));
  flow.Frames();
  EXPECT_NE(flow.host().FindByPicture("Loading/bk.png"), nullptr) << "the loading scene comes first";
  EXPECT_EQ(LobbiesMade(), 0);
  ASSERT_TRUE(flow.WaitFor([] { return LobbiesMade() == 1; }, 200));
  ASSERT_TRUE(flow.WaitFor([&] { return LoggedIn(flow); }, kLoginFrames)) << "the lobby shows the name and gold";
  EXPECT_TRUE(INetManage::shareNetMgr()->IsLogined());
  EXPECT_GT(CatalogueSize(), 0u);
  EXPECT_EQ(flow.Accepted(), 1);
  EXPECT_FALSE(flow.Screenshot("flow_lobby_1365").empty());
  support::ExpectNoMissingResource(flow);
}

TEST_F(ClientFrameFlow, ALostServerShowsOneWaitingLayerAndLogsInAgainWithoutDoublingTheCatalogue) {
  support::ClientFlow flow({1365, 768}, support::ClientFlow::ListedGames({5001}));
  LogIn(flow);
  const std::size_t catalogue = CatalogueSize();
  ASSERT_GT(catalogue, 0u);

  flow.KillServer();
  ASSERT_TRUE(flow.WaitFor([&] { return WaitingLayers(flow) > 0; }, 300));
  // The count is checked on each of 120 frames, not once at the end, so a layer that flickers away
  // or is stacked by another attempt to connect is caught.
  for (int frame = 0; frame < 120; ++frame) {
    flow.Frames();
    ASSERT_EQ(WaitingLayers(flow), 1) << "frame " << frame;
  }
  EXPECT_FALSE(INetManage::shareNetMgr()->IsLogined());

  flow.RestartServer();
  ASSERT_TRUE(flow.WaitFor([&] { return LoggedIn(flow); }, kLoginFrames * 3)) << "logs in again by itself";
  EXPECT_EQ(WaitingLayers(flow), 0);
  EXPECT_EQ(CatalogueSize(), catalogue);
  // The first login had a link of its own, so a count of 1 here belongs to the restarted server
  // alone.
  EXPECT_EQ(flow.Accepted(), 1);
  support::ExpectNoMissingResource(flow);
}

// The parameter is the window size; both tests of the suite run once per size listed below.
class RefusedLoginFlow : public ClientFrameFlow, public ::testing::WithParamInterface<engine::Size> {};

TEST_P(RefusedLoginFlow, OneDialogAndNoNewLinkUntilRetry) {
  const engine::Size window = GetParam();
  support::ClientFlow flow(window);
  const std::string width = std::to_string(static_cast<int>(window.width));
  flow.Frames();
  // An empty screenshot name counts as a failure just where the host can draw; elsewhere the check
  // passes.
  EXPECT_FALSE(flow.Screenshot("flow_loading_" + width).empty() && flow.host().CanDraw());
  LogIn(flow);
  const std::size_t catalogue = CatalogueSize();

  RefuseAndClose(flow);
  ASSERT_TRUE(flow.WaitFor([&] { return Dialogs(flow) > 0; }, 60));
  // Gives the client 150 frames in which a reconnect behind the dialog, or a second dialog, would
  // show up.
  for (int frame = 0; frame < 150; ++frame) {
    flow.Frames();
    ASSERT_EQ(Dialogs(flow), 1) << "frame " << frame;
  }
  EXPECT_EQ(flow.Accepted(), 1) << "no new link behind the dialog";
  EXPECT_EQ(WaitingLayers(flow), 0);
  EXPECT_FALSE(flow.Screenshot("flow_dialog_" + width).empty() && flow.host().CanDraw());

  ASSERT_TRUE(flow.TapPicture(kRetry));
  // Texts from the first login may still be on stage, so LoggedIn() alone could hold too early;
  // the second accepted link proves that the retry connected.
  ASSERT_TRUE(flow.WaitFor([&] { return LoggedIn(flow) && flow.Accepted() == 2; }, kLoginFrames));
  EXPECT_EQ(Dialogs(flow), 0);
  EXPECT_EQ(CatalogueSize(), catalogue);
  support::ExpectNoMissingResource(flow);
}

TEST_P(RefusedLoginFlow, CancelEndsTheClient) {
  support::ClientFlow flow(GetParam());
  LogIn(flow);
  RefuseAndClose(flow);
  ASSERT_TRUE(flow.WaitFor([&] { return Dialogs(flow) > 0; }, 60));
  EXPECT_FALSE(engine::Director::instance().IsEnding());
  ASSERT_TRUE(flow.TapPicture(kCancel));
  EXPECT_TRUE(engine::Director::instance().IsEnding());
  // The client runs on for 30 frames after the cancel, to show that it opens no further link.
  flow.Frames(30);
  EXPECT_EQ(flow.Accepted(), 1);
  support::ExpectNoMissingResource(flow);
}

INSTANTIATE_TEST_SUITE_P(FourByThreeAndSixteenByNine, RefusedLoginFlow,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1366, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

struct DesignCase {
  engine::Size design;
  engine::Size window;
};

class DesignSizeFlow : public ClientFrameFlow, public ::testing::WithParamInterface<DesignCase> {};

// The design area fills the window at one scale on both axes, and a touch at a button's drawn pixel hits it.
TEST_P(DesignSizeFlow, FillsTheWindowUndistortedAndATouchLandsWhereItIsDrawn) {
  const DesignCase c = GetParam();
  support::ClientFlow flow(c.window);
  LogIn(flow);
  ASSERT_TRUE(flow.host().CanDraw());
  IGameEngine::shareGameEngine()->setDesignSizeAndSceenOrientation(c.design.width, c.design.height);
  auto& director = engine::Director::instance();
  const engine::Size frame = director.FrameSize();
  // Of the designs below, 720 x 1280 is portrait; 769 x 768 is landscape by a single unit.
  const bool portrait = c.design.height > c.design.width;
  EXPECT_EQ(frame.height > frame.width, portrait) << "the window turns with the design";
  const engine::Size fitted = director.WinSize();
  EXPECT_NEAR(fitted.width / fitted.height, frame.width / frame.height, 0.002) << "one scale on both axes";
  // The fitted size may exceed the design but not cut it. For a 1024 x 768 design in a 1366 x 768
  // frame, scale 1 gives 1366 x 768: extra width is added, nothing is stretched.
  EXPECT_TRUE(fitted.width >= c.design.width - 0.5f && fitted.height >= c.design.height - 0.5f)
      << "the design area is whole";
  // The viewport must reach the frame's edges within a pixel, which leaves no room for bars at the
  // sides.
  const engine::Rect viewport = director.Viewport();
  EXPECT_NEAR(viewport.size.width, frame.width, 1);
  EXPECT_NEAR(viewport.size.height, frame.height, 1);

  int clicks = 0;
  auto button = ui::CButton::create(kRetry);
  ASSERT_NE(button, nullptr);
  button->setButtonEvent(ui::CButton::kClicked, [&clicks](ui::CButton::BtEvent) { ++clicks; });
  // Off the centre on both axes, because at the centre a flipped y or an offset from the middle
  // would go unnoticed.
  const engine::Vec2 at{fitted.width * 0.75f, fitted.height * 0.25f};
  button->SetPosition(at);
  director.RunningScene()->AddChild(button, 100);
  flow.Frames();
  // The pixel where the point is drawn, y down, worked out from the window's size alone.
  const float scale = frame.width / fitted.width;
  // With frame and fitted size both 1366 x 768 the scale is 1, and the point (1024.5, 192) is
  // drawn at pixel (1024.5, 576).
  const engine::Vec2 pixel{at.x * scale, frame.height - at.y * scale};
  flow.host().PostMouseButton(true, pixel);
  flow.host().PostMouseButton(false, pixel);
  flow.host().PumpEvents();
  flow.Frames();
  EXPECT_EQ(clicks, 1);
  // Just outside the button, nothing.
  const engine::Vec2 outside{pixel.x + button->ContentSize().width * scale, pixel.y};
  flow.host().PostMouseButton(true, outside);
  flow.host().PostMouseButton(false, outside);
  flow.host().PumpEvents();
  flow.Frames();
  EXPECT_EQ(clicks, 1);
  support::ExpectNoMissingResource(flow);
}

INSTANTIATE_TEST_SUITE_P(DesignsAndWindows, DesignSizeFlow,
                         ::testing::Values(DesignCase{{1024, 768}, {1024, 768}}, DesignCase{{1024, 768}, {1366, 768}},
                                           DesignCase{{720, 1280}, {1024, 768}}, DesignCase{{720, 1280}, {1366, 768}},
                                           DesignCase{{1334, 750}, {1024, 768}}, DesignCase{{1334, 750}, {1366, 768}},
                                           DesignCase{{769, 768}, {1024, 768}}, DesignCase{{769, 768}, {1366, 768}}),
                         [](const auto& info) {
                           // Gives names such as 720x1280_on_1024. The window's width is enough to
                           // tell the cases apart, as both windows are 768 high.
                           const DesignCase& c = info.param;
                           return std::to_string(static_cast<int>(c.design.width)) + "x" +
                                  std::to_string(static_cast<int>(c.design.height)) + "_on_" +
                                  std::to_string(static_cast<int>(c.window.width));
                         });

}  // namespace
