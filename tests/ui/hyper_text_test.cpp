/*
 * Checks how small coloured-text markup turns into runs and then into laid-out labels. Markup is
 * parsed into items, which the tests flatten to plain text and colour pairs so whole documents can
 * be compared in order. Later tests go the other way, from item to markup, and up to the widget
 * that places one label per run. Malformed input is expected to give an empty result, not a
 * failure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/testing/test_host.h"
#include "engine/widget/label.h"
#include "ui/hyper_item_text.h"
#include "ui/hyper_serializer.h"
#include "ui/hyper_text.h"

namespace ui {
namespace {

CHyperSerializer Parse(const std::string& markup) {
  return CHyperSerializer(markup.data(), markup.size());
}

struct TextRun {
  std::string text;
  std::uint32_t color;
};

// GetElement returns null past the last item, which ends the loop. The three channels are packed
// as 0xRRGGBB, so red 255 alone compares as 0xff0000.
std::vector<TextRun> Runs(const CHyperSerializer& serializer) {
  std::vector<TextRun> runs;
  for (std::size_t i = 0; const CHyperItemBase* item = serializer.GetElement(i); ++i) {
    EXPECT_EQ(item->Kind(), CHyperItemBase::kText);
    runs.push_back({item->Text(), static_cast<std::uint32_t>(item->Red() << 16 | item->Green() << 8 | item->Blue())});
  }
  return runs;
}

// Tag names are case-sensitive: Other and red yield no run, while Red does. A text element without
// a colour attribute comes out white.
TEST(HyperSerializer, ElementsBecomeColouredRunsInOrder) {
  const struct {
    const char* markup;
    std::vector<TextRun> runs;
  } cases[] = {
      {"<r><Red>A</Red><text c=\"#00ff00\">B</text><Other>C</Other></r>", {{"A", 0xff0000}, {"B", 0x00ff00}}},
      {"<r><Black>k</Black><Blue>b</Blue><Cyan>c</Cyan><Green>g</Green></r>",
       {{"k", 0}, {"b", 0x0000ff}, {"c", 0x00ffff}, {"g", 0x008000}}},
      {"<r><Magenta>m</Magenta><White>w</White><Yellow>y</Yellow><red>no</red></r>",
       {{"m", 0xff00ff}, {"w", 0xffffff}, {"y", 0xffff00}}},
      // Entities are decoded and spaces kept.
      {"<r><text>&lt; a &amp; &#x4e2d; </text></r>", {{"< a & \xe4\xb8\xad ", 0xffffff}}},
      // Elements without text are skipped.
      {"<r><Red/><Blue></Blue><Green>g</Green></r>", {{"g", 0x008000}}},
      {"<r><Red>unclosed</r>", {}},
      {"", {}},
      {"plain words", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    const auto runs = Runs(Parse(c.markup));
    // Must be an ASSERT: the loop below indexes both lists with one counter.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].color, c.runs[i].color) << i;
    }
  }
  EXPECT_EQ(CHyperSerializer(nullptr, 5).Count(), 0u);
}

// Digits after # are read as one hexadecimal number, so #f80 is 0x000f80 and not a doubled short
// form. Names need the exact case, and whatever cannot be read falls back to white.
TEST(HyperSerializer, ColourAttribute) {
  const struct {
    const char* text;
    std::uint32_t color;
  } cases[] = {
      {nullptr, 0xffffff}, {"Blue", 0x0000ff}, {"blue", 0xffffff}, {"#ff8000", 0xff8000},
      {"#f80", 0x000f80},  {"#", 0xffffff},    {"#zz", 0xffffff},  {"ff0000", 0xffffff},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CHyperSerializer::GetColor(c.text), c.color) << (c.text != nullptr ? c.text : "null");
  }
}

TEST(HyperSerializer, ItemWritesItselfBackAsMarkup) {
  const CHyperItemText item("A<b", 0xff8001);
  EXPECT_EQ(item.GetSerializered(), "<text c=\"#ff8001\">A<b</text>");
  const std::string markup = "<r>" + CHyperItemText("zz", 0x0a0b0c).GetSerializered() + "</r>";
  const auto runs = Runs(Parse(markup));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].color, 0x0a0b0cu);
}

TEST(HyperText, RunsSitSideBySideOnOneBaseline) {
  engine::testing::TestHost host;
  const std::string markup = "<r><Red>红色</Red><text c=\"#00ff00\">Green text</text><Yellow>黄</Yellow></r>";
  auto text = CHyperText::create(markup.data(), markup.size());
  ASSERT_TRUE(text);
  ASSERT_EQ(text->ChildCount(), 3u);
  // Running sum of the widths so far: each label must start where the previous one ended, and the
  // final sum is the widget's width.
  float x = 0;
  float height = 0;
  for (const auto& child : text->Children()) {
    EXPECT_EQ(child->Position(), engine::Vec2(x, 0));
    EXPECT_EQ(child->AnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(static_cast<engine::Label*>(child.get())->FontSize(), 24);
    x += child->ContentSize().width;
    height = std::max(height, child->ContentSize().height);
  }
  EXPECT_EQ(text->Children()[0]->Color(), (engine::Color3B{255, 0, 0}));
  EXPECT_EQ(text->Children()[1]->Color(), (engine::Color3B{0, 255, 0}));
  EXPECT_GT(x, 0);
  EXPECT_EQ(text->ContentSize(), (engine::Size{x, height}));

  // 13 is the exact length of the literal. Unparsable markup still creates a widget, one with no
  // children and zero size.
  auto broken = CHyperText::create("<r><Red>x</r>", 13);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->ChildCount(), 0u);
  EXPECT_EQ(broken->ContentSize(), (engine::Size{0, 0}));
}

}  // namespace
}  // namespace ui
