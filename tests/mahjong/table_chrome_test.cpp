// The help text as the help panel shows it: each line broken before it runs off the panel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "games/mahjong/view/table_chrome.h"
#include "util/utf8.h"

namespace MJ {
namespace {

struct WrapCase {
  const char* text;
  int units;
  const char* wrapped;
};

TEST(RulesTextTest, LongLinesBreakAtTheirWidthAndGoOnIndented) {
  const std::vector<WrapCase> cases = {
      // Short lines, empty lines and the final line break stay as they are.
      {"基本规则：\n\n1. 吃碰杠\n", 20, "基本规则：\n\n1. 吃碰杠\n"},
      // Ten wide characters in lines of ten units: five on the first, four on each indented line after it.
      {"一二三四五六七八九十", 10, "一二三四五\n  六七八九\n  十"},
      // A closing mark stays at the end of its line rather than start the next.
      {"一二三四五，六七", 10, "一二三四五，\n  六七"},
      // A number is not broken: it goes on the next line whole.
      {"一二三四108张", 10, "一二三四\n  108张"},
      // A line of one word longer than the width still goes out whole, a piece a line.
      {"abcdefghij", 4, "abcd\n  ef\n  gh\n  ij"},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(WrapRulesText(c.text, c.units), c.wrapped) << c.text;
  }
  EXPECT_EQ(WrapRulesText(nullptr, 10), "");
}

TEST(RulesTextTest, NoLineOfALongTextPassesThePanelsWidthAndNothingIsLost) {
  const std::string text =
      "5. 开杠分为补张与开杠：补张只摸一张牌继续打，开杠后可杠上开花。\n"
      "十三幺：三种序数牌的一、九各一张，七种字牌各一张，其中一张成对。不计五门齐、单钓将。\n"
      "50. 明杠：自己有暗刻，碰别人打出的一张相同的牌开杠；或自己抓进一张与碰的明刻相同的牌开杠。";
  const std::string wrapped = WrapRulesText(text.c_str(), kRulesLineUnits);
  std::istringstream lines(wrapped);
  std::string line;
  std::string joined;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    // A closing mark may stand one character past the width.
    const int fits = Tavik::utf8_compute_limited_printable_chars(line.c_str(), kRulesLineUnits + 2);
    EXPECT_EQ(fits, static_cast<int>(line.size())) << line;
    joined += line.starts_with("  ") ? line.substr(2) : line;
  }
  EXPECT_GT(count, 3);
  std::string original;
  for (const char ch : text) {
    if (ch != '\n') {
      original += ch;
    }
  }
  EXPECT_EQ(joined, original);
}

}  // namespace
}  // namespace MJ
