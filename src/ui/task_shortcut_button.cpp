/*
 * Drives the chest from server messages and taps. Each task reply goes through refresh, which
 * works out whether a reward waits, updates the shake and hands the list to the panel. A tap opens
 * the panel and asks for a fresh list; closing goes through closePanel. The shake depends on both
 * rewardWaiting_ and the panel being closed, so updateShakeAction has to run after either one
 * changes.
 */
#include "ui/task_shortcut_button.h"

#include <cstdio>

#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "services/listen.h"
#include "services/user_interface.h"
#include "ui/task_shortcut_panel.h"
#include "ui/toast.h"

namespace ui {

namespace {

constexpr int kRoleService = 1013;
constexpr int kTipFlagsKind = 256;
constexpr float kPanelMargin = 3;
constexpr float kPanelRise = 30;

bool TipFlagSaysRewardWaiting() {
  return IUser::shareLocalUser()->getTipFlags().taskRewardWaiting;
}

// Three quick turns of the chest, then a rest, for ever.
engine::Ref<engine::Action> Shake() {
  // The angles are absolute, so a wobble ends upright. It takes 0.05 + 0.1 + 0.05 = 0.2 s; three
  // of them and the 2 s rest make a round of 2.6 s.
  auto wobble = engine::Sequence::Create(
      {engine::RotateTo::Create(0.05f, 20), engine::RotateTo::Create(0.1f, -20), engine::RotateTo::Create(0.05f, 0)});
  auto round = engine::Sequence::Create({engine::Repeat::Create(wobble, 3), engine::Delay::Create(2)});
  return engine::RepeatForever::Create(round);
}

}  // namespace

engine::Ref<TaskShortcutButton> TaskShortcutButton::create() {
  auto button = engine::MakeRef<TaskShortcutButton>();
  if (!button->init()) {
    return nullptr;
  }
  return button;
}

TaskShortcutButton::TaskShortcutButton() {
  // The handlers hold a plain this, so they are tied to weakHost_, which the destructor unlinks.
  services::Listen<plovex::MSG_ROLE_TASK_SC_DETAIL_REPLY>(
      &weakHost_, [this](plovex::MSG_ROLE_TASK_SC_DETAIL_REPLY& reply) { onReceiveDetailReply(reply); });
  services::Listen<plovex::MSG_ROLE_TASK_SC_FINISH_REPLY>(
      &weakHost_, [this](plovex::MSG_ROLE_TASK_SC_FINISH_REPLY& reply) { onReceiveFinishReply(reply); });
  services::Listen<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>(
      &weakHost_, [this](plovex::MSG_LOBBY_ROLE_DATA_NOTIFY& notice) { onReceiveRoleDataNotify(notice); });
}

TaskShortcutButton::~TaskShortcutButton() {
  weakHost_.Unlink();
}

bool TaskShortcutButton::init() {
  chest_ = engine::Sprite::Create(kChest);
  if (!chest_) {
    return false;
  }
  const engine::Size size = chest_->ContentSize();
  // Anchor and position use the same fractions, so the picture still fills the node while the
  // shake turns it about a point a fifth of the way up.
  chest_->SetAnchorPoint({0.5f, 0.2f});
  chest_->SetPosition(size.width * 0.5f, size.height * 0.2f);
  AddChild(chest_);
  SetContentSize(size);
  requestData();
  rewardWaiting_ = TipFlagSaysRewardWaiting();
  return true;
}

void TaskShortcutButton::requestData() {
  INetManage::shareNetMgr()->Send(kRoleService, plovex::MSG_ROLE_TASK_SC_DETAIL_REQUEST());
}

void TaskShortcutButton::onReceiveDetailReply(plovex::MSG_ROLE_TASK_SC_DETAIL_REPLY& reply) {
  refresh(*reply.tasks);
}

void TaskShortcutButton::onReceiveFinishReply(plovex::MSG_ROLE_TASK_SC_FINISH_REPLY& reply) {
  // The list is refreshed whether or not the reward was given; a negative result then adds a toast
  // with the code in hex.
  refresh(*reply.tasks);
  if (reply.result.AsSigned() < 0) {
    char text[64];
    std::snprintf(text, sizeof text, "领取奖励失败，error=%08x", reply.result.value());
    // At the window's centre, where the player looks.
    const engine::Size window = engine::Director::instance().WinSize();
    CToast::makeText(engine::Director::instance().RunningScene(), text, {}, {window.width / 2, window.height / 2},
                     engine::kWhite, 26, 0, CToast::kFadeRising, 2);
  }
}

void TaskShortcutButton::onReceiveRoleDataNotify(plovex::MSG_LOBBY_ROLE_DATA_NOTIFY& notice) {
  if (notice.dataByKind.find(kTipFlagsKind) == notice.dataByKind.end()) {
    return;
  }
  rewardWaiting_ = TipFlagSaysRewardWaiting();
  updateShakeAction();
}

void TaskShortcutButton::refresh(const plovex::QVM_TASK_LIST& tasks) {
  rewardWaiting_ = false;
  for (const auto& [id, task] : tasks.tasks) {
    if (task.ready) {
      rewardWaiting_ = true;
    }
  }
  updateShakeAction();
  TaskShortcutPanel* panel = fetchPanel();
  if (panel == nullptr) {
    return;
  }
  panel->setData(tasks);
  // A closed panel only stores the list. Its items are made after it opens, when the reply to the
  // request sent by onClicked comes through here.
  if (panelOpen()) {
    panel->updateWindow();
  }
}

bool TaskShortcutButton::panelOpen() const {
  return panel_ && panel_->Parent() != nullptr;
}

TaskShortcutPanel* TaskShortcutButton::fetchPanel() {
  if (!panel_) {
    panel_ = TaskShortcutPanel::create();
    if (!panel_) {
      return nullptr;
    }
    panel_->setOwner(this);
  }
  // Against the right edge of the fitted design, a little above the chest.
  const float fittedWidth = engine::Director::instance().WinSize().width;
  // Worked out again on each call, first in world coordinates and then in this node's. In a window
  // 1280 wide, with the panel's 286, x is 1280 - 3 - 286 = 991.
  const engine::Vec2 chestWorld = ConvertToWorldSpace(chest_->Position());
  const engine::Vec2 world{fittedWidth - kPanelMargin - panel_->ContentSize().width, chestWorld.y + kPanelRise};
  panel_->SetIgnoreAnchorPointForPosition(true);
  panel_->SetPosition(ConvertToNodeSpace(world));
  return panel_.get();
}

void TaskShortcutButton::updateShakeAction() {
  if (rewardWaiting_ && !panelOpen()) {
    if (!shakeAction_) {
      shakeAction_ = Shake();
      chest_->RunAction(shakeAction_);
    }
    return;
  }
  if (shakeAction_) {
    // The shake can be cut off in mid-turn, so the chest is set upright. Clearing shakeAction_
    // lets a later call start a new one.
    chest_->SetRotation(0);
    chest_->StopAction(shakeAction_);
    shakeAction_.reset();
  }
}

void TaskShortcutButton::showOpenOrClose(bool open) {
  std::vector<engine::Ref<engine::SpriteFrame>> frames;
  for (int i = 1; i <= 4; ++i) {
    char name[64];
    // Opening runs pictures 1, 2, 3, 4 and closing runs 4, 3, 2, 1; one that cannot be loaded is
    // left out.
    std::snprintf(name, sizeof name, "game/common/TaskShortcut/treasure%02d.png", open ? i : 5 - i);
    if (engine::Texture* texture = engine::TextureCache::instance().Add(name)) {
      const engine::Size size = texture->ContentSize();
      frames.push_back(engine::SpriteFrame::Create(texture, {0, 0, size.width, size.height}, name));
    }
  }
  if (frames.empty()) {
    return;
  }
  auto animation = engine::Animation::Create(std::move(frames), kFrameSeconds);
  // Keeps the last picture on the chest, so the lid stays as the animation left it.
  animation->SetRestoreOriginalFrame(false);
  if (auto play = engine::Animate::Create(animation)) {
    chest_->RunAction(play);
  }
}

void TaskShortcutButton::onClicked() {
  showOpenOrClose(true);
  requestData();
  TaskShortcutPanel* panel = fetchPanel();
  if (panel != nullptr && panel->Parent() == nullptr) {
    AddChild(panel);
  }
  // Comes after AddChild, since the shake stops only once panelOpen is true.
  updateShakeAction();
}

void TaskShortcutButton::closePanel() {
  engine::Ref<engine::Node> keep(this);
  showOpenOrClose(false);
  if (panel_) {
    // The panel is only detached; panel_ keeps it for the next opening. This must come before
    // updateShakeAction, which resumes the shake only while the panel is closed.
    panel_->RemoveFromParent(true);
  }
  updateShakeAction();
}

}  // namespace ui
