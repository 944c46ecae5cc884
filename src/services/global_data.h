// The global client state, with the quick-start game, play counts and sign-in day kept in the user-default store.
#pragma once

#include "services/global_data_interface.h"

class CGlobalData final : public IGlobalData {
 public:
  static constexpr int kQuickStartSort = 9999999;

  CGlobalData();
  ~CGlobalData() = default;
  CGlobalData(const CGlobalData&) = delete;
  CGlobalData& operator=(const CGlobalData&) = delete;

  GameState GetGameState() override { return gameState_; }
  void SetGameState(GameState state) override { gameState_ = state; }
  LobbyState GetLobbyState() override { return lobbyState_; }
  void SetLobbyState(LobbyState state) override { lobbyState_ = state; }
  plovex::PID GetLobbyGameId() override { return lobbyGameId_; }
  void SetLobbyGameId(plovex::PID game) override { lobbyGameId_ = game; }
  plovex::PID GetQuickStartRoom() override { return quickStartGame_; }
  void SetQuickStartRoom(plovex::PID game) override;
  void IncreaseGameTimes(plovex::PID game) override;
  int GetGameSort(plovex::PID game) override;
  void setServerTime(unsigned int serverTime) override;
  long getServerTime() override;
  int getServerTimeOffset() override { return serverTimeOffset_; }
  long ChangeLocalToServerTime(long time) override { return time + serverTimeOffset_; }
  long ChangeServerToLocalTime(long time) override { return time - serverTimeOffset_; }
  std::string GetDefaultHead() override;
  std::string GetDefaultHead(plovex::UserSex sex) override;
  std::string _GetDefaultHead(bool male) override;  // NOLINT(bugprone-reserved-identifier): the callers' name
  bool IsPumpShowchongToday() override { return true; }
  bool IsPumpSigninToday() override;

 private:
  GameState gameState_ = kGameStateStarted;
  LobbyState lobbyState_ = kLobbyStateHome;
  plovex::PID lobbyGameId_{};
  plovex::PID quickStartGame_{};
  int serverTimeOffset_ = 0;
};
