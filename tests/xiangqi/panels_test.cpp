// The panels: the result panel's outcomes and buttons, the rules panel, the menu that its own handler removes, and
// the puzzle list's rows and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/chess_crack.h"
#include "games/xiangqi/view/chess_game_end.h"
#include "games/xiangqi/view/chess_game_start.h"
#include "games/xiangqi/view/chess_rule_panel.h"
#include "support/build_paths.h"

namespace CCHESS {
namespace {

// Runs the panels on a 720x1280 host with one running scene. A test creates a panel through its
// create() function, usually adds it to the scene and steps a frame, then taps a widget found by
// name or calls the panel directly. What comes back is read from visible widgets, from events
// gathered by a handler, or from a host object that records calls. Weak references show when a
// removed panel is really freed.
class PanelTest : public ::testing::Test {
 protected:
  // The search path is set before a test creates its panel, so that layouts and pictures are
  // looked up in the pack directory.
  PanelTest() : host_({720, 1280}, false) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
  }

  // A missing widget counts as not shown, the same as a hidden one.
  static bool Shown(engine::Node* root, const char* name) {
    engine::ui::Widget* widget = engine::ui::FindWidget(root, name);
    return widget != nullptr && widget->IsVisible();
  }
  static std::string Text(engine::Node* root, const char* name) {
    engine::ui::Widget* widget = engine::ui::FindWidget(root, name);
    return widget != nullptr ? std::string(widget->Text()) : std::string("<none>");
  }
  // Half the content size is a point in the node's own space, while Tap works in world space. A
  // 100x40 button gives (50, 20) before the conversion.
  static engine::Vec2 Centre(const engine::Node& node) {
    const engine::Size size = node.ContentSize();
    return node.ConvertToWorldSpace({size.width / 2, size.height / 2});
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

TEST_F(PanelTest, TheResultPanelShowsTheOutcomeOfTheScoreAndTheBoardsName) {
  struct Case {
    // The sign picks the outcome and the digits show the size alone: -2 is a loss showing "2".
    int score;
    // 0 is the normal game; above 0 it is a puzzle's index, which changes both the title and the
    // event of the again button.
    int board;
    // Only names that also stand in `all` are checked by the loop below; lostNums and the two
    // titles are checked through their text.
    std::vector<const char*> shown;
    const char* digits;
    const char* text;
  };
  // The draw borrows the loser's digits for its "0", but shows neither of the signs jia and jian.
  const std::vector<Case> cases = {
      {3, 0, {"win", "jia", "winNums", "titleNormal"}, "winNums", "3"},
      {-2, 7, {"lose", "jian", "lostNums", "title"}, "lostNums", "2"},
      {0, 0, {"pingju", "lostNums"}, "lostNums", "0"},
  };
  const std::vector<const char*> all = {"win", "jia", "winNums", "lose", "jian", "pingju"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    auto panel = CChessGameEnd::create();
    std::vector<CChessGameEnd::EventType> events;
    panel->SetGameEnd({"我", "对手", c.score, c.board}, [&](CChessGameEnd::EventType e) { events.push_back(e); });
    scene_->AddChild(panel);
    host_.Step(1);
    engine::Node* root = panel->layout();
    for (const char* name : all) {
      // Compared as strings, because two char pointers to equal text need not be equal themselves.
      const bool expected = std::find_if(c.shown.begin(), c.shown.end(),
                                         [&](const char* n) { return std::string(n) == name; }) != c.shown.end();
      EXPECT_EQ(Shown(root, name), expected) << name;
    }
    EXPECT_EQ(Text(root, c.digits), c.text);
    if (c.board > 0) {
      EXPECT_EQ(Text(root, "title"), NameOfIndex(c.board));
    } else {
      EXPECT_FALSE(Shown(root, "title"));
      EXPECT_FALSE(Shown(root, "Label_9"));
      EXPECT_EQ(Text(root, "titleNormal"), NameOfIndex(0));
    }
    host_.Tap(Centre(*engine::ui::FindWidget(root, "againBtn")));
    host_.Step(1);
    // front() on an empty vector is undefined, so the test has to stop here if the tap reported
    // nothing.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), c.board > 0 ? CChessGameEnd::kAgainPuzzle : CChessGameEnd::kAgainNormal);
    // The next case puts its own panel on the same scene; this one must be gone by then or it
    // would lie under the same taps.
    panel->RemoveFromParent();
  }
}

// An empty string is a valid title. Null is refused for either argument, and a good title does not
// make up for a null text.
TEST_F(PanelTest, TheRulesPanelOpensWithAnEmptyTitleButNotWithoutOne) {
  EXPECT_NE(CChessRulePanel::create("", "text"), nullptr);
  EXPECT_EQ(CChessRulePanel::create(nullptr, "text"), nullptr);
  EXPECT_EQ(CChessRulePanel::create("中国象棋", nullptr), nullptr);
}

TEST_F(PanelTest, AMenuRemovedByItsOwnHandlerOutlivesTheCallbackAndThenGoesWithItsSeal) {
  auto menu = CChessGameStart::create();
  int reported = 0;
  // The handler works through a plain pointer. Capturing a counted reference would let the menu
  // own itself through its handler, and it would not be freed.
  CChessGameStart* raw = menu.get();
  menu->SetGameStart([&](CChessGameStart::StartEventType event) {
    ++reported;
    EXPECT_EQ(event, CChessGameStart::kNormal);
    raw->RemoveFromParent();
  });
  scene_->AddChild(menu);
  // The test gives up its own reference, which leaves the scene's to keep the menu alive.
  // Otherwise the weak reference below could not become empty.
  menu = nullptr;
  host_.Step(1);
  engine::ui::Widget* normal = engine::ui::FindWidget(raw->layout(), "btnNormal");
  ASSERT_NE(normal, nullptr);
  // The seal is watched apart from the menu, since an action still running on it could keep it
  // alive after the menu has gone. From the tap on, raw may dangle, so only the weak references
  // are read.
  const engine::WeakRef<engine::Node> seal(engine::ui::FindWidget(raw->layout(), "redying"));
  ASSERT_TRUE(seal);
  const engine::WeakRef<engine::Node> gone(raw);
  host_.Tap(Centre(*normal));
  host_.Step(2);
  EXPECT_EQ(reported, 1) << "once, though the button reports the press and the release";
  EXPECT_FALSE(gone) << "the removed menu is freed";
  EXPECT_FALSE(seal) << "no swing holds the seal of a removed menu";
}

TEST_F(PanelTest, AMenuStillShownSwingsItsSealOnNormal) {
  auto menu = CChessGameStart::create();
  // This handler leaves the menu in place, the opposite of the case above, so the swing has a live
  // seal to run on.
  menu->SetGameStart([](CChessGameStart::StartEventType) {});
  scene_->AddChild(menu);
  host_.Step(1);
  engine::ui::Widget* seal = engine::ui::FindWidget(menu->layout(), "redying");
  engine::ui::Widget* normal = engine::ui::FindWidget(menu->layout(), "btnNormal");
  ASSERT_NE(seal, nullptr);
  ASSERT_NE(normal, nullptr);
  host_.Tap(Centre(*normal));
  host_.Step(2);
  // One action, not two, although the button reports both the press and the release.
  EXPECT_EQ(seal->NumberOfRunningActions(), 1U);
  menu->RemoveFromParent();
}

// Records the index of each start, so that the test can tell no start, one start and a repeated
// start apart.
class CrackTable : public ICrackHost {
 public:
  void InitGaming(int index) override { started.push_back(index); }
  std::vector<int> started;
};

TEST_F(PanelTest, TheListHoldsTwoPuzzlesARowTheLastOneAloneAndStartsOnlyATouchedOne) {
  CrackTable table;
  auto list = CChessCrack::create(&table);
  scene_->AddChild(list);
  host_.Step(1);
  // Collects the buttons two levels down, cell to layer to button, in child order. The pointers
  // own nothing.
  const auto buttons = [&](std::size_t row) {
    std::vector<engine::ControlButton*> found;
    auto cell = list->tableCellAtIndex(list->tableView(), row);
    for (const auto& layer : cell->Children()) {
      for (const auto& child : layer->Children()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(child.get())) {
          found.push_back(button);
        }
      }
    }
    return found;
  };
  // 76 rows with a single button in the last make 75 * 2 + 1 = 151 puzzles, and the last button's
  // tag is 150.
  EXPECT_EQ(list->numberOfCellsInTableView(list->tableView()), 76u);
  EXPECT_EQ(buttons(0).size(), 2u);
  const auto last = buttons(75);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last.front()->Tag(), 150);

  // Without a touch on a cell (a drag) nothing starts; after one the tag's puzzle starts once.
  auto first = buttons(0);
  list->GoGame(first[1]);
  EXPECT_TRUE(table.started.empty());
  // The touch arms the list and the scroll after it disarms it again, so the GoGame that follows
  // is ignored.
  list->tableCellTouched(list->tableView(), nullptr);
  list->scrollViewDidScroll(list->tableView());
  list->GoGame(first[1]);
  EXPECT_TRUE(table.started.empty());
  // GoGame takes the list off its parent; a reference held here lets Parent() and chosen() still
  // be read afterwards.
  engine::Ref<CChessCrack> keep = list;
  list->tableCellTouched(list->tableView(), nullptr);
  list->GoGame(first[1]);
  // The second button of row 0 starts puzzle 2 while chosen() reads 1: the started index is one
  // above the chosen one.
  EXPECT_EQ(table.started, std::vector<int>{2});
  EXPECT_EQ(list->Parent(), nullptr) << "the list took itself away";
  EXPECT_EQ(list->chosen(), 1);
}

}  // namespace
}  // namespace CCHESS
