/*
 * Tests the treasure chest button with its task list, and the task icon with its count, marks and
 * tip. Records and server replies are built in memory and handed straight to the widgets' receive
 * methods, so no service is involved. The chest's shaking depends on two sources, the task list
 * last given and the reward flag of the shared local user. Displayed text is read back from the
 * label tree, and touches go through the host.
 */
#include "engine/widget/label.h"
#include "services/user_interface.h"
#include "task_records.h"
#include "ui/base_layer.h"
#include "ui/button.h"
#include "ui/kz_task_icon.h"
#include "ui/task_shortcut_button.h"
#include "ui/task_shortcut_panel.h"
#include "ui/toast.h"
#include "ui_fixture.h"

namespace ui {
namespace {

using ui_test::Task;

// Tasks are keyed by id, so the order of the arguments does not matter and a repeated id keeps the
// later record.
plovex::QVM_TASK_LIST List(std::initializer_list<plovex::QVM_TASK> tasks) {
  plovex::QVM_TASK_LIST list;
  for (const plovex::QVM_TASK& task : tasks) {
    list.tasks[task.id] = task;
  }
  return list;
}

// Writes to the one shared local user, so the value lasts beyond a test until it is set again.
void SetRewardFlag(bool waiting) {
  plovex::QVM_FLAGS flags;
  flags.taskRewardWaiting = waiting;
  IUser::shareLocalUser()->setTipFlags(flags);
}

// Every label text under the node, depth first.
void Texts(engine::Node* node, std::vector<std::string>& out) {
  // The node itself is examined before its children, so texts come out in child order, parent
  // first. Tests compare the whole list and thus depend on that order.
  if (auto* label = dynamic_cast<engine::Label*>(node)) {
    out.push_back(label->String());
  }
  for (const auto& child : node->Children()) {
    Texts(child.get(), out);
  }
}

class TaskWidgetsTest : public testing::UiTest {
 protected:
  // Clears what an earlier test may have left in the shared user.
  TaskWidgetsTest() { SetRewardFlag(false); }
};

TEST(TaskRewardText, VouchersInWholeUnitsAndTheTipsOwnForm) {
  // Voucher amounts are in hundredths: 150 shows as 1.5, and 205 as 2 because the small remainder
  // is dropped. Gold is shown unchanged. The tip has its own format, six decimals for a fraction
  // and none for a whole number.
  EXPECT_EQ(TaskRewardText(plovex::kGoodsVoucher, 150), "1.5");
  EXPECT_EQ(TaskRewardText(plovex::kGoodsVoucher, 200), "2");
  EXPECT_EQ(TaskRewardText(plovex::kGoodsVoucher, 205), "2");
  EXPECT_EQ(TaskRewardText(plovex::kGoodsGold, 2000), "2000");
  EXPECT_NE(TaskIconTipText(150).find("当前任务奖励1.500000栩栩券。"), std::string::npos);
  EXPECT_NE(TaskIconTipText(200).find("当前任务奖励2栩栩券。"), std::string::npos);
}

TEST_F(TaskWidgetsTest, ChestShakesWhileARewardWaitsAndNotWhileOpen) {
  auto button = TaskShortcutButton::create();
  ASSERT_TRUE(button);
  button->SetPosition(900, 300);
  scene_->AddChild(button);
  EXPECT_FALSE(button->shaking());

  // The reward flag is false here; the ready task 2 in the list is enough to start the shake.
  button->refresh(List({Task(2, plovex::kGoodsGold, 2000, 5, 5, true), Task(11, plovex::kGoodsVoucher, 100, 0, 3)}));
  EXPECT_TRUE(button->shaking());
  host_.StepSeconds(0.1f);
  EXPECT_NE(button->chest()->Rotation(), 0);

  // A notice without the tip flags changes nothing; one with them follows the flag.
  plovex::MSG_LOBBY_ROLE_DATA_NOTIFY coins;
  coins.dataByKind[plovex::kRoleDataCoins] = std::string();
  button->onReceiveRoleDataNotify(coins);
  EXPECT_TRUE(button->shaking());

  // Tapping the chest opens the list and stops the shake, the chest upright and open.
  host_.Tap(button->ConvertToWorldSpace({48, 48}));
  EXPECT_TRUE(button->panelOpen());
  EXPECT_FALSE(button->shaking());
  EXPECT_EQ(button->chest()->Rotation(), 0);
  // Leaves time for the opening pictures to run through to the last one.
  host_.StepSeconds(0.5f);
  EXPECT_EQ(button->chest()->PictureName(), "game/common/TaskShortcut/treasure04.png");
  // The panel stands against the right edge, 30 above the chest.
  const engine::Vec2 corner = button->panel()->ConvertToWorldSpace({0, 0});
  // Window width 1024, less a gap of 3 and the panel's width of 286, puts the left side at 735.
  EXPECT_FLOAT_EQ(corner.x, 1024 - 3 - 286);
  EXPECT_FLOAT_EQ(corner.y, button->ConvertToWorldSpace(button->chest()->Position()).y + 30);

  // Closing with the reward still waiting shakes again; a touch outside closes and goes on.
  Settle();
  host_.Tap({100, 700});
  EXPECT_FALSE(button->panelOpen());
  EXPECT_TRUE(button->shaking());
  host_.StepSeconds(0.5f);
  EXPECT_EQ(button->chest()->PictureName(), "game/common/TaskShortcut/treasure01.png");

  plovex::MSG_LOBBY_ROLE_DATA_NOTIFY flags;
  flags.dataByKind[plovex::kRoleDataFlags] = std::string();
  // The fixture set the user's flag to false, so this notice ends the shake although the list
  // still holds a ready task.
  button->onReceiveRoleDataNotify(flags);
  EXPECT_FALSE(button->shaking());
  EXPECT_EQ(button->chest()->Rotation(), 0);
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(TaskWidgetsTest, PanelListsTheFirstTwoTasksByIdWithTheirRewards) {
  auto button = TaskShortcutButton::create();
  button->SetPosition(900, 300);
  scene_->AddChild(button);
  // Opens the panel before any tasks are known, so the refresh below has to fill a list that is
  // already open.
  button->onClicked();
  // A reward kind without an icon still shows its amount.
  button->refresh(List({Task(11, plovex::kGoodsVoucher, 150, 1, 3), Task(2, plovex::kGoodsGold, 2000, 5, 5, true),
                        Task(30, 5, 7, 0, 1)}));
  TaskShortcutPanel* panel = button->panel();
  ASSERT_NE(panel->item(0), nullptr);
  ASSERT_NE(panel->item(1), nullptr);
  // Slot 0 is the lower one and takes the smallest id, 2. Slot 1 sits 118 higher with id 11, and
  // task 30 finds no place.
  EXPECT_EQ(panel->item(0)->Position(), engine::Vec2(15, 13));
  EXPECT_EQ(panel->item(1)->Position(), engine::Vec2(15, 131));
  std::vector<std::string> bottom;
  Texts(panel->item(0), bottom);
  // A ready task shows the claim button's caption where an unfinished one shows its progress, such
  // as 1/3.
  EXPECT_EQ(bottom, (std::vector<std::string>{"2000", "领奖", "任务2"}));
  std::vector<std::string> top;
  Texts(panel->item(1), top);
  EXPECT_EQ(top, (std::vector<std::string>{"1.5", "1/3", "任务11"}));
  EXPECT_EQ(host_.FindByPicture("common/coin/ticket.png")->Parent(), panel->item(1));

  // The picture is a child of the button, so the button is reached through Parent. Its tag carries
  // the task id, here 2.
  auto* take = dynamic_cast<CButton*>(host_.FindByPicture("game/common/TaskShortcut/bt_red.png")->Parent());
  ASSERT_NE(take, nullptr);
  EXPECT_EQ(take->Tag(), 2);
  EXPECT_EQ(take->m_nPressStyle, CButton::kPressShrink);

  // Task 30 is not among the two listed, so its item is built directly to see a reward kind that
  // has no icon.
  auto odd = panel->createItem(Task(30, 5, 7, 0, 1));
  std::vector<std::string> oddTexts;
  Texts(odd, oddTexts);
  EXPECT_EQ(oddTexts, (std::vector<std::string>{"7", "0/1", "任务30"}));

  // The back key closes the list through its chest.
  Settle();
  host_.Back();
  EXPECT_FALSE(button->panelOpen());
}

TEST_F(TaskWidgetsTest, ARefusedRewardToastsAtTheWindowCentre) {
  auto button = TaskShortcutButton::create();
  scene_->AddChild(button);
  plovex::MSG_ROLE_TASK_SC_FINISH_REPLY reply;
  reply.result = 0x83031b04u;
  reply.tasks = List({Task(2, plovex::kGoodsGold, 2000, 5, 5, true)});
  button->onReceiveFinishReply(reply);
  // The result code appears in lower-case hexadecimal without a prefix.
  engine::Node* toast = host_.FindByText("领取奖励失败，error=83031b04");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->Parent()->Position(), engine::Vec2(512, 384));
  // The list is refreshed all the same.
  EXPECT_TRUE(button->shaking());
  // The panel object exists and takes the tasks even though the list was never opened in this
  // test.
  EXPECT_EQ(button->panel()->tasks().tasks.size(), 1u);
}

class TaskIconTest : public TaskWidgetsTest {
 protected:
  // The scene holds the icon after return, so the plain pointer is good until the icon is removed.
  CKZTaskIcon* Place(engine::Vec2 at) {
    auto icon = CKZTaskIcon::create();
    icon->SetPosition(at);
    scene_->AddChild(icon);
    Settle();
    return icon.get();
  }
  // The id is given twice, in the reply and in the task inside it, so that a test can make the two
  // disagree. By default the reply is for task 11 and successful.
  static plovex::MSG_ROLE_TASK_ITEM_REPLY Reply(const plovex::QVM_TASK& task, int taskId = 11, unsigned result = 0) {
    plovex::MSG_ROLE_TASK_ITEM_REPLY reply;
    reply.result = result;
    reply.taskId = taskId;
    reply.task = task;
    return reply;
  }
};

TEST_F(TaskIconTest, ShowsWhatIsLeftTheReadyMarkOrTheDoneMark) {
  CKZTaskIcon* icon = Place({65, 390});
  EXPECT_FALSE(icon->IsVisible());
  // Replies for another task, of another id inside, or refused, change nothing.
  for (auto reply : {Reply(Task(10, 1, 1, 0, 1), 10), Reply(Task(10, 1, 1, 0, 1), 11),
                     Reply(Task(11, 1, 1, 0, 1), 11, 0x80000001u)}) {
    icon->onReceiveRoleTaskItemReply(reply);
    EXPECT_FALSE(icon->IsVisible());
  }
  auto counting = Reply(Task(11, plovex::kGoodsVoucher, 150, 1, 4));
  icon->onReceiveRoleTaskItemReply(counting);
  EXPECT_TRUE(icon->IsVisible());
  // Needed 4 less progress 1 leaves 3, and the sweep covers that share: 3 / 4 = 75 percent.
  EXPECT_EQ(icon->number()->String(), "3");
  EXPECT_TRUE(icon->number()->IsVisible());
  EXPECT_FLOAT_EQ(icon->shadow()->Percentage(), 75);
  EXPECT_GT(icon->number()->IndexInParent(), icon->shadow()->IndexInParent()) << "the count draws over the sweep";
  EXPECT_FALSE(icon->readyMark()->IsVisible());
  EXPECT_EQ(icon->reward(), 150);

  // A task that needs nothing shows an empty ring, not a division by zero.
  auto nothing = Reply(Task(11, plovex::kGoodsVoucher, 100, 0, 0));
  icon->onReceiveRoleTaskItemReply(nothing);
  EXPECT_FLOAT_EQ(icon->shadow()->Percentage(), 0);
  EXPECT_EQ(icon->number()->String(), "0");

  auto ready = Reply(Task(11, plovex::kGoodsVoucher, 100, 3, 3, true));
  icon->onReceiveRoleTaskItemReply(ready);
  EXPECT_TRUE(icon->rewardReady());
  EXPECT_TRUE(icon->readyMark()->IsVisible());
  EXPECT_FALSE(icon->number()->IsVisible());
  EXPECT_FALSE(icon->shadow()->IsVisible());

  // Done wins over a full count: with progress 3 of 3 but ready false, only the done mark may
  // show.
  auto done = Reply(Task(11, plovex::kGoodsVoucher, 100, 3, 3, false, true));
  icon->onReceiveRoleTaskItemReply(done);
  EXPECT_TRUE(icon->done());
  EXPECT_FALSE(icon->rewardReady());
  EXPECT_TRUE(icon->doneMark()->IsVisible());
  EXPECT_FALSE(icon->readyMark()->IsVisible());
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(TaskIconTest, TipOpensAwayFromTheNearestCorner) {
  // The anchor is the tip's corner nearest the icon, and the position is in the icon's own
  // coordinates. An icon at (100, 100), low on the left, gets a tip anchored at its lower left and
  // placed at (0, 100), so it extends up and to the right.
  struct Case {
    engine::Vec2 at;
    int placement;
    engine::Vec2 anchor;
    engine::Vec2 position;
  };
  const Case cases[] = {
      {{100, 100}, 10, {0, 0}, {0, 100}},
      {{100, 600}, 7, {0, 1}, {0, 0}},
      {{900, 100}, 11, {1, 0}, {100, 100}},
      {{900, 600}, 8, {1, 1}, {100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    CKZTaskIcon* icon = Place(c.at);
    auto counting = Reply(Task(11, plovex::kGoodsVoucher, 200, 0, 3));
    icon->onReceiveRoleTaskItemReply(counting);
    host_.Tap(c.at);
    CTextChatBubble* tip = icon->tipBubble();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->data().placement, c.placement);
    EXPECT_EQ(tip->data().arrowOffset, 50);
    EXPECT_EQ(tip->AnchorPoint(), c.anchor);
    EXPECT_EQ(tip->Position(), c.position);
    EXPECT_NE(tip->label()->String().find("2栩栩券。"), std::string::npos);
    // It stays open until the next touch on the icon, which opens it again, or the next reply.
    host_.StepSeconds(5);
    // Still the same bubble after five seconds, so no timer closes it.
    ASSERT_EQ(icon->tipBubble(), tip);
    Settle();
    host_.Tap(c.at);
    EXPECT_NE(icon->tipBubble(), tip);
    // Even a reply with unchanged content closes the open tip.
    icon->onReceiveRoleTaskItemReply(counting);
    EXPECT_EQ(icon->tipBubble(), nullptr);
    icon->RemoveFromParent();
  }
}

// Notes the touches that reach it, behind everything else.
struct Catcher : CBaseLayer {
  int taken = 0;
  bool touchBegan(const engine::Touch& touch) override {
    ++taken;
    return CBaseLayer::touchBegan(touch);
  }
};

TEST_F(TaskIconTest, AReadyRewardIsClaimedByATapAndALeftIconTakesNoTouch) {
  auto catcher = CreateInitialised<Catcher>();
  // At z -1 the catcher lies behind the icon, so its count rises only when the icon lets a touch
  // through.
  scene_->AddChild(catcher, -1);
  CKZTaskIcon* icon = Place({300, 300});
  // Keeps the icon alive after it leaves the scene, so the last tap tests a detached icon and not
  // a destroyed one.
  engine::Ref<CKZTaskIcon> keep(icon);
  // Hidden before its first reply: taps go through.
  host_.Tap({300, 300});
  EXPECT_EQ(catcher->taken, 1);
  auto ready = Reply(Task(11, plovex::kGoodsVoucher, 100, 3, 3, true));
  icon->onReceiveRoleTaskItemReply(ready);
  // A ready reward is claimed, not explained.
  host_.Tap({300, 300});
  EXPECT_EQ(icon->tipBubble(), nullptr);
  EXPECT_EQ(catcher->taken, 1);
  // Once the table is gone, its spot is dead.
  icon->RemoveFromParent();
  host_.Tap({300, 300});
  EXPECT_EQ(catcher->taken, 2);
}

}  // namespace
}  // namespace ui
