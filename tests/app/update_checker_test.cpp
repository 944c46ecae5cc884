/*
 * Follows an update offer from the server's reply, through the dialog, to the player's answer and
 * the pause before the next offer. The first fixture hands replies straight to the checker under a
 * clock that the test moves; the second builds on it and sends the check over loopback HTTP.
 * Results are read from the fake screen's dialogs, the shared agent's list of updates and the
 * stored url, date and interval. Checker, agent, store and clock are global, so what one test
 * leaves in them has to be cleared for the next.
 */
#include "app/update_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/recording_agent.h"
#include "engine/loopback_http_server.h"
#include "engine/scene/director.h"
#include "engine/scratch_folder.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
#include "engine/system/http_client.h"
#include "engine/system/main_queue.h"
#include "engine/system/user_default.h"
#include "services/fake_screen.h"

namespace {

using app_test::Agent;

class UpdateCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().updates.clear();
    screen_->Reset();
    services::SetScreen(screen_);
    UpdateChecker::instance().Reset();
    auto& store = engine::UserDefault::instance();
    // These values are what the checker remembers between starts; an interval left by an earlier
    // test could hold back the first offer here.
    for (const char* key : {UpdateChecker::kUrlKey, UpdateChecker::kIntervalKey, UpdateChecker::kDateKey}) {
      store.SetString(key, "");
    }
    // The clock reads now_ at each call, in milliseconds, so a test moves time by adding seconds
    // to now_. The lambda holds this, which is why TearDown must restore the clock before the
    // fixture goes.
    engine::Clock::Replace([this] { return now_ * 1000; }, 0);
    engine::Director::instance().RunWithScene(engine::Scene::Create());
  }
  void TearDown() override {
    engine::Clock::Restore();
    services::SetScreen(nullptr);
    engine::Director::instance().Reset();
  }

  void Answer(const std::string& body) {
    engine::HttpResponse response;
    response.succeeded = true;
    response.status = 200;
    response.body = body;
    UpdateChecker::instance().OnResponse(response);
  }
  // A new start of the client: a fresh checker on a fresh scene, answered with the body.
  void Restart(const std::string& body) {
    // The user defaults are left alone on purpose: the stored pause has to survive a restart,
    // while the checker's own state does not.
    UpdateChecker::instance().Reset();
    engine::Director::instance().Reset();
    engine::Director::instance().RunWithScene(engine::Scene::Create());
    Answer(body);
  }
  void AnswerDialog(int event) {
    ASSERT_FALSE(screen_->dialogs.empty());
    // The callback is copied out first, so it stays valid even if the answer changes the list of
    // dialogs. The newest dialog is the one answered.
    auto callback = screen_->dialogs.back().callback;
    callback(event);
  }

  std::shared_ptr<services_test::FakeScreen> screen_ = std::make_shared<services_test::FakeScreen>();
  int64_t now_ = 1'700'000'000;
};

