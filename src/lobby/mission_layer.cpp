/*
 * Draws the player's tasks as a scrolling list and sends the requests to load and claim them. The
 * list is always built from the local user's task list, not from the replies: the detail, finish
 * and progress replies only trigger updatePanels, which throws the old list away and makes a new
 * one. A click on a claim button sends the task's id, and the row changes when a reply causes the
 * next rebuild.
 */
#include "lobby/mission_layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lobby/lobby_engine.h"
#include "lobby/panel_parts.h"
#include "match/screenshot_share.h"
#include "services/agent_interface.h"
#include "services/listen.h"
#include "services/screen.h"
#include "services/user_interface.h"
#include "ui/button.h"
#include "util/string_format.h"

namespace {

constexpr engine::Color3B kNameColor{255, 225, 0};
constexpr engine::Color3B kAmountColor{255, 240, 190};
constexpr engine::Vec2 kStatePosition{710, 60};

// Result codes arrive unsigned but carry their sign in the top bit: 0x80000001 turns negative and
// counts as failed, while 0 and 1 pass.
bool Failed(unsigned result) {
  return static_cast<int>(result) < 0;
}

// The claim button carries its task's id.
int TaskIdOf(const ui::CButton& button) {
  // The pointer is the id itself, stored by createMissionItem, and not an address; it must never
  // be dereferenced.
  return static_cast<int>(reinterpret_cast<std::intptr_t>(button.UserData()));
}

}  // namespace

