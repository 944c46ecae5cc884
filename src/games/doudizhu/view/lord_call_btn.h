// The local seat's call bar: call or grab the landlord, or decline.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/layer.h"
#include "ui/button.h"

namespace DDZ {

class CLordCallBtn : public engine::Layer {
 public:
  enum BTN_TYPE : int {
    kAccept = 0,   // call or grab
    kDecline = 1,  // let it pass
  };
  using Handler = std::function<void(CLordCallBtn*)>;

  // A bar for the call kind offered: 1 calls, anything else grabs.
  static engine::Ref<CLordCallBtn> Create(int kind);
  virtual bool init(int kind);

  bool isCall() const { return isCall_; }
  // Types other than 0 and 1 are ignored.
  void SetCallBack(int type, Handler handler);
  ui::CButton* button(int type) const;

 private:
  void OnClick(int type);

  bool isCall_ = true;
  std::array<Handler, 2> handlers_;
  std::array<engine::Ref<ui::CButton>, 2> buttons_;
};

}  // namespace DDZ
