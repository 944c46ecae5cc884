/*
 * Reuses the base badge's children with the background hidden and another icon, and replaces the
 * layout with one that also handles centring.
 */
#include "ui/game_head_gold.h"

namespace ui {

engine::Ref<CGameHeadGold> CGameHeadGold::create() {
  auto badge = engine::MakeRef<CGameHeadGold>();
  if (!badge->init()) {
    return nullptr;
  }
  return badge;
}

bool CGameHeadGold::init() {
  if (!CHeadGold::init()) {
    return false;
  }
  labelOffset_ = 28;
  SetBkVisible(false);
  SetIcon("common/game_head_goldIcon.png");
  label_->SetFontSize(24);
  updateData();
  return true;
}

void CGameHeadGold::updateData() {
  const float o = labelOffset_;
  const float d = icon_ ? o : 0;
  const float w = label_->ContentSize().width;
  if (alignment_ == kAlignLeft) {
    if (icon_) {
      icon_->SetPosition(0, 0);
    }
    label_->SetPosition(d, 0);
  } else if (alignment_ == kAlignCenter) {
    // Centres icon and number together around x = 0. With offset 28 and a number 40 wide, c is
    // -34: the icon starts at -34, the number at -6, and it ends at 34.
    const float c = -(d + w) / 2;
    if (icon_) {
      icon_->SetPosition(c, 0);
      label_->SetPosition(c + o, 0);
    } else {
      label_->SetPosition(c, 0);
    }
  }
}

}  // namespace ui
