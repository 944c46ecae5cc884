/*
 * Carries each player's run through a knockout match, from seating to the final prize. BeforeSeat
 * opens or keeps the run in runs_ and AfterSeat announces its stage, so they must be called in
 * that order. After a hand, OnHand adds the score and counts the game; OnHandEnded then moves the
 * run to the next stage or ends it, and relies on that count being up to date. Robots and users
 * outside a knockout scene are passed over.
 */
#include "standin/knockout_tables.h"

#include "protocol/scene.h"
#include "standin/knockout_match_service.h"
#include "standin/standin_server.h"
#include "standin/table_service.h"

namespace standin {

namespace {

constexpr int kPointsBase = 1000;

plovex::QVM_MATCH_COIN Gold(int amount) {
  plovex::QVM_MATCH_COIN coin;
  coin.name = "金币";
  coin.unit = "个";
  coin.amount = amount;
  return coin;
}

}  // namespace

KnockoutTables::KnockoutTables(StandinServer& server, TableService& tables, KnockoutMatchService& matches)
    : server_(server), tables_(tables), matches_(matches) {
  // Match ids are used again for later starts, so the old run must go when a player is invited;
  // otherwise its score and out mark would carry over into the new match.
  matches.SetStartObserver([this](unsigned userId, int) { runs_.erase(userId); });
  tables.AddGameResultObserver(
      [this](Table& table, const std::map<int, int>& goldByChair) { OnHand(table, goldByChair); });
  tables.AddGameEndObserver([this](Table& table, const std::map<int, int>&) { OnHandEnded(table); });
}

// A player without a run may sit; only a finished run bars a knockout table, until the next
// invitation erases it.
bool KnockoutTables::MaySeat(const User& user) const {
  const auto found = runs_.find(user.id);
  return user.sceneCategory != plovex::kSceneKnockoutMatch || found == runs_.end() || !found->second.out;
}

void KnockoutTables::BeforeSeat(const User& user) {
  if (user.sceneCategory != plovex::kSceneKnockoutMatch) {
    return;
  }
  const KnockoutMatch* match = matches_.Find(user.domainId);
  if (match == nullptr) {
    return;
  }
  Run& run = runs_[user.id];
  // Sitting down again in the same match keeps the score, stage and out mark; only another match
  // id begins a fresh run.
  if (run.matchId != match->matchId) {
    run = Run{match->matchId, 1, 0, kPointsBase, Stages().front(), false};
  }
  server_.SendTo(user, KnockoutMatchService::kNoticePath, KnockoutMatchService::RulesNotice(*match));
}

void KnockoutTables::AfterSeat(const User& user) {
  const auto found = runs_.find(user.id);
  if (user.sceneCategory != plovex::kSceneKnockoutMatch || found == runs_.end()) {
    return;
  }
  const Run& run = found->second;
  auto notice = KnockoutMatchService::StageBeginNotice(Stages(), run.stage, run.rank);
  notice.gamesPerStage = kGamesPerStage;
  server_.SendTo(user, KnockoutMatchService::kNoticePath, notice);
}

// A positive finalRank_ overrides the score. Otherwise 1001 points give rank 1, while exactly 1000
// give rank 3.
int KnockoutTables::RankOf(const Run& run) const {
  if (finalRank_ > 0) {
    return finalRank_;
  }
  return run.score > kPointsBase ? 1 : 3;
}

void KnockoutTables::OnHand(Table& table, const std::map<int, int>& goldByChair) {
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    const SeatedPlayer* seated = table.At(chair);
    const User* user = seated == nullptr || seated->robot ? nullptr : server_.FindUser(seated->userId);
    if (user == nullptr || user->sceneCategory != plovex::kSceneKnockoutMatch) {
      continue;
    }
    auto found = runs_.find(user->id);
    if (found == runs_.end() || found->second.out) {
      continue;
    }
    Run& run = found->second;
    ++run.gamesPlayed;
    // Every player's change and new score, told to this user; the robots' scores follow the same hand.
    for (int other = 0; other < table.chairCount(); ++other) {
      const SeatedPlayer* player = table.At(other);
      if (player == nullptr) {
        continue;
      }
      const auto change = goldByChair.find(other);
      // A chair missing from the map counts as no change, and its notices are still sent.
      const int delta = change == goldByChair.end() ? 0 : change->second;
      // The user's own score is added up here, once per hand: 1030 with a change of 50 becomes
      // 1080. The other players are shown as the base plus this hand's change alone.
      const int score = player->userId == user->id ? (run.score += delta) : kPointsBase + delta;
      server_.SendTo(*user, KnockoutMatchService::kNoticePath,
                     KnockoutMatchService::ScoreChangeNotice(player->userId, delta, score));
      server_.SendTo(*user, KnockoutMatchService::kNoticePath,
                     KnockoutMatchService::ScoreNotice(player->userId, score, run.rank, run.gamesPlayed));
    }
  }
}

void KnockoutTables::OnHandEnded(Table& table) {
  const std::vector<int> stages = Stages();
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    const SeatedPlayer* seated = table.At(chair);
    User* user = seated == nullptr || seated->robot ? nullptr : server_.FindUser(seated->userId);
    if (user == nullptr || user->sceneCategory != plovex::kSceneKnockoutMatch) {
      continue;
    }
    auto found = runs_.find(user->id);
    if (found == runs_.end() || found->second.out || found->second.gamesPlayed < kGamesPerStage) {
      continue;
    }
    Run& run = found->second;
    // The score carries over to the next stage, while the game count restarts. With stages 16 and
    // 8, leaving stage 1 sets the rank to 8 / 2 = 4.
    if (run.stage < static_cast<int>(stages.size())) {
      ++run.stage;
      run.gamesPlayed = 0;
      run.rank = stages[static_cast<std::size_t>(run.stage - 1)] / 2;
      auto notice = KnockoutMatchService::StageBeginNotice(stages, run.stage, run.rank);
      notice.gamesPerStage = kGamesPerStage;
      server_.SendTo(*user, KnockoutMatchService::kNoticePath, notice);
      continue;
    }
    // Marked at once, so that MaySeat and OnHand already treat the run as finished before the
    // unseating below takes place.
    run.out = true;
    run.rank = RankOf(run);
    std::vector<plovex::QVM_MATCH_COIN> prizes;
    // A rank below third, possible through finalRank_, leaves the prize list empty.
    if (run.rank == 1) {
      prizes.push_back(Gold(5000));
    } else if (run.rank <= 3) {
      prizes.push_back(Gold(1000));
    }
    server_.SendTo(*user, KnockoutMatchService::kNoticePath, KnockoutMatchService::BeOutNotice(run.rank, prizes));
    // The match is over for this player: off the table, so that it plays no further hand there.
    server_.After(0, [this, id = user->id] {
      // Looked up again by id, because the user may be gone by the time this runs.
      if (User* done = server_.FindUser(id)) {
        tables_.Unseat(*done, 0);
      }
    });
  }
}

}  // namespace standin
