/*
 * Builds a small icon whose look follows the server's task replies and whose tap either claims the
 * reward or opens a tip. It stays hidden, and so refuses touches, until a valid reply for its own
 * task arrives. That reply sets the count, the ring, the marks and the flags together, and a tap
 * that ends inside the icon then reads those flags. The tip is a child of the icon held by a weak
 * reference, so it can go away by itself without leaving a dangling pointer.
 */
#include "ui/kz_task_icon.h"

#include <cstdio>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "services/listen.h"
#include "ui/base_layer.h"

namespace ui {

namespace {

constexpr int kRoleService = 1013;
constexpr const char* kFolder = "game/common/KZTaskIcon/";
// The count stands over the ring's dark sweep, so it reads however much is left.
constexpr int kShadowZ = 0;
constexpr int kNumberZ = 1;

std::string Picture(const char* name) {
  return std::string(kFolder) + name;
}

// Where the tip opens, by the quarter of the window the icon stands in: away from the nearest corner.
struct TipStand {
  int placement;
  engine::Vec2 anchor;
  bool atRight;
  bool atTop;
};
// The anchor is the bubble's own corner that is pinned to the icon, and the two flags pick the
// icon's corner it is pinned to. Here the bubble's bottom-left sits on the icon's top-left, so it
// grows up and to the right, into the window.
constexpr TipStand kLeftBottom{10, {0, 0}, false, true};
constexpr TipStand kLeftTop{7, {0, 1}, false, false};
constexpr TipStand kRightBottom{11, {1, 0}, true, true};
constexpr TipStand kRightTop{8, {1, 1}, true, false};

}  // namespace

std::string TaskIconTipText(int reward) {
  std::string text = "您可以使用栩栩券兑换各种虚拟\n物品，或登录栩栩通兑换更多物\n品！当前任务奖励";
  char amount[64];
  if (reward % 100 != 0) {
    // The reward comes in hundredths: 300 has no remainder and takes the whole-number branch as 3,
    // while 250 leaves 50 and is printed as a fraction.
    std::snprintf(amount, sizeof amount, "%f栩栩券。", reward / 100.0);
  } else {
    std::snprintf(amount, sizeof amount, "%d栩栩券。", reward / 100);
  }
  return text + amount;
}

engine::Ref<CKZTaskIcon> CKZTaskIcon::create() {
  return CreateInitialised<CKZTaskIcon>();
}

bool CKZTaskIcon::init() {
  auto background = engine::Sprite::Create(Picture("bk.png"));
  // Only the background is required, because its size becomes the icon's size. Any other picture
  // may fail to load, which is why each later use of a part checks it first.
  if (!background) {
    return false;
  }
  background->SetAnchorPoint({0, 0});
  AddChild(background);
  const engine::Size size = background->ContentSize();
  SetContentSize(size);
  const engine::Vec2 centre{size.width / 2, size.height / 2};

  number_ = engine::DigitLabel::Create("0", Picture("num.png"), 21, 27, '0');
  if (number_) {
    number_->SetAnchorPoint({0.5f, 0.5f});
    number_->SetPosition(centre);
    AddChild(number_, kNumberZ);
  }
  shadow_ = engine::ProgressTimer::Create(engine::Sprite::Create(Picture("shadow.png")));
  if (shadow_) {
    shadow_->SetType(engine::ProgressTimer::Type::kRadial);
    shadow_->SetReverseDirection(true);
    shadow_->SetAnchorPoint({0, 0});
    AddChild(shadow_, kShadowZ);
  }
  readyMark_ = engine::Sprite::Create(Picture("complete.png"));
  if (readyMark_) {
    readyMark_->SetPosition(centre);
    // Each cycle shrinks the mark to 0.8 in one second and grows it to 1.2 in the next.
    readyMark_->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::ScaleTo::Create(1, 0.8f), engine::ScaleTo::Create(1, 1.2f)})));
    AddChild(readyMark_);
  }
  doneMark_ = engine::Sprite::Create(Picture("finished.png"));
  if (doneMark_) {
    doneMark_->SetPosition(70, 70);
    AddChild(doneMark_);
  }
  // Nothing is known about the task yet; the first accepted reply makes the icon visible.
  SetVisible(false);
  SetIgnoreAnchorPointForPosition(false);
  SetTouchPriority(0);
  SetSwallowsTouches(true);
  SetTouchEnabled(true);
  return true;
}

void CKZTaskIcon::OnEnter() {
  engine::Layer::OnEnter();
  services::Listen<plovex::MSG_ROLE_TASK_ITEM_REPLY>(
      &weakHost_, [this](plovex::MSG_ROLE_TASK_ITEM_REPLY& reply) { onReceiveRoleTaskItemReply(reply); });
  services::Listen<plovex::MSG_ROLE_TASK_FINISH_REPLY>(
      &weakHost_, [this](plovex::MSG_ROLE_TASK_FINISH_REPLY& reply) { onReceiveRoleTaskFinishedReply(reply); });
}

