/*
 * Formats prize amounts and the countdown with integer arithmetic alone.
 */
#include "games/fish/view/texts.h"

#include <cstdlib>

#include "util/string_format.h"

namespace Fish {

std::string PrizeAmountText(int amount, bool vouchers) {
  if (!vouchers) {
    return std::to_string(amount);
  }
  const long long whole = static_cast<long long>(amount) / 100;
  const long long cents = std::llabs(static_cast<long long>(amount) % 100);
  // Division loses the minus sign when whole is 0, so it is put back by hand: -50 vouchers give
  // "-0.5", 1205 give "12.05".
  std::string text = (amount < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
  if (cents != 0) {
    text += cents % 10 == 0 ? Tavik::string_format2_t(".%lld", cents / 10) : Tavik::string_format2_t(".%02lld", cents);
  }
  return text;
}

std::string CountdownText(int seconds) {
  return Tavik::string_format2_t("%d:%02d", seconds / 60, seconds % 60);
}

}  // namespace Fish
