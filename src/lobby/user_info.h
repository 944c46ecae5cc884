// The user-info panel: head picture (tap to change it through the host), player number, editable name, sex choice,
// gold with a buy button and the membership state with a buy or renew button.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/text_field.h"
#include "protocol/data_records.h"
#include "ui/asyn_user_head.h"
#include "ui/button.h"
#include "ui/head_gold.h"
#include "ui/key_back_layer.h"
#include "util/event_dispatcher.h"

// The name field: at most 12 display units, a multi-byte character counting two.
class CUserNameLabelTTF : public engine::TextField {
 public:
  // Twelve one-unit characters fill the field, and so do six multi-byte ones. insertText()
  // enforces it on each insert.
  static constexpr int kMaxUnits = 12;

  static engine::Ref<CUserNameLabelTTF> textFieldWithPlaceHolder(const char* placeholder, const char* font, float size);
  void insertText(std::string_view text) override;
};

// The panel is its own text field delegate, so the field reports typing straight to it.
class CUserInfo : public ui::KeyBackLayerT<engine::ColorLayer>, public engine::TextFieldDelegate {
 public:
  static constexpr char kVipOffer[] = "每充值1元即可享受1天会员特权！\n是否快速充值？";
  // Shared by the move and the shrink, so both end at the same moment.
  static constexpr float kCloseSeconds = 0.3f;

  static engine::Ref<CUserInfo> create();

  CUserInfo();
  virtual bool init();

  // Accepts a touch wherever it lands; touchEnded() then tells the name box from the rest.
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void touchEnded(const engine::Touch& touch) override;
  void onBackKeyClicked() override { DoClose(); }
  bool onTextFieldInsertText(engine::TextField* field, std::string_view text) override;

  void OnMaleClick() { OnSexClick(plovex::kUserSexMale); }
  void OnFemaleClick() { OnSexClick(plovex::kUserSexFemale); }
  void OnSexClick(int sex);
  void OnPayClick();
  void OnVipPayClick();
  void OnHeadClick();
  void DoClose();
  void UpdateSex();
  void SendUserNameChanged();

  CUserNameLabelTTF* nameField() const { return name_.get(); }
  // Do not hold this pointer or the female one across UpdateSex(), which replaces both buttons.
  ui::CButton* maleButton() const { return male_.get(); }
  ui::CButton* femaleButton() const { return female_.get(); }
  ui::CHeadGold* gold() const { return gold_.get(); }
  engine::Label* vipText() const { return vipText_.get(); }
  ui::CButton* vipButton() const { return vipButton_.get(); }
  // Null where init() makes no head button.
  ui::CButton* headButton() const { return headButton_.get(); }
  engine::Label* numberLabel() const { return number_.get(); }
  engine::Layer* content() const { return content_.get(); }
  bool closing() const { return closing_; }

 private:
  engine::Vec2 At(float x, float y) const;
  engine::Ref<ui::CButton> SexButton(bool chosen, float x, void (CUserInfo::*click)());

  Tavik::EventDispatcher::WeakHost weakHost_;
  // Once DoClose() sets it, nothing but init() clears it.
  bool closing_ = false;
  float scale_ = 1;
  // Parent of all the widgets, so the closing animation moves them as one.
  engine::Ref<engine::Layer> content_;
  engine::Ref<CUserNameLabelTTF> name_;
  // The references let UpdateSex() find and remove the previous pair.
  engine::Ref<ui::CButton> male_;
  engine::Ref<ui::CButton> female_;
  engine::Ref<ui::CHeadGold> gold_;
  engine::Ref<engine::Label> vipText_;
  engine::Ref<ui::CButton> vipButton_;
  engine::Ref<ui::CAsynUserHead> head_;
  engine::Ref<ui::CButton> headButton_;
  engine::Ref<engine::Label> number_;
};
