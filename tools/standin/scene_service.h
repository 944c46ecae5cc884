// The scene service (1006): table matching, and leaving a table while staying in the room.
#pragma once

namespace standin {

class StandinServer;
class TableService;

class SceneService {
 public:
  SceneService(StandinServer& server, TableService& tables);

 private:
  TableService& tables_;
};

}  // namespace standin
