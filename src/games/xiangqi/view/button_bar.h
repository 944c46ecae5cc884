// A row of buttons under the board, each calling the handler set for its type with the bar: the colour bar of a
// puzzle and the local player's bar of resign, draw and undo.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/scene/layer.h"
#include "games/xiangqi/view/screen.h"
#include "ui/button.h"

namespace CCHESS {

// One button of a bar: the type its handler is set for, its picture, and its x (times a) from the bar's centre.
struct BarButtonLook {
  int type;
  const char* picture;
  float x;
};

// `Bar` is the bar itself, which its handlers receive; `kTypes` bounds the types.
template <class Bar, std::size_t kTypes>
class CButtonBarT : public engine::Layer {
 public:
  using Handler = std::function<void(Bar*)>;

  void SetCallBack(int type, Handler handler) {
    if (IsType(type)) {
      handlers_[type] = std::move(handler);
    }
  }

  ui::CButton* button(int type) const { return IsType(type) ? buttons_[type].get() : nullptr; }

 protected:
  // Centres the bar across the window at its height and adds a shrinking button of each look at the scale.
  template <std::size_t N>
  void AddButtons(const std::array<BarButtonLook, N>& looks, float scale) {
    const engine::Vec2 stretch = Stretch();
    SetIgnoreAnchorPointForPosition(false);
    SetAnchorPoint({0, 0});
    SetContentSize({0, 0});
    SetPosition(Win().width / 2, kBarY * stretch.y);
    for (const BarButtonLook& look : looks) {
      auto button = ui::CButton::create(look.picture);
      if (!button || !IsType(look.type)) {
        continue;
      }
      const int type = look.type;
      button->m_nPressStyle = ui::CButton::kPressShrink;
      button->SetScale(scale);
      button->SetPosition(look.x * stretch.x, 0);
      button->setButtonEvent(ui::CButton::kClicked, [this, type](ui::CButton::BtEvent) {
        // The handler may remove the bar; it lives, and the handler with it, until the handler returns.
        engine::Ref<Bar> keep(static_cast<Bar*>(this));
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        const Handler handler = handlers_[type];
        if (handler) {
          handler(static_cast<Bar*>(this));
        }
      });
      AddChild(button);
      buttons_[type] = std::move(button);
    }
  }

 private:
  static constexpr float kBarY = 220;

  static bool IsType(int type) { return type >= 0 && type < static_cast<int>(kTypes); }

  std::array<engine::Ref<ui::CButton>, kTypes> buttons_;
  std::array<Handler, kTypes> handlers_;
};

}  // namespace CCHESS
