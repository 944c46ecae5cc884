/*
 * A card whose init fails without its picture, so create yields null; it carries a game's id and
 * rooms and hands itself to the callback when tapped.
 */
#include "lobby/game_btn.h"

#include "ui/base_layer.h"

engine::Ref<CGameBtn> CGameBtn::create(const char* picture) {
  return ui::CreateInitialised<CGameBtn>(picture);
}

bool CGameBtn::init(const char* picture) {
  picture_ = engine::Sprite::Create(picture != nullptr ? picture : "");
  if (!picture_) {
    return false;
  }
  const engine::Size size = picture_->ContentSize();
  SetContentSize(size);
  picture_->SetPosition(size.width / 2, size.height / 2);
  picture_->SetCascadeOpacityEnabled(true);
  AddChild(picture_);
  SetPressPicture(picture_);
  return true;
}

void CGameBtn::SetRoomInfo(int game, const std::vector<plovex::QVM_ROOM>& rooms) {
  gameId_ = game;
  rooms_ = rooms;
}

void CGameBtn::OnCardClick() {
  // A tap before a callback is set does nothing.
  if (callback_) {
    callback_(this);
  }
}
