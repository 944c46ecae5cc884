// The missions panel: the player's tasks with reward and progress, claiming finished ones, and the share mission.
#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/scroll_view.h"
#include "protocol/data_records.h"
#include "protocol/role.h"
#include "ui/ani_layer.h"
#include "ui/key_back_layer.h"
#include "util/event_dispatcher.h"

class CMissionLayer : public ui::KeyBackLayerT<ui::AniLayerT<engine::ColorLayer>> {
 public:
  static constexpr int kRoleService = 1013;
  static constexpr int kShareTask = 10;
  // Tasks of this id and above form a group of their own, below all others.
  static constexpr int kGroupedTaskId = 9000;
  static constexpr float kItemPitch = 140;

  // Null when the panel cannot be built. The opener adds it and may set its close callback.
  static engine::Ref<CMissionLayer> create();
  // True when a goes before b: the first task in this order is drawn lowest.
  static bool CompareTask(const plovex::QVM_TASK* a, const plovex::QVM_TASK* b);
  // The reward amount as shown: vouchers in hundredths become whole units with one decimal at most.
  static std::string RewardText(int kind, int amount);
  // What the toast after a claim says: the reward taken, as the task offered it.
  static std::string ClaimedText(int kind, int amount);

  CMissionLayer();
  ~CMissionLayer() override;
  bool init() override;
  void DoRefresh();
  void updatePanels();
  engine::Ref<engine::Node> createMissionItem(const plovex::QVM_TASK& task);
  void OnTaskDetailReply(plovex::MSG_ROLE_TASK_DETAIL_REPLY& reply);
  void OnTaskFinishReply(plovex::MSG_ROLE_TASK_FINISH_REPLY& reply);
  void OnTaskProgressReply(plovex::MSG_ROLE_TASK_PROGRESS_REPLY& reply);
  void OnFinishClick(engine::Object* sender);
  void OnCloseClick(engine::Object* sender);
  void onBackKeyClicked() override;
  bool touchBegan(const engine::Touch& touch) override { return true; }

  engine::ScrollView* scrollView() const { return scrollView_.get(); }
  engine::Node* listLayer() const { return listLayer_.get(); }

 private:
  void OnShareClick();

  Tavik::EventDispatcher::WeakHost weakHost_;
  engine::Ref<engine::Layer> listLayer_;
  engine::Ref<engine::ScrollView> scrollView_;
};
