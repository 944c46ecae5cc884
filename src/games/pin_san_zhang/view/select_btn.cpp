/*
 * Builds the two betting bars from the last bet, the unit and who has looked, with every amount
 * worked out by the betting rules once, in init. A bar does not act on a press itself: it passes
 * the press to the handler its owner has set, and the press does nothing while there is none. A
 * bar whose button pictures cannot be made is dropped, and its creator returns null.
 */
#include "games/pin_san_zhang/view/select_btn.h"

#include <string>

#include "games/common/gold_text.h"
#include "games/common/screen.h"
#include "games/pin_san_zhang/rules/betting.h"

namespace PSANZHANG {

namespace {

constexpr engine::Color3B kLabelColour{250, 217, 116};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr float kLabelSize = 26;

struct ButtonLook {
  const char* picture;
  float x;  // times s, from the bar's middle
};
// The place in this list is the button's BTN_TYPE, so the two must keep the same order. The last
// two entries, for use out of turn, lie across the same stretch as the first four; init leaves all
// six visible, and SetBtnVisible picks the set to show.
constexpr std::array<ButtonLook, CPSZSelectBtn::kButtons> kButtonLooks = {{
    {"game/zhajinhua/btn/jiazhuBtn.png", -260},
    {"game/zhajinhua/btn/jiazhuBtn.png", -85},
    {"game/zhajinhua/btn/bipaiBtn.png", 110},
    {"game/zhajinhua/btn/genzhuBtn.png", 313},
    {"game/zhajinhua/btn/genzhuBtn.png", 150},
    {"game/zhajinhua/btn/jiazhuBtn.png", -150},
}};
// In the order of the raise choices: the first picture goes with 3 units blind, the last with 10.
constexpr std::array<const char*, 4> kChipPictures = {"game/zhajinhua/btn/chip5.png", "game/zhajinhua/btn/chip10.png",
                                                      "game/zhajinhua/btn/chip15.png", "game/zhajinhua/btn/chip20.png"};

engine::Ref<engine::Label> AddLabel(engine::Node& parent, const std::string& text, engine::Vec2 at, float size,
                                    engine::Color3B colour) {
  auto label = engine::Label::Create(text, "arial", size);
  label->SetColor(colour);
  label->SetPosition(at);
  parent.AddChild(label, 1);
  return label;
}

}  // namespace

engine::Ref<CPSZSelectBtn> CPSZSelectBtn::Create(bool myTurn, int last, int unit, bool looked, bool lastLooked) {
  auto bar = engine::MakeRef<CPSZSelectBtn>();
  if (!bar->init(myTurn, last, unit, looked, lastLooked)) {
    return nullptr;
  }
  return bar;
}

bool CPSZSelectBtn::init(bool, int last, int unit, bool looked, bool lastLooked) {
  const float s = games::S();
  const engine::Size w = games::Win();
  SetContentSize({0, 0});
  SetPosition(w.width / 2, 280 * s);
  // One text serves the compare, call and automatic call labels. With a unit of 100 and a last
  // blind bet of 500, a player who has looked reads 1000 and a blind one 500.
  const std::string call = games::GetGoldText(CallAmount(last, lastLooked, looked, unit));
  for (int type = 0; type < kButtons; ++type) {
    const ButtonLook& look = kButtonLooks[static_cast<std::size_t>(type)];
    auto button = ui::CButton::create(look.picture);
    if (!button) {
      return false;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    // The bar itself is not scaled, so each button takes the scale and its x is multiplied by it
    // too.
    button->SetScale(s);
    button->SetPosition(look.x * s, 0);
    // The handler is looked up at the press, so SetCallBack may come after init or replace an
    // earlier handler.
    button->setButtonEvent(ui::CButton::kClicked, [this, type](ui::CButton::BtEvent) { OnClick(type); });
    AddChild(button);
    buttons_[static_cast<std::size_t>(type)] = button;
  }
  AddLabel(*buttons_[kFold], "弃 牌", {77, 33}, kLabelSize, kLabelColour);
  AddLabel(*buttons_[kRaise], "加 注", {77, 33}, kLabelSize, kLabelColour);
  AddLabel(*buttons_[kFoldOutOfTurn], "弃 牌", {77, 33}, kLabelSize, kLabelColour);
  compareLabel_ = AddLabel(*buttons_[kCompare], "比牌" + call, {91, 33}, kLabelSize, kLabelColour);
  callLabel_ = AddLabel(*buttons_[kCall], "跟注" + call, {91, 33}, kLabelSize, kLabelColour);
  autoAmount_ = AddLabel(*buttons_[kAutoCall], call, {91, 20}, kLabelSize, kLabelColour);
  autoText_ = AddLabel(*buttons_[kAutoCall], "自动跟注", {91, 48}, kLabelSize, kLabelColour);
  autoMark_ = engine::Sprite::Create("game/zhajinhua/btn/bipaiBtn.png");
  // The mark is optional: without its picture the bar still works, and SetSprAuto does nothing.
  if (autoMark_) {
    const engine::Size size = buttons_[kAutoCall]->ContentSize();
    autoMark_->SetPosition(size.width / 2, size.height / 2);
    autoMark_->SetVisible(false);
    buttons_[kAutoCall]->AddChild(autoMark_);
  }
  // With a unit of 100, a last bet of 1000 bars raising when it was made blind but not after
  // looking; 2000 bars it either way.
  if (RaiseBarred(last, lastLooked, unit)) {
    buttons_[kRaise]->setEnabled(false);
  }
  return true;
}

// Null for a type outside the six, which is how the two setters below come to ignore such a type.
ui::CButton* CPSZSelectBtn::button(int type) const {
  if (type < 0 || type >= kButtons) {
    return nullptr;
  }
  return buttons_[static_cast<std::size_t>(type)].get();
}

void CPSZSelectBtn::SetBtnVisible(int type, bool visible) {
  if (ui::CButton* at = button(type)) {
    at->SetVisible(visible);
  }
}

void CPSZSelectBtn::SetBtnEnabled(int type, bool enabled) {
  if (ui::CButton* at = button(type)) {
    at->setEnabled(enabled);
  }
}

void CPSZSelectBtn::SetCallBack(int type, Click click) {
  if (type >= 0 && type < kButtons) {
    clicks_[static_cast<std::size_t>(type)] = std::move(click);
  }
}

void CPSZSelectBtn::OnClick(int type) {
  // The click may remove the bar: keep the handler while it runs.
  const Click click = clicks_[static_cast<std::size_t>(type)];
  if (click) {
    click();
  }
}

void CPSZSelectBtn::SetSprAuto(bool shown) {
  if (autoMark_) {
    autoMark_->SetVisible(shown);
  }
}

engine::Ref<CTieRenChipinBtn> CTieRenChipinBtn::create(int last, int unit, bool looked, bool lastLooked) {
  auto bar = engine::MakeRef<CTieRenChipinBtn>();
  if (!bar->init(last, unit, looked, lastLooked)) {
    return nullptr;
  }
  return bar;
}

bool CTieRenChipinBtn::init(int last, int unit, bool looked, bool lastLooked) {
  const float s = games::S();
  const engine::Size w = games::Win();
  auto frame = engine::Sprite::Create("game/zhajinhua/btn/batFrame.png");
  if (!frame) {
    return false;
  }
  SetContentSize({0, 0});
  SetPosition(w.width / 2, 410 * s);
  // Here the whole bar is scaled, so the chips inside it are placed in the frame picture's own
  // measures.
  SetScale(s);
  AddChild(frame);
  const engine::Size size = frame->ContentSize();
  // With a unit of 100 and a last blind bet of 500, this is 2: the chips of 3 and 5 units are
  // disabled, those of 8 and 10 stay open. A last bet of 1000 after looking gives the same.
  const int barred = BarredRaiseChips(last, lastLooked, unit);
  for (int i = 0; i < static_cast<int>(chips_.size()); ++i) {
    auto chip = ui::CButton::create(kChipPictures[static_cast<std::size_t>(i)]);
    if (!chip) {
      return false;
    }
    chip->m_nPressStyle = ui::CButton::kPressShrink;
    // The frame is centred on the bar's origin, so half its size is taken off to count from its
    // lower left corner: the chips stand 74, 164, 254 and 344 from its left edge.
    chip->SetPosition(74 + 90 * static_cast<float>(i) - size.width / 2, 92 - size.height / 2);
    AddLabel(*chip, games::GetGoldText(RaiseAmount(i, looked, unit)), {34, 34}, 18, kWhite);
    chip->setEnabled(i >= barred);
    chip->setButtonEvent(ui::CButton::kClicked, [this, i](ui::CButton::BtEvent) {
      // A copy is run because the handler may remove this bar, and the stored function with it.
      const Click click = click_;
      if (click) {
        click({i});
      }
    });
    AddChild(chip);
    chips_[static_cast<std::size_t>(i)] = chip;
  }
  return true;
}

}  // namespace PSANZHANG
