// One table of a game room: its chairs with the players and robots on them, and the game that plays there.
#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/data_records.h"
#include "protocol/table.h"
#include "session/proc_path.h"
#include "standin/table_game.h"

namespace standin {

// A table's address: domain, scene and table id, the path its messages travel on.
struct TableKey {
  int domainId = 0;
  int sceneId = 0;
  int tableId = 0;

  netmsg::PROCPATH path() const { return {domainId, sceneId, tableId}; }
  friend auto operator<=>(const TableKey&, const TableKey&) = default;
};

struct SeatedPlayer {
  unsigned userId = 0;
  bool robot = false;
  int state = 0;  // plovex::TablePlayerState bits
  std::string name;
  int sex = plovex::kUserSexMale;
  std::string headAddress = "0";
  int level = 1;
  int gold = 0;
  int vipLevel = 0;
};

class Table {
 public:
  Table(TableKey key, long long serial, int gameId, int baseGold, int chairCount, std::unique_ptr<TableGame> game);

  const TableKey& key() const { return key_; }
  // Unique over the server's life, so that a late timer does not reach a new table with the same key.
  long long serial() const { return serial_; }
  int gameId() const { return gameId_; }
  int baseGold() const { return baseGold_; }
  int chairCount() const { return static_cast<int>(chairs_.size()); }
  bool playing() const { return playing_; }
  void setPlaying(bool playing) { playing_ = playing; }
  TableGame* game() { return game_.get(); }

  // The player on a chair; null for an empty chair or one outside the table.
  SeatedPlayer* At(int chair);
  const SeatedPlayer* At(int chair) const;
  void Seat(int chair, SeatedPlayer player);
  void Empty(int chair);

  // The chair of a user, -1 when not seated here.
  int ChairOf(unsigned userId) const;
  // The first empty chair, or else the first robot's; -1 when humans fill the table.
  int ChairForNewcomer() const;
  int HumanCount() const;
  std::vector<unsigned> HumanIds() const;
  // Every chair is taken and every player on it is ready.
  bool AllReady() const;

  plovex::QVM_TABLE_PLAYER Describe(int chair) const;

 private:
  TableKey key_;
  long long serial_;
  int gameId_;
  int baseGold_;
  std::vector<std::optional<SeatedPlayer>> chairs_;
  bool playing_ = false;
  std::unique_ptr<TableGame> game_;
};

}  // namespace standin
