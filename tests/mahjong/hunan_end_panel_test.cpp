// The Hunan result panel as a game's look sets it up: whether it takes touches itself, whether it lets the drawn
// hand's animation file go, and which of the sheet and the drawn hand a record brings.
#include <gtest/gtest.h>

#include "engine/layout/armature_data.h"
#include "games/mahjong/view/hunan_end_panel.h"
#include "mahjong/widget_fixture.h"

namespace MJ::testing {
namespace {

constexpr const char* kDrawnFile = "game/csmj/GameEnd/huangzhuang.csb";

// Left as it is, a record stands for a drawn hand; the test sets endKind to get a win.
struct Record : HunanEndData {};

class Panel : public HunanEndPanel<Panel, Record> {
 public:
  // create() takes no arguments, so the look reaches the constructor through this pointer. It must
  // be set before a panel is made, as the constructor dereferences it.
  static const HunanEndLook* look;
  Panel() : HunanEndPanel(*look) {}
  int filled = 0;

 protected:
  // Counts its calls, which tells whether the base class went the way of the sheet.
  void FillSheet(engine::ui::Widget&) override { ++filled; }
};

const HunanEndLook* Panel::look = nullptr;

struct LookCase {
  bool touchesOn;
  bool dropsDrawnFile;
};

class HunanEndPanelTest : public WidgetTest, public ::testing::WithParamInterface<LookCase> {
 protected:
  HunanEndPanelTest()
      : look_{.sheetFile = "game/yymj/GameEnd/yueyangjiesuan_1.csb",
              .drawn = {.file = kDrawnFile,
                        .buttons = {"game/csmj/GameEnd/return.png", "game/csmj/GameEnd/changeTable.png",
                                    "game/csmj/GameEnd/start.png"},
                        .buttonX = {-180, 1, 180},
                        .buttonY = 170},
              .touchesOn = GetParam().touchesOn,
              .dropsDrawnFile = GetParam().dropsDrawnFile} {
    Panel::look = &look_;
  }
  // The pointer refers to a member of this fixture, so it is cleared before that member goes.
  ~HunanEndPanelTest() override { Panel::look = nullptr; }

  HunanEndLook look_;
};

TEST_P(HunanEndPanelTest, TakesTouchesAndLetsTheDrawnFileGoAsItsLookSays) {
  auto& library = engine::ArmatureLibrary::instance();
  // The library is one instance shared by the whole process, so counts are compared with this
  // starting value rather than with zero.
  const int loads = library.LoadCount(kDrawnFile);
  {
    engine::Ref<Panel> panel = Panel::create();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->IsTouchEnabled(), GetParam().touchesOn);
    panel->SetGameEnd(Record{}, nullptr);
    EXPECT_EQ(panel->sheet(), nullptr) << "a drawn hand shows no sheet";
    EXPECT_EQ(panel->filled, 0);
    EXPECT_EQ(library.LoadCount(kDrawnFile), loads + 1);
  }
  // The block above has dropped the test's reference to the panel; a frame passes before the count
  // is read again.
  host_.Step(1);
  EXPECT_EQ(library.LoadCount(kDrawnFile), GetParam().dropsDrawnFile ? loads : loads + 1);
  // Gives back a load the panel kept, so the win below and the next case start from the same
  // count.
  while (library.LoadCount(kDrawnFile) > loads) {
    library.RemoveFile(kDrawnFile);
  }

  Record win;
  win.endKind = plovex::kHunanEndOnDiscard;
  engine::Ref<Panel> panel = Panel::create();
  panel->SetGameEnd(win, nullptr);
  EXPECT_NE(panel->sheet(), nullptr);
  EXPECT_EQ(panel->filled, 1);
  EXPECT_EQ(library.LoadCount(kDrawnFile), loads) << "a win loads no drawn hand";
}

// The two cases set the flags opposite ways, so each flag is tried both on and off.
INSTANTIATE_TEST_SUITE_P(Looks, HunanEndPanelTest, ::testing::Values(LookCase{false, true}, LookCase{true, false}));

}  // namespace
}  // namespace MJ::testing
