/*
 * Maps a style number to a plate picture and builds a button from it with lettering in the middle.
 */
#include "games/army_chess/view/ui_button.h"

#include <array>

#include "engine/widget/sprite.h"
#include "games/army_chess/view/res.h"

namespace Kardombel {

namespace {
constexpr std::array<const char*, 5> kPlates{"ui/bt_orange.png", "ui/bt_green.png", "ui/bt_blue.png",
                                             "ui/bt_yellow.png", "ui/bt_gray.png"};
}  // namespace

std::string ButtonPlate(int style) {
  if (style < kButtonOrange || style > kButtonGray) {
    return {};
  }
  // Styles count from 1 and the array from 0, so style 3 takes kPlates[2], the blue plate. The
  // range check above keeps the index within 0 to 4.
  return KDB_resPath(kPlates[style - 1]);
}

engine::Ref<ui::CButton> ui_createButton(const char* picture, int style) {
  const std::string plate = ButtonPlate(style);
  auto button = ui::CButton::create(plate.c_str());
  if (!button) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  // A missing lettering picture still yields a working button with a bare plate.
  if (auto face = engine::Sprite::Create(KDB_resPath(picture))) {
    const engine::Size size = button->ContentSize();
    face->SetPosition(size.width / 2, size.height / 2);
    button->AddChild(face, 1);
  }
  return button;
}

}  // namespace Kardombel
