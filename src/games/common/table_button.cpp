/*
 * Makes a picture button, wires its click and hands it to the parent, which then owns it.
 */
#include "games/common/table_button.h"

#include <utility>

namespace games {

ui::CButton* AddTableButton(engine::Node& parent, const char* picture, engine::Vec2 position,
                            std::function<void()> click, int z) {
  auto button = ui::CButton::create(picture);
  if (!button || button->normalSprite() == nullptr) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetPosition(position);
  button->setButtonEvent(ui::CButton::kClicked, [click = std::move(click)](ui::CButton::BtEvent) {
    if (click) {
      click();
    }
  });
  parent.AddChild(button.get(), z);
  // The local reference ends here; the pointer stays valid only while the parent, or a reference
  // the caller takes, holds the button.
  return button.get();
}

}  // namespace games
