// The help text: how a round goes, then the combinations from the strongest down; short lines, for the panel does
// not wrap them.
#include "games/tyg/rules/rules_text.h"

namespace TYG {

std::string_view RulesText() {
  return "\n"
         "基本规则：\n"
         "\t\t\t1.一人坐庄，其他玩家在三门下注。\n"
         "\t\t\t2.三门为出门、天门、末门。\n"
         "\t\t\t3.掷两颗骰子决定从哪一家开始发牌。\n"
         "\t\t\t4.庄家和每门各发两张牌。\n"
         "\t\t\t5.每门与庄家比牌，牌型大者胜。\n"
         "\t\t\t6.牌型相同时庄家胜。\n"
         "\t\t\t7.门赢，庄家按下注额一比一赔付。\n"
         "\t\t\t8.门输，下注归庄家。\n"
         "\t\t\t9.三门下注之和不超过庄家的金币。\n"
         "\t\t\t10.可申请上庄，按队列轮流坐庄。\n"
         "牌型介绍：\n"
         "\t\t\t1.皇上：大王和小王。\n"
         "\t\t\t2.单张大王算6点，小王算3点。\n"
         "\t\t\t3.天九王：红Q配任意9。\n"
         "\t\t\t4.对天：两张红Q；单张红Q算2点。\n"
         "\t\t\t5.对地：两张红2。\n"
         "\t\t\t6.对人：两张红8。\n"
         "\t\t\t7.对鹅：两张红4。\n"
         "\t\t\t8.长牌：麻窝黑10对，板凳黑4对，铜锤黑6对。\n"
         "\t\t\t9.短牌：平十红10对，长三红6对。\n"
         "\t\t\t10.短牌：斧头黑J对，高七红7对。\n"
         "\t\t\t11.杂牌：杂九黑9对，杂五黑5对。\n"
         "\t\t\t12.杂牌：杂八黑8对，杂七黑7对。\n"
         "\t\t\t13.天杠：红Q配任意8。\n"
         "\t\t\t14.地杠：红2配任意8。\n"
         "\t\t\t15.点数：两张牌点数相加取个位。\n"
         "\t\t\t16.10算0点，J算1点，Q算2点。\n"
         "\t\t\t17.颜色不同的同点对子按点数计。\n"
         "大小顺序：\n"
         "\t\t\t皇上>天九王>对天>对地>对人>对鹅\n"
         "\t\t\t>长牌>短牌>杂牌>天杠>地杠\n"
         "\t\t\t>九点>八点>……>一点>毙十\n"
         "\t\t\t庄家通杀：三门都输；庄家通赔：三门都赢。";
}

}  // namespace TYG
