// The modal rules panel of a table's help button: a dimmed window, a framed board with the game's name on a plate,
// and the rules text scrolling vertically.
#pragma once

#include "ui/base_layer.h"
#include "ui/key_back_layer.h"

namespace ui {

class CGameRulePanel : public KeyBackLayerT<CBaseLayer> {
 public:
  // Null when either text is null.
  static engine::Ref<CGameRulePanel> create(const char* title, const char* text);

  // The layer's own init runs inside this one.
  using KeyBackLayerT<CBaseLayer>::init;
  virtual bool init(const char* title, const char* text);
  // The sizes of the framed board and the text's view, and the close button's place from the window's centre.
  struct Look {
    engine::Size board;
    engine::Size view;
    engine::Vec2 close;
  };
  bool init(const char* title, const char* text, const Look& look);
  // Modal: every touch that reaches the panel stops here.
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void touchEnded(const engine::Touch& touch) override {}

  static constexpr engine::Size kBoardSize{800, 500};
  static constexpr engine::Size kViewSize{720, 420};
};

}  // namespace ui
