/*
 * Shows the stored task list as rows of title, reward and either a take button or a progress
 * count. The chest button owns the panel and feeds it: setData stores a list, and updateWindow
 * must follow for it to be seen. Taking a reward only sends a request; the reply comes to the
 * chest button, which passes the new list back.
 */
#include "ui/task_shortcut_panel.h"

#include <cmath>
#include <cstdio>

#include "engine/widget/label.h"
#include "protocol/role.h"
#include "services/net_manage_interface.h"
#include "ui/button.h"
#include "ui/task_shortcut_button.h"

namespace ui {

namespace {

constexpr int kRoleService = 1013;
constexpr const char* kFont = "arial";
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kCyan{0, 255, 255};

const char* RewardIcon(int rewardType) {
  switch (rewardType) {
    case plovex::kGoodsGold:
      return "common/coin/gold.png";
    case plovex::kGoodsVoucher:
      return "common/coin/ticket.png";
    default:
      return nullptr;
  }
}

}  // namespace

std::string TaskRewardText(int rewardType, int amount) {
  // Voucher amounts are in hundredths: 150 becomes 1.5 and is written "1.5", while 105 becomes
  // 1.05, whose 0.05 is under a tenth, and is written "1".
  const double value = rewardType == plovex::kGoodsVoucher ? amount / 100.0 : amount;
  char text[32];
  if (value - std::floor(value) < 0.1) {
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  } else {
    std::snprintf(text, sizeof text, "%g", value);
  }
  return text;
}

engine::Ref<TaskShortcutPanel> TaskShortcutPanel::create() {
  auto panel = engine::MakeRef<TaskShortcutPanel>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

bool TaskShortcutPanel::init() {
  SetContentSize(kSize);
  // The one-pixel centre leaves 14 + 1 + 14 = 29, so the corners keep 14 pixels each when the
  // picture is stretched to kSize.
  background_ = engine::NineSlice::Create("common/simple_bg2.png", {0, 0, 29, 29}, {14, 14, 1, 1});
  if (!background_) {
    return false;
  }
  background_->SetPreferredSize(kSize);
  background_->SetAnchorPoint({0, 0});
  AddChild(background_);
  return true;
}

void TaskShortcutPanel::setOwner(TaskShortcutButton* owner) {
  // Held weakly, because the owner holds the panel and two strong references would keep both
  // alive.
  owner_ = owner;
}

void TaskShortcutPanel::setData(const plovex::QVM_TASK_LIST& tasks) {
  tasks_ = tasks;
}

void TaskShortcutPanel::updateWindow() {
  // The old rows go first, so a shorter list leaves none of them behind and its unused slots are
  // null.
  for (auto& item : items_) {
    if (item) {
      item->RemoveFromParent(true);
      item.reset();
    }
  }
  // The map keeps the tasks by id, lowest first; the first is drawn at the bottom.
  int index = 0;
  for (const auto& [id, task] : tasks_.tasks) {
    if (index == kShownTasks) {
      break;
    }
    items_[index] = createItem(task);
    // Row 0 sits at y 13 and row 1 at 13 + 118 = 131.
    items_[index]->SetPosition(15, 13 + kItemStep * static_cast<float>(index));
    AddChild(items_[index]);
    ++index;
  }
}

engine::Ref<engine::Node> TaskShortcutPanel::createItem(const plovex::QVM_TASK& task) {
  auto item = engine::Node::Create();
  // A reward of a kind without an icon is shown without one.
  if (const char* iconName = RewardIcon(task.rewardType)) {
    if (auto icon = engine::Sprite::Create(iconName)) {
      icon->SetPosition(20, 24);
      item->AddChild(icon);
    }
  }
  if (auto amount = engine::Label::Create(TaskRewardText(task.rewardType, task.rewardAmount), kFont, 26)) {
    amount->SetColor(kYellow);
    amount->SetPosition(70, 24);
    item->AddChild(amount);
  }
  engine::Ref<engine::Node> button;
  std::string caption;
  if (task.ready) {
    if (auto take = CButton::create("game/common/TaskShortcut/bt_red.png")) {
      take->m_nPressStyle = CButton::kPressShrink;
      // The tag carries the id to onClickedReceive. The handler below takes the button as a plain
      // pointer, as a Ref would make the button hold itself.
      take->SetTag(task.id);
      CButton* raw = take.get();
      take->setButtonEvent(CButton::kClicked, [this, raw](CButton::BtEvent) { onClickedReceive(raw); });
      button = take;
    }
    caption = "领奖";
  } else {
    button = engine::Sprite::Create("game/common/TaskShortcut/bt_gray.png");
    caption = std::to_string(task.progress.value()) + "/" + std::to_string(task.progressNeeded.value());
  }
  // Without its picture the button is left out, and its caption with it.
  if (button) {
    if (auto label = engine::Label::Create(caption, kFont, 28)) {
      label->SetColor(engine::kWhite);
      const engine::Size size = button->ContentSize();
      label->SetPosition(size.width / 2, size.height / 2);
      button->AddChild(label);
    }
    button->SetPosition(199, 24);
    item->AddChild(button);
  }
  if (auto title = engine::Label::Create(task.title.str(), kFont, 26)) {
    title->SetColor(kCyan);
    title->SetAnchorPoint({0, 0.5f});
    title->SetPosition(0, 75);
    item->AddChild(title);
  }
  return item;
}

void TaskShortcutPanel::onClickedReceive(engine::Node* sender) {
  plovex::MSG_ROLE_TASK_SC_FINISH_REQUEST request;
  request.taskId = sender->Tag();
  INetManage::shareNetMgr()->Send(kRoleService, request);
}

void TaskShortcutPanel::Close() {
  // The owner also shuts the lid and may resume the shake, so closing goes through it while it
  // exists.
  if (TaskShortcutButton* owner = owner_.get()) {
    owner->closePanel();
  } else {
    RemoveFromParent(true);
  }
}

void TaskShortcutPanel::onBackKeyClicked() {
  Close();
}

bool TaskShortcutPanel::onOutsideClicked(const engine::Touch&) {
  // Closing can drop the last other reference to the panel, so it holds itself until the method
  // returns.
  engine::Ref<engine::Node> keep(this);
  Close();
  // The touch goes on to what lies behind.
  return false;
}

}  // namespace ui
