// The fixed texts of the Chinese chess table: the banners, dialogs and notices, the rules text and the chat
// phrases.
#pragma once

#include "games/common/table_phrases.h"

namespace CCHESS {

inline constexpr char kGameTitle[] = "中国象棋";
extern const char* const kRulesText;

inline constexpr char kWaitJoinText[] = "等待对手加入，请稍等!";
inline constexpr char kWaitChoiceText[] = "等待对手选择!";
inline constexpr char kWaitAnswerText[] = "等待对手回应!";
inline constexpr char kGoBackRefusedText[] = "对手不同意悔棋!";
inline constexpr char kGiveUpRefusedText[] = "对手不同意认输!";
inline constexpr char kPeaceRefusedText[] = "对手不同意您和棋!";
inline constexpr char kRequestingText[] = "正在请求，请等待!";
inline constexpr char kLeaveAfterGameText[] = "请在游戏结束后退出房间！";
inline constexpr char kNoPuzzleText[] = "暂无等待残局，请返回！";

inline constexpr char kConfirmGoBackText[] = "您确定要悔棋吗？";
inline constexpr char kConfirmGiveUpText[] = "您确定本局认输吗？";
inline constexpr char kConfirmPeaceText[] = "您确定本局求和吗？";
inline constexpr char kAskGoBackText[] = "对手请求悔棋，您同意吗？";
inline constexpr char kAskPeaceText[] = "对手请求和棋，您同意吗？";
inline constexpr char kAskGiveUpText[] = "对手请求认输，您同意吗？";

inline constexpr const auto& kPhrases = games::kCardTablePhrases;

}  // namespace CCHESS
