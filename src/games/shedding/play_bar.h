// The local seat's play bar: the buttons a turn offers (pass, hint, play), each from the game's own table.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/scene/layer.h"
#include "ui/button.h"

namespace shedding {

// Stands a bar of the local seat in the middle of the window at its height, at the screen scale.
void PlaceSeatBar(engine::Layer& bar);
// A button of such a bar: it shrinks while pressed and stands `x` (times s) from the bar's centre; null when the
// picture is missing.
engine::Ref<ui::CButton> MakeBarButton(const char* picture, float x, std::function<void()> click);

class PlayBar : public engine::Layer {
 public:
  enum BTN_TYPE : int {
    kPass = 0,
    kHint = 1,
    kPlay = 2,
  };
  // One button of a game's bar: its type, picture and x from the bar's centre (times s).
  struct Button {
    BTN_TYPE type;
    const char* picture;
    float x;
  };
  using Handler = std::function<void(PlayBar*)>;

  explicit PlayBar(std::span<const Button> buttons) : looks_(buttons) {}
  // Fails when a button cannot be made.
  virtual bool init();

  // Types other than 0, 1 and 2, and types the bar has no button for, are ignored.
  void SetBtnEnabled(int type, bool enabled);
  void SetCallBack(int type, Handler handler);
  // Null for a type without a button.
  ui::CButton* button(int type) const;

 private:
  static bool IsType(int type) { return type >= kPass && type <= kPlay; }
  void OnClick(int type);

  std::span<const Button> looks_;
  std::array<Handler, 3> handlers_;
  std::array<engine::Ref<ui::CButton>, 3> buttons_;
};

}  // namespace shedding
