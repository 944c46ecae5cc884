// What the match panels' tests share: a stepped engine at a design size over the default pack, a wall clock the
// test sets, and finding, tapping and counting what is on screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/layer.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "protocol/timed_match.h"
#include "support/build_paths.h"
#include "util/clock.h"

namespace match::testing {

// A fee or prize item as the server sends it.
inline plovex::QVM_MATCH_COIN Coin(const char* name, const char* unit, int amount) {
  plovex::QVM_MATCH_COIN coin;
  coin.name = name;
  coin.unit = unit;
  coin.amount = amount;
  return coin;
}

class MatchTest : public ::testing::Test {
 protected:
  explicit MatchTest(engine::Size design = {1024, 768}) : host_(design) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    SetWallClock(kNoon);
    // Lets the back-key registry's 50 ms reuse of its top node lapse.
    host_.Step(4);
  }
  ~MatchTest() override { Tavik::set_time_source(nullptr); }

  // 2026-03-10 12:00:00 local time.
  static long long LocalNoon() {
    std::tm parts{};
    parts.tm_year = 126;
    parts.tm_mon = 2;
    parts.tm_mday = 10;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&parts));
  }
  static inline const long long kNoon = LocalNoon();

  void SetWallClock(long long seconds) {
    wallClock_ = seconds;
    Tavik::set_time_source([this] { return wallClock_ * 1000; });
  }

  static engine::Vec2 Centre(const engine::Node& node) {
    const engine::Size size = node.ContentSize();
    return node.ConvertToWorldSpace({size.width / 2, size.height / 2});
  }
  bool Shows(std::string_view text) const { return host_.FindByText(text) != nullptr; }
  bool ShowsPicture(std::string_view name) const { return host_.FindByPicture(name) != nullptr; }
  bool TapPicture(std::string_view name) {
    engine::Node* node = host_.FindByPicture(name);
    if (node == nullptr) {
      return false;
    }
    host_.Tap(Centre(*node));
    host_.Step(1);
    return true;
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  long long wallClock_ = 0;
};

}  // namespace match::testing
