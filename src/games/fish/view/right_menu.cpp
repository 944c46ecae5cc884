/*
 * Fills the column from the bottom up, keeping the switches by index and leaving out those that
 * could not be made.
 */
#include "games/fish/view/right_menu.h"

#include "table/table_base.h"

namespace Fish {

namespace {

constexpr char kVoicePicture[] = "game/fish/img/bt_voice.png";

}  // namespace

void RightMenu::init(CTableBase* table) {
  buttons_ = {};
  for (int index = 0; index < RightButton::kCount; ++index) {
    auto button = RightButton::create(index);
    if (!button) {
      continue;
    }
    // The switch made for this place just lends its position to the voice button; it never joins
    // the table.
    if (index == RightButton::kVoice) {
      if (engine::Node* voice = table->CreateVoiceChatBtn(button->Position(), kVoicePicture, kVoicePicture)) {
        voice->Parent()->ReorderChild(voice, kZOrder);
      }
      continue;
    }
    table->AddChild(button, kZOrder);
    buttons_[static_cast<std::size_t>(index)] = button;
  }
}

}  // namespace Fish
