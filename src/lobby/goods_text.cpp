/*
 * Turns a goods type and amount into display text. The three amount formats form a chain:
 * PrizeText changes only membership days and passes the rest to DayGiftText, which words gold and
 * days itself and leaves other types to SlotLabelText.
 */
#include "lobby/goods_text.h"

#include "protocol/data_records.h"
#include "util/string_format.h"

namespace lobby {

using Tavik::string_format2_t;

std::string SlotLabelText(int type, int amount) {
  switch (type) {
    case plovex::kGoodsGold:
      // Whole division drops the rest: 9999 stays "9999", while 19999 reads "1万".
      return amount > 9999 ? string_format2_t("%d万", amount / 10000) : string_format2_t("%d", amount);
    case plovex::kGoodsVoucher:
      // The amount counts hundredths of a voucher, so 250 reads "2个".
      return string_format2_t("%d个", amount / 100);
    case plovex::kGoodsRedPacket:
      return string_format2_t("%d个", amount);
    case plovex::kGoodsMembershipDays:
      return string_format2_t("%d天", amount);
    default:
      return string_format2_t("%d", amount);
  }
}

std::string DayGiftText(int type, int amount) {
  switch (type) {
    case plovex::kGoodsGold:
      return amount < 10000 ? string_format2_t("%d金币", amount) : string_format2_t("%d万金币", amount / 10000);
    case plovex::kGoodsMembershipDays:
      return string_format2_t("%d天会员", amount);
    default:
      return SlotLabelText(type, amount);
  }
}

std::string PrizeText(int type, int amount) {
  // Three membership days read "3天" here but "3天会员" in DayGiftText.
  return type == plovex::kGoodsMembershipDays ? string_format2_t("%d天", amount) : DayGiftText(type, amount);
}

std::string GoodsName(int type) {
  switch (type) {
    case plovex::kGoodsVoucher:
      return "栩栩券";
    case plovex::kGoodsRedPacket:
      return "红包";
    case plovex::kGoodsMembershipDays:
      return "会员";
    default:
      return {};
  }
}

}  // namespace lobby
