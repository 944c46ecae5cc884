// A player at a stand-in table of a three-seat shedding game: logged in, seated at a table of the first grade and
// ready, with the deal the server sent him and the server's game at that table.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "protocol/scene.h"
#include "protocol/table.h"
#include "standin/table.h"
#include "standin_fixture.h"

namespace standin_test {

template <class Game, class Deal>
class SheddingTableTest : public StandinTest {
 protected:
  void SetUp() override { Start(standin::GameRegistry::BuiltIn()); }

  // Logs in, sits down at a table of the game and gets ready; the hand is dealt at once (the robots are ready).
  void SitAndReadyAt(int gameId, const std::string& identity) {
    client_ = LogIn(identity, &userId_);
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = gameId;
    enter.grade = 1;
    ASSERT_TRUE(client_->Send(standin::kLobbyPath, enter));
    const auto entered = client_->Expect<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>();
    ASSERT_TRUE(entered);
    ASSERT_TRUE(client_->Send({entered->domainId, entered->sceneId, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
    const auto welcome = client_->Expect<plovex::MSG_TABLE_WELCOME_NOTIFY>();
    ASSERT_TRUE(welcome);
    path_ = {entered->domainId, entered->sceneId, static_cast<int>(welcome->tableId)};
    ASSERT_TRUE(client_->Send(path_, plovex::MSG_TABLE_READY_REQUEST()));
    deal_ = client_->Expect<Deal>();
    ASSERT_TRUE(deal_);
    standin::Table* table = server_->FindTable({path_.x, path_.y, path_.z});
    ASSERT_NE(table, nullptr);
    chair_ = table->ChairOf(userId_);
    game_ = dynamic_cast<Game*>(table->game());
    ASSERT_NE(game_, nullptr);
  }

  std::unique_ptr<support::StandinClient> client_;
  unsigned userId_ = 0;
  netmsg::PROCPATH path_;
  std::optional<Deal> deal_;
  Game* game_ = nullptr;
  int chair_ = -1;
};

}  // namespace standin_test
