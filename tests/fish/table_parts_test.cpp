// The fishing table's seats, menus, match board and dialogs over the shared data: where seats and signs stand on
// both window shapes, what the switches raise, the match clock against the server's, and what each dialog shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/fish/view/dlg_kinds.h"
#include "games/fish/view/dlg_match_award.h"
#include "games/fish/view/dlg_stats.h"
#include "games/fish/view/left_menu.h"
#include "games/fish/view/match_layer.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/my_kmatch.h"
#include "games/fish/view/player_manager.h"
#include "games/fish/view/right_menu.h"
#include "games/fish/view/table_area.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/find_node.h"
#include "table/table_base.h"
#include "util/short_name.h"

namespace Fish {
namespace {

// Stands single parts of the fishing table on a bare table base, sends them notices through MyData
// and MyKmatch or taps their nodes, then reads back labels, positions and raised events. The
// fixture holds what the tests share: the host, the local user, a clock set by hand in nowMs_, and
// raised_, a log of chosen events. A part that follows notices is created before the notices it
// should answer. The match clock moves when a test adds to nowMs_ and then steps the host; slides
// and taps need host steps alone.
constexpr unsigned kLocal = 700;
constexpr std::array<const char*, 5> kSheets = {
    "game/fish/img/panel.plist",  "game/fish/img/fly_gold.plist", "game/fish/img/misc.plist",
    "game/fish/shot/shot1.plist", "game/fish/img/match.plist",
};

// Requests for heads, codes and sharing end here without an answer, so no test waits for or
// depends on a reply from outside.
class PartsAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

// A table base with nothing of its own, for the parts to stand on.
class BareTable final : public CTableBase {
 public:
  using CTableBase::init;
  using CTableBase::OnUserEnter;
  // The hooks are empty, so a player entering through OnUserEnter puts nothing on the screen from
  // here; the panels come from the notices sent to MyData.
  void OnEventUserEnter(ITablePlayer*, bool, bool, bool, bool) override {}
  void OnEventUserLeave(int, int) override {}
  void OnEventUserDisconnect(ITablePlayer*) override {}
  void OnEventUserReconnect(ITablePlayer*) override {}
  void OnEventUserGoldUpdate(ITablePlayer*) override {}
  void OnEventUserReady(ITablePlayer*) override {}
  void OnEventUpdateTableBaseGold() override {}
  void OnEventPhraseChat(ITablePlayer*, int, const char*) override {}
  void OnEventEFaceChat(ITablePlayer*, int) override {}
  void OnEventAudioChat(ITablePlayer*, unsigned) override {}
  void OnEventResetGame() override {}
};

// Keep the order of chair and id in mind: both are integers, so swapped arguments still compile.
// Fields not set here keep their defaults.
plovex::QVM_TABLE_PLAYER Player(int chair, unsigned id, const char* name, int gold, int vip) {
  plovex::QVM_TABLE_PLAYER player;
  player.chair = chair;
  player.userId = id;
  player.nickname = name;
  player.gold = gold;
  player.vipLevel = vip;
  return player;
}

class FishPartsTest : public ::testing::TestWithParam<engine::Size> {
 protected:
  FishPartsTest() : host_(GetParam(), true) {
    // A static local, so the agent is made and installed once for the whole run and shared by the
    // later tests; the fixture never deletes it.
    static PartsAgent* agent = [] {
      auto* made = new PartsAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    for (const char* sheet : kSheets) {
      engine::SpriteFrameCache::instance().AddSheet(sheet);
    }
    IUser* user = IUser::shareLocalUser();
    user->setId(kLocal);
    user->setName("渔夫老王");
    // From here the engine's clock reads nowMs_, which stands still until a test adds to it. The
    // lambda holds this, so the destructor must restore the clock.
    engine::Clock::Replace([this] { return nowMs_; }, 0);
    MyEvent::instance().reset();
    MyData::instance().init();
    MyKmatch::instance().init();
    table_ = engine::MakeRef<BareTable>();
    table_->init(plovex::kPidFish, 4);
    scene_->AddChild(table_.get());
    // Only these ids are logged, each with its first long argument; the other arguments are
    // dropped. Tests compare the whole list, so adding an id here can change what they expect.
    for (int id : {31, 32, 33, 40, 20, 21, 22, 23, 24}) {
      ListenEvent(events_, id, [this](int event, int, long long a, long long) { raised_.push_back({event, a}); });
    }
    host_.Step(1);
  }
  // The listeners and the clock hold this, and raised_ and nowMs_ are destroyed before events_ and
  // table_. Unlinking and restoring here keeps a late event or clock reading from touching members
  // that are gone.
  ~FishPartsTest() override {
    table_->RemoveFromParent();
    events_.Unlink();
    MyKmatch::instance().clear();
    MyData::instance().clear();
    MyEvent::instance().reset();
    engine::Clock::Restore();
  }

  // The local player on seat 2, others on 0 and 3; seat 1 empty.
  void SeatEveryone() {
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 5;
    welcome.players[kLocal] = Player(2, kLocal, "渔夫老王", 4800, 0);
    welcome.players[801] = Player(0, 801, "清风", 12000, 3);
    welcome.players[802] = Player(3, 802, "一个名字非常非常长的玩家", 900, 0);
    // Two passes bring the local player in before the others, whatever order the container has;
    // views are counted from the local seat.
    for (const auto& [id, player] : welcome.players) {
      if (id == kLocal) {
        table_->OnUserEnter(player);
      }
    }
    for (const auto& [id, player] : welcome.players) {
      if (id != kLocal) {
        table_->OnUserEnter(player);
      }
    }
    // Sent after the base has its players, since a panel without a seated player falls back to the
    // default head.
    MyData::instance().onTableWelcomeNotify(welcome);
  }

  // Two steps let the latest changes reach the screen before it is saved. The width alone tells
  // the files apart, as both windows are 768 high.
  void Shot(const std::string& name) {
    host_.Step(2);
    const std::string path = support::ScreenshotDir("fish") + "/fish_" + name + "_" +
                             std::to_string(static_cast<int>(GetParam().width)) + ".png";
    EXPECT_TRUE(host_.Screenshot(path)) << path;
  }

  // Taps the middle of the node's own box, turned into world coordinates so that the places of its
  // parents count. A null node fails the test but returns only from this helper; the test itself
  // goes on.
  void Tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->ContentSize();
    host_.Tap(node->ConvertToWorldSpace({size.width / 2, size.height / 2}));
    host_.Step(1);
  }

