// The private-room service (1017): each game's room options, creating a numbered room, and the player's rooms.
#pragma once

#include <map>

#include "session/proc_path.h"

namespace standin {

class StandinServer;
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

  explicit PrivateRoomService(StandinServer& server);

  const PrivateRoom* Find(int number) const;
  // Tells a user just seated in a private room which room it is (10170201).
  void SendRoomInfo(const User& user, const netmsg::PROCPATH& table) const;
  const std::map<int, PrivateRoom>& rooms() const { return rooms_; }

 private:
  // A free room number, or 0 when a few tries find none.
  int FreeNumber();

  StandinServer& server_;
  std::map<int, PrivateRoom> rooms_;
};

}  // namespace standin
