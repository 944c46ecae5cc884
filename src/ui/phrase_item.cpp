/*
 * Draws one phrase row and turns a press and release on it into a pick. A press is accepted only
 * where the row is really visible; it then lives in a flag that a vertical drag or the release
 * clears. Touches are not swallowed, so the same finger can scroll the list behind.
 */
#include "ui/phrase_item.h"

#include <cmath>

#include "engine/input/touch.h"
#include "engine/widget/label.h"
#include "engine/widget/scroll_view.h"

namespace ui {

namespace {

constexpr engine::Color3B kTextColour{125, 75, 55};

}  // namespace

engine::Ref<CPhraseItem> CPhraseItem::create(const Phrase& phrase) {
  auto item = engine::MakeRef<CPhraseItem>();
  if (!item->init(phrase)) {
    return nullptr;
  }
  return item;
}

CPhraseItem::CPhraseItem() : engine::ColorLayer({0, 0, 0, 0}) {}

bool CPhraseItem::init(const Phrase& phrase) {
  SetColor(engine::kBlack);
  SetOpacity(0);
  phrase_ = phrase;
  if (auto label = engine::Label::Create(phrase_.text, "arial", 26, {}, engine::TextAlignment::kLeft)) {
    label->SetColor(kTextColour);
    label->SetAnchorPoint({0, 0.5f});
    label->SetPosition(0, kSize.height / 2);
    AddChild(label);
  }
  if (auto line = engine::Sprite::Create("game/common/TableChat/spaceline.png")) {
    line->SetAnchorPoint({0.5f, 0});
    line->SetPosition(kSize.width / 2, 0);
    AddChild(line);
  }
  // The list's scroll view sees the same touches.
  SetSwallowsTouches(false);
  SetTouchEnabled(true);
  SetContentSize(kSize);
  return true;
}

// Walks up through all ancestors, and every scroll view on the way must contain the point, so
// nested views clip as well.
bool CPhraseItem::ShownAt(engine::Vec2 world) const {
  for (const engine::Node* up = Parent(); up != nullptr; up = up->Parent()) {
    if (const auto* view = dynamic_cast<const engine::ScrollView*>(up)) {
      if (!view->ViewRect().ContainsPoint(world)) {
        return false;
      }
    }
  }
  return true;
}

bool CPhraseItem::touchBegan(const engine::Touch& touch) {
  // A row scrolled out of the list's window is not there to be touched.
  if (!IsVisibleOnScreen() || !ShownAt(touch.Location())) {
    return false;
  }
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  if (!engine::Rect(0, 0, kSize.width, kSize.height).ContainsPoint(p)) {
    return false;
  }
  SetOpacity(kHighlight);
  pressed_ = true;
  return true;
}

void CPhraseItem::touchMoved(const engine::Touch& touch) {
  if (!pressed_) {
    return;
  }
  // Measured from where the touch began, so slow drags add up: a total of 31 cancels the press, 30
  // does not. Moving back does not restore it, as only a new touch sets the flag.
  const float rise = touch.ScreenLocation().y - touch.StartScreenLocation().y;
  if (std::fabs(rise) > kScrollSlop) {
    SetOpacity(0);
    pressed_ = false;
  }
}

void CPhraseItem::touchEnded(const engine::Touch&) {
  if (!pressed_) {
    return;
  }
  SetOpacity(0);
  pressed_ = false;
  if (pickCallback) {
    // The callback may close the dialog and drop the last other reference to this row, whose
    // phrase and callback are still in use.
    engine::Ref<engine::Node> keep(this);
    pickCallback(phrase_);
  }
}

}  // namespace ui
