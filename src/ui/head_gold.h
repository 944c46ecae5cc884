// A coin-count badge: coin icon, number (abbreviated to units of ten thousand when large) and a widening background.
#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"

namespace ui {

class CHeadGold : public engine::Layer {
 public:
  enum Align : int { kAlignLeft = 0, kAlignCenter = 1 };
  enum CoinType : int { kCoinGold = 0 };

  static engine::Ref<CHeadGold> create();

  virtual bool init();
  // Lays the children out again after a change of text, icon or alignment.
  virtual void updateData();

  // Shows the value; an unchanged value is redrawn only when forced.
  void SetNum(int value, bool force = false);
  void SetShowWan(bool on);
  void SetAlign(int alignment);
  void SetBkVisible(bool visible);
  // 0 shows the gold icon; any other type shows none.
  void SetShowCoinType(int type);

  int Value() const { return value_; }
  engine::Label* GetLabel() const { return label_.get(); }
  engine::Sprite* GetIcon() const { return icon_.get(); }

  static constexpr const char* kGoldIcon = "common/head_goldicon.png";

 protected:
  // Replaces the icon with the picture, or removes it for null.
  void SetIcon(const char* picture);

  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::Sprite> backgroundEnd_;
  engine::Ref<engine::Sprite> icon_;
  engine::Ref<engine::Label> label_;
  int value_ = 0;
  int alignment_ = kAlignCenter;
  float labelOffset_ = 44;
  bool showWan_ = true;
  int coinType_ = kCoinGold;
};

}  // namespace ui
