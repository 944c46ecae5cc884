/*
 * Builds two matches per playable game and answers list, details, state, sign-up and sign-off
 * requests about them. Each sign-up is held twice, as an id in the user's signedMatches and as a
 * count in the match, and the handlers change both together. The sign-up that fills a
 * start-when-full match leads straight into StartMatch, which invites the players, spends their
 * sign-ups and tells the observer. The static builders at the end fill in notices for a match
 * table and touch no service state.
 */
#include "standin/knockout_match_service.h"

#include "protocol/knockout_match.h"
#include "standin/room_catalogue.h"
#include "standin/standin_server.h"

namespace standin {

namespace {

// Match ids lie above every catalogue domain and below the private-room domain.
constexpr int kMatchIdBase = 9000000;
// The whole-hour match costs this much gold to enter; the match that starts when full is free.
constexpr int kTimedMatchFee = 200;

plovex::QVM_MATCH_COIN Gold(int amount) {
  plovex::QVM_MATCH_COIN coin;
  coin.name = "金币";
  coin.unit = "个";
  coin.amount = amount;
  return coin;
}

// The rank range is inclusive, so Award(2, 3, 1000) covers second and third place.
plovex::QVM_MATCH_AWARD Award(int firstRank, int lastRank, int gold) {
  plovex::QVM_MATCH_AWARD award;
  award.firstRank = firstRank;
  award.lastRank = lastRank;
  award.coins->coins.items().push_back(Gold(gold));
  return award;
}

}  // namespace

// The handlers capture this, so the service has to stay at its address for as long as the router
// can call them. matches_ grows only here, which keeps the pointers given out by Find valid
// afterwards.
KnockoutMatchService::KnockoutMatchService(StandinServer& server) : server_(server) {
  for (const PlayableGame& game : PlayableGames()) {
    // Ten ids are set aside per game and two are used: game 12 gets 9000121 for the match that
    // starts when full and 9000122 for the timed one.
    const int base = kMatchIdBase + game.gameId * 10;
    const int needed = 4 * game.chairs;
    // The remainder keeps the opening count below the number needed. With 4 chairs, 16 players are
    // needed and the count begins between 0 and 15, so at least one real sign-up is required
    // before the match starts.
    matches_.push_back({base + 1, game.gameId, "满人开赛", plovex::kKMatchStartWhenFull, needed,
                        static_cast<int>(server.random()() % static_cast<unsigned>(needed)), true, 0});
    // This count may exceed playersNeeded, which does no harm because the sign-up handler starts
    // only matches with the start-when-full rule.
    matches_.push_back({base + 2, game.gameId, "整点赛", plovex::kKMatchStartAtTime, needed,
                        static_cast<int>(server.random()() % 50), false, kTimedMatchFee});
  }

  MessageRouter& router = server.router();

  router.On<plovex::MSG_KMATCH_ROUND_LIST_REQUEST>(
      [this](Request& request, User&, plovex::MSG_KMATCH_ROUND_LIST_REQUEST& ask) {
        plovex::MSG_KMATCH_ROUND_LIST_REPLY reply;
        reply.gameId = ask.gameId;
        for (const KnockoutMatch& match : matches_) {
          if (match.gameId != ask.gameId) {
            continue;
          }
          plovex::QVM_KMATCH_ROUND_LIST_Item item;
          item.matchId = match.matchId;
          item.hot = match.hot;
          item.name = match.name;
          item.playersNeeded = match.playersNeeded;
          item.startTime = StartTime(match);
          item.subtitle = match.startRule == plovex::kKMatchStartWhenFull ? "人满即开" : "整点开赛";
          item.signedUp = match.signedUp;
          item.startRule = match.startRule;
          reply.rounds->items.items().push_back(std::move(item));
        }
        request.link.Send(request.path, reply);
      });

  router.On<plovex::MSG_KMATCH_ROUND_INFO_REQUEST>(
      [this](Request& request, User&, plovex::MSG_KMATCH_ROUND_INFO_REQUEST& ask) {
        plovex::MSG_KMATCH_ROUND_INFO_REPLY reply;
        reply.info->matchId = ask.matchId;
        // An unknown id still gets a reply, carrying the id asked for and default values
        // elsewhere.
        if (const KnockoutMatch* match = Find(ask.matchId)) {
          reply.info->name = match->name;
          reply.info->rules = "每桌淘汰积分最低者，决出前三名。";
          reply.info->gameId = match->gameId;
          reply.info->startRule = match->startRule;
          reply.info->playersNeeded = match->playersNeeded;
          reply.info->startTime = StartTime(*match);
          // A free match leaves the fee list empty instead of listing a coin of amount zero.
          if (match->goldFee > 0) {
            reply.info->fee->coins.items().push_back(Gold(match->goldFee));
          }
          reply.info->awards->awards.items().push_back(Award(1, 1, 5000));
          reply.info->awards->awards.items().push_back(Award(2, 3, 1000));
          reply.info->signedUp = match->signedUp;
        }
        request.link.Send(request.path, reply);
      });

  router.On<plovex::MSG_KMATCH_ROUND_STATES_REQUEST>(
      [this](Request& request, User&, plovex::MSG_KMATCH_ROUND_STATES_REQUEST& ask) {
        ++statesRequests_;
        plovex::MSG_KMATCH_ROUND_STATES_REPLY reply;
        reply.gameId = ask.gameId;
        for (const KnockoutMatch& match : matches_) {
          if (match.gameId == ask.gameId) {
            plovex::MSG_KMATCH_ROUND_STATES_REPLY_Item item;
            item.matchId = match.matchId;
            item.startTime = StartTime(match);
            item.signedUp = match.signedUp;
            reply.states.items().push_back(std::move(item));
          }
        }
        request.link.Send(request.path, reply);
      });

  router.On<plovex::MSG_KMATCH_SIGNUP_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_KMATCH_SIGNUP_REQUEST& ask) {
        // Silence comes before any change, so an unanswered request leaves the user's set and the
        // match's count as they were.
        if (replies_ == SignReplies::kSilent) {
          return;
        }
        plovex::MSG_KMATCH_SIGNUP_REPLY reply;
        reply.matchId = ask.matchId;
        // Looked up before the refusal is considered, so that even a refused reply can carry the
        // start time and current count of a known match.
        KnockoutMatch* match = FindMutable(ask.matchId);
        if (replies_ == SignReplies::kRefuse) {
          reply.result = refusal_;
        } else if (match == nullptr) {
          reply.result = plovex::kKMatchNotFound;
        } else if (user.signedMatches.contains(match->matchId)) {
          reply.result = plovex::kKMatchAlreadySignedUp;
        } else {
          user.signedMatches.insert(match->matchId);
          ++match->signedUp;
        }
        if (match != nullptr) {
          reply.startTime = StartTime(*match);
          reply.signedUp = match->signedUp;
        }
        // The reply has to go out before StartMatch runs: the client then sees its sign-up
        // answered before the invitation, and the reply shows the full count, not the zero left by
        // the start.
        request.link.Send(request.path, reply);
        if (match != nullptr && match->startRule == plovex::kKMatchStartWhenFull &&
            match->signedUp >= match->playersNeeded) {
          StartMatch(match->matchId);
        }
      });

  router.On<plovex::MSG_KMATCH_SIGNOFF_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_KMATCH_SIGNOFF_REQUEST& ask) {
        if (replies_ == SignReplies::kSilent) {
          return;
        }
        plovex::MSG_KMATCH_SIGNOFF_REPLY reply;
        reply.matchId = ask.matchId;
        KnockoutMatch* match = FindMutable(ask.matchId);
        if (replies_ == SignReplies::kRefuse) {
          reply.result = refusal_;
        } else if (match == nullptr) {
          reply.result = plovex::kKMatchNotFound;
        } else if (user.signedMatches.erase(match->matchId) == 0) {
          reply.result = plovex::kKMatchNotSignedUp;
        } else if (match->signedUp > 0) {
          --match->signedUp;
        }
        if (match != nullptr) {
          reply.startTime = StartTime(*match);
          reply.signedUp = match->signedUp;
        }
        request.link.Send(request.path, reply);
      });
}

