// What the Hunan result panels share: the veil over the table, the record and the callback of the player's choice,
// its four events, claiming every touch, the sheet of a win loaded over the table, and the drawn hand's animation
// after whose first round its three buttons appear. A game fills its own sheet from the record.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/armature.h"
#include "engine/layout/armature_data.h"
#include "engine/layout/widget.h"
#include "engine/scene/layer.h"
#include "games/mahjong/hunan_messages.h"
#include "games/mahjong/view/hunan_end_parts.h"
#include "games/mahjong/view/screen.h"

namespace MJ {

// What tells the Hunan result panels apart, beyond the sheet each game fills.
struct HunanEndLook {
  // The layout of the sheet of a win.
  const char* sheetFile;
  DrawnHandLook drawn;
  // The panel turns its own touches on (else only the layout's and the drawn hand's buttons take theirs).
  bool touchesOn;
  // The panel lets the drawn hand's animation file go when it goes.
  bool dropsDrawnFile;
};

// `Panel` is the game's panel, `Data` its record of the hand, which holds at least the family's `HunanEndData`.
template <class Panel, class Data>
class HunanEndPanel : public engine::ColorLayer {
 public:
  enum EventType : int {
    kContinue = 0,
    kBack = 1,
    kChangeTable = 2,
    kShare = 3,
  };
  using Callback = std::function<void(EventType)>;

  static engine::Ref<Panel> create() {
    auto panel = engine::MakeRef<Panel>();
    if (!panel->init()) {
      return nullptr;
    }
    return panel;
  }
  explicit HunanEndPanel(const HunanEndLook& look) : engine::ColorLayer(engine::Color4B{0, 0, 0, 127}), look_(look) {}
  ~HunanEndPanel() override {
    if (look_.dropsDrawnFile) {
      engine::ArmatureLibrary::instance().RemoveFile(look_.drawn.file);
    }
  }

  virtual bool init() {
    SetContentSize(Win());
    if (look_.touchesOn) {
      SetTouchEnabled(true);
      SetSwallowsTouches(true);
    }
    return true;
  }
  // Copies the record and the callback, then builds the sheet of a win or the drawn hand's animation.
  void SetGameEnd(const Data& data, const Callback& callback) {
    data_ = data;
    callback_ = callback;
    CreateGameEnd();
  }

  void OnContinueClick() { Report(kContinue); }
  void OnBackClick() { Report(kBack); }
  void OnChangeTableClick() { Report(kChangeTable); }
  void OnShareClick() { Report(kShare); }
  // The drawn hand's animation: its buttons come at the end of the first round.
  void animationEvent(engine::Armature* armature, engine::MovementEvent type, const std::string& movement) {
    OnDrawnHandEvent(this, look_.drawn, armature, type, movement, drawnButtonsShown_,
                     [this](int event) { Report(EventType(event)); });
  }
  // Claims every touch offered to it: nothing below reacts while the panel is up.
  bool touchBegan(const engine::Touch&) override { return true; }

  const Data& data() const { return data_; }
  // The sheet of a win; null for a drawn hand and when the layout could not be read.
  engine::ui::Widget* sheet() const { return sheet_.get(); }

 protected:
  // Fills the sheet of a win, loaded and shown, from the record.
  virtual void FillSheet(engine::ui::Widget& sheet) = 0;

  Data data_;

 private:
  void CreateGameEnd() {
    if (data_.endKind == plovex::kHunanEndDrawn) {
      CreateDrawnHand();
      return;
    }
    sheet_ = ShowSheet(this, look_.sheetFile);
    if (sheet_) {
      FillSheet(*sheet_);
    }
  }
  void CreateDrawnHand() {
    engine::Armature* armature = StartDrawnHand(this, look_.drawn);
    if (armature == nullptr) {
      return;
    }
    armature->SetMovementListener([this](engine::Armature* sender, engine::MovementEvent type,
                                         const std::string& movement) { animationEvent(sender, type, movement); });
    PlayDrawnRound(armature);
  }
  void Report(EventType event) { ReportEvent(this, callback_, event); }

  const HunanEndLook& look_;
  Callback callback_;
  engine::Ref<engine::ui::Widget> sheet_;
  bool drawnButtonsShown_ = false;
};

}  // namespace MJ
