// What the network manager's tests share: the configured servers, a frame pump and a login reply to send.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "protocol/lobby.h"
#include "services/data_storage.h"
#include "services/net_manage_interface.h"
#include "services_environment.h"

namespace services_test {

using namespace std::chrono_literals;

inline INetManage& Net() {
  return *INetManage::shareNetMgr();
}

// Tests need the concrete class to read a configuration again. The cast is not checked, so the
// shared storage must really be a CDataStorage.
inline CDataStorage& Store() {
  return *static_cast<CDataStorage*>(IDataStorage::shareDataStorage());
}

// The writable "config.xml" names these servers on 127.0.0.1, and the store has read it.
inline void UseServers(const std::vector<unsigned short>& ports, int version = 3) {
  std::string xml = "<config version=\"" + std::to_string(version) + "\"><servers>";
  for (const unsigned short port : ports) {
    xml += "<item ip=\"127.0.0.1\" port=\"" + std::to_string(port) + "\"/>";
  }
  xml += "</servers></config>";
  WriteFile(WritableFolder() + "config.xml", xml);
  // Must come after the write, because it reads the file just written.
  Store().initConfig();
}

// Runs frames until the condition holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // A frame runs before each check, so the condition sees the effects of that frame. The check
  // after the deadline catches a change made during the last sleep; with a timeout of 0 no frame
  // runs at all.
  while (std::chrono::steady_clock::now() < deadline) {
    Net().DealNetMsg();
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(2ms);
  }
  return done();
}

inline void PumpFor(std::chrono::milliseconds time) {
  // A condition that never holds makes the pump use up the whole time, which is how a test shows
  // that something does not happen.
  PumpUntil([] { return false; }, time);
}

inline plovex::QVM_ROOM Room(int kind, int game, int grade) {
  plovex::QVM_ROOM room;
  room.gameKind = kind;
  room.gameId = game;
  room.grade = grade;
  // Derived from the grade, so grade 2 gives 20.
  room.baseScore = 10 * grade;
  return room;
}

inline constexpr unsigned int kUserId = 4242;

// A reply that logs in. The tests check its values one by one, so a change here must be followed
// there.
inline plovex::MSG_LOBBY_LOGIN_REPLY LoginReply() {
  plovex::MSG_LOBBY_LOGIN_REPLY reply;
  reply.userId = kUserId;
  reply.serverTime = 2000000000u;
  // Counts as a default name, so a login with this reply unchanged also makes the client report
  // the host's name.
  reply.baseInfo->name = "U12345";
  reply.baseInfo->sex = plovex::kUserSexFemale;
  reply.baseInfo->headAddress = "http://heads/1";
  reply.coins->coins[plovex::kCoinGold] = 5000;
  reply.coins->coins[plovex::kCoinArenaCard] = 7;
  reply.vip->level = 2;
  reply.vip->expiry = 1520000000u;
  reply.rooms->rooms.push_back(Room(1, 6004, 1));
  reply.rooms->rooms.push_back(Room(2, 5001, 1));
  // The same game and kind as the line above in another grade, which gives one game with two
  // rooms.
  reply.rooms->rooms.push_back(Room(2, 5001, 2));
  reply.checkin->totalDays = 3;
  reply.checkin->canSignToday = true;
  reply.checkin->goldToday = 100;
  reply.checkin->goldTomorrow = 200;
  reply.relief->receiptsPerDay = 3;
  reply.relief->receiptsLeft = 2;
  reply.relief->goldPerReceipt = 2000;
  reply.flags->taskRewardWaiting = true;
  return reply;
}

}  // namespace services_test
