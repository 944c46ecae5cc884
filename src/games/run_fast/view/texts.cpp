#include "games/run_fast/view/texts.h"

namespace PaoDeKuai {

// Worded to match what the table checks a play against; lines broken by hand, as the panel does not wrap.
const char kRulesText[] =
    "基本规则：\n"
    "\t\t\t1.三人游戏，去掉大小王、红桃2、方块2、\n"
    "梅花2和黑桃A，共48张牌，每人16张。\n"
    "\t\t\t2.第一局第一手牌必须带黑桃3；任意一家\n"
    "出完手中的牌，本局即结束。\n"
    "\t\t\t3.管得上时必须出牌，管不上时自动过牌。\n"
    "\t\t\t4.单张、对子、三张：点数相同的一、二、三张牌。\n"
    "\t\t\t5.三带二：三张 + 两张单牌或一对。\n"
    "\t\t\t6.顺子：五张或更多相连的单牌，不含2。\n"
    "\t\t\t7.连对：两对或更多相连的对子，不含2。\n"
    "\t\t\t8.三顺：两个或更多相连的三张，不含2。\n"
    "\t\t\t9.飞机带翅膀：n个相连的三张 + 2n张牌。\n"
    "\t\t\t10.四带二：四张 + 两张单牌。\n"
    "\t\t\t11.炸弹：四张点数相同的牌。\n"
    "\t\t\t12.三带一、四带一和翅膀不足的飞机只能\n"
    "作为最后一手牌打出。\n"
    "牌型大小：\n"
    "\t\t\t1.单张按点数比大小：2 > A > K > Q > J > 10 >\n"
    "9 > 8 > 7 > 6 > 5 > 4 > 3，不分花色。\n"
    "\t\t\t2.同牌型、同张数的牌按主要部分的点数比大小，\n"
    "带的牌不影响大小。\n"
    "\t\t\t3.炸弹大过其他所有牌型，炸弹之间按点数比大小。";

}  // namespace PaoDeKuai
