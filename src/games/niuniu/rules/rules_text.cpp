// The help text: the hands from the weakest to the special ones, then how two hands compare.
#include "games/niuniu/rules/rules_text.h"

namespace NN {

std::string_view RulesText() {
  return "牌型介绍：\n"
         "\t\t\t1.没牛：五张牌中任意三张的点数之和都不是10的倍数。\n"
         "\t\t\t2.有牛：三张牌的点数之和是10的倍数，另两张之和的个位数是几就是牛几（牛一至牛九）。\n"
         "\t\t\t3.牛牛：三张牌的点数之和是10的倍数，另两张之和也是10的倍数。\n"
         "\t\t\t4.五花牛：五张牌都是J、Q、K。\n"
         "\t\t\t5.炸弹：五张牌中有四张点数相同。\n"
         "\t\t\t6.五小牛：五张牌都小于5，且点数之和小于10。\n"
         "\t\t\t7.点数：A为1点，2至9为牌面点数，10、J、Q、K都为10点。\n"
         "大小比较：\n"
         "\t\t\t1.牌型：五小牛 > 五花牛 > 炸弹 > 牛牛 > 有牛 > 没牛。\n"
         "\t\t\t2.有牛：牛九 > 牛八 > …… > 牛一。\n"
         "\t\t\t3.牌型相同时比最大的一张牌：K > Q > J > 10 > …… > 2 > A。\n"
         "\t\t\t4.点数也相同时比花色：黑桃 > 红桃 > 梅花 > 方块。\n";
}

}  // namespace NN
