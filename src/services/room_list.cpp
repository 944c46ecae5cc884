/*
 * Groups rooms by kind and game, keeps knockout rounds per game with their fetch time, and holds a
 * set of signed-up match ids. The first non-empty room list fills the catalogue, while a new round
 * list replaces the one held for its game. State replies and sign-up changes then write into
 * rounds already held, found by game and match id. Two network listeners add signed ids and clear
 * them when the link drops.
 */
#include "services/room_list.h"

#include <algorithm>

#include "engine/system/clock.h"
#include "services/event_ids.h"
#include "services/listen.h"

RoomList::RoomList() {
  signedListener_ = services::Listen<plovex::MSG_KMATCH_NOTIFY_SIGNED>(
      nullptr, [this](plovex::MSG_KMATCH_NOTIFY_SIGNED& notice) { OnKMatchNotifySigned(&notice); });
  disconnectListener_ = INetManage::shareNetMgr()->AddListener(
      services::kEventDisconnected, [this](int, int, long long, long long) { signedMatches_.clear(); }, nullptr, 0);
}

// Both callbacks capture this and were added with a null host, so they must be removed by id
// before the object goes.
RoomList::~RoomList() {
  INetManage::shareNetMgr()->RemoveListener(signedListener_);
  INetManage::shareNetMgr()->RemoveListener(disconnectListener_);
}

void RoomList::Reset(plovex::QVM_ROOM_LIST& rooms) {
  // An empty list leaves kinds_ empty, so the next list still gets in; after that, a repeated list
  // cannot append the same rooms twice.
  if (!kinds_.empty()) {
    return;
  }
  for (const plovex::QVM_ROOM& room : rooms.rooms) {
    FetchGameItem(room.gameKind.value(), room.gameId.value()).rooms.push_back(room);
  }
}

RoomList::GameItem& RoomList::FetchGameItem(int kind, int game) {
  auto& games = kinds_[kind];
  const auto found =
      std::find_if(games.begin(), games.end(), [game](const GameItem& item) { return item.gameId == game; });
  if (found != games.end()) {
    return *found;
  }
  return games.emplace_back(GameItem{game, {}});
}

const RoomList::GameItem* RoomList::GetGameInfoByGameId(int game) const {
  for (const auto& [kind, games] : kinds_) {
    for (const GameItem& item : games) {
      if (item.gameId == game) {
        return &item;
      }
    }
  }
  return nullptr;
}

// A game listed under two kinds is searched in both, so a grade missing from the first can still
// be found in the second.
const plovex::QVM_ROOM* RoomList::GetGameInfoFromId(int game, int grade) const {
  for (const auto& [kind, games] : kinds_) {
    for (const GameItem& item : games) {
      if (item.gameId != game) {
        continue;
      }
      for (const plovex::QVM_ROOM& room : item.rooms) {
        if (room.grade.value() == grade) {
          return &room;
        }
      }
    }
  }
  return nullptr;
}

int RoomList::GetKindIdByGameId(int game) const {
  for (const auto& [kind, games] : kinds_) {
    for (const GameItem& item : games) {
      if (item.gameId == game) {
        return kind;
      }
    }
  }
  return 1;
}

void RoomList::Reset(int game, plovex::QVM_KMATCH_ROUND_LIST& rounds) {
  // Destroys the old rounds, so pointers from GetMatchItem or GetMatchInfoByMatchId for this game
  // must not be kept across a reset.
  matches_.remove_if([game](const MatchItem& item) { return item.gameId == game; });
  for (const auto& round : rounds.items) {
    // Fetched inside the loop so that an empty list creates no entry, and MatchDataExpires keeps
    // returning true.
    MatchItem& entry = FetchMatchItem(game);
    entry.fetchTime = static_cast<int>(engine::Clock::NowSeconds());
    entry.items.push_back(round);
  }
}

RoomList::MatchItem& RoomList::FetchMatchItem(int game) {
  const auto found =
      std::find_if(matches_.begin(), matches_.end(), [game](const MatchItem& item) { return item.gameId == game; });
  if (found != matches_.end()) {
    return *found;
  }
  return matches_.emplace_back(MatchItem{game, 0, {}});
}

const RoomList::MatchItem* RoomList::GetMatchInfoByGameId(int game) const {
  const auto found =
      std::find_if(matches_.begin(), matches_.end(), [game](const MatchItem& item) { return item.gameId == game; });
  return found != matches_.end() ? &*found : nullptr;
}

bool RoomList::MatchDataExpires(int game) const {
  const MatchItem* entry = GetMatchInfoByGameId(game);
  // With a fetch at 1000, the list is still fresh at 1599 (599 seconds) and expires at 1600.
  return entry == nullptr || engine::Clock::NowSeconds() - entry->fetchTime >= kMatchDataLifetimeSeconds;
}

const plovex::QVM_KMATCH_ROUND_LIST_Item* RoomList::GetMatchInfoByMatchId(int game, int match) const {
  const MatchItem* entry = GetMatchInfoByGameId(game);
  if (entry == nullptr) {
    return nullptr;
  }
  for (const auto& item : entry->items) {
    if (item.matchId.value() == match) {
      return &item;
    }
  }
  return nullptr;
}

plovex::QVM_KMATCH_ROUND_LIST_Item* RoomList::GetMatchItem(int game, int match) {
  // The cast is sound because this method is non-const, so the round found belongs to a modifiable
  // matches_.
  return const_cast<plovex::QVM_KMATCH_ROUND_LIST_Item*>(GetMatchInfoByMatchId(game, match));
}

void RoomList::UpdateMatchData(plovex::MSG_KMATCH_ROUND_STATES_REPLY* reply) {
  for (const auto& state : reply->states) {
    // States for rounds not held are skipped, not added.
    if (auto* item = GetMatchItem(reply->gameId.value(), state.matchId.value())) {
      item->startTime = state.startTime.value();
      item->signedUp = state.signedUp.value();
    }
  }
}

void RoomList::StoreMatchState(int game, int match, int startTime, int signedCount) {
  if (auto* item = GetMatchItem(game, match)) {
    item->startTime = static_cast<unsigned int>(startTime);
    item->signedUp = signedCount;
  }
}

void RoomList::MatchSignup(int game, int match, int startTime, int signedCount) {
  // The id is recorded even when the round is not held; only the time and count need a stored
  // round.
  signedMatches_.insert(match);
  StoreMatchState(game, match, startTime, signedCount);
}

void RoomList::MatchSignoff(int game, int match, int startTime, int signedCount) {
  signedMatches_.erase(match);
  StoreMatchState(game, match, startTime, signedCount);
}

void RoomList::OnKMatchNotifySigned(plovex::MSG_KMATCH_NOTIFY_SIGNED* notice) {
  // Adds to the set without clearing it, so ids missing from the notice stay signed; duplicates
  // change nothing.
  for (const auto& id : notice->matchIds) {
    signedMatches_.insert(id.value());
  }
}
