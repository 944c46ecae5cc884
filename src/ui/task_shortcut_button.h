// The treasure chest on a table's side: it shakes while a task reward waits and opens the short task list when
// tapped.
#pragma once

#include "engine/action/action.h"
#include "engine/scene/node.h"
#include "engine/widget/sprite.h"
#include "protocol/data_records.h"
#include "protocol/lobby.h"
#include "protocol/role.h"
#include "ui/click_event_node.h"
#include "util/event_dispatcher.h"

namespace ui {

class TaskShortcutPanel;

class TaskShortcutButton : public ClickEventNodeT<engine::Node, 0> {
 public:
  static constexpr const char* kChest = "game/common/TaskShortcut/treasure01.png";
  static constexpr float kFrameSeconds = 0.1f;

  static engine::Ref<TaskShortcutButton> create();

  TaskShortcutButton();
  ~TaskShortcutButton() override;

  virtual bool init();
  void onClicked() override;

  // Asks the server for the short task list.
  void requestData();
  void refresh(const plovex::QVM_TASK_LIST& tasks);
  // The panel, made on first use, placed beside the chest.
  TaskShortcutPanel* fetchPanel();
  void updateShakeAction();
  // Plays the chest's lid opening or closing.
  void showOpenOrClose(bool open);
  void closePanel();

  void onReceiveDetailReply(plovex::MSG_ROLE_TASK_SC_DETAIL_REPLY& reply);
  void onReceiveFinishReply(plovex::MSG_ROLE_TASK_SC_FINISH_REPLY& reply);
  void onReceiveRoleDataNotify(plovex::MSG_LOBBY_ROLE_DATA_NOTIFY& notice);

  bool rewardWaiting() const { return rewardWaiting_; }
  bool shaking() const { return shakeAction_ != nullptr; }
  bool panelOpen() const;
  engine::Sprite* chest() const { return chest_.get(); }
  TaskShortcutPanel* panel() const { return panel_.get(); }

 private:
  Tavik::EventDispatcher::WeakHost weakHost_;
  engine::Ref<TaskShortcutPanel> panel_;
  engine::Ref<engine::Sprite> chest_;
  bool rewardWaiting_ = false;
  engine::Ref<engine::Action> shakeAction_;
};

}  // namespace ui