  // Walks the whole tree below root and counts root too, so a dialog passed as root is tested
  // along with its children.
  static int Count(engine::Node* root, const std::function<bool(engine::Node*)>& wanted) {
    int found = wanted(root) ? 1 : 0;
    for (const auto& child : root->Children()) {
      found += Count(child.get(), wanted);
    }
    return found;
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  engine::Ref<BareTable> table_;
  Tavik::EventDispatcher::WeakHost events_;
  std::vector<std::pair<int, long long>> raised_;
  long long nowMs_ = 1'700'000'000'000;
};

TEST_P(FishPartsTest, SeatPanelsAndWaitingSignsFollowTheSeats) {
  PlayerManager seats(table_.get());
  RightMenu menu;
  menu.init(table_.get());
  SeatEveryone();
  const engine::Size area = TableArea();
  // The side panels move in by a quarter of the width beyond 1024: nothing at 1024, and 341.33 / 4
  // = 85.33 on the wide table.
  const float d = area.width > 1024 ? (area.width - 1024) / 4 : 0;

  // Local seat 2 sits at view 0 (bottom left), seat 3 at view 1, seat 0 at view 2 (top right); seat 1 waits.
  ASSERT_NE(seats.panel(0), nullptr);
  // panel() takes a view, not a seat. The view is the seat counted on from the local one, round
  // the four: seat 0 gives (0 - 2 + 4) % 4 = 2, and seat 1 gives 3.
  EXPECT_EQ(seats.panel(0)->seat(), 2);
  EXPECT_EQ(seats.panel(1)->seat(), 3);
  EXPECT_EQ(seats.panel(2)->seat(), 0);
  EXPECT_EQ(seats.panel(3), nullptr);
  ASSERT_NE(seats.waiter(3), nullptr);
  // The 190 from the centre is stretched with the table's width: 190 at 1024, about 253.3 at
  // 1365.33.
  EXPECT_NEAR(seats.waiter(3)->PositionX(), TableCentre().x - 190 * area.width / 1024, 0.01);
  const PlayerPanel& local = *seats.panel(0);
  // A panel's position is its middle, so half its width is taken off to reach the left edge; the
  // checks for the top panel add half its size in the same way.
  EXPECT_NEAR(local.PositionX() - local.ContentSize().width / 2, d, 0.01);
  const PlayerPanel& top = *seats.panel(2);
  EXPECT_NEAR(area.width - (top.PositionX() + top.ContentSize().width / 2), d, 0.01);
  EXPECT_NEAR(top.PositionY() + top.ContentSize().height / 2, area.height, 0.01);
  if (area.width > 1365) {  // 1365.33 wide
    EXPECT_NEAR(d, 85.33, 0.01);
  }
  EXPECT_EQ(seats.panel(2)->goldLabel()->String(), "12000");
  EXPECT_NE(seats.panel(2)->vipBadge(), nullptr);
  EXPECT_EQ(seats.panel(1)->nameLabel()->String(), NameToShortName("一个名字非常非常长的玩家"));
  Shot("seats");

  // Gold reaches the panel of its seat; a seat without a panel or out of range changes nothing.
  MyData::instance().onPlayerGoldChanged(3, 1234);
  EXPECT_EQ(seats.panel(1)->goldLabel()->String(), "1234");
  // Seat 1 has only a waiting sign and seat 9 does not exist; neither may create a panel or fail.
  MyData::instance().onPlayerGoldChanged(1, 50);
  MyData::instance().onPlayerGoldChanged(9, 50);
  EXPECT_EQ(seats.panel(3), nullptr);

  // A player entering a view that has a panel replaces it; with no seated player the head is the default one.
  const PlayerPanel* before = seats.panel(1);
  // Player 803 is told to MyData alone and never enters through the table's OnUserEnter, which
  // leaves the panel without a seated player to take a head from.
  MyData::instance().onPlayerEnterNotify(Player(3, 803, "远山", 700, 0));
  EXPECT_NE(seats.panel(1), before);
  EXPECT_EQ(Count(seats.panel(1), [](engine::Node* n) { return n->PictureName() == "common/defaultHead.png"; }), 1);
  // Still three in the whole tree, so the replaced panel has left the table and not just its slot
  // in the manager.
  EXPECT_EQ(Count(table_.get(), [](engine::Node* n) { return dynamic_cast<PlayerPanel*>(n) != nullptr; }), 3);

  // A tap on a panel asks for its seat's card.
  Tap(seats.panel(2));
  ASSERT_FALSE(raised_.empty());
  // The event carries seat 0, although the panel tapped stands at view 2.
  EXPECT_EQ(raised_.back(), (std::pair<int, long long>{kEventClickPanel, 0}));

  // Leaving puts the waiting sign back; a new table puts signs everywhere before the players come again.
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
  leave.chair = 0;
  leave.userId = 801;
  MyData::instance().onPlayerLeaveNotify(leave);
  EXPECT_EQ(seats.panel(2), nullptr);
  EXPECT_NE(seats.waiter(2), nullptr);
  // Raised by hand with no change to MyData, so the event alone has to clear the panels still
  // standing at views 0 and 1.
  RaiseEvent(kEventEnterTable, 0);
  for (int view = 0; view < 4; ++view) {
    EXPECT_EQ(seats.panel(view), nullptr);
    EXPECT_NE(seats.waiter(view), nullptr);
  }
}

TEST_P(FishPartsTest, SwitchesAndTheLeftMenuRaiseTheirEvents) {
  RightMenu menu;
  menu.init(table_.get());
  EXPECT_EQ(menu.button(RightButton::kVoice), nullptr) << "the voice-chat button stands there instead";
  RightButton* lock = menu.button(RightButton::kLock);
  ASSERT_NE(lock, nullptr);
  Tap(lock->button());
  EXPECT_TRUE(lock->isOn());
  Tap(lock->button());
  EXPECT_FALSE(lock->isOn());
  Tap(menu.button(RightButton::kAuto)->button());
  // The second number is the switch's new state. Comparing the whole list also proves that no tap
  // raised a further logged event.
  EXPECT_EQ(raised_, (std::vector<std::pair<int, long long>>{{33, 1}, {33, 0}, {31, 1}}));
  // The column stands at the right edge, 26 apart, lowest first.
  const float step = menu.button(2)->PositionY() - menu.button(1)->PositionY();
  // Measured between the positions of two neighbours, so it is one button's height plus the gap of
  // 26.
  EXPECT_NEAR(step, menu.button(1)->button()->ContentSize().height + 26, 0.01);
  EXPECT_NEAR(menu.button(3)->PositionX() + menu.button(3)->button()->ContentSize().width / 2, TableArea().width, 0.01);

  raised_.clear();
  auto left = LeftMenu::create(table_.get());
  ASSERT_NE(left, nullptr);
  // create does not put the menu on the table; the test adds it, at the menu's own z-order.
  table_->AddChild(left, LeftMenu::kZOrder);
  const float closed = left->PositionX();
  // Closed, the menu stands at a negative x, off to the left. The value is kept because closing it
  // again must bring back exactly this place.
  EXPECT_LT(closed, 0);
  left->switchState();
  // The slide takes time; 0.3 seconds is enough for it to end, so the position can be compared
  // exactly.
  host_.StepSeconds(0.3f);
  EXPECT_TRUE(left->isOpen());
  EXPECT_FLOAT_EQ(left->PositionX(), 0);
  Shot("left_menu");
  // The menu has to stay open from tap to tap, or the later buttons would be out of reach. The
  // single switchState after the loop then closes it.
  for (int k = 0; k < LeftMenu::kButtonCount; ++k) {
    Tap(left->button(k));
  }
  EXPECT_EQ(raised_, (std::vector<std::pair<int, long long>>{{20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}}));
  left->switchState();
  host_.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(left->PositionX(), closed);
}

TEST_P(FishPartsTest, TheMatchBoardKeepsItsOwnClockAndCountsTheLastThirtySeconds) {
  SeatEveryone();
  auto layer = MatchLayer::create(table_.get());
  MyKmatch& match = MyKmatch::instance();
  plovex::MSG_KMATCH_NOTIFY_RULES rules;
  rules.name = "捕鱼快赛";
  rules.timeLimit = 5;
  match.onNotifyRules(rules);
  ASSERT_NE(layer->board(), nullptr);
  // The limit is in minutes: 5 is shown as 5:00 until the stage begins and gives its own seconds.
  EXPECT_EQ(layer->countdownLabel()->String(), "5:00");

  plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN begin;
  begin.rankedPlayers = 48;
  begin.rank = 12;
  begin.secondsLeft = 100;
  match.onNotifyStageBegin(begin);
  EXPECT_EQ(layer->countdown(), 100);
  EXPECT_EQ(layer->rankLabel()->String(), "12/48");

  plovex::MSG_KMATCH_NOTIFY_SCORE other;
  other.userId = 801;
  other.secondScore = 5000;
  other.secondsLeft = 10;
  // The notice carries 10 seconds, far from the board's 100, so taking the time from any player's
  // score would show up here.
  match.onNotifyStageScore(other);
  EXPECT_EQ(layer->countdown(), 100) << "another player's score changes nothing";

  nowMs_ += 1000;
  host_.Step(1);
  // One second of clock time and a single step give 99: the board counts by the clock, not by the
  // number of frames.
  EXPECT_EQ(layer->countdown(), 99);
  plovex::MSG_KMATCH_NOTIFY_SCORE mine;
  mine.userId = kLocal;
  mine.rank = 3;
  mine.secondScore = 1250;
  mine.secondsLeft = 100;
  match.onNotifyStageScore(mine);
  // The server says 100 while the board shows 99. So small a gap is not corrected, which keeps the
  // clock from jumping back, but the score in the same notice is still taken.
  EXPECT_EQ(layer->countdown(), 99) << "one second off is left alone";
  EXPECT_EQ(layer->scoreLabel()->String(), "1250");
  mine.secondsLeft = 31;
  match.onNotifyStageScore(mine);
  // 31 is 68 away from the board's 99, so the server's time wins. It is also one above the limit
  // for the closing text, which must not be there yet.
  EXPECT_EQ(layer->countdown(), 31);
  EXPECT_EQ(layer->endText(), nullptr);
  nowMs_ += 1000;
  host_.Step(1);
  ASSERT_NE(layer->endText(), nullptr) << "thirty seconds left";
  Shot("match_board");
  // Forty seconds from 30 would reach -10; the countdown has to stop at 0 instead.
  for (int i = 0; i < 40; ++i) {
    nowMs_ += 1000;
    host_.Step(1);
  }
  EXPECT_EQ(layer->countdown(), 0);
  EXPECT_EQ(layer->countdownLabel()->String(), "0:00");

  // A new table starts out of the match: change of table allowed, no board once the state is told again.
  match.init();
  EXPECT_FALSE(match.inMatch());
  EXPECT_FALSE(match.stageRunning());
  EXPECT_TRUE(match.name().empty());
  // init alone does not touch the board; the layer takes it down when it is told of the state and
  // finds no match.
  layer->onStateChanged();
  EXPECT_EQ(layer->board(), nullptr);
  layer->RemoveFromParent();
}

TEST_P(FishPartsTest, KindsAndStatisticsDialogsShowTheirGrids) {
  SeatEveryone();
  MSG_FISH_KIND_LIST_REPLY kinds;
  // Ten kinds are enough to fill a row of eight and start the next one.
  for (int kind : {1, 2, 3, 5, 8, 13, 20, 25, 99, kBombKind}) {
    auto& item = kinds.kinds.emplace_back();
    item.kind = kind;
    item.value = kind * 2;
  }
  MyData::instance().setFishKinds(kinds);
  DlgKinds* dialog = DlgKinds::createAndShow(table_.get(), 13);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(DlgKinds::createAndShow(table_.get(), 13), nullptr) << "one kinds dialog at a time";
  host_.Step(1);
  // Ten cells: the ninth starts the second row at the left.
  std::vector<engine::Node*> cells;
  // The cells are direct children of the panel and are known by their background picture.
  for (const auto& child : dialog->panel()->Children()) {
    if (child->PictureName() == "dlg_grid.png") {
      cells.push_back(child.get());
    }
  }
  EXPECT_EQ(cells.size(), 10u);
  EXPECT_EQ(dialog->gridPosition(8).x, dialog->gridPosition(0).x);
  // Row one lies 113 above row two, since y grows upwards.
  EXPECT_NEAR(dialog->gridPosition(0).y - dialog->gridPosition(8).y, 113, 0.01);
  // Every picture lies inside its cell and above its number: a fish taller than its cell is shrunk by its height, and
  // one that is still too broad for the cell above the number by its width (kinds 13 and 25 are wider than tall).
  int shrunk = 0;
  for (engine::Node* cell : cells) {
    const engine::Rect box = support::WorldBox(*cell);
    const engine::Node* number = nullptr;
    const engine::Node* picture = nullptr;
    // The fish picture is told from the number by its turn of -90 degrees; any other child counts
    // as the number.
    for (const auto& child : cell->Children()) {
      (child->Rotation() == -90 ? picture : number) = child.get();
    }
    // A cell may hold a number alone; there is then no picture to measure.
    if (picture == nullptr) {
      continue;
    }
    const engine::Rect drawn = support::WorldBox(*picture);
    // The content size is that of the picture before turning and scaling, while drawn is the box
    // on the screen. After the quarter turn the picture's height runs across the cell, which is
    // why it is compared with the cell's width below.
    const engine::Size size = picture->ContentSize();
    EXPECT_TRUE(drawn.MinX() >= box.MinX() && drawn.MaxX() <= box.MaxX() && drawn.MinY() >= box.MinY() &&
                drawn.MaxY() <= box.MaxY())
        << size.width << " x " << size.height << " spills out of its cell";
    ASSERT_NE(number, nullptr);
    EXPECT_GE(drawn.MinY(), support::WorldBox(*number).MaxY())
        << size.width << " x " << size.height << " on its number";
    // Both scales must agree, so shrinking never distorts the fish.
    EXPECT_FLOAT_EQ(picture->ScaleX(), picture->ScaleY());
    shrunk += size.height > box.size.width && size.width > size.height && picture->ScaleX() < 1 ? 1 : 0;
  }
  // Makes sure the list has at least one fish that needs both rules; without it the checks above
  // could pass with the second never used.
  EXPECT_GE(shrunk, 1) << "a fish wider than tall and taller than its cell";
  Shot("dlg_kinds");
  host_.Back();
  // The step lets the dialog finish closing before open() is asked.
  host_.Step(1);
  EXPECT_EQ(DlgKinds::open(), nullptr) << "the back key closes it";

  // Statistics: most caught first, and the gold won.
  MSG_FISH_CAPTURE_NOTIFY capture;
  capture.seat = 2;
  capture.gold = 660;
  for (int kind : {3, 7, 7, 7, 3, 12}) {
    auto& item = capture.fish.emplace_back();
    item.kind = kind;
  }
  MyData::instance().onCaptureNotify(capture);
  // The same catch again, now from seat 0. If it were counted too, the gold would read 1320 and
  // kind 7 would stand at 6.
  capture.seat = 0;
  MyData::instance().onCaptureNotify(capture);
  DlgStats* stats = DlgStats::createAndShow(table_.get(), 13);
  ASSERT_NE(stats, nullptr);
  host_.Step(1);
  EXPECT_EQ(Count(stats, [](engine::Node* n) { return n->Text() == "660"; }), 1) << "only the local catches count";
  // Kind 7 was caught three times, kind 3 twice and kind 12 once, so just one label may read 3.
  EXPECT_EQ(Count(stats, [](engine::Node* n) { return n->Text() == "3"; }), 1);
  Shot("dlg_stats");
  engine::WeakRef<DlgStats> weak(stats);
  host_.Back();
  host_.Step(1);
  // The weak reference is empty only once the dialog is destroyed, so this asks for more than
  // hiding it.
  EXPECT_FALSE(weak);
}

TEST_P(FishPartsTest, TheAwardShowsPlaceAndPrizesAndIgnoresTheBackKey) {
  SeatEveryone();
  plovex::MSG_KMATCH_NOTIFY_RULES rules;
  rules.name = "捕鱼快赛";
  MyKmatch::instance().onNotifyRules(rules);
  plovex::QVM_MATCH_COIN_LIST coins;
  for (const auto& [name, amount] :
       std::vector<std::pair<const char*, int>>{{"栩栩券", 150}, {"钻石", 9}, {"金币", 2000}}) {
    auto& coin = coins.coins.emplace_back();
    coin.name = name;
    coin.amount = amount;
  }
  DlgMatchAward* award = DlgMatchAward::createAndShow(table_.get(), 13, 2, coins);
  ASSERT_NE(award, nullptr);
  host_.Step(1);
  ASSERT_NE(award->prizeRow(), nullptr);
  std::vector<std::string> amounts;
  for (const auto& child : award->prizeRow()->Children()) {
    // Each prize also has a child without text, which is passed over here.
    if (!child->Text().empty()) {
      amounts.emplace_back(child->Text());
    }
  }
  // The first prize is counted in hundredths, so 150 is shown as 1.5, while 2000 is shown as it
  // is. The 9 is left out, and the order of the list is kept.
  EXPECT_EQ(amounts, (std::vector<std::string>{"1.5", "2000"}));
  // Two prizes with two children each make four.
  EXPECT_EQ(award->prizeRow()->ChildCount(), 4u) << "a prize of another name takes no room";
  EXPECT_EQ(Count(award, [](engine::Node* n) { return n->Text() == "渔夫老王:"; }), 1);
  Shot("dlg_award");
  engine::WeakRef<DlgMatchAward> weak(award);
  host_.Back();
  host_.Step(1);
  // The same Back and Step that destroyed the statistics dialog must leave this one alive.
  EXPECT_TRUE(weak) << "the award stays on the back key";
}

// The width becomes the test's name suffix, so another shape added here needs a width of its own:
// gtest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Shapes, FishPartsTest, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
}  // namespace Fish
