/*
 * Works the widgets and the animate action through a stepped host: taps and drags go in at screen
 * positions, and offsets, events, typed text or the shown frame are compared. Screen y grows
 * upwards, so a vertical list at offset 0 shows the bottom of its content, and negative offsets
 * bring higher content into view. Springing back, animated offsets and actions need stepped frames
 * to finish, while a drag moves the offset at once. Text goes through the shared Ime instance and
 * reaches a field only between attaching and detaching.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/action/animate.h"
#include "engine/render/animation.h"
#include "engine/testing/test_host.h"
#include "engine/widget/control_button.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/table_view.h"
#include "engine/widget/text_field.h"

namespace engine {
namespace {

// Four bytes of 255 for each pixel; the width is widened first so that the product is computed in
// std::size_t.
Ref<Texture> White(int w, int h) {
  return Texture::FromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 255));
}

// A plain touch target of a size that claims touches on it.
struct Pad : Node {
  explicit Pad(Size size) {
    SetContentSize(size);
    SetTouchEnabled(true);
  }
  // The edges count as inside. The increment stands last in the chain, so began counts only
  // touches on the pad, and comparing it with 0 turns the count into a claim.
  bool touchBegan(const Touch& touch) override {
    const Vec2 p = ConvertTouchToNodeSpace(touch);
    return p.x >= 0 && p.y >= 0 && p.x <= ContentSize().width && p.y <= ContentSize().height && ++began > 0;
  }
  int began = 0;
};

TEST(ScrollView, OffsetsDragAndChildrenOutsideTheWindowTakeNoTouch) {
  testing::TestHost host({400, 400});
  Scene* scene = host.RunScene();
  auto view = ScrollView::Create({100, 100});
  view->SetPosition(50, 50);
  view->SetDirection(ScrollView::Direction::kVertical);
  view->SetBounceable(false);
  view->SetContentSize({100, 300});
  scene->AddChild(view);
  // The least offset is view height minus content height: 100 - 300 = -200 here, and 100 - 40 = 60
  // for the short content below, which puts it at the top of its view.
  EXPECT_EQ(view->MinContainerOffset(), Vec2(0, -200));
  auto small = ScrollView::Create({100, 100});
  small->SetContentSize({100, 40});
  EXPECT_EQ(small->MinContainerOffset(), Vec2(0, 60));

  auto pad = MakeRef<Pad>(Size{100, 50});
  pad->SetPosition(0, 150);  // above the window at offset 0
  view->Container()->AddChild(pad);
  // The pad spans y 200 to 250 on the screen (50 + 150, height 50), so the tap is on it, but the
  // window ends at 150.
  host.Tap({100, 225});
  EXPECT_EQ(pad->began, 0);

  // Dragging down by 100 brings the pad into the window; the drag stops at the end.
  host.TouchDown({100, 140});
  host.TouchMove({100, 120});
  host.TouchMove({100, 40});
  host.TouchUp({100, 40});
  EXPECT_EQ(view->ContentOffset(), Vec2(0, -100));
  host.Tap({100, 125});
  EXPECT_EQ(pad->began, 1);
  host.TouchDown({100, 60});
  // This drag asks for 160 further down from -100, so -260, and is held at the end, -200.
  host.TouchMove({100, -100});
  host.TouchUp({100, -100});
  EXPECT_EQ(view->ContentOffset(), Vec2(0, -200));
  // Unlike a drag, a set offset is not held within the bounds.
  view->SetContentOffset({0, -500});
  EXPECT_EQ(view->ContentOffset(), Vec2(0, -500));
  view->SetContentOffset({0, -100}, true);
  host.StepSeconds(0.5f);
  EXPECT_EQ(view->ContentOffset(), Vec2(0, -100));
}

// A tap leaves a list where its owner put it, even outside the bounds; a drag of content shorter than the view
// springs back to that place, and one of longer content stops at the end it passed.
TEST(ScrollView, OnlyADragMovesTheListAndShortContentRestsWhereItWasPut) {
  testing::TestHost host({400, 400});
  Scene* scene = host.RunScene();
  auto view = ScrollView::Create({100, 100});
  view->SetDirection(ScrollView::Direction::kVertical);
  view->SetContentSize({100, 40});
  scene->AddChild(view);
  // Where the list rests once a tap, or a vertical drag through the heights given, has ended.
  const auto after = [&](std::vector<float> heights) {
    // The list of heights must not be empty; a single one gives a touch without a move, which is a
    // tap.
    host.TouchDown({50, heights.front()});
    for (std::size_t i = 1; i < heights.size(); ++i) {
      host.TouchMove({50, heights[i]});
    }
    host.TouchUp({50, heights.back()});
    host.StepSeconds(0.5f);
    return view->ContentOffset();
  };
  const Vec2 top{0, view->MinContainerOffset().y};
  view->SetContentOffset(top);
  EXPECT_EQ(after({50}), top) << "a tap";
  EXPECT_EQ(after({90, 60, 10}), top) << "back from a drag";
  // 20 lies between 0 and 60, so a return to it cannot be mistaken for a stop at either end.
  view->SetContentOffset({0, 20});
  EXPECT_EQ(after({10, 40, 90}), Vec2(0, 20)) << "the place its owner chose last";

  view->SetContentSize({100, 300});
  view->SetContentOffset({0, 30});
  EXPECT_EQ(after({50}), Vec2(0, 30)) << "a tap does not pull the list back within its ends";
  EXPECT_EQ(after({50, 60, 70}), Vec2(0, 0)) << "a drag does";
}

// A list whose cells hold a button each, and which notes the order of what it hears.
struct Puzzles : TableViewDataSource, TableViewDelegate {
  Size cellSizeForTable(TableView*) override { return {200, 50}; }
  std::size_t numberOfCellsInTableView(TableView*) override { return 5; }
  Ref<TableViewCell> tableCellAtIndex(TableView*, std::size_t index) override {
    auto cell = TableViewCell::Create();
    auto button =
        ControlButton::Create(MakeRef<NineSlice>(White(20, 20).get(), Rect{0, 0, 20, 20}, Rect{}, "button.png"));
    button->SetPreferredSize({180, 40});
    button->SetPosition(100, 25);
    button->SetTag(static_cast<int>(index));
    button->AddHandler(ControlButton::kTouchUpInside, [this](ControlButton* b, ControlButton::Event) {
      log.push_back("button " + std::to_string(b->Tag()));
    });
    cell->AddChild(button);
    return cell;
  }
  void tableCellTouched(TableView*, TableViewCell* cell) override {
    log.push_back("cell " + std::to_string(cell->Index()));
  }
  std::vector<std::string> log;
};

TEST(TableView, FillsFromTheTopAndReportsTheCellBeforeTheButton) {
  testing::TestHost host({400, 400});
  Scene* scene = host.RunScene();
  Puzzles puzzles;
  auto table = TableView::Create(&puzzles, {200, 120});
  table->SetTableDelegate(&puzzles);
  // Cells are 50 high in a window of 120, so cell 0 spans y 70 to 120 and cell 1 spans 20 to 70;
  // the taps at 100 and 50 hit one each.
  table->SetFillOrder(TableView::FillOrder::kTopDown);
  scene->AddChild(table);
  // Cell 0 is at the top of the window.
  host.Tap({100, 100});
  EXPECT_EQ(puzzles.log, (std::vector<std::string>{"cell 0", "button 0"}));
  puzzles.log.clear();
  host.Tap({100, 50});
  EXPECT_EQ(puzzles.log, (std::vector<std::string>{"cell 1", "button 1"}));
}

TEST(ControlButton, ReportsEveryPhase) {
  testing::TestHost host({400, 400});
  Scene* scene = host.RunScene();
  auto button = ControlButton::Create(MakeRef<NineSlice>(White(30, 30).get(), Rect{0, 0, 30, 30}, Rect{}, "b"));
  button->SetPosition(100, 100);
  scene->AddChild(button);
  std::vector<unsigned> events;
  button->AddHandler(ControlButton::kAllEvents, [&](ControlButton*, ControlButton::Event e) { events.push_back(e); });
  host.TouchDown({100, 100});
  // One move off the 30 by 30 button reports both the exit and the drag outside.
  host.TouchMove({200, 200});
  host.TouchUp({200, 200});
  EXPECT_EQ(events, (std::vector<unsigned>{ControlButton::kTouchDown, ControlButton::kDragExit,
                                           ControlButton::kDragOutside, ControlButton::kTouchUpOutside}));
  button->SetVisible(false);
  events.clear();
  host.Tap({100, 100});
  EXPECT_TRUE(events.empty());
}

TEST(TextField, HooksSeeReturnAndDeletionIsByCodepoint) {
  testing::TestHost host;
  struct Hook : TextFieldDelegate {
    bool onTextFieldInsertText(TextField*, std::string_view text) override {
      seen.emplace_back(text);
      // Returning true keeps the text out of the field: the exclamation mark is seen but not
      // typed.
      return text == "!";
    }
    std::vector<std::string> seen;
  } hook;
  auto field = TextField::Create("请输入", "arial", 20);
  field->SetDelegate(&hook);
  EXPECT_EQ(field->Text(), "请输入");
  EXPECT_FALSE(field->DetachWithIME());
  field->AttachWithIME();
  Ime::instance().InsertText("中文");
  Ime::instance().InsertText("!");
  Ime::instance().InsertText("\n");
  EXPECT_EQ(hook.seen, (std::vector<std::string>{"中文", "!", "\n"}));
  EXPECT_EQ(field->Typed(), "中文");
  // One character goes, though it takes three bytes in UTF-8.
  Ime::instance().DeleteBackward();
  EXPECT_EQ(field->Typed(), "中");
  EXPECT_TRUE(field->DetachWithIME());
  Ime::instance().InsertText("x");
  EXPECT_EQ(field->Typed(), "中");
}

TEST(Animate, ShowsFramesInTurnAndRestoresTheFirst) {
  testing::TestHost host;
  Scene* scene = host.RunScene();
  auto texture = White(30, 10);
  std::vector<Ref<SpriteFrame>> frames;
  for (int i = 0; i < 3; ++i) {
    frames.push_back(SpriteFrame::Create(texture.get(), {static_cast<float>(i) * 10, 0, 10, 10}, std::to_string(i)));
  }
  // The 5 by 5 rectangle matches none of the 10 by 10 frames, so the check after the end shows a
  // restore and not a left-over frame.
  auto sprite = Sprite::CreateWithTexture(texture.get(), {0, 0, 5, 5});
  scene->AddChild(sprite);
  auto animation = Animation::Create(frames, 0.1f);
  animation->SetRestoreOriginalFrame(true);
  sprite->RunAction(Animate::Create(animation));
  // At 0.15 s the second of three 0.1 s frames is showing; 0.2 s more makes 0.35 s, past the end
  // at 0.3 s.
  host.Step(1, 0.15f);
  EXPECT_EQ(sprite->PictureName(), "1");
  host.Step(1, 0.2f);
  EXPECT_EQ(sprite->TextureRect(), Rect(0, 0, 5, 5));
  sprite->RunAction(Animate::Create(animation)->Reverse());
  host.Step(1, 0.05f);
  EXPECT_EQ(sprite->PictureName(), "2");
}

}  // namespace
}  // namespace engine
