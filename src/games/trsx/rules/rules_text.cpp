// The help text: how a hand is split and settled, then how each kind of group ranks.
#include "games/trsx/rules/rules_text.h"

namespace TRSX {

std::string_view RulesText() {
  return "基本规则：\n"
         "\t\t\t1.二至五人游戏，使用一副去掉大小王的52张牌，共四种花色。\n"
         "\t\t\t2.每位玩家发六张牌，分成三组：一张、两张和三张。\n"
         "\t\t\t3.一张牌比点数大小；两张牌按十点半比较；三张牌按三张牌型比较。\n"
         "\t\t\t4.庄家与每位闲家逐组比较，每组大者得该组分数，三组得分相加即为结算。\n"
         "\t\t\t5.须在20秒内组好牌，超时由系统自动组牌。\n"
         "牌型大小：\n"
         "\t\t\t1.单张：K > Q > J > 10 > …… > 2 > A。\n"
         "\t\t\t2."
         "十点半：A至10按牌面计点，J、Q、K各计半点；两张之和最接近或等于十点半者大，超过十点半为爆牌，不得分。\n"
         "\t\t\t3.三张：豹子 > 同花顺 > 同花 > 顺子 > 对子 > 单张。\n";
}

}  // namespace TRSX
