// The local seat's play bar: pass, hint and play.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/layer.h"
#include "ui/button.h"

namespace DDZ {

class CLordPushBtn : public engine::Layer {
 public:
  enum BTN_TYPE : int {
    kPass = 0,
    kHint = 1,
    kPlay = 2,
  };
  using Handler = std::function<void(CLordPushBtn*)>;

  static engine::Ref<CLordPushBtn> Create();
  // Fails when a button cannot be made.
  virtual bool init();

  // Types other than 0, 1 and 2 are ignored.
  void SetBtnEnabled(int type, bool enabled);
  void SetCallBack(int type, Handler handler);
  ui::CButton* button(int type) const;

 private:
  static bool IsType(int type) { return type >= kPass && type <= kPlay; }
  void OnClick(int type);

  std::array<Handler, 3> handlers_;
  std::array<engine::Ref<ui::CButton>, 3> buttons_;
};

}  // namespace DDZ
