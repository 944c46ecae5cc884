// The scene service (1006): table matching, and leaving a table while staying in the room.
#pragma once

namespace standin {

class KnockoutTables;
class PrivateRoomService;
class StandinServer;
class TableService;
class TimedMatchService;

class SceneService {
 public:
  SceneService(StandinServer& server, TableService& tables, const PrivateRoomService& privateRooms,
               const TimedMatchService& timedMatches, KnockoutTables& knockoutTables);

 private:
  TableService& tables_;
  const PrivateRoomService& privateRooms_;
  const TimedMatchService& timedMatches_;
  KnockoutTables& knockoutTables_;
};

}  // namespace standin
