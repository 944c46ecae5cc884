// The Chinese chess game screen's background: the board picture, the title with the board's name and the back
// button. It takes no touches itself.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/widget.h"
#include "engine/scene/layer.h"

namespace CCHESS {

class CChessBK : public engine::Layer {
 public:
  enum BkEventType : int { kBack = 0 };
  using Callback = std::function<void(BkEventType)>;

  static engine::Ref<CChessBK> create();
  virtual bool init();
  void SetBkBack(Callback callback);
  void SetTitleWords(const std::string& text);

  engine::ui::TouchGroup* layout() const { return layout_.get(); }

 private:
  void Report(BkEventType event);

  engine::Ref<engine::ui::TouchGroup> layout_;
  Callback callback_;
};

}  // namespace CCHESS