TEST_F(UpdateCheckerTest, DecliningGrowsThePauseToFiveDaysAndANewUrlStartsAgain) {
  auto& store = engine::UserDefault::instance();
  const std::string offer = R"(<u ver="3" url="http://d/a.apk" text="新"/>)";
  Answer(offer);
  ASSERT_EQ(screen_->dialogs.size(), 1u);
  EXPECT_EQ(screen_->dialogs[0].text, "有新版本需要更新，是否现在更新？");
  EXPECT_EQ(screen_->dialogs[0].flags, 0x33);
  EXPECT_EQ(screen_->dialogs[0].zOrder, 100);
  EXPECT_EQ(screen_->dialogs[0].touchOrder, -1);
  EXPECT_EQ(screen_->dialogs[0].width, 400);
  AnswerDialog(services::kTipEventCancel);
  EXPECT_TRUE(UpdateChecker::instance().handled());
  EXPECT_EQ(store.GetInt(UpdateChecker::kIntervalKey), 86400);
  screen_->dialogs.clear();

  const int expected[] = {2 * 86400, 3 * 86400, 4 * 86400, 5 * 86400, 5 * 86400};
  // Each round restarts twice: 3600 seconds after the last answer, inside the pause, and again
  // once a full interval more has passed. Declining then adds a day, 86400 to 172800 and so on,
  // until the fifth round stays at 432000.
  for (const int pause : expected) {
    now_ += 3600;
    Restart(offer);
    EXPECT_TRUE(screen_->dialogs.empty()) << "no offer while the pause runs";
    now_ += store.GetInt(UpdateChecker::kIntervalKey);
    Restart(offer);
    ASSERT_EQ(screen_->dialogs.size(), 1u);
    AnswerDialog(services::kTipEventCancel);
    EXPECT_EQ(store.GetInt(UpdateChecker::kIntervalKey), pause);
    screen_->dialogs.clear();
  }
  // One second into a five-day pause, a different url is offered at once and the interval falls
  // back to one day.
  now_ += 1;
  Restart(R"(<u url="http://d/b.apk"/>)");
  AnswerDialog(services::kTipEventOk);
  EXPECT_EQ(store.GetInt(UpdateChecker::kIntervalKey), 86400);
  EXPECT_EQ(store.GetString(UpdateChecker::kUrlKey), "http://d/b.apk");
  EXPECT_EQ(store.GetInt(UpdateChecker::kDateKey), now_);
  EXPECT_EQ(Agent().updates, std::vector<std::string>{"http://d/b.apk"});
}

TEST_F(UpdateCheckerTest, ARequiredUpdateIsOfferedAtEveryStartAndNothingWithoutAUrl) {
  Answer(R"(<u ver="9" url="http://d/r.apk" required="1"/>)");
  ASSERT_EQ(screen_->dialogs.size(), 1u);
  EXPECT_TRUE(screen_->dialogs[0].okOnly);
  EXPECT_EQ(screen_->dialogs[0].text, "有新版本需要更新，请现在更新？");
  // Closing a required offer counts as accepting it: the url still reaches the agent. The restart
  // that follows offers it again although the clock has not moved.
  AnswerDialog(services::kTipEventClose);
  Restart(R"(<u ver="9" url="http://d/r.apk" required="1"/>)");
  EXPECT_EQ(screen_->dialogs.size(), 2u);
  EXPECT_EQ(Agent().updates, std::vector<std::string>{"http://d/r.apk"});

  for (const char* body : {R"(<u ver="9" text="x"/>)", "not xml <", ""}) {
    Restart(body);
    UpdateChecker::instance().CheckToShow();
  }
  // The body holds a good offer, but success and status are left unset, so the reply must be
  // ignored and the count stays at 2.
  engine::HttpResponse failed;
  failed.body = R"(<u url="http://d/r.apk"/>)";
  UpdateChecker::instance().OnResponse(failed);
  EXPECT_EQ(screen_->dialogs.size(), 2u);
}

TEST_F(UpdateCheckerTest, AnUnansweredOfferComesBackOnTheNextSceneOnlyAndNeverOnTheSameOne) {
  Answer(R"(<u url="http://d/a.apk"/>)");
  // Asking again on the same scene must not open a second dialog.
  UpdateChecker::instance().CheckToShow();
  EXPECT_EQ(screen_->dialogs.size(), 1u);
  // The loading scene goes and the lobby comes, perhaps where the old scene was.
  for (int scene = 0; scene < 3; ++scene) {
    engine::Director::instance().Reset();
    engine::Director::instance().RunWithScene(engine::Scene::Create());
    UpdateChecker::instance().CheckToShow();
    EXPECT_EQ(screen_->dialogs.size(), static_cast<std::size_t>(scene + 2));
  }
  // The loop left one dialog from the first scene and three more, 4 in all. Once one is answered,
  // a further scene adds none.
  AnswerDialog(services::kTipEventOk);
  engine::Director::instance().Reset();
  engine::Director::instance().RunWithScene(engine::Scene::Create());
  UpdateChecker::instance().CheckToShow();
  EXPECT_EQ(screen_->dialogs.size(), 4u);
}

// The check at launch against a real HTTP server on loopback, its address taken from the settings file.
class UpdateCheckOverHttpTest : public UpdateCheckerTest {
 protected:
  // The agent outlives the test, so the loopback address and app id read in Check are overwritten
  // here before the base class tears down the rest.
  void TearDown() override {
    EXPECT_TRUE(Agent().ReadSettings(
        R"(<Agent><UpdateAddr></UpdateAddr><AppId>4001</AppId><versions buildVersion="0"/></Agent>)"));
    engine::FileUtils::instance().SetSearchPaths(searchPaths_);
    UpdateCheckerTest::TearDown();
  }

  // Launches the check with an "Agent.xml" naming the update server on `port`, then runs the main thread until
  // `server` (null where nothing listens) has answered and a request sent after that has come back too.
  void Check(uint16_t port, const engine_test::LoopbackHttpServer* server) {
    engine::FileUtils::instance().SetSearchPaths({folder_.path().string()});
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Init reads the settings.
    std::ofstream(folder_.File("Agent.xml"))
        << "<Agent><UpdateAddr>127.0.0.1:" << port
        << R"(</UpdateAddr><AppId>4002</AppId><versions buildVersion="17"/></Agent>)";
    ASSERT_TRUE(Agent().Init());
    engine::Clock::Restore();
    // Taken before Start, because the server may answer at once and its count still includes
    // earlier checks.
    const int answered = server != nullptr ? server->answered() : 0;
    UpdateChecker::instance().Start();
    // Both waits share this one deadline, so a check gives up after about ten seconds in total.
    // Replies are delivered by RunPending on this thread, and sleeping alone would never bring
    // them in.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto pump = [&](const auto& done) {
      while (!done() && std::chrono::steady_clock::now() < deadline) {
        engine::MainQueue::instance().RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    };
    if (server != nullptr) {
      pump([&] { return server->answered() > answered; });
    }
    // The server having answered does not mean the client has handled the reply, and with a closed
    // port there is no answer to count. The marker request, sent later, stands for both having
    // been dealt with.
    bool marked = false;
    engine::HttpClient::instance().Get(marker_.Url("/ok"), [&marked](const engine::HttpResponse&) { marked = true; });
    pump([&] { return marked; });
    ASSERT_TRUE(marked);
    engine::MainQueue::instance().RunPending();
  }
  // A later start of the client, on a fresh scene.
  void Relaunch() {
    UpdateChecker::instance().Reset();
    engine::Director::instance().Reset();
    engine::Director::instance().RunWithScene(engine::Scene::Create());
  }

  engine_test::ScratchFolder folder_{"update_check"};
  engine_test::LoopbackHttpServer server_;
  engine_test::LoopbackHttpServer marker_;
  // Initialised when the fixture is constructed, before SetUp and Check, so it holds the paths to
  // put back.
  std::vector<std::string> searchPaths_ = engine::FileUtils::instance().SearchPaths();
};

TEST_F(UpdateCheckOverHttpTest, AnOfferAndARequiredUpdateBringTheirDialogs) {
  server_.Route("/res/cv", R"(<?xml version="1.0"?><cv ver="2" url="http://d/c.apk" text="更新"/>)");
  Check(server_.port(), &server_);
  // The 4002 and 17 in the query come from the AppId and buildVersion that Check wrote.
  EXPECT_EQ(server_.targets(), std::vector<std::string>{"/res/cv?a=4002&c=10&p=1&v=17"});
  ASSERT_EQ(screen_->dialogs.size(), 1u);
  EXPECT_FALSE(screen_->dialogs[0].okOnly);
  EXPECT_EQ(screen_->dialogs[0].text, "有新版本需要更新，是否现在更新？");
  EXPECT_EQ(UpdateChecker::instance().version(), 2);
  EXPECT_EQ(UpdateChecker::instance().text(), "更新");

  Relaunch();
  server_.Route("/res/cv", R"(<cv ver="3" url="http://d/r.apk" required="1"/>)");
  Check(server_.port(), &server_);
  // The screen is not reset between launches, so the second offer is entry 1. The first was never
  // answered, hence a single update below.
  ASSERT_EQ(screen_->dialogs.size(), 2u);
  EXPECT_TRUE(screen_->dialogs[1].okOnly);
  EXPECT_EQ(screen_->dialogs[1].text, "有新版本需要更新，请现在更新？");
  AnswerDialog(services::kTipEventOk);
  EXPECT_EQ(Agent().updates, std::vector<std::string>{"http://d/r.apk"});
}

TEST_F(UpdateCheckOverHttpTest, BadRepliesAndAMissingServerOfferNothing) {
  // The html element is never closed, so the reply is not well-formed and the url inside it must
  // not be picked up.
  server_.Route("/res/cv", R"(<html>服务器维护中 <cv url="http://d/c.apk"/>)");
  Check(server_.port(), &server_);
  // The marker server knows no update path: it answers 404.
  Relaunch();
  Check(marker_.port(), &marker_);
  Relaunch();
  Check(engine_test::LoopbackHttpServer::ClosedPort(), nullptr);
  EXPECT_EQ(server_.targets().size(), 1u);
  // The marker server also received the "/ok" requests, so the update path is counted rather than
  // the whole list compared.
  const auto asked = marker_.targets();
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "/res/cv?a=4002&c=10&p=1&v=17"), 1);
  EXPECT_TRUE(screen_->dialogs.empty());
  EXPECT_EQ(UpdateChecker::instance().url(), "");
}

}  // namespace
