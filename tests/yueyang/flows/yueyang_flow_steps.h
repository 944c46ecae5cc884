// What Yueyang mahjong flows share: the Hunan flow steps on the Yueyang table and server game, and the buttons of
// its result.
#pragma once

#include "games/yueyang/view/game_table.h"
#include "games/yueyang/view/mj_player0.h"
#include "mahjong/flows/hunan_flow_steps.h"
#include "standin/yueyang_game.h"

namespace yueyang_flow {

using Steps = hunan_flow::Steps<YYMJ::GameTable, YYMJ::CMJPlayer0, standin::YueyangGame>;

// The result sheet's buttons of a won hand, and the drawn hand's pictures.
inline constexpr const char* kContinueButton = "kaishibtn";
inline constexpr const char* kChangeTableButton = "huanzhuobtn";
inline constexpr const char* kBackButton = "bankbtn";
inline constexpr const char* kDrawnContinue = "game/yymj/GameEnd/start.png";
inline constexpr const char* kDrawnChangeTable = "game/yymj/GameEnd/changeTable.png";
inline constexpr const char* kDrawnBack = "game/yymj/GameEnd/return.png";

}  // namespace yueyang_flow
