// The plain values the match panels show, copied from the match notices by the table and the timed-match panel.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "protocol/knockout_match.h"
#include "protocol/timed_match.h"

namespace match {

// One fee or prize item.
struct MATCH_COIN {
  std::string name;  // such as "金币"; "栩栩券" marks vouchers, whose amount is in hundredths
  std::string unit;  // shown between the amount and the name
  int amount = 0;
  int value4 = 0;  // copied, not shown
  int value5 = 0;  // copied, not shown
};

// One prize rule: what the ranks firstRank to lastRank win.
struct MATCH_AWARD {
  int firstRank = 0;
  int lastRank = 0;  // equal to firstRank for a single rank
  std::vector<MATCH_COIN> coins;
};

// The rules of the knockout match a table belongs to.
struct KMATCH_RULE {
  std::string name;
  int value = 0;  // copied, not read by the panels
  std::vector<MATCH_AWARD> awards;
};

// Phases of a knockout match as the stage-begin notice names them.
enum KMatchPhase : int {
  kKMatchPhaseWaiting = 0,
  kKMatchPhaseWaitingToo = 1,
  kKMatchPhasePreliminary = 2,
  kKMatchPhaseWaitingFinal = 3,
  kKMatchPhaseFinal = 4,
  kKMatchPhaseEnded = 5,
};

// The player's position in a knockout match.
struct KMATCH_STATE {
  int phase = kKMatchPhaseWaiting;
  int system = 0;           // a plovex::KMatchSystem
  std::vector<int> stages;  // the number of players of each stage, in order
  int stage = 0;            // current stage, from 1
  int gamesPerStage = 0;
  int game = 1;  // current game within the stage, from 1; only the score notice changes it
  int value6 = 0;
  int value7 = 0;
  int players = 0;  // number of players ranked
  int rank = 0;     // the player's current rank
  int value10 = 0;
};

// The profile of a timed match.
struct MATCH_PROFILE {
  int players = 0;                           // number of ranked players
  bool closed = false;                       // the match is not running
  int minutes = 0;                           // length of one match
  std::vector<std::pair<int, int>> periods;  // playing periods (start, end) in minutes after midnight
  std::vector<MATCH_AWARD> awards;
};

// One player's standing in a timed match.
struct MATCH_PERSONAL_STATE {
  std::string name;
  int score = 0;
  int rank = 0;
  int value3 = 0;  // copied, not shown
};

// The pictures of the timed-match status panel; an empty path means the default below.
struct MatchResData {
  static constexpr const char* kDefaultBackground = "game/common/TableMatch/MatchBg.png";
  static constexpr const char* kDefaultArrow = "game/common/TableMatch/MatchArraw.png";
  static constexpr const char* kDefaultRankListBackground = "game/common/TableMatch/MatchDetailBg.png";
  static constexpr const char* kDefaultRuleButton = "game/common/TableMatch/MatchRuleBtn.png";
  static constexpr const char* kDefaultMatchNamePicture = "game/common/TableMatch/defaultGame.png";

  std::string background;
  std::string arrow;
  std::string rankListBackground;
  std::string ruleButton;
  std::string matchNamePicture;  // shown by the award popup
};

// The same pictures with every empty path replaced by its default.
MatchResData WithDefaults(MatchResData res);

MATCH_COIN ToMatchCoin(const plovex::QVM_MATCH_COIN& coin);
std::vector<MATCH_COIN> ToMatchCoins(const plovex::QVM_MATCH_COIN_LIST& coins);
MATCH_AWARD ToMatchAward(const plovex::QVM_MATCH_AWARD& award);
std::vector<MATCH_AWARD> ToMatchAwards(const plovex::QVM_MATCH_AWARD_LIST& awards);

// A whole new rule: a second rules notice replaces the prize table, it does not add to it.
KMATCH_RULE ToKMatchRule(const plovex::MSG_KMATCH_NOTIFY_RULES& rules);
// Takes every value of the stage-begin notice; the current game stays as it was.
void ApplyStageBegin(KMATCH_STATE& state, const plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN& notice);
// Takes the current game of the score notice, and nothing else.
void ApplyScore(KMATCH_STATE& state, const plovex::MSG_KMATCH_NOTIFY_SCORE& notice);

MATCH_PROFILE ToMatchProfile(const plovex::QVM_MATCH_PROFILE& profile);
// The local player's standing, under the local user's name.
MATCH_PERSONAL_STATE ToPersonalState(const plovex::QVM_MATCH_PERSONAL_STATE& state, const std::string& name);
// One row of the rank list.
MATCH_PERSONAL_STATE ToPersonalState(const plovex::MSG_MATCH_RANK_REPLY_ITEM& row);

}  // namespace match
