/*
 * Computes positions from the current window size and adds ready-made pieces to a node given by
 * the caller. The dialog frame and the result buttons are centred on WindowCentre, and a frame or
 * button that cannot be created is left out while the rest is still added.
 */
#include "match/match_layout.h"

#include "engine/scene/director.h"
#include "ui/button.h"

namespace match {

engine::Vec2 WindowCentre() {
  const engine::Size window = engine::Director::instance().WinSize();
  return {window.width / 2, window.height / 2};
}

void DimWindow(engine::Node& layer) {
  layer.SetColor(engine::kBlack);
  layer.SetOpacity(127);
}

engine::Ref<ui::CSprite9> CreateTipFrame(float width, float height) {
  const ui::SPRITE9_INFO info = ui::SPRITE9_INFO::FromFolder(
      "common/tip",
      {"topLeft", "topMid", "topRight", "midLeft", "mid", "midRight", "bottomLeft", "bottomMid", "bottomRight"}, width,
      height);
  auto frame = ui::CSprite9::create(&info);
  if (frame) {
    // Makes the anchor count when the frame is positioned; AddDialogFrame relies on this when it
    // changes the anchor to the centre.
    frame->SetIgnoreAnchorPointForPosition(false);
    frame->SetAnchorPoint({0, 0});
  }
  return frame;
}

void AddDialogFrame(engine::Node& dialog) {
  const engine::Vec2 centre = WindowCentre();
  if (auto frame = CreateTipFrame(kDialogFrameSize.width, kDialogFrameSize.height)) {
    frame->SetAnchorPoint({0.5f, 0.5f});
    frame->SetPosition(centre);
    dialog.AddChild(frame);
  }
  if (auto close = ui::CButton::create("lobby/gameRoom/matchInfoClose.png")) {
    close->m_nPressStyle = ui::CButton::kPressShrink;
    // The frame reaches 417.5 to the right of the centre and 232.5 above it, so the button's
    // centre lies 17.5 inside both edges at the upper right corner.
    close->SetPosition(centre + engine::Vec2{400, 215});
    // A plain pointer is enough, since the button is a child of the dialog; a counted reference
    // would make the two keep each other alive.
    engine::Node* owner = &dialog;
    close->setButtonEvent(ui::CButton::kClicked, [owner](ui::CButton::BtEvent) { owner->RemoveFromParent(true); });
    dialog.AddChild(close);
  }
}

void AddResultButtons(engine::Node& parent, float y, int z, const std::function<void(ResultChoice)>& onClick) {
  struct Button {
    const char* picture;
    float dx;
    ResultChoice choice;
  };
  // Offsets are taken from the middle: a window 1280 wide puts the buttons at 340, 640 and 940.
  const float centreX = WindowCentre().x;
  for (const Button& entry : {Button{"game/common/TableKMatch/matchBtnReturn.png", -300, kChoiceReturn},
                              Button{"game/common/TableKMatch/matchBtnShare.png", 0, kChoiceShare},
                              Button{"game/common/TableKMatch/matchBtnPlay.png", 300, kChoicePlayAgain}}) {
    if (auto button = ui::CButton::create(entry.picture)) {
      button->m_nPressStyle = ui::CButton::kPressShrink;
      button->SetPosition(centreX + entry.dx, y);
      const ResultChoice choice = entry.choice;
      // Captures onClick by copy, because the parameter is a reference that may be gone by the
      // time of a click.
      button->setButtonEvent(ui::CButton::kClicked, [onClick, choice](ui::CButton::BtEvent) { onClick(choice); });
      parent.AddChild(button, z);
    }
  }
}

}  // namespace match
