/*
 * Draws one activity and opens its address on a tap. A touch inside the banner shrinks the
 * background and sets pressed_; lifting the finger opens url_ only while pressed_ still holds.
 * Dragging too far or a cancelled touch clears it through Unpress, so scrolling the list does not
 * open anything.
 */
#include "lobby/huodong_item.h"

#include <cmath>

#include "engine/input/touch.h"
#include "lobby/panel_parts.h"
#include "services/agent_interface.h"
#include "util/string_format.h"

engine::Ref<CHuodongItem> CHuodongItem::create(const ACTIVITY_ITEM& item) {
  auto banner = engine::MakeRef<CHuodongItem>();
  if (!banner->init(item)) {
    return nullptr;
  }
  return banner;
}

std::string CHuodongItem::LogoPicture(int logo) {
  // The picture name is always built from 0 to 5: both -1 and 6 become 0.
  const int shown = logo >= 0 && logo < kLogoCount ? logo : 0;
  return Tavik::string_format2_t("huodong/huodong_item%d.png", shown);
}

bool CHuodongItem::init(const ACTIVITY_ITEM& item) {
  pressed_ = false;
  url_ = item.url;
  background_ = engine::Sprite::Create("huodong/huodong_bg.png");
  if (!background_) {
    // An empty sprite stands in, because the code below and the touch handlers use background_
    // without a check.
    background_ = engine::Sprite::Create();
  }
  const engine::Size size = background_->ContentSize();
  background_->SetPosition(size.width / 2, size.height / 2);
  AddChild(background_);
  lobby::AddPicture(background_.get(), LogoPicture(item.logo).c_str(), {50, 60}, 1, {0, 0.5f});
  lobby::AddLabel(background_.get(), item.content, 26, {300, 60});

  registerWithTouchDispatcher();
  SetContentSize(size);
  SetAnchorPoint({0.5f, 0.5f});
  // Makes the position mean the banner's centre, which suits a caller that places it at half the
  // window's width.
  SetIgnoreAnchorPointForPosition(false);
  return true;
}

void CHuodongItem::registerWithTouchDispatcher() {
  SetSwallowsTouches(false);
  SetTouchEnabled(true);
}

bool CHuodongItem::touchBegan(const engine::Touch& touch) {
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  const engine::Size size = ContentSize();
  if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) {
    return false;
  }
  background_->SetScale(kPressedScale);
  pressed_ = true;
  return true;
}

void CHuodongItem::touchMoved(const engine::Touch& touch) {
  if (!pressed_) {
    return;
  }
  // Vertical travel beyond half the height, 60 for a banner 120 high, gives up the press. Moving
  // back does not restore it.
  if (std::fabs(touch.Location().y - touch.StartLocation().y) > ContentSize().height / 2) {
    Unpress();
  }
}

void CHuodongItem::touchEnded(const engine::Touch&) {
  if (pressed_) {
    IAgent::sharedAgent()->OnOpenURL(url_.c_str());
  }
  Unpress();
}

void CHuodongItem::touchCancelled(const engine::Touch&) {
  Unpress();
}

void CHuodongItem::Unpress() {
  background_->SetScale(1.0f);
  pressed_ = false;
}
