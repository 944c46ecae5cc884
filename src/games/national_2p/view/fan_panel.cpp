/*
 * Draws a fan value as digits followed by a word picture, centred together on a background. The
 * background is made once in init, while SetValue replaces the digits and the word on every call.
 */
#include "games/national_2p/view/fan_panel.h"

#include <string>

#include "games/mahjong/view/table_parts.h"

namespace GB2PMJ {

namespace {

constexpr const char* kBackground = "game/gb2pmj/fan/BG.png";
constexpr const char* kDigits = "game/gb2pmj/fan/Number.png";
constexpr const char* kWord = "game/gb2pmj/fan/Fan.png";
constexpr float kDigitWidth = 22;
constexpr float kWordWidth = 26;

}  // namespace

engine::Ref<FanPanel> FanPanel::create() {
  auto panel = engine::MakeRef<FanPanel>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

bool FanPanel::init() {
  background_ = MJ::AddPicture(this, kBackground, {0, 0}, 1, {0, 0});
  if (background_) {
    SetContentSize(background_->ContentSize());
  }
  return true;
}

void FanPanel::SetValue(int fan) {
  MJ::Drop(number_);
  MJ::Drop(word_);
  if (!background_) {
    return;
  }
  const std::string text = std::to_string(fan);
  const auto n = static_cast<float>(text.size());
  const float bw = background_->ContentSize().width;
  // Digits and word are centred as one group: for 24 they take 2 * 22 + 26 = 70, so a background
  // 100 wide puts the digits at 15 and the word at 59.
  const float x = (bw - (kDigitWidth * n + kWordWidth)) / 2;
  number_ = MJ::AddDigits(background_.get(), kDigits, 22, 33, text, {x, 17}, 1, {0, 0});
  word_ = MJ::AddPicture(background_.get(), kWord, {x + kDigitWidth * n, 18}, 1, {0, 0});
}

}  // namespace GB2PMJ
