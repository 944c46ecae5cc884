/*
 * Builds the declaration bar: a background with point boxes, a hint button, a declare button and a
 * no-niu button. The hand type given to create fixes the declare button's look and the index kept
 * for the hint. UpdateMark writes points into the boxes and needs the labels that init makes; Post
 * passes an index to the receiver.
 */
#include "games/niuniu/view/niuniu_card_btn.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/widget/sprite.h"
#include "games/common/screen.h"

namespace NN {

namespace {

// Positions before scaling: x counts from the middle of the window, and init multiplies each by
// the screen scale because it does not scale the bar itself.
constexpr float kBarY = 230;
constexpr float kHintX = -215;
constexpr float kDeclareX = 393;
constexpr float kDeclareY = 119;
constexpr float kNoNiuY = 42;
// The point boxes of the background, the last one the sum.
constexpr std::array<float, 4> kMarkX = {-132, -38, 55, 150};
constexpr engine::Color3B kMarkColour{255, 231, 101};

struct DeclareLook {
  int handType;
  const char* picture;
  int index;  // posted by the declare button and the hint alike
  void (CNiuNiuCardBtn::*click)();
};

constexpr std::array<DeclareLook, 3> kSpecialLooks = {{
    {kTypeFiveSmall, "game/niuniu/btn/wuxiaoniu.png", kButtonFiveSmall, &CNiuNiuCardBtn::OnWuxiaoniuClick},
    {kTypeFiveFace, "game/niuniu/btn/wuhuaniu.png", kButtonFiveFace, &CNiuNiuCardBtn::OnWuhuaniuClick},
    {kTypeBomb, "game/niuniu/btn/zhadan.png", kButtonBomb, &CNiuNiuCardBtn::OnZhadanClick},
}};
constexpr const char* kHaveNiuPicture = "game/niuniu/btn/youniu.png";

}  // namespace

engine::Ref<CNiuNiuCardBtn> CNiuNiuCardBtn::create(int handType) {
  auto bar = engine::MakeRef<CNiuNiuCardBtn>();
  if (!bar->init(handType)) {
    return nullptr;
  }
  return bar;
}

bool CNiuNiuCardBtn::init(int handType) {
  const float s = games::S();
  const float midX = games::Win().width / 2;
  if (auto background = engine::Sprite::Create("game/niuniu/btn/niu_bk.png")) {
    background->SetScale(s);
    background->SetPosition(midX, kBarY * s);
    AddChild(background);
  }
  // A type outside the special table, no niu included, keeps the ordinary declare button, so the
  // bar does not reveal whether three cards make ten.
  const char* declarePicture = kHaveNiuPicture;
  Click declareClick = &CNiuNiuCardBtn::OnYouNiuClick;
  hintIndex_ = kButtonHint;
  // Type 12, five face, gets the wuhuaniu picture and its handler, and hintIndex_ becomes 4
  // instead of 2.
  for (const DeclareLook& look : kSpecialLooks) {
    if (look.handType == handType) {
      declarePicture = look.picture;
      declareClick = look.click;
      hintIndex_ = look.index;
    }
  }
  hint_ = AddButton("game/niuniu/btn/tipniu.png", midX + kHintX * s, kBarY * s, &CNiuNiuCardBtn::OnTipClick);
  declare_ = AddButton(declarePicture, midX + kDeclareX * s, kDeclareY * s, declareClick);
  noNiu_ = AddButton("game/niuniu/btn/meiniu.png", midX + kDeclareX * s, kNoNiuY * s, &CNiuNiuCardBtn::OnWuNiuClick);
  for (std::size_t box = 0; box < marks_.size(); ++box) {
    marks_[box] = engine::Label::Create("", "arial", 30);
    marks_[box]->SetColor(kMarkColour);
    marks_[box]->SetScale(s);
    marks_[box]->SetPosition(midX + kMarkX[box] * s, kBarY * s);
    AddChild(marks_[box]);
  }
  return true;
}

engine::Ref<ui::CButton> CNiuNiuCardBtn::AddButton(const char* picture, float x, float y, Click click) {
  auto button = ui::CButton::create(picture);
  // Without its picture the button is not added and the caller's member becomes null; init still
  // succeeds.
  if (!button || button->normalSprite() == nullptr) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetScale(games::S());
  button->SetPosition(x, y);
  button->setButtonEvent(ui::CButton::kClicked, [this, click](ui::CButton::BtEvent) { (this->*click)(); });
  AddChild(button);
  return button;
}

void CNiuNiuCardBtn::Post(int index) {
  // The reference keeps the bar alive if the receiver removes it, and the copied receiver survives
  // a change of receiver_ during the call.
  engine::Ref<CNiuNiuCardBtn> keep(this);
  const Receiver receiver = receiver_;
  if (receiver) {
    receiver(NiuNiuCardEvent{index});
  }
}

void CNiuNiuCardBtn::UpdateMark(const std::vector<int>& points) {
  // Emptying every box first removes the points of cards that have since dropped.
  for (const auto& label : marks_) {
    label->SetString("");
  }
  const std::size_t shown = std::min<std::size_t>(points.size(), 3);
  for (std::size_t i = 0; i < shown; ++i) {
    marks_[i]->SetString(std::to_string(points[i]));
  }
  // The sum waits for three points: 10, 3, 7 shows 20 in the last box, while 10, 3 leaves it
  // empty.
  if (points.size() >= 3) {
    marks_[3]->SetString(std::to_string(std::accumulate(points.begin(), points.end(), 0)));
  }
}

engine::Label* CNiuNiuCardBtn::mark(int box) const {
  return box < 0 || box >= static_cast<int>(marks_.size()) ? nullptr : marks_[box].get();
}

}  // namespace NN
