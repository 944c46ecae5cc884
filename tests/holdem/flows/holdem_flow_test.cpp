// Hold'em played through the whole client against the stand-in by touches: seated and bought in by the table
// itself, hands played with the bar's buttons to their payouts, the screen compared with the server's seats, and
// no picture or sound missing.
#include <gtest/gtest.h>

#include "app/app_delegate.h"
#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "games/holdem/view/holdem_game.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/holdem_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"

namespace {

using Holdem::CHoldemGame;

// What a lobby does: starts the link, reads it every frame, and opens the table scene once a room lets it in.
class FlowLobby : public engine::Layer {
 public:
  FlowLobby() {
    services::Listen<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>(&host_, [](plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply) {
      if (static_cast<int>(reply.result.value()) < 0) {
        return;
      }
      INetManage::shareNetMgr()->Pause();
      engine::Director::instance().ReplaceScene(
          CTableScene::scene(static_cast<plovex::PID>(reply.profile->gameId.value())));
    });
    AddChild(engine::ColorLayer::Create({40, 70, 90, 255}));
    ScheduleUpdate();
    if (!INetManage::shareNetMgr()->IsWorking()) {
      INetManage::shareNetMgr()->Start();
    }
  }
  ~FlowLobby() override { host_.Unlink(); }
  void Update(float) override { INetManage::shareNetMgr()->DealNetMsg(); }

 private:
  Tavik::EventDispatcher::WeakHost host_;
};

CHoldemGame* FindGame(engine::Node* node) {
  if (node == nullptr) {
    return nullptr;
  }
  if (auto* game = dynamic_cast<CHoldemGame*>(node)) {
    return game;
  }
  for (const auto& child : node->Children()) {
    if (CHoldemGame* game = FindGame(child.get())) {
      return game;
    }
  }
  return nullptr;
}

class HoldemFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  static CHoldemGame* Game() { return FindGame(engine::Director::instance().RunningScene()); }

  static standin::HoldemGame* ServerGame(support::ClientFlow& flow) {
    const standin::User* user = flow.server().FindUser(IUser::shareLocalUser()->getId());
    if (user == nullptr) {
      return nullptr;
    }
    standin::Table* table = flow.server().FindTable({user->domainId, user->sceneId, user->tableId});
    return table == nullptr ? nullptr : dynamic_cast<standin::HoldemGame*>(table->game());
  }

  static bool Tap(support::ClientFlow& flow, const engine::Node* node) {
    if (node == nullptr || !node->IsVisibleOnScreen()) {
      return false;
    }
    flow.host().Tap(support::ClientFlow::Centre(*node));
    flow.Frames(2);
    return true;
  }

  // Plays the local player's turns with the given choice (or the nearest one offered) until hands hands are paid.
  static void PlayHands(support::ClientFlow& flow, int hands, Holdem::BetButton preferred, int* turns) {
    standin::HoldemGame* server = ServerGame(flow);
    ASSERT_NE(server, nullptr);
    const int target = server->hands() + hands;
    bool shot = false;
    const bool done = flow.WaitFor(
        [&] {
          CHoldemGame* game = Game();
          if (game == nullptr) {
            return false;
          }
          if (Holdem::CHoldemBtnInGame* bar = game->inHandBar()) {
            if (!shot) {
              flow.Screenshot("holdem_flow_turn");
              shot = true;
            }
            for (const Holdem::BetButton type :
                 {preferred, Holdem::kButtonCheck, Holdem::kButtonCall, Holdem::kButtonAllIn, Holdem::kButtonFold}) {
              if (Tap(flow, bar->button(type))) {
                ++*turns;
                break;
              }
            }
          }
          return server->hands() >= target && server->stage() == Holdem::kNoHand && game->stage() == Holdem::kNoHand;
        },
        30 * 60 * 4 * hands);
    ASSERT_TRUE(done);
  }
};

TEST_F(HoldemFlow, SeatedBoughtInAndPlayedByTouchesToThePayouts) {
  support::ClientFlow flow;
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidHoldem;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  // The table sits itself down on the lowest free seat and answers the buy-in ask.
  ASSERT_TRUE(flow.WaitFor(
      [] {
        return Game() != nullptr && Game()->localSeat() != Holdem::kNoSeat && Game()->chips(Game()->localSeat()) > 0;
      },
      900));
  CHoldemGame* game = Game();
  const int seat = game->localSeat();
  EXPECT_EQ(game->seatView(seat)->GetViewId(), 0);
  standin::HoldemGame* server = ServerGame(flow);
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->seats()[seat].userId, IUser::shareLocalUser()->getId());

  int turns = 0;
  PlayHands(flow, 1, Holdem::kButtonCall, &turns);
  PlayHands(flow, 1, Holdem::kButtonFold, &turns);
  PlayHands(flow, 1, Holdem::kButtonAllIn, &turns);
  EXPECT_GE(turns, 3) << "the local player acted by touch in each hand";
  flow.Frames(30 * 4);

  // The screen shows the server's seats and stacks once the payouts are done.
  game = Game();
  ASSERT_NE(game, nullptr);
  for (int s = 0; s < Holdem::kSeats; ++s) {
    EXPECT_EQ(game->seatUser(s), server->seats()[s].userId) << s;
    if (server->seats()[s].userId != 0) {
      EXPECT_EQ(game->chips(s), server->seats()[s].chips) << s;
    }
  }
  flow.Screenshot("holdem_flow_after");
  support::ExpectNoMissingResource(flow);
}

}  // namespace
