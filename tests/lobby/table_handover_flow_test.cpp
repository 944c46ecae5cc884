// The hand-over from the lobby to a table: what the server sends right after the enter reply reaches the table,
// not the lobby, and the game entered becomes the quick start and the first game of its strip.
#include <gtest/gtest.h>

#include <string>

#include "app/lobby_plug.h"
#include "engine/scene/layer.h"
#include "lobby/game_layer.h"
#include "lobby/lobby_flow.h"
#include "lobby/lobby_frame.h"
#include "services/game_traits.h"
#include "services/listen.h"
#include "standin/standin_server.h"

namespace lobby_test {
namespace {

constexpr char kNotice[] = "欢迎入座";

// A table that resumes the dispatch as every table does on entering, and counts the notices it hears.
class TestTable : public engine::Layer {
 public:
  TestTable() {
    services::Listen<plovex::MSG_LOBBY_NOTICE_NOTIFY>(&host_, [this](plovex::MSG_LOBBY_NOTICE_NOTIFY& notice) {
      if (notice.text.str() == kNotice) {
        ++heard_;
      }
    });
  }
  void OnEnter() override {
    engine::Layer::OnEnter();
    INetManage::shareNetMgr()->Resume();
    ScheduleUpdate();
  }
  void Update(float) override { INetManage::shareNetMgr()->DealNetMsg(); }
  int heard() const { return heard_; }

 private:
  Tavik::EventDispatcher::WeakHost host_;
  int heard_ = 0;
};

TestTable* RunningTable() {
  return SceneChild<TestTable>();
}

TEST(TableHandOver, MessagesAfterTheReplyReachTheTable) {
  auto flow = StartClient({1024, 768});
  lobby::LobbyFrame frame = lobby::Frame();
  frame.tableScene = [](plovex::PID) {
    engine::Ref<engine::Scene> scene = engine::Scene::Create();
    scene->AddChild(engine::MakeRef<TestTable>());
    return scene;
  };
  lobby::SetLobbyFrame(frame);
  ASSERT_TRUE(flow->WaitFor(LoggedIn, kLoginFrames));
  flow->Frames(kSettleFrames);
  ASSERT_TRUE(flow->TapPicture("platform/room2.png"));
  flow->Frames(kSettleFrames);
  ASSERT_TRUE(flow->TapPicture(GameTraits::GetGameButtonImage(kSecondPoker)));
  flow->Frames(kSettleFrames);
  SetGold(*flow, 20000);

  const unsigned id = IUser::shareLocalUser()->getId();
  ASSERT_TRUE(flow->TapText("新手场"));
  // The moment the server has seated the player in the room, its next message follows the reply.
  ASSERT_TRUE(flow->WaitFor([&] { return flow->server().FindUser(id)->domainId != 0; }, 30));
  plovex::MSG_LOBBY_NOTICE_NOTIFY notice;
  notice.text = kNotice;
  ASSERT_TRUE(flow->server().ScriptToUser(id, standin::kLobbyPath, notice));
  ASSERT_TRUE(flow->WaitFor([] { return RunningTable() != nullptr && RunningTable()->heard() == 1; }, 60));
  EXPECT_EQ(CountText(*flow, kNotice), 0) << "the lobby did not show it";
  EXPECT_EQ(IGlobalData::sharedGlobalData()->GetQuickStartRoom(), kSecondPoker);
  EXPECT_GE(IGlobalData::sharedGlobalData()->GetGameSort(static_cast<plovex::PID>(kSecondPoker)), 9999999);

  // Back in a new lobby on the poker page, the game entered comes first.
  PlugLobbyIntoClient();
  IGlobalData::sharedGlobalData()->SetLobbyState(lobby::kLobbyStatePoker);
  engine::Director::instance().ReplaceScene(CLobbyScene::scene());
  flow->Frames(kSettleFrames);
  CLobbyScene* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  CGameLayer* strip = AreaChild<CGameLayer>();
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->buttons().size(), 2u);
  EXPECT_EQ(strip->buttons().front()->gameId(), kSecondPoker);
  EXPECT_NE(flow->host().FindByText(GameTraits::GetGameName(kSecondPoker)), nullptr) << "the quick start names it";
  support::ExpectNoMissingResource(*flow);
}

}  // namespace
}  // namespace lobby_test
