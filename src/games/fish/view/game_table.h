// The fishing table (game 7003): four seats at the corners with a cannon each, fish on tracks, and the local player
// firing at the touched point. The table keeps almost no state of its own: it builds its parts when it enters the
// scene, wires the shared data and the match state to the server's notices, and sends what its parts ask for.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "games/fish/messages.h"
#include "games/fish/view/left_menu.h"
#include "games/fish/view/right_menu.h"
#include "table/table_base.h"

namespace Fish {

class StageManager;
class PlayerManager;
class PaoManager;
class FishManager;
class FireManager;
class MatchLayer;

class GameTable : public CTableBase {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidFish;
  static constexpr int kChairs = 4;
  // The table is laid out for this design size, stretched in width to the screen.
  static constexpr float kDesignWidth = 769;
  static constexpr float kDesignHeight = 768;
  // Where the table's dialogs open.
  static constexpr int kDialogZOrder = 13;

  static engine::Ref<GameTable> create();
  GameTable();
  ~GameTable() override;

  using CTableBase::init;
  virtual bool init();
  engine::Size DesignSize() const override { return {kDesignWidth, kDesignHeight}; }
  void OnEnter() override;
  void OnExit() override;

  void onBackKeyClicked() override;
  void startBKMusic(float dt) override;
  void OnEventUserEnter(ITablePlayer*, bool, bool, bool, bool) override {}
  void OnEventUserGoldUpdate(ITablePlayer* player) override;
  void OnEventPhraseChat(ITablePlayer*, int, const char*) override {}
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void OnEventResetGame() override {}
  engine::Vec2 GetKMatchScorePos(int viewSeat) override;
  void PumpKMatchLose(int) override {}
  void PumpKMatchAward(int) override {}

  void onKindListReply(const MSG_FISH_KIND_LIST_REPLY& reply);
  // A short text that rises and fades over the table.
  void showTip(const std::string& text);

  // The parts, for tests; null while the table is out of the scene.
  LeftMenu* leftMenu() const { return leftMenu_.get(); }
  const RightMenu& rightMenu() const { return rightMenu_; }
  PlayerManager* playerManager() const { return playerManager_.get(); }
  MatchLayer* matchLayer() const { return matchLayer_.get(); }
  FishManager* fishManager() const { return fishManager_.get(); }
  FireManager* fireManager() const { return fireManager_.get(); }
  PaoManager* paoManager() const { return paoManager_.get(); }
  StageManager* stageManager() const { return stageManager_.get(); }

 private:
  void initUI();
  void listenToParts();
  void onClickExit();
  void OnClickStats();
  void OnClickKinds();
  void OnClickSetting();
  void OnClickPeizhuo();
  void onClickPanel(int seat);
  void onAdjustPaoSizeRequest(int size);
  void onFireRequest(int angle);
  void onCaptureRequest(long long recordAddress);
  void onLockRequest(int fishId);
  void tearDown();

  std::unique_ptr<StageManager> stageManager_;
  std::unique_ptr<PlayerManager> playerManager_;
  std::unique_ptr<PaoManager> paoManager_;
  engine::Ref<FishManager> fishManager_;
  engine::Ref<FireManager> fireManager_;
  engine::Ref<MatchLayer> matchLayer_;
  engine::Ref<LeftMenu> leftMenu_;
  RightMenu rightMenu_;
};

}  // namespace Fish
