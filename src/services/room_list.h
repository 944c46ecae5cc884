// The catalogue of game kinds, games and rooms from the login reply, the knockout-match round lists, the matches
// signed up for and the private-room settings. Data only.
#pragma once

#include <list>
#include <map>
#include <set>
#include <vector>

#include "protocol/data_records.h"
#include "protocol/knockout_match.h"
#include "protocol/private_room.h"

// One instance, Tavik::SingletonObjectT<RoomList>::instance(). Main thread only.
class RoomList {
 public:
  // A round list older than this is fetched again.
  static constexpr int kMatchDataLifetimeSeconds = 600;

  struct GameItem {
    int gameId = 0;
    std::vector<plovex::QVM_ROOM> rooms;  // in arrival order
  };

  struct MatchItem {
    int gameId = 0;
    int fetchTime = 0;  // seconds since 1970, device clock
    std::vector<plovex::QVM_KMATCH_ROUND_LIST_Item> items;
  };

  // Game kind id -> its games in the order they first appeared. Entries are never removed, so references stay valid.
  using Kinds = std::map<int, std::list<GameItem>>;

  // Listens to the signed-up notice and to the lost link.
  RoomList();
  ~RoomList();
  RoomList(const RoomList&) = delete;
  RoomList& operator=(const RoomList&) = delete;

  // Fills the catalogue once: a later list leaves it as it is.
  void Reset(plovex::QVM_ROOM_LIST& rooms);
  GameItem& FetchGameItem(int kind, int game);
  const GameItem* GetGameInfoByGameId(int game) const;
  const plovex::QVM_ROOM* GetGameInfoFromId(int game, int grade) const;
  // 1 when no kind holds the game.
  int GetKindIdByGameId(int game) const;
  const Kinds& kinds() const { return kinds_; }

  // Replaces the game's round list; an empty list leaves the game without one.
  void Reset(int game, plovex::QVM_KMATCH_ROUND_LIST& rounds);
  MatchItem& FetchMatchItem(int game);
  const MatchItem* GetMatchInfoByGameId(int game) const;
  bool MatchDataExpires(int game) const;
  const plovex::QVM_KMATCH_ROUND_LIST_Item* GetMatchInfoByMatchId(int game, int match) const;
  plovex::QVM_KMATCH_ROUND_LIST_Item* GetMatchItem(int game, int match);
  void UpdateMatchData(plovex::MSG_KMATCH_ROUND_STATES_REPLY* reply);

  bool IsMatchIdSigned(int match) const { return signedMatches_.contains(match); }
  void MatchSignup(int game, int match, int startTime, int signedCount);
  void MatchSignoff(int game, int match, int startTime, int signedCount);
  void MatchSignoff(int game, int match) { signedMatches_.erase(match); }
  void OnKMatchNotifySigned(plovex::MSG_KMATCH_NOTIFY_SIGNED* notice);

  void OnReciveArenaSetting(int game, plovex::QMV_ARENA_SETTING& setting) { arenaSettings_[game] = setting; }
  const std::map<int, plovex::QMV_ARENA_SETTING>& arenaSettings() const { return arenaSettings_; }

 private:
  void StoreMatchState(int game, int match, int startTime, int signedCount);

  Kinds kinds_;
  std::list<MatchItem> matches_;
  std::set<int> signedMatches_;
  std::map<int, plovex::QMV_ARENA_SETTING> arenaSettings_;
  int signedListener_ = 0;
  int disconnectListener_ = 0;
};
