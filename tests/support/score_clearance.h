// Checks that the rising settlement scores of a banker table stay in the window and clear of what the seats show.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "games/common/score_text.h"
#include "games/common/screen.h"

namespace support {

// The window box of a node's content.
inline engine::Rect WindowBox(const engine::Node& node) {
  const engine::Size size = node.ContentSize();
  const engine::Vec2 low = node.ConvertToWorldSpace({0, 0});
  const engine::Vec2 high = node.ConvertToWorldSpace({size.width, size.height});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// The `count` score texts of the effect layer, resting after a rise of `rise` points, are compared where they all
// start and where they all rest (they rise together): each lies in the window, meets none of `taken` and no other.
inline void ExpectScoresClear(engine::Node& effects, const std::vector<engine::Rect>& taken, float rise,
                              std::size_t count) {
  std::vector<engine::Rect> scores;
  for (const auto& child : effects.Children()) {
    if (dynamic_cast<const engine::Layer*>(child.get()) != nullptr &&
        child->ContentSize().height == games::kScoreGlyphHeight) {
      scores.push_back(WindowBox(*child));
    }
  }
  ASSERT_EQ(scores.size(), count);
  const engine::Size window = games::Win();
  const engine::Rect screen{0, 0, window.width, window.height};
  for (const float back : {-rise, 0.0f}) {
    std::vector<engine::Rect> at = scores;
    for (engine::Rect& box : at) {
      box.origin.y += back;
    }
    for (std::size_t i = 0; i < at.size(); ++i) {
      const engine::Rect& box = at[i];
      EXPECT_TRUE(screen.ContainsPoint(box.origin) && screen.ContainsPoint({box.MaxX(), box.MaxY()}))
          << "score " << i << " leaves the window at " << box.MinX() << "," << box.MinY();
      for (const engine::Rect& other : taken) {
        EXPECT_FALSE(box.IntersectsRect(other)) << "score " << i << " at " << box.MinX() << "," << box.MinY()
                                                << " covers what stands at " << other.MinX() << "," << other.MinY();
      }
      for (std::size_t j = i + 1; j < at.size(); ++j) {
        EXPECT_FALSE(box.IntersectsRect(at[j])) << "scores " << i << " and " << j << " meet";
      }
    }
  }
}

}  // namespace support
