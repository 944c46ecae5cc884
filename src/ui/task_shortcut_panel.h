// The short task list that the table's chest opens: the first two tasks with their rewards, and a button to take a
// ready reward.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/nine_slice.h"
#include "protocol/data_records.h"
#include "ui/click_outside_to_close.h"
#include "ui/key_back_layer.h"

namespace ui {

class TaskShortcutButton;

class TaskShortcutPanel : public ClickOutsideToCloseT<KeyBackLayerT<engine::Layer>> {
 public:
  static constexpr engine::Size kSize{286, 238};
  static constexpr int kShownTasks = 2;
  static constexpr float kItemStep = 118;

  static engine::Ref<TaskShortcutPanel> create();

  virtual bool init();
  void setData(const plovex::QVM_TASK_LIST& tasks);
  // Makes the items again from the list.
  void updateWindow();
  engine::Ref<engine::Node> createItem(const plovex::QVM_TASK& task);
  // Takes the reward of the task whose id the sender carries as its tag.
  void onClickedReceive(engine::Node* sender);

  void onBackKeyClicked() override;
  bool onOutsideClicked(const engine::Touch& touch) override;

  void setOwner(TaskShortcutButton* owner);
  const plovex::QVM_TASK_LIST& tasks() const { return tasks_; }
  engine::Node* item(int index) const { return items_[index].get(); }

 private:
  void Close();

  engine::Ref<engine::NineSlice> background_;
  plovex::QVM_TASK_LIST tasks_;
  engine::WeakRef<TaskShortcutButton> owner_;
  engine::Ref<engine::Node> items_[kShownTasks];
};

// The amount of a reward as the list writes it: vouchers in whole units, "%d" unless a tenth or more is left over.
std::string TaskRewardText(int rewardType, int amount);

}  // namespace ui
