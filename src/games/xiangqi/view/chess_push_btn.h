// The local player's bar of resign, draw and undo buttons under the board.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/layer.h"
#include "ui/button.h"

namespace CCHESS {

class CChessPushBtn : public engine::Layer {
 public:
  enum Type : int { kGiveUp = 0, kPeace = 1, kGoBack = 2 };
  using Handler = std::function<void(CChessPushBtn*)>;

  static engine::Ref<CChessPushBtn> Create();
  virtual bool init();

  void SetCallBack(int type, Handler handler);
  void SetBtnEnabled(int type, bool enabled);
  ui::CButton* button(int type) const;

 private:
  std::array<engine::Ref<ui::CButton>, 3> buttons_;
  std::array<Handler, 3> handlers_;
};

}  // namespace CCHESS
