// The wheel's item sprites: a slot's prize picture with its big-prize badge, a login-day gift with its day and
// marks, a won prize with its amount, and the day count drawn in the wheel's digits.
#pragma once

#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "protocol/data_records.h"

class CLotteryItem : public engine::Sprite {
 public:
  static engine::Ref<CLotteryItem> create();

  virtual bool init() { return true; }
  // The prize picture (when its file loads) and, for a big prize, the badge, both at the item's origin.
  virtual void setData(const plovex::QVM_GOODS_ITEM& goods);

  engine::Sprite* picture() const { return picture_.get(); }
  engine::Sprite* badge() const { return badge_.get(); }

 protected:
  engine::Ref<engine::Sprite> picture_;
  engine::Ref<engine::Sprite> badge_;
};

// A login-day gift.
class CLotteryItemEx : public CLotteryItem {
 public:
  // The gift's scale in a day's cell, under the wheel's own.
  static constexpr float kDayGiftScale = 0.66f;

  static engine::Ref<CLotteryItemEx> create();

  void setData(const plovex::QVM_GOODS_ITEM& goods, bool canPick, bool picked);

  bool canPickShown() const { return canPick_ != nullptr; }
  bool pickedShown() const { return picked_ != nullptr; }
  engine::Label* text() const { return text_.get(); }
  engine::Node* day() const { return day_.get(); }

 private:
  using CLotteryItem::setData;

  engine::Ref<engine::Sprite> canPick_;
  engine::Ref<engine::Sprite> picked_;
  engine::Ref<engine::Label> text_;
  engine::Ref<engine::Node> day_;
};

// A won prize, as the prize pop-up shows it.
class CLotteryItemWithText : public CLotteryItem {
 public:
  static engine::Ref<CLotteryItemWithText> create();

  void setData(const plovex::QVM_GOODS_ITEM& goods) override;

  engine::Label* text() const { return text_.get(); }
  // Null for gold, whose amount names it.
  engine::Label* name() const { return name_.get(); }

 private:
  engine::Ref<engine::Label> text_;
  engine::Ref<engine::Label> name_;
};

// A number of days: the digits, then the word for day right after them.
class CDaySp : public engine::Sprite {
 public:
  static constexpr char kDigits[] = "lobby/lottery/lottery_num.png";
  static constexpr int kDigitWidth = 21;
  static constexpr int kDigitHeight = 26;

  static engine::Ref<CDaySp> create(int days);
  virtual bool init(int days);
};
