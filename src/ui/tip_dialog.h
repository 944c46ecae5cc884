// The modal message box: a text in a frame with up to two of OK, Cancel and Retry, reporting the choice.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "services/screen.h"
#include "ui/button.h"
#include "ui/key_back_layer.h"
#include "ui/ordered_touch_node.h"

namespace ui {

class CTipDialog : public KeyBackLayerT<OrderedTouchNodeT<engine::ColorLayer>> {
 public:
  // The flags and events the services know by the same values.
  enum Flag : std::uint16_t {
    TIPDLG_OK = services::kTipOk,
    TIPDLG_CANCEL = services::kTipCancel,
    // No button: the back key reports Close when there is no Cancel.
    TIPDLG_CLOSE = services::kTipClose,
    // A touch that ends outside the frame reports a click outside.
    TIPDLG_OUTSIDE = services::kTipOutside,
    TIPDLG_DIM = services::kTipDim,
    // The dialog removes itself after reporting any event.
    TIPDLG_AUTOREMOVE = services::kTipAutoRemove,
    TIPDLG_RETRY = services::kTipRetry,
  };
  enum EventType : int {
    kEventOk = services::kTipEventOk,
    kEventCancel = services::kTipEventCancel,
    kEventRetry = services::kTipEventRetry,
    kEventClose = services::kTipEventClose,
    kEventOutside = services::kTipEventOutside,
  };
  using Callback = std::function<void(EventType)>;

  static constexpr std::uint16_t kWithOk = TIPDLG_OK | TIPDLG_DIM | TIPDLG_AUTOREMOVE;
  static constexpr std::uint16_t kWithOkCancel = kWithOk | TIPDLG_CANCEL;
  static constexpr float kFontSize = 26;
  static constexpr float kMargin = 128;
  static constexpr float kButtonRow = 103;
  static constexpr float kButtonY = 100;
  static constexpr float kButtonSpacing = 230;

  // The width is not used: the frame is sized from the text.
  static engine::Ref<CTipDialog> create(const std::string& text, std::uint16_t flags, int width = 400);
  static CTipDialog* popup(engine::Node* parent, const std::string& text, std::uint16_t flags, const Callback& callback,
                           int z, int touchOrder, int width = 400);
  static CTipDialog* popupWithOK(engine::Node* parent, const std::string& text, const Callback& callback, int z,
                                 int touchOrder, int width = 400);
  static CTipDialog* popupWithOKCancel(engine::Node* parent, const std::string& text, const Callback& callback, int z,
                                       int touchOrder, int width = 400);

  CTipDialog();
  virtual bool init(const std::string& text, std::uint16_t flags, int width);
  virtual void setCallback(const Callback& callback);
  // The dialog takes touches at this priority, its buttons one step ahead of it.
  virtual void setTouchOrder(int order);
  virtual void setZOrder(int z);
  // A tip dialog is never scaled as a whole: its frame takes the screen scale itself.
  virtual void setScale(float) {}
  virtual void setScale(float, float) {}

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  void onBackKeyClicked() override;

  void OnOKClick();
  void OnCancelClick();
  void OnRetryClick();
  void OnCloseClick();
  void SendClickOutside();

  std::uint16_t flags() const { return flags_; }
  // In design units, before the screen scale.
  engine::Size frameSize() const { return frameSize_; }
  engine::Node* frame() const { return frame_; }
  // In the order OK, Cancel, Retry, of those the flags ask for.
  const std::vector<engine::Ref<CButton>>& buttons() const { return buttons_; }

 private:
  void Report(EventType event);

  std::uint16_t flags_ = 0;
  Callback callback_;
  engine::Size frameSize_;
  std::vector<engine::Ref<CButton>> buttons_;
  engine::Node* frame_ = nullptr;
};

}  // namespace ui
