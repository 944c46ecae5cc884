// A button on a nine-slice background with an optional title, reporting every phase of a touch as an event.
#pragma once

#include <functional>
#include <vector>

#include "engine/widget/label.h"
#include "engine/widget/nine_slice.h"

namespace engine {

class ControlButton : public Node {
 public:
  // Bits of the events a handler can listen to.
  enum Event : unsigned {
    kTouchDown = 1 << 0,
    kDragInside = 1 << 1,
    kDragOutside = 1 << 2,
    kDragEnter = 1 << 3,
    kDragExit = 1 << 4,
    kTouchUpInside = 1 << 5,
    kTouchUpOutside = 1 << 6,
    kTouchCancel = 1 << 7,
    kAllEvents = 0xff,
  };
  using Handler = std::function<void(ControlButton* sender, Event event)>;
  // Buttons are asked after the handlers of priority 0 (scroll and table views), so a cell sees its touch first.
  static constexpr int kDefaultTouchPriority = 1;

  // Null when the background is null.
  static Ref<ControlButton> Create(NineSlice* background, Label* title = nullptr);
  ControlButton(NineSlice* background, Label* title);

  void AddHandler(unsigned events, Handler handler);
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }
  bool IsHighlighted() const { return highlighted_; }
  void SetPreferredSize(Size size);
  NineSlice* Background() const { return background_.get(); }
  Label* Title() const { return title_.get(); }

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;
  std::string_view PictureName() const override { return background_->PictureName(); }

 private:
  bool Inside(const Touch& touch) const;
  void Send(Event event);
  void Layout();

  Ref<NineSlice> background_;
  Ref<Label> title_;
  std::vector<std::pair<unsigned, Handler>> handlers_;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool inside_ = false;
};

}  // namespace engine