engine::Ref<CMissionLayer> CMissionLayer::create() {
  auto panel = engine::MakeRef<CMissionLayer>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

// Rows are stacked upwards, so from top to bottom the player sees ready tasks, unfinished ones,
// done ones and then the grouped ones. Within one of these sets the larger sortValue goes first
// and so lies lower. Grouped tasks ignore done and ready. Equal tasks compare false both ways,
// which std::sort requires.
bool CMissionLayer::CompareTask(const plovex::QVM_TASK* a, const plovex::QVM_TASK* b) {
  const bool aGrouped = a->id >= kGroupedTaskId;
  const bool bGrouped = b->id >= kGroupedTaskId;
  if (aGrouped != bGrouped) {
    return aGrouped;
  }
  if (aGrouped) {
    return a->sortValue > b->sortValue;
  }
  if (a->done != b->done) {
    return a->done;
  }
  if (!a->done && a->ready != b->ready) {
    return !a->ready;
  }
  return a->sortValue > b->sortValue;
}

// A remainder under a tenth is dropped: 250 voucher hundredths give "2.5", but 205 gives 2.05 and
// is shown as "2". Other kinds are not divided and print as whole numbers.
std::string CMissionLayer::RewardText(int kind, int amount) {
  float value = static_cast<float>(amount);
  if (kind == plovex::kGoodsVoucher) {
    value /= 100;
  }
  const float whole = std::trunc(value);
  if (value - whole < 0.1f) {
    return Tavik::string_format2_t("%d", static_cast<int>(whole));
  }
  return Tavik::string_format2_t("%g", static_cast<double>(value));
}

CMissionLayer::CMissionLayer() : KeyBackLayerT(engine::Color4B{0, 0, 0, 0}) {}

CMissionLayer::~CMissionLayer() {
  // The listeners capture this, so they are cut off before the members are destroyed.
  weakHost_.Unlink();
}

bool CMissionLayer::init() {
  if (!AniLayerT::init()) {
    return false;
  }
  engine::Node* content = contentLayer();
  lobby::AddFullWindowTitle(content, "mission/title.png");
  lobby::AddBackButton(content, [this](ui::CButton::BtEvent) { OnCloseClick(this); });
  SetTouchEnabled(true);
  SetContentSize(lobby::WindowSize());
  SetAnchorPoint({0, 0});

  // The listeners are registered before DoRefresh sends its request, so that the reply finds them
  // in place.
  services::Listen<plovex::MSG_ROLE_TASK_DETAIL_REPLY>(
      &weakHost_, [this](plovex::MSG_ROLE_TASK_DETAIL_REPLY& reply) { OnTaskDetailReply(reply); });
  services::Listen<plovex::MSG_ROLE_TASK_FINISH_REPLY>(
      &weakHost_, [this](plovex::MSG_ROLE_TASK_FINISH_REPLY& reply) { OnTaskFinishReply(reply); });
  services::Listen<plovex::MSG_ROLE_TASK_PROGRESS_REPLY>(
      &weakHost_, [this](plovex::MSG_ROLE_TASK_PROGRESS_REPLY& reply) { OnTaskProgressReply(reply); });
  DoRefresh();
  // Shows the tasks the user object already holds, without waiting for the reply.
  updatePanels();
  return true;
}

void CMissionLayer::DoRefresh() {
  INetManage::shareNetMgr()->Send(kRoleService, plovex::MSG_ROLE_TASK_DETAIL_REQUEST());
}

// Can be called at any time after init. The scroll position is not kept: each rebuild ends with
// the list at its starting offset.
void CMissionLayer::updatePanels() {
  if (scrollView_) {
    scrollView_->RemoveFromParent();
  }
  lobby::ILobbyEngine& facade = lobby::LobbyEngine();
  const float s = facade.GetScreenScale();
  const float sw = facade.GetScreenScaleW();
  const engine::Size window = lobby::WindowSize();

  listLayer_ = engine::Layer::Create();
  listLayer_->SetAnchorPoint({0, 0});
  listLayer_->SetIgnoreAnchorPointForPosition(true);
  listLayer_->SetScale(s);

  std::vector<const plovex::QVM_TASK*> tasks;
  // Pointers are enough, since they are used only until this function returns; the rows copy what
  // they show.
  for (const auto& entry : IUser::shareLocalUser()->getTaskList().tasks) {
    tasks.push_back(&entry.second);
  }
  std::sort(tasks.begin(), tasks.end(), CompareTask);
  float y = 20;
  for (const plovex::QVM_TASK* task : tasks) {
    auto item = createMissionItem(*task);
    // The list layer is scaled by s, so x is divided by s first and ends up at 512 * sw in the
    // window. Vertically, three tasks stand at 80, 220 and 360, in a list 20 + 3 * 140 = 440 high.
    item->SetPosition(512 * sw / s, y + 60);
    listLayer_->AddChild(item);
    y += kItemPitch;
  }
  listLayer_->SetContentSize({window.width, 20 + kItemPitch * static_cast<float>(tasks.size())});

  scrollView_ = engine::ScrollView::Create({window.width, 668 * s}, listLayer_.get());
  scrollView_->SetContentOffset({0, 0});
  scrollView_->SetTouchEnabled(true);
  scrollView_->SetDirection(engine::ScrollView::Direction::kVertical);
  scrollView_->SetPosition(0, 0);
  contentLayer()->AddChild(scrollView_, 0);
  // The minimum offset brings the upper end of the list into view, where the claimable tasks
  // stand. It depends on the content height, so it is read after the list has its size and is in
  // the view.
  scrollView_->SetContentOffset({0, scrollView_->MinContainerOffset().y});
}

engine::Ref<engine::Node> CMissionLayer::createMissionItem(const plovex::QVM_TASK& task) {
  auto item = engine::Sprite::Create("mission/item_bg.png");
  // Without its background the row is still built, on an empty sprite, so labels and buttons have
  // a parent.
  if (!item) {
    item = engine::Sprite::Create();
  }
  lobby::AddLabel(item.get(), task.title.str(), 30, {40, 76}, {0, 0.5f}, kNameColor);
  lobby::AddLabel(item.get(), task.description.str(), 24, {40, 37});
  lobby::AddLabel(item.get(), "奖励", 30, {480, 76});
  const int kind = task.rewardType;
  if (kind == plovex::kGoodsGold) {
    lobby::AddPicture(item.get(), "common/coin/gold.png", {492, 37});
  } else if (kind == plovex::kGoodsVoucher) {
    lobby::AddPicture(item.get(), "common/coin/ticket.png", {492, 37});
  }
  lobby::AddLabel(item.get(), RewardText(kind, task.rewardAmount), 25, {510, 37}, {0, 0.5f}, kAmountColor);

  const std::string progress = Tavik::string_format2_t("%d/%d", int(task.progress), int(task.progressNeeded));
  // The order of these tests matters: done wins over ready, and ready over the share task. The
  // share task thus offers its share button only until it is ready, then a claim button like the
  // others.
  if (task.done) {
    lobby::AddPicture(item.get(), "mission/finish_state.png", kStatePosition);
  } else if (task.ready) {
    ui::CButton* claim = lobby::AddButton(item.get(), "mission/prize_btn.png", kStatePosition, nullptr);
    if (claim != nullptr) {
      claim->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(int(task.id))));
      // This form passes the button to the handler, which needs it to read the task's id; the
      // share button's lambda gets only the event.
      claim->setButtonEvent(ui::CButton::kClicked, this,
                            static_cast<ui::CButton::Selector>(&CMissionLayer::OnFinishClick));
    }
  } else if (task.id == kShareTask) {
    ui::CButton* share = lobby::AddButton(item.get(), "mission/share_btn.png", kStatePosition,
                                          [this](ui::CButton::BtEvent) { OnShareClick(); });
    if (share != nullptr) {
      lobby::AddLabel(share, progress, 30, {66, 57}, {0.5f, 0.5f});
    }
  } else {
    lobby::AddLabel(item.get(), progress, 30, {670, 60}, {0, 0.5f}, kAmountColor);
  }
  return item;
}

