#include "app/update_checker.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/recording_agent.h"
#include "engine/scene/director.h"
#include "engine/system/clock.h"
#include "engine/system/main_queue.h"
#include "engine/system/user_default.h"
#include "services/fake_screen.h"

namespace {

using app_test::Agent;

// Answers one HTTP request on loopback with a fixed body and keeps the request line.
class OneShotHttpServer {
 public:
  explicit OneShotHttpServer(std::string body) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 1);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, body = std::move(body)] {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) {
        return;
      }
      std::string request;
      char buffer[1024];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::read(connection, buffer, sizeof buffer);
        if (got <= 0) {
          break;
        }
        request.append(buffer, static_cast<std::size_t>(got));
      }
      requestLine_ = request.substr(0, request.find("\r\n"));
      const std::string reply =
          "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      [[maybe_unused]] const ssize_t sent = ::write(connection, reply.data(), reply.size());
      ::close(connection);
    });
  }
  ~OneShotHttpServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }

  int port() const { return port_; }
  // Read only after the answer has arrived.
  const std::string& requestLine() const { return requestLine_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::string requestLine_;
  std::thread thread_;
};

class UpdateCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().updates.clear();
    screen_->Reset();
    services::SetScreen(screen_);
    UpdateChecker::instance().Reset();
    auto& store = engine::UserDefault::instance();
    for (const char* key : {UpdateChecker::kUrlKey, UpdateChecker::kIntervalKey, UpdateChecker::kDateKey}) {
      store.SetString(key, "");
    }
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
    UpdateChecker::instance().Reset();
    engine::Director::instance().Reset();
    engine::Director::instance().RunWithScene(engine::Scene::Create());
    Answer(body);
  }
  void AnswerDialog(int event) {
    ASSERT_FALSE(screen_->dialogs.empty());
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
  AnswerDialog(services::kTipEventClose);
  Restart(R"(<u ver="9" url="http://d/r.apk" required="1"/>)");
  EXPECT_EQ(screen_->dialogs.size(), 2u);
  EXPECT_EQ(Agent().updates, std::vector<std::string>{"http://d/r.apk"});

  for (const char* body : {R"(<u ver="9" text="x"/>)", "not xml <", ""}) {
    Restart(body);
    UpdateChecker::instance().CheckToShow();
  }
  engine::HttpResponse failed;
  failed.body = R"(<u url="http://d/r.apk"/>)";
  UpdateChecker::instance().OnResponse(failed);
  EXPECT_EQ(screen_->dialogs.size(), 2u);
}

TEST_F(UpdateCheckerTest, AnUnansweredOfferComesBackOnTheNextSceneOnlyAndNeverOnTheSameOne) {
  Answer(R"(<u url="http://d/a.apk"/>)");
  UpdateChecker::instance().CheckToShow();
  EXPECT_EQ(screen_->dialogs.size(), 1u);
  // The loading scene goes and the lobby comes, perhaps where the old scene was.
  for (int scene = 0; scene < 3; ++scene) {
    engine::Director::instance().Reset();
    engine::Director::instance().RunWithScene(engine::Scene::Create());
    UpdateChecker::instance().CheckToShow();
    EXPECT_EQ(screen_->dialogs.size(), static_cast<std::size_t>(scene + 2));
  }
  AnswerDialog(services::kTipEventOk);
  engine::Director::instance().Reset();
  engine::Director::instance().RunWithScene(engine::Scene::Create());
  UpdateChecker::instance().CheckToShow();
  EXPECT_EQ(screen_->dialogs.size(), 4u);
}

TEST_F(UpdateCheckerTest, TheRequestAsksTheServerOfTheSettings) {
  OneShotHttpServer server(R"(<?xml version="1.0"?><cv ver="2" url="http://d/c.apk" text="更新"/>)");
  ASSERT_TRUE(Agent().ReadSettings("<Agent><UpdateAddr>127.0.0.1:" + std::to_string(server.port()) +
                                   "</UpdateAddr><AppId>4002</AppId><versions buildVersion=\"17\"/></Agent>"));
  engine::Clock::Restore();
  UpdateChecker::instance().Start();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (screen_->dialogs.empty() && std::chrono::steady_clock::now() < deadline) {
    engine::MainQueue::instance().RunPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(screen_->dialogs.size(), 1u);
  EXPECT_EQ(server.requestLine(), "GET /res/cv?a=4002&c=10&p=1&v=17 HTTP/1.1");
  EXPECT_EQ(UpdateChecker::instance().version(), 2);
  EXPECT_EQ(UpdateChecker::instance().text(), "更新");
  ASSERT_TRUE(Agent().ReadSettings("<Agent><UpdateAddr></UpdateAddr></Agent>"));
}

}  // namespace