void CKZTaskIcon::OnExit() {
  // The listeners stay with the icon until it goes; leaving the stage only ends its touches.
  engine::Layer::OnExit();
}

void CKZTaskIcon::onReceiveRoleTaskItemReply(plovex::MSG_ROLE_TASK_ITEM_REPLY& reply) {
  const plovex::QVM_TASK& task = *reply.task;
  // Failed replies and those about other tasks leave the icon exactly as it was, hidden or not.
  if (reply.result.AsSigned() < 0 || reply.taskId != kTaskId || task.id != kTaskId) {
    return;
  }
  SetVisible(true);
  // An open tip quotes the old reward, so it goes before the new one is stored.
  RemoveTip();
  const int needed = task.progressNeeded;
  // With 10 needed and 4 done, 6 are left and the ring's shadow covers 60 percent; it shrinks as
  // the task advances.
  const int left = needed - task.progress;
  if (number_) {
    number_->SetString(std::to_string(left));
  }
  if (shadow_) {
    // A task that needs nothing shows no shadow, rather than a division by zero.
    shadow_->SetPercentage(needed > 0 ? static_cast<float>(left) * 100.0f / static_cast<float>(needed) : 0.0f);
  }
  reward_ = task.rewardAmount;
  rewardReady_ = false;
  done_ = false;
  // Every part is hidden first, so each state below has to show only its own and nothing is left
  // over from the previous reply.
  for (engine::Node* part :
       {static_cast<engine::Node*>(number_.get()), static_cast<engine::Node*>(shadow_.get()),
        static_cast<engine::Node*>(readyMark_.get()), static_cast<engine::Node*>(doneMark_.get())}) {
    if (part != nullptr) {
      part->SetVisible(false);
    }
  }
  // Done is tested before ready, so a task flagged as both shows the finished mark and cannot be
  // claimed by a tap.
  if (task.done) {
    if (doneMark_) {
      doneMark_->SetVisible(true);
    }
    done_ = true;
  } else if (task.ready) {
    if (readyMark_) {
      readyMark_->SetVisible(true);
    }
    rewardReady_ = true;
  } else {
    if (number_) {
      number_->SetVisible(true);
    }
    if (shadow_) {
      shadow_->SetVisible(true);
    }
  }
}

void CKZTaskIcon::onReceiveRoleTaskFinishedReply(plovex::MSG_ROLE_TASK_FINISH_REPLY&) {}

bool CKZTaskIcon::Inside(const engine::Touch& touch) const {
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  return engine::Rect(0, 0, ContentSize().width, ContentSize().height).ContainsPoint(p);
}

bool CKZTaskIcon::touchBegan(const engine::Touch& touch) {
  if (!IsVisibleOnScreen()) {
    return false;
  }
  // While the icon is on screen, a touch anywhere that reaches it closes the tip, even one that
  // the icon then declines.
  RemoveTip();
  return Inside(touch);
}

void CKZTaskIcon::touchEnded(const engine::Touch& touch) {
  // Sliding off the icon before release cancels the tap.
  if (!Inside(touch)) {
    return;
  }
  // A finished task has this flag cleared too, so tapping it opens the tip like an unfinished one.
  if (rewardReady_) {
    sendCompleted();
  } else {
    createTip();
  }
}

// Only sends the request; the marks and flags change with the next task item reply, not here.
void CKZTaskIcon::sendCompleted() {
  plovex::MSG_ROLE_TASK_FINISH_REQUEST request;
  request.taskId = kTaskId;
  INetManage::shareNetMgr()->Send(kRoleService, request);
}

void CKZTaskIcon::RemoveTip() {
  if (CTextChatBubble* bubble = tipBubble_.get()) {
    bubble->RemoveFromParent(true);
  }
  tipBubble_.reset();
}

void CKZTaskIcon::createTip() {
  const engine::Size size = ContentSize();
  const engine::Size window = engine::Director::instance().WinSize();
  const engine::Vec2 at = ConvertToWorldSpaceAR({});
  const bool right = at.x >= window.width / 2;
  const bool top = at.y >= window.height / 2;
  // In a 1280 by 720 window an icon at (1000, 100) is right and not top, so kRightBottom applies:
  // the bubble's bottom-right meets the icon's top-right and it opens up and to the left.
  const TipStand& stand = right ? (top ? kRightTop : kRightBottom) : (top ? kLeftTop : kLeftBottom);
  ChatBubbleData data;
  data.placement = stand.placement;
  data.arrowShown = true;
  data.arrowOffset = size.width / 2;
  data.fade = false;
  data.closeDelay = -1;
  // Any earlier bubble must go first, as the weak reference can follow only one.
  RemoveTip();
  auto bubble = CTextChatBubble::create(data, TaskIconTipText(reward_).c_str());
  if (!bubble) {
    return;
  }
  bubble->SetAnchorPoint(stand.anchor);
  bubble->SetPosition(stand.atRight ? size.width : 0, stand.atTop ? size.height : 0);
  AddChild(bubble);
  tipBubble_ = bubble.get();
}

}  // namespace ui