void CMissionLayer::OnTaskDetailReply(plovex::MSG_ROLE_TASK_DETAIL_REPLY&) {
  updatePanels();
}

// The task in the reply is read only after the result has passed. A failed claim leaves the list
// as it is and shows no toast.
void CMissionLayer::OnTaskFinishReply(plovex::MSG_ROLE_TASK_FINISH_REPLY& reply) {
  if (!Failed(reply.result)) {
    updatePanels();
    services::Screen().ShowToast(ClaimedText(reply.task->rewardType, reply.task->rewardAmount));
  }
}

// A voucher reward of 250 reads "领取成功，获得2.5栩栩券". Kinds other than gold and voucher get the number
// without a unit, and an amount of zero or less gets the bare success text.
std::string CMissionLayer::ClaimedText(int kind, int amount) {
  if (amount <= 0) {
    return "领取成功";
  }
  const char* unit = kind == plovex::kGoodsGold ? "金币" : kind == plovex::kGoodsVoucher ? "栩栩券" : "";
  return "领取成功，获得" + RewardText(kind, amount) + unit;
}

void CMissionLayer::OnTaskProgressReply(plovex::MSG_ROLE_TASK_PROGRESS_REPLY& reply) {
  if (!Failed(reply.result)) {
    updatePanels();
  }
}

void CMissionLayer::OnFinishClick(engine::Object* sender) {
  const auto* button = dynamic_cast<ui::CButton*>(sender);
  if (button == nullptr) {
    return;
  }
  plovex::MSG_ROLE_TASK_FINISH_REQUEST request;
  request.taskId = TaskIdOf(*button);
  INetManage::shareNetMgr()->Send(kRoleService, request);
}

void CMissionLayer::OnShareClick() {
  // The screenshot shows the lobby without the panel.
  SetVisible(false);
  match::ShareScreenshot(IAgent::sharedAgent()->GetShareWords());
  SetVisible(true);
}

void CMissionLayer::OnCloseClick(engine::Object*) {
  if (canStartClosing()) {
    DoCloseAction();
  }
}

void CMissionLayer::onBackKeyClicked() {
  OnCloseClick(this);
}
