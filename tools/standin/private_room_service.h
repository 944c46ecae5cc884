// The private-room service (1017): each game's room options, creating a numbered room, and the player's rooms.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "session/proc_path.h"

namespace standin {

class StandinServer;
class Table;
class TableService;
struct User;

struct PrivateRoom {
  int number;  // 100000 to 999999, the scene id of the room inside the private-room domain
  int gameId;
  unsigned owner;
  int mode;  // 1 points, 2 gold
  int hands;
  int baseGold;
};

class PrivateRoomService {
 public:
  static constexpr int kFirstNumber = 100000;
  static constexpr int kLastNumber = 999999;

  // Also hears the end of every game, to keep each room's scores and tell its players after each hand.
  PrivateRoomService(StandinServer& server, TableService& tables);

  const PrivateRoom* Find(int number) const;
  // A room of the game and length for the owner, as a create request makes it, without its card cost; for tests
  // that play a room to its end. The room's number, 0 when none is free.
  int CreateRoom(unsigned owner, int gameId, int hands);
  // Tells a user just seated in a private room which room it is (10170201).
  void SendRoomInfo(const User& user, const netmsg::PROCPATH& table) const;
  const std::map<int, PrivateRoom>& rooms() const { return rooms_; }

 private:
  // A free room number, or 0 when a few tries find none.
  int FreeNumber();
  // After a hand in a room: the scores so far with the hands left, counting the one just played (10170204), and
  // after the last hand the final scores (10170203).
  void OnGameEnd(Table& table, const std::map<int, int>& goldByChair);

  // A room's play so far: its hands played, and each player's score in the order they first played.
  struct Play {
    int played = 0;
    std::vector<std::pair<std::string, int>> scores;
  };

  StandinServer& server_;
  std::map<int, PrivateRoom> rooms_;
  std::map<int, Play> plays_;
};

}  // namespace standin