const KnockoutMatch* KnockoutMatchService::Find(int matchId) const {
  for (const KnockoutMatch& match : matches_) {
    if (match.matchId == matchId) {
      return &match;
    }
  }
  return nullptr;
}

// The cast is sound because matches_ is not a const member and this method can be called only on a
// non-const service.
KnockoutMatch* KnockoutMatchService::FindMutable(int matchId) {
  return const_cast<KnockoutMatch*>(Find(matchId));
}

// Gives 0 for a match without a fixed time. Otherwise it rounds up to the next hour: at 7300 s,
// 7300 / 3600 is 2, so the result is 3 * 3600 = 10800. Exactly on the hour, at 7200, the result is
// also 10800, so the start lies in the future.
unsigned KnockoutMatchService::StartTime(const KnockoutMatch& match) const {
  if (match.startRule != plovex::kKMatchStartAtTime) {
    return 0;
  }
  const unsigned now = server_.epochSeconds();
  return (now / kStartHourSeconds + 1) * kStartHourSeconds;
}

// A user with no sign-ups is still sent the notice, with an empty list.
void KnockoutMatchService::SendSigned(const User& user) {
  plovex::MSG_KMATCH_NOTIFY_SIGNED notice;
  for (const int id : user.signedMatches) {
    notice.matchIds.items().push_back(id);
  }
  server_.SendTo(user, kNoticePath, notice);
}

