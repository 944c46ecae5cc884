/*
 * Shows a coin count as an icon, a number and a background that grows with the number and is
 * closed by an end piece. init creates the children; changes of text, alignment or coin type
 * finish in updateData, the virtual layout step that a subclass can replace. The label is
 * rewritten only when its text differs.
 */
#include "ui/head_gold.h"

#include <cstdio>

#include "engine/render/texture_cache.h"

namespace ui {

namespace {

constexpr const char* kBackground = "common/head_goldbk.png";
constexpr const char* kBackgroundEnd = "common/head_goldbk1.png";
constexpr float kBackgroundHeight = 32;
// The background starts under the icon and the end piece closes it behind the number.
constexpr float kBackgroundLeft = 16;
constexpr float kEndWidth = 15;
constexpr float kPadding = 30;
// Abbreviation starts here and not at 10000, so 99999 is still written in full.
constexpr int kWanFrom = 100000;

std::string NumberText(int value, bool showWan) {
  char text[32];
  if (value >= kWanFrom && showWan) {
    // The division cuts off and does not round: 199999 reads "19万". Negative values lie below the
    // limit and are written in full.
    std::snprintf(text, sizeof text, "%d万", value / 10000);
  } else {
    std::snprintf(text, sizeof text, "%d", value);
  }
  return text;
}

}  // namespace

engine::Ref<CHeadGold> CHeadGold::create() {
  auto badge = engine::MakeRef<CHeadGold>();
  if (!badge->init()) {
    return nullptr;
  }
  return badge;
}

bool CHeadGold::init() {
  background_ = engine::Sprite::Create(kBackground, engine::Rect(0, 0, labelOffset_, kBackgroundHeight));
  if (background_) {
    if (engine::Texture* texture = background_->GetTexture()) {
      texture->SetLinearFilter(true);
      // updateData can make the texture rectangle wider than the picture; repeating horizontally
      // tiles the picture over that width.
      texture->SetWrap(engine::Texture::Wrap::kRepeat, engine::Texture::Wrap::kClamp);
    }
    background_->SetAnchorPoint({0, 0.5f});
    AddChild(background_);
  }
  backgroundEnd_ = engine::Sprite::Create(kBackgroundEnd);
  if (backgroundEnd_) {
    backgroundEnd_->SetAnchorPoint({0, 0.5f});
    AddChild(backgroundEnd_);
  }
  SetIcon(kGoldIcon);
  label_ = engine::Label::Create("0", "arial", 26, {}, engine::TextAlignment::kLeft);
  // The label is the one child init cannot do without: updateData, SetNum and SetAlign use it
  // unchecked, while the sprites may be null.
  if (!label_) {
    return false;
  }
  label_->SetColor({255, 240, 190});
  label_->SetAnchorPoint({0, 0.5f});
  AddChild(label_);
  updateData();
  return true;
}

// Does no layout of its own, so callers run updateData afterwards. A picture that cannot be
// created leaves icon_ null, just as a null argument does.
void CHeadGold::SetIcon(const char* picture) {
  if (icon_) {
    icon_->RemoveFromParent();
    icon_ = nullptr;
  }
  if (picture == nullptr) {
    return;
  }
  icon_ = engine::Sprite::Create(picture);
  if (icon_) {
    icon_->SetAnchorPoint({0, 0.5f});
    AddChild(icon_);
  }
}

void CHeadGold::updateData() {
  // Only the left alignment is laid out here. With any other, including the initial centre, the
  // children keep their positions; CGameHeadGold's override handles centring.
  if (alignment_ != kAlignLeft) {
    return;
  }
  const float o = labelOffset_;
  const float w = label_->ContentSize().width;
  // The end piece starts where the background stops. With offset 44 and a number 60 wide, end is
  // 119: the background runs from 16 for 103 units, and the 15 of the end piece bring it to 134,
  // which is 30 past the number.
  const float end = o + w + kPadding - kEndWidth;
  if (icon_) {
    icon_->SetPosition(0, 0);
  }
  label_->SetPosition(o, 0);
  if (background_) {
    background_->SetPosition(kBackgroundLeft, 0);
    background_->SetTextureRect(engine::Rect(0, 0, end - kBackgroundLeft, kBackgroundHeight));
  }
  if (backgroundEnd_) {
    backgroundEnd_->SetPosition(end, 0);
  }
}

void CHeadGold::SetNum(int value, bool force) {
  if (value == value_ && !force) {
    return;
  }
  // Stored whatever the text: 100000 then 109999 both read "10万", and the exact value is wanted once 万 is off.
  value_ = value;
  const std::string text = NumberText(value, showWan_);
  // Forcing passes the value check above, but equal text still skips the label and the layout.
  if (text != label_->String()) {
    label_->SetString(text);
    updateData();
  }
}

void CHeadGold::SetShowWan(bool on) {
  showWan_ = on;
  // Forced because the value is the same and only its spelling changes, as from "25万" to "250000".
  SetNum(value_, true);
}

void CHeadGold::SetAlign(int alignment) {
  alignment_ = alignment;
  if (alignment == kAlignLeft || alignment == kAlignCenter) {
    if (icon_) {
      icon_->SetAnchorPoint({0, 0.5f});
    }
    label_->SetAnchorPoint({0, 0.5f});
  }
  updateData();
}

void CHeadGold::SetBkVisible(bool visible) {
  if (background_) {
    background_->SetVisible(visible);
  }
  if (backgroundEnd_) {
    backgroundEnd_->SetVisible(visible);
  }
}

void CHeadGold::SetShowCoinType(int type) {
  if (type == coinType_) {
    return;
  }
  coinType_ = type;
  if (type == kCoinGold) {
    if (!icon_) {
      SetIcon(kGoldIcon);
    }
  } else {
    SetIcon(nullptr);
  }
  // SetIcon leaves the layout to this call. Without an icon CGameHeadGold moves the number over,
  // while the layout here keeps it at labelOffset_.
  updateData();
}

}  // namespace ui
