// The least lobby a game's flow needs: it starts the link, reads it every frame, and opens the table scene once a
// room lets the player in.
#pragma once

#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"

namespace support {

class FlowLobby : public engine::Layer {
 public:
  // The table scene comes from the maker given: the client's own by default.
  using TableSceneMaker = engine::Ref<engine::Scene> (*)(plovex::PID);
  explicit FlowLobby(TableSceneMaker tableScene = &CTableScene::scene) {
    services::Listen<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>(&host_, [tableScene](
                                                                      plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply) {
      if (static_cast<int>(reply.result.value()) < 0) {
        return;
      }
      INetManage::shareNetMgr()->Pause();
      engine::Director::instance().ReplaceScene(tableScene(static_cast<plovex::PID>(reply.profile->gameId.value())));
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

}  // namespace support
