/*
 * Each setData here rebuilds an item's child nodes from one goods record: nodes of the previous
 * record are detached, new ones are placed at fixed offsets from the item's origin, and members
 * keep them for the next call. The day gift and the won prize both run the base version for
 * picture and badge, then add their own labels around it. A picture that does not load leaves its
 * member null and the item goes on without it.
 */
#include "lobby/lottery_item.h"

#include "engine/widget/digit_label.h"
#include "lobby/goods_text.h"
#include "util/string_format.h"

engine::Ref<CLotteryItem> CLotteryItem::create() {
  engine::Ref<CLotteryItem> item(new CLotteryItem());
  return item->init() ? item : nullptr;
}

void CLotteryItem::setData(const plovex::QVM_GOODS_ITEM& goods) {
  for (auto* old : {picture_.get(), badge_.get()}) {
    if (old != nullptr) {
      old->RemoveFromParent();
    }
  }
  picture_ =
      engine::Sprite::Create(Tavik::string_format2_t("common/prize/prize%d.png", static_cast<int>(goods.picture)));
  if (picture_) {
    AddChild(picture_);
  }
  badge_ = goods.bigPrize ? engine::Sprite::CreateWithFrameName("lottery_bigprize.png") : nullptr;
  if (badge_) {
    AddChild(badge_);
  }
}

engine::Ref<CLotteryItemEx> CLotteryItemEx::create() {
  engine::Ref<CLotteryItemEx> item(new CLotteryItemEx());
  return item->init() ? item : nullptr;
}

void CLotteryItemEx::setData(const plovex::QVM_GOODS_ITEM& goods, bool canPick, bool picked) {
  // Picture and badge are absent from this loop because the base setData, called further down,
  // detaches them itself.
  for (engine::Node* old : {static_cast<engine::Node*>(text_.get()), day_.get(),
                            static_cast<engine::Node*>(canPick_.get()), static_cast<engine::Node*>(picked_.get())}) {
    if (old != nullptr) {
      old->RemoveFromParent();
    }
  }
  // The can-pick mark is added before the picture and the picked mark after everything else. Where
  // siblings draw in the order they were added, the first lies behind the gift and the second over
  // it.
  canPick_ = canPick ? engine::Sprite::CreateWithFrameName("lottery_can_pick.png") : nullptr;
  if (canPick_) {
    AddChild(canPick_);
  }
  CLotteryItem::setData(goods);
  if (picture_) {
    // A day's cell holds the day count above the gift and the amount below it: the gift is drawn smaller than on
    // the wheel so that neither lies over it.
    picture_->SetScale(kDayGiftScale);
  }
  text_ = engine::Label::Create(lobby::DayGiftText(goods.type, goods.amount), "arial", 24);
  text_->SetPosition(0, -50);
  AddChild(text_);
  day_ = CDaySp::create(goods.loginDays);
  if (day_) {
    // Centred over the gift; its content size is the digits and the word together.
    day_->SetAnchorPoint({0.5f, 0.5f});
    day_->SetPosition(0, 50);
    AddChild(day_);
  }
  picked_ = picked ? engine::Sprite::CreateWithFrameName("lottery_have_picked.png") : nullptr;
  if (picked_) {
    AddChild(picked_);
  }
}

engine::Ref<CLotteryItemWithText> CLotteryItemWithText::create() {
  engine::Ref<CLotteryItemWithText> item(new CLotteryItemWithText());
  return item->init() ? item : nullptr;
}

void CLotteryItemWithText::setData(const plovex::QVM_GOODS_ITEM& goods) {
  CLotteryItem::setData(goods);
  if (text_) {
    text_->RemoveFromParent();
  }
  text_ = engine::Label::Create(lobby::PrizeText(goods.type, goods.amount), "arial", 24);
  text_->SetColor(engine::kBlack);
  text_->SetPosition(0, -70);
  AddChild(text_);
  // "1个" alone does not say what was won: the goods' name stands under the amount.
  if (name_) {
    name_->RemoveFromParent();
    // Unlike text_, the name is not created again for every record. Without the reset, goods that
    // have no name would leave name() returning the detached label of the prize before.
    name_.reset();
  }
  const std::string name = lobby::GoodsName(goods.type);
  if (!name.empty()) {
    name_ = engine::Label::Create(name, "arial", 20);
    name_->SetColor({248, 240, 218});
    name_->EnableOutline({40, 24, 12, 255}, 2);
    name_->SetPosition(0, -104);
    AddChild(name_);
  }
}

engine::Ref<CDaySp> CDaySp::create(int days) {
  engine::Ref<CDaySp> sprite(new CDaySp());
  return sprite->init(days) ? sprite : nullptr;
}

bool CDaySp::init(int days) {
  float width = 0;
  // width is the running right edge: if the digits measure 42, the word starts at x 42 and the
  // total becomes 42 plus the word's width. Should the digits fail to load, the word starts at 0.
  if (auto digits =
          engine::DigitLabel::Create(Tavik::string_format2_t("%d", days), kDigits, kDigitWidth, kDigitHeight, '0')) {
    digits->SetAnchorPoint({0, 0.5f});
    AddChild(digits);
    width = digits->ContentSize().width;
  }
  if (auto word = engine::Sprite::CreateWithFrameName("lottery_day.png")) {
    word->SetAnchorPoint({0, 0.5f});
    word->SetPosition(width, 0);
    AddChild(word);
    width += word->ContentSize().width;
  }
  SetContentSize({width, 0});
  return true;
}
