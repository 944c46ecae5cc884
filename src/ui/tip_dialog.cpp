/*
 * A modal message box: a window-sized layer that takes the touches offered to it, with a framed
 * text and up to three buttons in the middle. The flags choose the buttons, the dimming, how the
 * back key and outside taps are answered, and whether the dialog removes itself. Buttons, back key
 * and outside taps all end in Report, which passes one event to the callback. The frame is sized
 * from the text and the button count, so both are made before it.
 */
#include "ui/tip_dialog.h"

#include <array>

#include "engine/scene/director.h"
#include "engine/widget/label.h"
#include "ui/screen_scale.h"
#include "ui/sprite9.h"

namespace ui {

namespace {

struct ButtonKind {
  std::uint16_t flag;
  const char* picture;
  void (CTipDialog::*handler)();
};

// The order here is the order of the buttons from left to right.
constexpr std::array<ButtonKind, 3> kButtons = {{
    {CTipDialog::TIPDLG_OK, "common/tip/ok.png", &CTipDialog::OnOKClick},
    {CTipDialog::TIPDLG_CANCEL, "common/tip/cancel.png", &CTipDialog::OnCancelClick},
    {CTipDialog::TIPDLG_RETRY, "common/tip/retry.png", &CTipDialog::OnRetryClick},
}};

// The narrowest text area by the number of buttons, so that the buttons fit under the text.
constexpr std::array<float, 4> kWidthFloor = {100, 170, 400, 630};

constexpr std::array<const char*, 9> kFramePieces = {"topLeft",  "topMid",     "topRight",  "midLeft",    "mid",
                                                     "midRight", "bottomLeft", "bottomMid", "bottomRight"};

}  // namespace

engine::Ref<CTipDialog> CTipDialog::create(const std::string& text, std::uint16_t flags, int width) {
  auto dialog = engine::MakeRef<CTipDialog>();
  if (!dialog->init(text, flags, width)) {
    return nullptr;
  }
  return dialog;
}

CTipDialog* CTipDialog::popup(engine::Node* parent, const std::string& text, std::uint16_t flags,
                              const Callback& callback, int z, int touchOrder, int width) {
  auto dialog = create(text, flags, 400);
  if (!dialog) {
    return nullptr;
  }
  dialog->setCallback(callback);
  dialog->setZOrder(z);
  dialog->setTouchOrder(touchOrder);
  if (parent != nullptr) {
    // The parent's hold keeps the dialog alive after this returns; the caller gets only a plain
    // pointer.
    parent->AddChild(dialog, z);
  }
  return dialog.get();
}

CTipDialog* CTipDialog::popupWithOK(engine::Node* parent, const std::string& text, const Callback& callback, int z,
                                    int touchOrder, int width) {
  return popup(parent, text, kWithOk, callback, z, touchOrder, width);
}

CTipDialog* CTipDialog::popupWithOKCancel(engine::Node* parent, const std::string& text, const Callback& callback,
                                          int z, int touchOrder, int width) {
  return popup(parent, text, kWithOkCancel, callback, z, touchOrder, width);
}

CTipDialog::CTipDialog() : KeyBackLayerT(engine::Color4B{0, 0, 0, 0}) {}

bool CTipDialog::init(const std::string& text, std::uint16_t flags, int) {
  flags_ = flags;
  const float s = ScreenScale();
  const engine::Size window = engine::Director::instance().WinSize();
  SetContentSize(window);
  SetColor(engine::kBlack);
  // 127 of 255 darkens the scene by about half; at 0 the layer is clear but still covers the
  // window.
  SetOpacity((flags & TIPDLG_DIM) != 0 ? 127 : 0);

  // The dialog owns its buttons and they own their handlers, so a strong reference here would be a
  // cycle. The weak one also makes a click do nothing once the dialog is gone.
  engine::WeakRef<engine::Node> self(this);
  for (const ButtonKind& kind : kButtons) {
    if ((flags & kind.flag) == 0) {
      continue;
    }
    auto button = CButton::create(kind.picture);
    button->m_nPressStyle = CButton::kPressShrink;
    button->setButtonEvent(CButton::kClicked, [self, handler = kind.handler](CButton::BtEvent) {
      if (auto* dialog = static_cast<CTipDialog*>(self.get())) {
        (dialog->*handler)();
      }
    });
    buttons_.push_back(button);
  }
  const std::size_t n = buttons_.size();

  auto label = engine::Label::Create(text, "arial", kFontSize, {}, engine::TextAlignment::kCenter,
                                     engine::VerticalAlignment::kBottom);
  label->SetColor({125, 75, 55});
  label->SetAnchorPoint({0.5f, 0});
  float lw = label->ContentSize().width;
  const float lh = label->ContentSize().height;
  // There are at most three buttons, so n stays inside the four floors. With two buttons, a text
  // 250 wide gets 400 and one 500 wide keeps its 500.
  lw = std::max(lw, kWidthFloor[n]);

  const int width = static_cast<int>(lw + kMargin);
  const int height = static_cast<int>(lh + kMargin) + (n > 0 ? static_cast<int>(kButtonRow) : 0);
  const SPRITE9_INFO info =
      SPRITE9_INFO::FromFolder("common/tip", kFramePieces, static_cast<float>(width), static_cast<float>(height));
  auto frame = CSprite9::create(&info);
  frame->SetAnchorPoint({0.5f, 0.5f});
  frame->SetPosition(window.width / 2, window.height / 2);
  // Only the frame is scaled; the buttons and label are its children, so their positions below are
  // in unscaled frame units.
  frame->SetScale(s);
  AddChild(frame);
  frame_ = frame.get();

  const int c = width / 2;
  for (std::size_t i = 0; i < n; ++i) {
    // One button in the middle; two (or three) side by side, kButtonSpacing apart.
    const float offset = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kButtonSpacing;
    // Offsets are centred on the frame: two buttons get -0.5 and 0.5 spacings, three get -1, 0 and
    // 1. With no buttons the loop is skipped, so n - 1 is not worked out for zero.
    buttons_[i]->SetPosition(static_cast<float>(c) + offset, kButtonY);
    frame->AddChild(buttons_[i]);
  }
  // The label is anchored at the middle of its bottom edge, so longer text grows upward. It starts
  // higher when a button row lies below it.
  label->SetPosition(static_cast<float>(c), n > 0 ? 166 : 64);
  frame->AddChild(label);
  frameSize_ = {static_cast<float>(width), static_cast<float>(height)};
  return true;
}

void CTipDialog::setCallback(const Callback& callback) {
  callback_ = callback;
}

void CTipDialog::setTouchOrder(int order) {
  SetTouchPriority(order);
  for (const auto& button : buttons_) {
    // The layer accepts each touch it is offered, so the buttons get a priority of their own, one
    // below it: order 10 gives them 9.
    button->setPriority(order - 1);
  }
}

void CTipDialog::setZOrder(int z) {
  SetLocalZOrder(z);
}

bool CTipDialog::touchBegan(const engine::Touch&) {
  // Nothing behind the dialog can be touched while it is shown.
  return true;
}

void CTipDialog::touchEnded(const engine::Touch& touch) {
  const engine::Size window = engine::Director::instance().WinSize();
  const float s = ScreenScale();
  // The frame's rectangle in window coordinates, scaled about the centre. For a 1280 by 720
  // window, a 500 by 300 frame and s of 1, it runs from 390 to 890 across and 210 to 510 up.
  const engine::Rect onScreen(window.width / 2 - frameSize_.width * s / 2,
                              window.height / 2 - frameSize_.height * s / 2, frameSize_.width * s,
                              frameSize_.height * s);
  if (!onScreen.ContainsPoint(touch.Location()) && (flags_ & TIPDLG_OUTSIDE) != 0) {
    SendClickOutside();
  }
}

void CTipDialog::onBackKeyClicked() {
  // Back gives the mildest answer the flags allow: cancel, then close, then OK. With none of the
  // three, such as retry alone, the key does nothing.
  if ((flags_ & TIPDLG_CANCEL) != 0) {
    OnCancelClick();
  } else if ((flags_ & TIPDLG_CLOSE) != 0) {
    OnCloseClick();
  } else if ((flags_ & TIPDLG_OK) != 0) {
    OnOKClick();
  }
}

void CTipDialog::OnOKClick() {
  Report(kEventOk);
}

void CTipDialog::OnCancelClick() {
  Report(kEventCancel);
}

void CTipDialog::OnRetryClick() {
  Report(kEventRetry);
}

void CTipDialog::OnCloseClick() {
  Report(kEventClose);
}

void CTipDialog::SendClickOutside() {
  Report(kEventOutside);
}

void CTipDialog::Report(EventType event) {
  // The callback may remove the dialog: it lives until this returns.
  engine::Ref<CTipDialog> keep(this);
  if (callback_) {
    // Called through a copy, so a callback that sets another one does not destroy the function it
    // is running in.
    const Callback callback = callback_;
    callback(event);
  }
  // Removal comes after the callback, so the dialog is still in place when the callback starts.
  if ((flags_ & TIPDLG_AUTOREMOVE) != 0) {
    RemoveFromParent(true);
  }
}

}  // namespace ui
