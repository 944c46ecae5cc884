// The games that play at stand-in tables, by game id; a table of a game without an entry seats and chats only.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "standin/table_game.h"

namespace standin {

class GameRegistry {
 public:
  using Factory = std::function<std::unique_ptr<TableGame>()>;

  // The games of this build; each game's file adds its factory here.
  static GameRegistry BuiltIn();

  void Add(int gameId, Factory factory) { factories_[gameId] = std::move(factory); }
  bool Has(int gameId) const { return factories_.contains(gameId); }
  // A new game for a table, or null when the game has no entry.
  std::unique_ptr<TableGame> Create(int gameId) const;

 private:
  std::map<int, Factory> factories_;
};

}  // namespace standin
