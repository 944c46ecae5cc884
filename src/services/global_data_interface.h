// Client state that is not the user's profile: where the client stands, the quick-start game, the server clock,
// default heads, the daily pop-up check and the per-game play counts.
#pragma once

#include <string>

#include "protocol/data_records.h"

// Where the client stands in its flow.
enum GameState : int {
  kGameStateStarted = 0,
  kGameStateLoggingIn = 2,
  kGameStateLoggedIn = 3,
  kGameStateInRoom = 4,  // a room or a knockout match was entered
};

// The page the lobby shows; the lobby names its other pages.
enum LobbyState : int {
  kLobbyStateHome = 0,
};

class IGlobalData {
 public:
  // The one store, created on the first call and never freed.
  static IGlobalData* sharedGlobalData();

  virtual GameState GetGameState() = 0;
  virtual void SetGameState(GameState state) = 0;
  virtual LobbyState GetLobbyState() = 0;
  virtual void SetLobbyState(LobbyState state) = 0;
  virtual plovex::PID GetLobbyGameId() = 0;
  virtual void SetLobbyGameId(plovex::PID game) = 0;
  virtual plovex::PID GetQuickStartRoom() = 0;
  // Stored, and kept across restarts.
  virtual void SetQuickStartRoom(plovex::PID game) = 0;
  virtual void IncreaseGameTimes(plovex::PID game) = 0;
  // The lobby orders its games by this, higher first: the quick-start game, then by play count.
  virtual int GetGameSort(plovex::PID game) = 0;
  virtual void setServerTime(unsigned int serverTime) = 0;
  virtual long getServerTime() = 0;
  virtual int getServerTimeOffset() = 0;
  virtual long ChangeLocalToServerTime(long time) = 0;
  virtual long ChangeServerToLocalTime(long time) = 0;
  virtual std::string GetDefaultHead() = 0;
  virtual std::string GetDefaultHead(plovex::UserSex sex) = 0;
  // NOLINTNEXTLINE(bugprone-reserved-identifier): the name its callers use
  virtual std::string _GetDefaultHead(bool male) = 0;
  virtual bool IsPumpShowchongToday() = 0;
  // True when the sign-in pop-up was already shown today; the first call of a day marks it shown and answers false.
  virtual bool IsPumpSigninToday() = 0;

 protected:
  ~IGlobalData() = default;
};
