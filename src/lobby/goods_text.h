// How an amount of goods reads on the wheel's slots, on the login-day gifts and under a won prize.
#pragma once

#include <string>

namespace lobby {

// Gold above 9999 in units of ten thousand, vouchers in whole vouchers, red packets and member days with their unit;
// any other type as a bare number.
std::string SlotLabelText(int type, int amount);
std::string DayGiftText(int type, int amount);
std::string PrizeText(int type, int amount);
// What goods of the type are, where their amount does not say it: empty for gold (its amount reads "金币") and for a
// type the client does not know.
std::string GoodsName(int type);

}  // namespace lobby
