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

// The gap between two boxes; 0 when they meet.
inline float BoxGap(const engine::Rect& a, const engine::Rect& b) {
  const float dx = std::max({0.0f, a.MinX() - b.MaxX(), b.MinX() - a.MaxX()});
  const float dy = std::max({0.0f, a.MinY() - b.MaxY(), b.MinY() - a.MaxY()});
  return std::hypot(dx, dy);
}

// Each score text of the effect layer, where it rests, reads as its own seat's (`owners`: the seat of each score, in
// the order they were added): it stands straight beside, above or below its seat's plate, sharing the plate's rows
// or columns, and no other seat's score is as near it as the nearest of its seat's plate and cards (`seatItems`, by
// seat, the plate first).
inline void ExpectScoresBesideOwnSeats(engine::Node& effects, const std::vector<std::size_t>& owners,
                                       const std::vector<std::vector<engine::Rect>>& seatItems) {
  std::vector<engine::Rect> scores;
  for (const auto& child : effects.Children()) {
    if (dynamic_cast<const engine::Layer*>(child.get()) != nullptr &&
        child->ContentSize().height == games::kScoreGlyphHeight) {
      scores.push_back(WindowBox(*child));
    }
  }
  ASSERT_EQ(scores.size(), owners.size());
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const engine::Rect& box = scores[i];
    const std::vector<engine::Rect>& own = seatItems[owners[i]];
    ASSERT_FALSE(own.empty());
    const engine::Rect& plate = own.front();
    const bool inLine = (box.MinX() < plate.MaxX() && plate.MinX() < box.MaxX()) ||
                        (box.MinY() < plate.MaxY() && plate.MinY() < box.MaxY());
    EXPECT_TRUE(inLine) << "score " << i << " at " << box.MinX() << "," << box.MinY()
                        << " stands off its plate's corner";
    float nearest = 1e9f;
    for (const engine::Rect& item : own) {
      nearest = std::min(nearest, BoxGap(box, item));
    }
    for (std::size_t j = 0; j < scores.size(); ++j) {
      if (j != i) {
        EXPECT_LT(nearest, BoxGap(box, scores[j])) << "score " << i << " at " << box.MinX() << "," << box.MinY()
                                                   << " rests nearer score " << j << " than its seat";
      }
    }
  }
}

// The same for a banker table's seats: each seat's plate and cards, and the score of each chair in chair order.
template <class Table>
void ExpectTableScoresBesideOwnSeats(Table& table, int views) {
  std::vector<std::vector<engine::Rect>> items;
  for (int view = 0; view < views; ++view) {
    const auto& seat = *table.seat(view);
    items.push_back({WindowBox(*seat.headPlate())});
    for (const auto& card : seat.handCards()) {
      items.back().push_back(WindowBox(*card));
    }
  }
  std::vector<std::size_t> owners;
  for (int chair = 0; chair < views; ++chair) {
    owners.push_back(static_cast<std::size_t>(table.SeatOfChair(chair)->GetViewId()));
  }
  ExpectScoresBesideOwnSeats(*table.effectLayer(), owners, items);
}

}  // namespace support
