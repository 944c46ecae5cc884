// The table service (1007) and the table framework: seating with robots, ready, begin and end, chat, voice, and
// each table's game messages handed to that table's game.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "standin/table.h"

namespace standin {

class RoleService;
class StandinServer;
struct User;

class TableService {
 public:
  // Robots take part again this long after a game ends.
  static constexpr long long kRobotReadyDelayMs = 1000;

  TableService(StandinServer& server, RoleService& role);

  // Seats a user of a game room (domain set, no table): at a table of the room with an empty chair or a robot to
  // replace, else at a new table whose other chairs robots fill. Sends the enter notices and the welcome.
  Table& Seat(User& user, int baseGold);
  // A change of table: off the current one (which must not be playing) and onto another of the room.
  Table& Reseat(User& user);
  // After a login that finds the user still seated: the welcome again, then what the game sends to a returning player.
  void Rewelcome(User& user);
  // Takes a seated user off its table, with a leave notice (the given reason) to every player there, the user
  // included. A table without players goes; otherwise a robot takes the chair.
  void Unseat(User& user, unsigned reason);
  Table* TableOf(const User& user);
  // The user's client has gone: off a table that waits, kept offline at one whose game runs (its domain stays, so
  // that the client asks for a table again after its next login).
  void Leave(User& user);
  void MarkOnline(const User& user);

  // Ends a running game: the end notice, the gold changes by chair and every seat's gold told to every player
  // there, then what the observers send.
  void EndGame(Table& table, const std::map<int, int>& goldByChair);
  // Hears every game's end after the table's own notices: the match and private-room services add theirs.
  using GameEndObserver = std::function<void(Table& table, const std::map<int, int>& goldByChair)>;
  void AddGameEndObserver(GameEndObserver observer) { observers_.push_back(std::move(observer)); }
  // Hears every game's result before the end notice goes out: the knockout scores come first.
  void AddGameResultObserver(GameEndObserver observer) { resultObservers_.push_back(std::move(observer)); }

 private:
  class Host;

  // Every timer of the tables and their games: the delay divided by the server's pace.
  void Schedule(long long delayMs, std::function<void()> call);

  Table& SeatAvoiding(User& user, int baseGold, const TableKey* avoid);
  void SendWelcome(const User& user, Table& table);
  void Ready(Table& table, int chair);
  void Begin(Table& table);
  void SeatRobot(Table& table, int chair);
  void SendToPlayers(Table& table, const trivem::MessageWithOpcode& message, unsigned except = 0);
  // A role-data notice of the player's gold to every player at the table: their own coins to the player.
  void SendGoldToPlayers(Table& table, const SeatedPlayer& player);

  StandinServer& server_;
  RoleService& role_;
  std::vector<GameEndObserver> observers_;
  std::vector<GameEndObserver> resultObservers_;
};

}  // namespace standin
