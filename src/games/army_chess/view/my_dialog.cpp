/*
 * Shows a text and a row of buttons on a panel, each button carrying the event it raises. Create
 * gives null when the panel's picture is missing, so the other methods use panel_ without a test.
 * Buttons are gathered by addButton and spread out in OnEnter; one added while the dialog is on
 * screen spreads the row anew.
 */
#include "games/army_chess/view/my_dialog.h"

#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/res.h"
#include "games/army_chess/view/ui_button.h"

namespace Kardombel {

namespace {
constexpr float kPanelRise = 51;
constexpr float kTextY = 260;
constexpr float kButtonY = 64;
constexpr float kButtonMargin = 62;
}  // namespace

engine::Ref<MyDialog> MyDialog::create() {
  auto dialog = engine::MakeRef<MyDialog>();
  if (!dialog->init()) {
    return nullptr;
  }
  return dialog;
}

MyDialog::MyDialog() : MyDialogBase({0, 0, 0, 180}) {}

bool MyDialog::init() {
  SetContentSize(KDB_winSize());
  panel_ = engine::Sprite::Create(KDB_resPath("ui/panel.png"));
  if (!panel_) {
    return false;
  }
  const engine::Vec2 c = KDB_centre();
  panel_->SetPosition(c.x, c.y + kPanelRise * KDB_stretchY());
  AddChild(panel_);
  return true;
}

void MyDialog::setText(const std::string& text) {
  setText(text, 30, engine::kWhite);
}

void MyDialog::setText(const std::string& text, float size, engine::Color3B colour) {
  if (label_) {
    label_->RemoveFromParent();
  }
  // The text wraps at 30 short of the panel's edge on either side.
  label_ =
      engine::Label::Create(text, "arial", size, {panel_->ContentSize().width - 60, 0}, engine::TextAlignment::kCenter);
  if (!label_) {
    return;
  }
  label_->SetColor(colour);
  label_->SetPosition(panel_->ContentSize().width / 2, kTextY);
  panel_->AddChild(label_);
}

void MyDialog::addButton(const char* picture, int style, int event) {
  auto button = ui_createButton(picture, style);
  if (!button) {
    return;
  }
  button->SetTag(event);
  button->setButtonEvent(ui::CButton::kClicked, [this, event](ui::CButton::BtEvent) { onClickButton(event); });
  button->setPriority(-1);
  panel_->AddChild(button);
  buttons_.push_back(button);
  if (IsRunning()) {
    layoutButtons();
  }
}

void MyDialog::onClickButton(int event) {
  // The click comes from a button this dialog owns, so a reference must outlast the removal.
  // Removing comes before the event, so a listener that opens another dialog finds this one
  // already off the screen.
  engine::Ref<MyDialog> keep(this);
  RemoveFromParent();
  if (event != 0) {
    Bus().DispatchEvent(event, 0, 0);
  }
}

void MyDialog::layoutButtons() {
  const float width = panel_->ContentSize().width;
  const auto n = static_cast<int>(buttons_.size());
  if (n == 1) {
    buttons_.front()->SetPosition(width / 2, kButtonY);
    return;
  }
  if (n < 2) {
    return;
  }
  // The first button's width is taken for the whole row. With a panel 600 wide and three buttons
  // of 100, x is 112 + k * 188: 112, 300 and 488. The returns above keep n - 1 from being zero.
  const float w = buttons_.front()->ContentSize().width;
  for (int k = 0; k < n; ++k) {
    const float x =
        kButtonMargin + w / 2 + static_cast<float>(k) * (width - 2 * kButtonMargin - w) / static_cast<float>(n - 1);
    buttons_[k]->SetPosition(x, kButtonY);
  }
}

void MyDialog::OnEnter() {
  MyDialogBase::OnEnter();
  layoutButtons();
}

}  // namespace Kardombel
