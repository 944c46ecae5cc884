#include "games/common/end_buttons.h"

#include <utility>

#include "games/common/screen.h"
#include "games/common/table_button.h"

namespace games {

namespace {

constexpr float kButtonGap = 200;

}  // namespace

engine::Ref<CEndButtons> CEndButtons::create(const EndButtonLook& look, EndButtonActions actions) {
  auto node = engine::MakeRef<CEndButtons>();
  node->SetScale(S());
  node->start_ = node->Add(look.start, kButtonGap, std::move(actions.start));
  node->change_ = node->Add(look.changeTable, 0, std::move(actions.changeTable));
  node->share_ = node->Add(look.share, -kButtonGap, std::move(actions.share));
  return node;
}

engine::Ref<ui::CButton> CEndButtons::Add(const char* picture, float x, std::function<void()> click) {
  return engine::Ref<ui::CButton>(AddTableButton(*this, picture, {x, 0}, std::move(click)));
}

}  // namespace games
