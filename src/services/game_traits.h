// Display names and lobby button pictures of the platform's games, by game id.
#pragma once

#include <string>

class GameTraits {
 public:
  static constexpr const char* kUnknownName = "未知";
  static constexpr const char* kUnknownImage = "platform/gameIcon/error.png";

  // "未知" for a game the table does not name.
  static std::string GetGameName(int gameId);
  // Always below "platform/gameIcon/"; its "error.png" for a game the table does not name.
  static std::string GetGameButtonImage(int gameId);
};
