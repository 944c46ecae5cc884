/*
 * Joins the rules into one string from adjacent literals, each ending its own line, with tabs
 * indenting the items.
 */
#include "games/xiangqi/view/texts.h"

namespace CCHESS {

const char* const kRulesText =
    "行棋计时：\n"
    "\t\t\t局时：每方20分钟。\n"
    "\t\t\t步时：60秒。\n"
    "\t\t\t读秒：30秒。\n"
    "局时未用完时，每步棋须在步时内走完；\n"
    "局时用完后，每步棋须在30秒读秒内走完。\n"
    "步时或读秒用完的一方判负。\n"
    "\n"
    "胜负判定：\n"
    "\t\t\t一方的将（帅）被吃掉，判负；\n"
    "\t\t\t一方认输，判负；\n"
    "\t\t\t一方超时，判负。\n"
    "双方同意和棋时为和局。\n";

}  // namespace CCHESS
