// The colour bar of a puzzle: the local player takes red or black.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/layer.h"
#include "ui/button.h"

namespace CCHESS {

class CChessCallBtn : public engine::Layer {
 public:
  // Type 0 has no button.
  enum Type : int { kNone = 0, kRed = 1, kBlack = 2 };
  using Handler = std::function<void(CChessCallBtn*)>;

  static engine::Ref<CChessCallBtn> Create();
  virtual bool init();

  void SetCallBack(int type, Handler handler);
  ui::CButton* button(int type) const;

 private:
  std::array<engine::Ref<ui::CButton>, 3> buttons_;
  std::array<Handler, 3> handlers_;
};

}  // namespace CCHESS
