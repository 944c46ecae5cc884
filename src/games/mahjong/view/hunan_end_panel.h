// What the Hunan result panels share: the veil over the table, the record and the callback of the player's choice,
// its four events, claiming every touch, and the drawn hand's animation after whose first round its three buttons
// appear. A game builds its own sheet of a win from the record.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"
#include "games/mahjong/view/hunan_end_parts.h"

namespace MJ {

template <class Data>
class HunanEndPanel : public engine::ColorLayer {
 public:
  enum EventType : int {
    kContinue = 0,
    kBack = 1,
    kChangeTable = 2,
    kShare = 3,
  };
  using Callback = std::function<void(EventType)>;

  explicit HunanEndPanel(const DrawnHandLook& drawnLook)
      : engine::ColorLayer(engine::Color4B{0, 0, 0, 127}), drawnLook_(drawnLook) {}

  void OnContinueClick() { Report(kContinue); }
  void OnBackClick() { Report(kBack); }
  void OnChangeTableClick() { Report(kChangeTable); }
  void OnShareClick() { Report(kShare); }
  // The drawn hand's animation: its buttons come at the end of the first round.
  void animationEvent(engine::Armature* armature, engine::MovementEvent type, const std::string& movement) {
    OnDrawnHandEvent(this, drawnLook_, armature, type, movement, drawnButtonsShown_,
                     [this](int event) { Report(EventType(event)); });
  }
  // Claims every touch offered to it: nothing below reacts while the panel is up.
  bool touchBegan(const engine::Touch&) override { return true; }

  const Data& data() const { return data_; }

 protected:
  // Keeps the record and the callback.
  void Keep(const Data& data, const Callback& callback) {
    data_ = data;
    callback_ = callback;
  }
  void CreateDrawnHand() {
    engine::Armature* armature = StartDrawnHand(this, drawnLook_);
    if (armature == nullptr) {
      return;
    }
    armature->SetMovementListener([this](engine::Armature* sender, engine::MovementEvent type,
                                         const std::string& movement) { animationEvent(sender, type, movement); });
    PlayDrawnRound(armature);
  }
  void Report(EventType event) { ReportEvent(this, callback_, event); }

  Data data_;

 private:
  const DrawnHandLook& drawnLook_;
  Callback callback_;
  bool drawnButtonsShown_ = false;
};

}  // namespace MJ
