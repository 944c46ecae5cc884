// What the stand-in tests share: a server on a stepped clock and clients logged in over real loopback sessions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "protocol/lobby.h"
#include "standin/standin_server.h"
#include "support/standin_client.h"
#include "support/stepped_clock.h"

namespace standin_test {

inline const std::string kKey = "teahouse-test-link-key1";

class StandinTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(standin::GameRegistry()); }

  void Start(standin::GameRegistry games) {
    standin::ServerOptions options;
    options.key = kKey;
    options.seed = 7;
    options.clock = [this] { return clock_.now(); };
    options.epochSeconds = 1'700'000'000;
    options.games = std::move(games);
    options.pace = pace_;
    server_ = std::make_unique<standin::StandinServer>(std::move(options));
    ASSERT_TRUE(server_->ok()) << server_->error();
  }

  std::unique_ptr<support::StandinClient> Connect() {
    auto client = std::make_unique<support::StandinClient>(*server_, kKey);
    EXPECT_TRUE(client->Connect());
    return client;
  }

  // A connected client logged in with the identity, and its user id.
  std::unique_ptr<support::StandinClient> LogIn(const std::string& serial, unsigned* userId = nullptr) {
    auto client = Connect();
    const auto body = client->Login(serial);
    plovex::MSG_LOBBY_LOGIN_REPLY reply;
    EXPECT_TRUE(body && trivem::Decode(reply, body->data(), static_cast<int>(body->size())));
    EXPECT_EQ(reply.result, 0u);
    if (userId != nullptr) {
      *userId = reply.userId;
    }
    return client;
  }

  support::SteppedClock clock_;
  double pace_ = 1;  // the server's pace for the next Start
  std::unique_ptr<standin::StandinServer> server_;
};

}  // namespace standin_test
