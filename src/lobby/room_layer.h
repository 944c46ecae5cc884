// A game's room page: a framed board with a back button and the game's room list.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "lobby/room_container.h"
#include "protocol/data_records.h"

class CRoomLayer : public engine::Layer {
 public:
  static constexpr char kBackground[] = "lobby/gameRoom/roomBg.png";
  static constexpr char kBackButton[] = "lobby/gameRoom/roomBack.png";

  static engine::Ref<CRoomLayer> create(plovex::PID game);

  virtual bool init(plovex::PID game);
  void SetBackCallback(const std::function<void(plovex::PID)>& callback) { backCallback_ = callback; }
  void SetGameCallback(const std::function<void(plovex::PID, plovex::SceneGrade)>& callback) {
    gameCallback_ = callback;
  }
  void OnBackClick();
  // Opens the game's private-room hub on the page.
  void OnGameArenaClick(int game);
  void InitGameRoom();

  plovex::PID gameId() const { return gameId_; }
  CRoomContainer* roomList() const { return list_.get(); }

 private:
  plovex::PID gameId_ = static_cast<plovex::PID>(0);
  engine::Ref<CRoomContainer> list_;
  std::function<void(plovex::PID)> backCallback_;
  std::function<void(plovex::PID, plovex::SceneGrade)> gameCallback_;
};