// The mode holds for all later requests until it is set again; the refusal code is read only under
// kRefuse.
void KnockoutMatchService::SetSignReplies(SignReplies mode, unsigned refusal) {
  replies_ = mode;
  refusal_ = refusal;
}

void KnockoutMatchService::StartMatch(int matchId) {
  KnockoutMatch* match = FindMutable(matchId);
  if (match == nullptr) {
    return;
  }
  plovex::MSG_KMATCH_NOTIFY_PROMPT prompt;
  prompt.matchId = match->matchId;
  prompt.text = match->name;
  prompt.reserved3 = server_.epochSeconds();
  prompt.gameId = match->gameId;
  for (const auto& [id, user] : server_.users()) {
    if (user.signedMatches.contains(matchId)) {
      server_.SendTo(user, kNoticePath, prompt);
      // The loop's user is const, so the change goes through FindUser. The sign-up is removed
      // before the observer runs, and the observer is called while the users are still being
      // walked, so it should not add or remove any.
      server_.FindUser(id)->signedMatches.erase(matchId);
      if (startObserver_) {
        startObserver_(id, matchId);
      }
    }
  }
  // Also drops the random opening count, so the next filling of this match begins from zero and
  // needs playersNeeded real sign-ups.
  match->signedUp = 0;
}

plovex::MSG_KMATCH_NOTIFY_RULES KnockoutMatchService::RulesNotice(const KnockoutMatch& match) {
  plovex::MSG_KMATCH_NOTIFY_RULES notice;
  notice.name = match.name;
  // The same awards are written out in the round-info reply, and KnockoutTables pays these amounts
  // at the end of a run; change all three together.
  notice.awards->awards.items().push_back(Award(1, 1, 5000));
  notice.awards->awards.items().push_back(Award(2, 3, 1000));
  notice.timeLimit = 30;
  return notice;
}

// Stages are numbered from 1. With stages 16 and 8, stage 1 gives phase 2 and 16 ranked players,
// and stage 2, the last, gives phase 4 and 8. A stage outside the list gives 0 ranked players
// instead of reading past the vector.
plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN KnockoutMatchService::StageBeginNotice(const std::vector<int>& stages, int stage,
                                                                             int rank) {
  plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN notice;
  const int count = static_cast<int>(stages.size());
  notice.phase = stage >= count ? 4 : 2;
  notice.system = plovex::kKMatchSystemSwiss;
  for (const int players : stages) {
    notice.stages.items().push_back(players);
  }
  notice.stage = stage;
  // A default that KnockoutTables replaces with its own kGamesPerStage before sending.
  notice.gamesPerStage = 2;
  notice.rankedPlayers = stage >= 1 && stage <= count ? stages[static_cast<std::size_t>(stage - 1)] : 0;
  notice.rank = rank;
  return notice;
}

plovex::MSG_KMATCH_NOTIFY_SCORE KnockoutMatchService::ScoreNotice(unsigned userId, int score, int rank, int game) {
  plovex::MSG_KMATCH_NOTIFY_SCORE notice;
  notice.score = score;
  notice.rank = rank;
  notice.game = game;
  notice.userId = userId;
  return notice;
}

plovex::MSG_KMATCH_NOTIFY_SCORE_CHANGE KnockoutMatchService::ScoreChangeNotice(unsigned userId, int change, int score) {
  plovex::MSG_KMATCH_NOTIFY_SCORE_CHANGE notice;
  notice.userId = userId;
  notice.change = change;
  notice.score = score;
  return notice;
}

plovex::MSG_KMATCH_NOTIFY_BE_OUT KnockoutMatchService::BeOutNotice(int rank,
                                                                   const std::vector<plovex::QVM_MATCH_COIN>& prizes) {
  plovex::MSG_KMATCH_NOTIFY_BE_OUT notice;
  notice.rank = rank;
  for (const plovex::QVM_MATCH_COIN& coin : prizes) {
    notice.prizes->coins.items().push_back(coin);
  }
  return notice;
}

}  // namespace standin
