/*
 * Turns protocol notices into the plain structs of the match code. The conversions nest: a rule or
 * profile converts its award list, each award converts its coin list, and each coin becomes one
 * value that holds its own strings. These return new values, while the two Apply functions write
 * into a KMATCH_STATE that lives across notices, each touching just its own fields. WithDefaults
 * stands apart and fills in picture paths.
 */
#include "match/match_data.h"

namespace match {

namespace {

void DefaultIfEmpty(std::string& path, const char* fallback) {
  if (path.empty()) {
    path = fallback;
  }
}

}  // namespace

// Takes the struct by value, so the caller's copy keeps its empty paths. Each path is decided on
// its own: a set with just an arrow keeps that arrow and gets the other four defaults.
MatchResData WithDefaults(MatchResData res) {
  DefaultIfEmpty(res.background, MatchResData::kDefaultBackground);
  DefaultIfEmpty(res.arrow, MatchResData::kDefaultArrow);
  DefaultIfEmpty(res.rankListBackground, MatchResData::kDefaultRankListBackground);
  DefaultIfEmpty(res.ruleButton, MatchResData::kDefaultRuleButton);
  DefaultIfEmpty(res.matchNamePicture, MatchResData::kDefaultMatchNamePicture);
  return res;
}

MATCH_COIN ToMatchCoin(const plovex::QVM_MATCH_COIN& coin) {
  return MATCH_COIN{
      .name = coin.name.str(),
      .unit = coin.unit.str(),
      .amount = coin.amount,
      .value4 = coin.reserved4,
      .value5 = coin.reserved5,
  };
}

std::vector<MATCH_COIN> ToMatchCoins(const plovex::QVM_MATCH_COIN_LIST& coins) {
  std::vector<MATCH_COIN> out;
  out.reserve(coins.coins.size());
  for (const auto& coin : coins.coins) {
    out.push_back(ToMatchCoin(coin));
  }
  return out;
}

// The coin list is reached through a pointer that must be set. An empty list is fine and gives an
// award without coins.
MATCH_AWARD ToMatchAward(const plovex::QVM_MATCH_AWARD& award) {
  return MATCH_AWARD{
      .firstRank = award.firstRank,
      .lastRank = award.lastRank,
      .coins = ToMatchCoins(*award.coins),
  };
}

std::vector<MATCH_AWARD> ToMatchAwards(const plovex::QVM_MATCH_AWARD_LIST& awards) {
  std::vector<MATCH_AWARD> out;
  out.reserve(awards.awards.size());
  for (const auto& award : awards.awards) {
    out.push_back(ToMatchAward(award));
  }
  return out;
}

KMATCH_RULE ToKMatchRule(const plovex::MSG_KMATCH_NOTIFY_RULES& rules) {
  return KMATCH_RULE{
      .name = rules.name.str(),
      .value = rules.reserved2,
      .awards = ToMatchAwards(*rules.awards),
  };
}

void ApplyStageBegin(KMATCH_STATE& state, const plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN& notice) {
  state.phase = notice.phase;
  state.system = notice.system;
  // The state outlives the notice, so the old stages must go first: 32, 16 followed by a notice
  // with 16, 8 would otherwise leave four stages.
  state.stages.clear();
  for (const auto& players : notice.stages) {
    state.stages.push_back(players);
  }
  state.stage = notice.stage;
  state.gamesPerStage = notice.gamesPerStage;
  state.value6 = notice.reserved6;
  state.value7 = notice.reserved7;
  state.players = notice.rankedPlayers;
  state.rank = notice.rank;
  state.value10 = notice.score;
}

void ApplyScore(KMATCH_STATE& state, const plovex::MSG_KMATCH_NOTIFY_SCORE& notice) {
  state.game = notice.game;
}

MATCH_PROFILE ToMatchProfile(const plovex::QVM_MATCH_PROFILE& profile) {
  MATCH_PROFILE out{
      .players = profile.rankedPlayers,
      .closed = profile.closed,
      .minutes = profile.matchMinutes,
      .periods = {},
      .awards = ToMatchAwards(*profile.awards),
  };
  // Periods keep the order of the notice and are neither sorted nor merged.
  for (const auto& period : profile.periods->periods) {
    out.periods.emplace_back(period.startMinute, period.endMinute);
  }
  return out;
}

MATCH_PERSONAL_STATE ToPersonalState(const plovex::QVM_MATCH_PERSONAL_STATE& state, const std::string& name) {
  return MATCH_PERSONAL_STATE{.name = name, .score = state.score, .rank = state.rank, .value3 = state.reserved3};
}

// Rank rows get 0 for value3, unlike the overload above, which copies it from the state.
MATCH_PERSONAL_STATE ToPersonalState(const plovex::MSG_MATCH_RANK_REPLY_ITEM& row) {
  return MATCH_PERSONAL_STATE{.name = row.name.str(), .score = row.score, .rank = row.rank, .value3 = 0};
}

}  // namespace match
