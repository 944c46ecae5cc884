// The icon of the table's voucher task: how much is left to do on a sweeping ring, a pulsing mark when the reward
// can be claimed (a tap claims it), a mark once done, and a tip bubble about vouchers on any other tap.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/progress_timer.h"
#include "engine/widget/sprite.h"
#include "protocol/role.h"
#include "ui/text_chat_bubble.h"
#include "util/event_dispatcher.h"

namespace ui {

class CKZTaskIcon : public engine::Layer {
 public:
  // The task the icon follows.
  static constexpr int kTaskId = 11;

  static engine::Ref<CKZTaskIcon> create();

  virtual bool init();
  void OnEnter() override;
  void OnExit() override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // Claims the task's reward.
  void sendCompleted();
  void createTip();
  void onReceiveRoleTaskItemReply(plovex::MSG_ROLE_TASK_ITEM_REPLY& reply);
  void onReceiveRoleTaskFinishedReply(plovex::MSG_ROLE_TASK_FINISH_REPLY& reply);

  bool rewardReady() const { return rewardReady_; }
  bool done() const { return done_; }
  int reward() const { return reward_; }
  engine::DigitLabel* number() const { return number_.get(); }
  engine::ProgressTimer* shadow() const { return shadow_.get(); }
  engine::Sprite* readyMark() const { return readyMark_.get(); }
  engine::Sprite* doneMark() const { return doneMark_.get(); }
  CTextChatBubble* tipBubble() const { return tipBubble_.get(); }

 private:
  void RemoveTip();
  bool Inside(const engine::Touch& touch) const;

  engine::Ref<engine::DigitLabel> number_;
  engine::Ref<engine::ProgressTimer> shadow_;
  engine::Ref<engine::Sprite> readyMark_;
  engine::Ref<engine::Sprite> doneMark_;
  engine::WeakRef<CTextChatBubble> tipBubble_;
  bool rewardReady_ = false;
  bool done_ = false;
  int reward_ = 0;
  Tavik::EventDispatcher::WeakHost weakHost_;
};

// The tip's text for a reward in hundredths of a voucher.
std::string TaskIconTipText(int reward);

}  // namespace ui
