// One big game button of a kind page's strip: the game's card picture, its rooms, and a tap that names the game.
#pragma once

#include <functional>
#include <vector>

#include "engine/widget/sprite.h"
#include "lobby/press_card.h"
#include "protocol/data_records.h"

class CGameBtn : public CPressCard {
 public:
  using ClickCallback = std::function<void(CGameBtn*)>;

  // Null when the picture cannot be loaded.
  static engine::Ref<CGameBtn> create(const char* picture);

  virtual bool init(const char* picture);
  void SetRoomInfo(int game, const std::vector<plovex::QVM_ROOM>& rooms);
  void SetClickCallback(ClickCallback callback) { callback_ = std::move(callback); }

  int gameId() const { return gameId_; }
  const std::vector<plovex::QVM_ROOM>& rooms() const { return rooms_; }
  engine::Sprite* picture() const { return picture_.get(); }

 protected:
  void OnCardClick() override;

 private:
  int gameId_ = 0;
  std::vector<plovex::QVM_ROOM> rooms_;
  engine::Ref<engine::Sprite> picture_;
  ClickCallback callback_;
};
