/*
 * Checks how source text and palette text are read, and above all that a fault names the file and
 * line it stands on. Faults come in two stages: ParseSource refuses what is malformed as text,
 * while PaintLine refuses a well-formed line whose style or settings make no sense. The tests keep
 * the stages apart, so a fault that moves from one to the other shows up as a failure.
 */
#include <gtest/gtest.h>

#include "palette.h"
#include "source_file.h"
#include "styles.h"

namespace {

// Parses without painting, so an unknown style or setting goes unnoticed here. An empty string
// means that the text was accepted.
std::string FirstError(const std::string& text) {
  try {
    paint::ParseSource(text, "shop.paint", "common");
  } catch (const paint::SourceError& error) {
    return error.what();
  }
  return "";
}

TEST(Source, MalformedLineFailsWithFileAndLine) {
  struct Case {
    const char* text;
    const char* where;
    const char* says;
  };
  const Case cases[] = {
      {"# title\n\nok.png 10x10 button\nbad.png 10by10 button\n", "shop.paint:4: ", "WIDTHxHEIGHT"},
      {"ok.png 0x10 button\n", "shop.paint:1: ", "outside"},
      {"ok.png 10x10\n", "shop.paint:1: ", "missing style"},
      {"ok.png 10x10 button text=\"open\n", "shop.paint:1: ", "unclosed quote"},
      {"ok.png 10x10 button loose\n", "shop.paint:1: ", "key=value"},
      {"ok.png 10x10 button text=a text=b\n", "shop.paint:1: ", "twice"},
      {"../escape.png 10x10 button\n", "shop.paint:1: ", "bad name"},
      {"/root.png 10x10 button\n", "shop.paint:1: ", "bad name"},
      {"a.png 10x10 button\nb.png 1x1 solid\na.png 2x2 solid\n", "shop.paint:3: ", "named twice"},
      {"each n=1..3 P{n}.png 10x10 solid\n", "shop.paint:1: ", "' : '"},
      {"each n=1..3 : P{m}.png 10x10 solid\n", "shop.paint:1: ", "{m}"},
      {"each n=3..1 : P{n}.png 10x10 solid\n", "shop.paint:1: ", "empty"},
  };
  for (const Case& c : cases) {
    std::string error = FirstError(c.text);
    // The position must open the message, whereas the explanation may stand anywhere in it.
    EXPECT_TRUE(error.starts_with(c.where)) << c.text << " gave: " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(Source, EachExpandsEveryCombinationKeepingPaddingAndLine) {
  auto lines = paint::ParseSource("\neach s=0..1 f=09..11 : P_{s}{f}.png 110x150 card suit={s} face={f}\n",
                                  "cards.paint", "poker");
  // Two values of s times three of f make six lines, with the last variable running fastest: index
  // 2 is s=0, f=11 and index 5 is s=1, f=11. The leading zero of 09 is kept, which gives P_009.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].name, "poker/P_009.png");
  EXPECT_EQ(lines[2].name, "poker/P_011.png");
  EXPECT_EQ(lines[5].name, "poker/P_111.png");
  EXPECT_EQ(lines[5].Text("face"), "11");
  EXPECT_EQ(lines[5].line, 2);
  EXPECT_EQ(lines[5].width, 110);
  auto listed = paint::ParseSource("each k=ok,cancel : {k}.png 180x70 button text=\"{k} now\"\n", "b.paint", "");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].name, "cancel.png");
  // A placeholder is filled in inside a quoted setting as well as in the name.
  EXPECT_EQ(listed[1].Text("text"), "cancel now");
}

TEST(Source, StyleFaultsFailAtTheLine) {
  paint::Palette palette = paint::Palette::Parse("gold #ddb04a\n", "palette.txt");
  const std::pair<const char*, const char*> cases[] = {
      {"a.png 10x10 sparkle colour=gold", "no setting colour"},
      {"a.png 10x10 velvet", "no style named velvet"},
      {"a.png 10x10 solid color=mauve", "not in the palette"},
      {"a.png - solid", "needs a size"},
      {"a.mp3 10x10 solid", "NAME.png"},
      {"a.png - sound kind=click", "NAME.mp3"},
      {"bk.png 200x200 pattern", "powers of two"},
      {"bk.png 256x128 pattern", "square"},
      {"c.png 110x150 card suit=2 face=14", "joker"},
      {"d.png 105x20 digits", "cell width"},
      {"e.png 10x10 spinner dots=two", "not a number"},
  };
  for (const auto& [text, says] : cases) {
    auto lines = paint::ParseSource(std::string("\n\n") + text, "bad.paint", "");
    try {
      paint::PaintLine(lines.at(0), palette);
      // Reached when nothing was thrown. It records the failure and lets the remaining cases run.
      ADD_FAILURE() << text << " painted";
    } catch (const paint::SourceError& error) {
      std::string message = error.what();
      EXPECT_TRUE(message.starts_with("bad.paint:3: ")) << message;
      EXPECT_NE(message.find(says), std::string::npos) << text << " gave: " << message;
    }
  }
}

TEST(Source, PaletteLineFaultsNameTheirLine) {
  EXPECT_THROW(paint::Palette::Parse("gold #ddb04a\nred crimson\n", "palette.txt"), paint::SourceError);
  try {
    // A second value for a name is an error at the later line; it does not replace the first.
    paint::Palette::Parse("gold #ddb04a\ngold #ffffff\n", "palette.txt");
    FAIL();
  } catch (const paint::SourceError& error) {
    EXPECT_STREQ(error.what(), "palette.txt:2: gold is named twice");
  }
}

}  // namespace
