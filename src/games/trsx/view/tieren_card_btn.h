// The two buttons of the local seat while it arranges: the hint and finish.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "ui/button.h"

namespace TRSX {

class CTieRenCardBtn : public engine::Layer {
 public:
  enum EventType : int { kFinish = 0, kHint = 1 };
  struct TieRenCardEvent {
    int type;
  };
  using Receiver = std::function<void(const TieRenCardEvent& event)>;

  // The card type is handed over by the seat and changes nothing.
  static engine::Ref<CTieRenCardBtn> create(int cardType);
  bool init();
  // Events go to the receiver only once one is set.
  void SetCallBack(Receiver receiver) { receiver_ = std::move(receiver); }
  void Post(int type) const;

  ui::CButton* hintButton() const { return hint_.get(); }
  ui::CButton* finishButton() const { return finish_.get(); }

 private:
  Receiver receiver_;
  engine::Ref<ui::CButton> hint_;
  engine::Ref<ui::CButton> finish_;
};

}  // namespace TRSX
