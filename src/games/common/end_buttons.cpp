/*
 * Builds a scaled node with three picture buttons in a row, keeping a reference to each for the
 * getters and moving each click handler into its button.
 */
#include "games/common/end_buttons.h"

#include <utility>

#include "games/common/screen.h"
#include "games/common/table_button.h"

namespace games {

namespace {

constexpr float kButtonGap = 200;

}  // namespace

engine::Ref<CEndButtons> CEndButtons::create(const EndButtonLook& look, EndButtonActions actions, float y) {
  auto node = engine::MakeRef<CEndButtons>();
  // The scale covers the children too, so the gap of 200 becomes 200 * s in the parent.
  node->SetScale(S());
  node->start_ = node->Add(look.start, {kButtonGap, y}, std::move(actions.start));
  node->change_ = node->Add(look.changeTable, {0, y}, std::move(actions.changeTable));
  node->share_ = node->Add(look.share, {-kButtonGap, y}, std::move(actions.share));
  for (ui::CButton* button : {node->start_.get(), node->change_.get(), node->share_.get()}) {
    // A button whose picture is missing is null here; the others still get their anchor and keep
    // their places.
    if (button != nullptr) {
      button->SetAnchorPoint({0.5f, look.anchorY});
    }
  }
  return node;
}

engine::Ref<ui::CButton> CEndButtons::Add(const char* picture, engine::Vec2 at, std::function<void()> click) {
  return engine::Ref<ui::CButton>(AddTableButton(*this, picture, at, std::move(click)));
}

}  // namespace games
