/*
 * Turns one prize table into two parallel blocks of text, the ranks and the coins. Both functions
 * walk the awards in the same order and add one line each time, so line k of one block belongs to
 * line k of the other.
 */
#include "match/match_texts.h"

#include "util/string_format.h"

namespace match {

namespace {

std::string PrizeCoinText(const MATCH_COIN& coin) {
  if (coin.name != kVoucherName) {
    return Tavik::string_format2_t("%d%s%s ", coin.amount, coin.unit.c_str(), coin.name.c_str());
  }
  // Hundredths again: 500 prints as 5, while 550 goes on to the last form and prints as 5.50.
  if (coin.amount % 100 == 0) {
    return Tavik::string_format2_t("%d%s%s ", coin.amount / 100, coin.unit.c_str(), coin.name.c_str());
  }
  return Tavik::string_format2_t("%.02f%s%s ", coin.amount / 100.0, coin.unit.c_str(), coin.name.c_str());
}

}  // namespace

std::string RankRangeLines(const std::vector<MATCH_AWARD>& awards) {
  std::string lines;
  for (const MATCH_AWARD& award : awards) {
    if (award.firstRank == award.lastRank) {
      lines += Tavik::string_format2_t("第%d名\n", award.firstRank);
    } else {
      lines += Tavik::string_format2_t("第%d-%d名\n", award.firstRank, award.lastRank);
    }
  }
  return lines;
}

std::string RankPrizeLines(const std::vector<MATCH_AWARD>& awards) {
  std::string lines;
  for (const MATCH_AWARD& award : awards) {
    std::string line;
    for (const MATCH_COIN& coin : award.coins) {
      if (!line.empty()) {
        line += "+";
      }
      line += PrizeCoinText(coin);
    }
    // An award without coins still adds its empty line, which keeps later prizes level with their
    // ranks.
    lines += line + "\n";
  }
  return lines;
}

}  // namespace match
