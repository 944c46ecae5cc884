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
  SetAnchorPoint({0.5f, 0.5f});
  SetIgnoreAnchorPointForPosition(false);
  SetCascadeOpacityEnabled(true);
  SetTouchEnabled(true);
  SetSwallowsTouches(false);
  return true;
}

void CGameBtn::SetRoomInfo(int game, const std::vector<plovex::QVM_ROOM>& rooms) {
  gameId_ = game;
  rooms_ = rooms;
}

bool CGameBtn::touchBegan(const engine::Touch& touch) {
  return press_.Began(*this, picture_.get(), touch);
}

void CGameBtn::touchMoved(const engine::Touch& touch) {
  press_.Moved(picture_.get(), touch);
}

void CGameBtn::touchEnded(const engine::Touch& touch) {
  engine::Ref<CGameBtn> keep(this);
  if (press_.Ended(picture_.get()) && callback_) {
    callback_(this);
  }
}

void CGameBtn::touchCancelled(const engine::Touch& touch) {
  press_.Ended(picture_.get());
}
