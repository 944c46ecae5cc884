// What a game adds to a stand-in table: its own messages and its play, by the table's game id.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>

#include "session/proc_path.h"
#include "wire/message.h"

namespace standin {

class Table;

// What a game may do at its table; the table framework provides it.
class TableHost {
 public:
  virtual ~TableHost() = default;
  virtual void SendToChair(int chair, const trivem::MessageWithOpcode& message) = 0;
  virtual void SendToAll(const trivem::MessageWithOpcode& message) = 0;
  // A game's own packed body, for the games whose messages are not records.
  virtual void SendBodyToChair(int chair, const void* body, int length) {}
  // Begins a game now, for games that do not wait for every chair to be ready: the begin notice, then OnBegin.
  virtual void BeginGame() = 0;
  // Ends the running game: the game-end notice, the gold changes by chair and the updated coins; robots are ready
  // again a moment later.
  virtual void EndGame(const std::map<int, int>& goldByChair) = 0;
  // Runs the call after delayMs of the server's clock, unless the table has gone by then.
  virtual void After(long long delayMs, std::function<void()> call) = 0;
  // The same, handing the call a host and the table again, for games whose timers act at the table.
  virtual void Later(long long delayMs, std::function<void(TableHost& host, Table& table)> call) = 0;
  virtual std::mt19937& random() = 0;
  virtual long long nowMs() = 0;
  // The gold of the player on the chair (a person's own gold); 0 for an empty chair.
  virtual int GoldOf(int chair) { return 0; }
  // Changes that gold by delta outside a game's end and tells every player at the table through the role-data
  // notice, for games whose gold moves with every action.
  virtual void ChangeGold(int chair, long long delta) {}
  // Changes a person's own gold by delta whether or not the person still sits here (one who has just left the
  // table keeps what the game hands back) and tells the person, and the table while the person sits at it.
  virtual void ChangeUserGold(unsigned userId, long long delta) {}
  // The table is one of a knockout match.
  virtual bool InKnockoutMatch() { return false; }
  // A line of the server's log about this table, for the games that begin without the framework's game.
  virtual void Log(const std::string& line) {}
};

// A game's side of one table. Games reuse each other's opcodes with other meanings, so a table's messages that no
// common service takes reach the game of that table only.
class TableGame {
 public:
  virtual ~TableGame() = default;
  // A player has been welcomed at the chair; a game in progress tells it what it needs to join in.
  virtual void OnSeated(TableHost& host, Table& table, int chair) {}
  // Every chair is taken and every player is ready: the game-begin notice has gone out.
  virtual void OnBegin(TableHost& host, Table& table) {}
  // A message from the player on the chair; false when the game does not know the opcode.
  virtual bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
    return false;
  }
  // The player on the chair has left the table (a robot may take the chair later).
  virtual void OnLeave(TableHost& host, Table& table, int chair) {}
  // Whether a player who loses his link keeps the chair while the table is not playing a framework game: a game
  // that deals its own hands keeps him in the hand he is in.
  virtual bool KeepsChair(const Table& table, int chair) const { return false; }
};

}  // namespace standin
