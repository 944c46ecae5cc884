// The three buttons a banker table shows when a hand is settled: start again, change table and share.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "ui/button.h"

namespace games {

struct EndButtonLook {
  const char* start;
  const char* changeTable;
  const char* share;
  // The height in each button's picture that stands on the buttons' line (0.5 its middle): a game whose buttons must
  // cover something under the line, or clear something above it, hangs them lower.
  float anchorY = 0.5f;
};

struct EndButtonActions {
  std::function<void()> start;
  std::function<void()> changeTable;
  std::function<void()> share;
};

class CEndButtons : public engine::Node {
 public:
  // Scaled s; start at (200, y), change table at (0, y) and share at (-200, y) in the node.
  static engine::Ref<CEndButtons> create(const EndButtonLook& look, EndButtonActions actions, float y = 0);

  ui::CButton* startButton() const { return start_.get(); }
  ui::CButton* changeTableButton() const { return change_.get(); }
  ui::CButton* shareButton() const { return share_.get(); }

 private:
  engine::Ref<ui::CButton> Add(const char* picture, engine::Vec2 at, std::function<void()> click);

  engine::Ref<ui::CButton> start_;
  engine::Ref<ui::CButton> change_;
  engine::Ref<ui::CButton> share_;
};

}  // namespace games
