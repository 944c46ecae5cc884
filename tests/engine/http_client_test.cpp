/*
 * Runs the HTTP client against a server on the loopback address, so no outside network is needed.
 * A request is answered through its callback, which runs inside MainQueue::RunPending on the
 * calling thread, so the tests alternate short sleeps with running the queue until an answer or a
 * deadline comes. They cover success, the kinds of failure, the time limit, the size limit and
 * cancellation.
 */
#include "engine/system/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/system/main_queue.h"
#include "loopback_http_server.h"

namespace {

using namespace std::chrono_literals;
using engine_test::LoopbackHttpServer;

// Gives each test a server of its own and a helper that turns the callback into a return value.
class HttpClientTest : public ::testing::Test {
 protected:
  // Proxy settings from the environment could send the loopback requests elsewhere and change the
  // results.
  void SetUp() override {
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
      ::unsetenv(name);
    }
  }

  // Runs the main queue until the callback has answered, for at most the bound.
  static std::optional<engine::HttpResponse> AnswerOf(engine::HttpClient& client, const std::string& url,
                                                      std::chrono::milliseconds bound = 5s) {
    std::optional<engine::HttpResponse> answer;
    int calls = 0;
    client.Get(url, [&](const engine::HttpResponse& response) {
      answer = response;
      ++calls;
    });
    // The steady clock is used because a change of the system time cannot shorten or lengthen the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!answer && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(5ms);
      engine::MainQueue::instance().RunPending();
    }
    // The loop stops at the first answer. This extra pause and run of the queue give a wrongly
    // repeated answer the chance to show up in calls.
    std::this_thread::sleep_for(20ms);
    engine::MainQueue::instance().RunPending();
    EXPECT_LE(calls, 1) << "one answer a request";
    return answer;
  }

  LoopbackHttpServer server_;
};

TEST_F(HttpClientTest, AnswersArriveOnTheMainThreadOnlyWhenTheQueueRuns) {
  engine::HttpClient client;
  const auto mainThread = std::this_thread::get_id();
  std::optional<engine::HttpResponse> answer;
  std::thread::id answeredOn;
  client.Get(server_.Url("/ok"), [&](const engine::HttpResponse& response) {
    answer = response;
    answeredOn = std::this_thread::get_id();
  });
  // One deadline of 5 s covers both loops, the wait for the server and the wait for the delivery.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (server_.answered() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_EQ(server_.answered(), 1);
  // The server has sent its answer, but the client may still be receiving it. The pause lets it
  // finish, so the missing delivery can be put down to the queue alone.
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(answer) << "nothing is delivered outside RunPending";

  while (!answer && std::chrono::steady_clock::now() < deadline) {
    engine::MainQueue::instance().RunPending();
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(answer);
  EXPECT_EQ(answeredOn, mainThread);
  EXPECT_TRUE(answer->succeeded);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, LoopbackHttpServer::kOkBody);
  EXPECT_EQ(answer->error, "");
}

TEST_F(HttpClientTest, FailuresAreAnswersWithAnError) {
  struct Case {
    const char* what;
    std::string url;
    // The status expected along with the error. It is 0 where no HTTP answer came at all, and 302
    // for the redirect because the client stops there and does not open the file address.
    long status;
  };
  const Case cases[] = {
      {"not found", server_.Url("/missing"), 404},
      {"connection refused", "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/ok", 0},
      {"not a web address", "file:///etc/hostname", 0},
      {"no scheme", "127.0.0.1/ok", 0},
      {"redirect off the web", server_.Url("/to-file"), 302},
  };
  engine::HttpClient client;
  for (const auto& test : cases) {
    const auto answer = AnswerOf(client, test.url);
    ASSERT_TRUE(answer) << test.what;
    EXPECT_FALSE(answer->succeeded) << test.what;
    EXPECT_EQ(answer->status, test.status) << test.what;
    EXPECT_NE(answer->error, "") << test.what;
    // The 404 is the one case here whose answer has a body to keep, and it is checked after the
    // loop.
    if (test.status != 404) {
      EXPECT_EQ(answer->body, "") << test.what;
    }
  }
  const auto missing = AnswerOf(client, server_.Url("/missing"));
  EXPECT_EQ(missing->body, "not here") << "an error page's body is kept";
}

TEST_F(HttpClientTest, ASlowServerHitsTheTimeOutWithoutHoldingUpOtherRequests) {
  engine::HttpClient::Options options;
  // Far below the 10 s the server holds back /slow, so the client's own limit must end the
  // request.
  options.timeout = 300ms;
  engine::HttpClient client(options);
  std::optional<engine::HttpResponse> slow;
  client.Get(server_.Url("/slow"), [&](const engine::HttpResponse& response) { slow = response; });

  const auto started = std::chrono::steady_clock::now();
  // AnswerOf runs the shared queue, so the slow request's answer may already be delivered during
  // this call. The loop below then ends at once.
  const auto quick = AnswerOf(client, server_.Url("/ok"));
  ASSERT_TRUE(quick);
  EXPECT_TRUE(quick->succeeded);

  while (!slow && std::chrono::steady_clock::now() < started + 5s) {
    std::this_thread::sleep_for(5ms);
    engine::MainQueue::instance().RunPending();
  }
  ASSERT_TRUE(slow);
  // 300 ms plus ample room for a busy machine, yet well under the server's 10 s, so a client that
  // waited for the server would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
  EXPECT_FALSE(slow->succeeded);
  EXPECT_EQ(slow->status, 0);
  EXPECT_NE(slow->error, "");
}

TEST_F(HttpClientTest, TooLargeAnAnswerIsAnError) {
  engine::HttpClient::Options options;
  // The body of /ok is longer than 4 bytes. Going over the limit drops the whole body and does not
  // hand over a shortened one.
  options.maxBodyBytes = 4;
  engine::HttpClient client(options);
  const auto answer = AnswerOf(client, server_.Url("/ok"));
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->succeeded);
  EXPECT_EQ(answer->body, "");
  EXPECT_NE(answer->error, "");
}

TEST_F(HttpClientTest, RequestsUnderWayWhenTheClientGoesAreCancelled) {
  std::optional<engine::HttpResponse> answer;
  {
    // The inner scope destroys the client while /slow is still being held back by the server.
    engine::HttpClient client;
    client.Get(server_.Url("/slow"), [&](const engine::HttpResponse& response) { answer = response; });
    // Gives the request time to get under way, so that a running request is cancelled.
    std::this_thread::sleep_for(50ms);
  }
  // A single run is enough, as the cancelled answer must already be in the queue when the client's
  // destructor returns.
  engine::MainQueue::instance().RunPending();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->succeeded);
  EXPECT_EQ(answer->error, "cancelled");
}

}  // namespace
