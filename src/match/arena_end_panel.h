// The panel at the end of a private room's play: every player's final score, with a share and a return button.
#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "protocol/private_room.h"
#include "ui/base_layer.h"
#include "ui/key_back_layer.h"

namespace match {

class CArenaEndPanel : public ui::KeyBackLayerT<ui::CBaseLayer> {
 public:
  enum Button : int {
    kShare = 0,
    kReturn = 1,
  };
  using Callback = std::function<void(int button)>;

  static constexpr engine::Color3B kTextColour{125, 33, 5};
  static constexpr float kFontSize = 30;
  // The first row's height above the centre, and the step down to each next row.
  static constexpr float kFirstRowY = 65;
  static constexpr float kRowStep = 49;

  static engine::Ref<CArenaEndPanel> create(const plovex::MSG_ARENA_ROUND_ENDED_NOTIFY* notice);

  using ui::KeyBackLayerT<ui::CBaseLayer>::init;
  virtual bool init(const plovex::MSG_ARENA_ROUND_ENDED_NOTIFY* notice);
  // Empty until the table binds it; the buttons do nothing without it.
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  // Modal: every touch stops here and does nothing.
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void touchEnded(const engine::Touch& touch) override {}

 private:
  Callback callback_;
};

}  // namespace match
