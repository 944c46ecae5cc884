// The game's own rules: what the pass-win choice sends and leaves, and what the result panel lists.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "games/national_2p/rules/mission.h"
#include "games/national_2p/rules/pass_win.h"
#include "games/national_2p/rules/result_lines.h"

namespace GB2PMJ {
namespace {

using MJ::MJ_OPERATE;

// Each case is run once through ChoosePassWin, and both halves of its outcome are compared. Taking
// with no win on offer still sends a win with tile 0. Passing sends 0, 0 only when removing the
// win leaves the list empty; otherwise nothing is sent and the rest stays on offer.
TEST(PassWinTest, TakingSendsTheWinAndDoublingPassesOnlyWhenNothingRemains) {
  struct Case {
    bool take;
    std::vector<MJ_OPERATE> offers;
    std::optional<MJ_OPERATE> request;
    std::vector<MJ_OPERATE> remaining;
  };
  const MJ_OPERATE win{MJ::MJ_OP_HU, 0x15};
  const MJ_OPERATE kong{MJ::MJ_OP_GANG_CONCEALED, 0x41};
  const MJ_OPERATE turn{MJ::MJ_OP_FLAG_DISCARD, 0};
  const std::vector<Case> cases = {
      {true, {win}, win, {}},
      {true, {}, MJ_OPERATE{MJ::MJ_OP_HU, 0}, {}},
      {false, {win}, MJ_OPERATE{0, 0}, {}},
      {false, {win, kong}, std::nullopt, {kong}},
      {false, {turn, win}, std::nullopt, {turn}},
      // A win offer carrying another bit is no exact win: it stays.
      {false, {{MJ::MJ_OP_HU | MJ::MJ_OP_FLAG_DISCARD, 0x15}}, std::nullopt, {{MJ::MJ_OP_HU | 0x8000, 0x15}}},
  };
  for (const Case& c : cases) {
    const PassWinOutcome outcome = ChoosePassWin(c.take, c.offers);
    EXPECT_EQ(outcome.request, c.request);
    EXPECT_EQ(outcome.remaining, c.remaining);
  }
  EXPECT_EQ(PassWinGold(8, 100), 800);
  // The product would be 2^40, which no 32-bit int holds, so the gold stops at the largest int
  // instead of wrapping.
  EXPECT_EQ(PassWinGold(1 << 20, 1 << 20), std::numeric_limits<int>::max());
}

TEST(ResultLinesTest, TheSummaryListsOnlyWhatCounts) {
  EXPECT_EQ(SummaryLines(8, 0, 0, 8), (std::vector<std::string>{"胡番：   8番", "合计：   8番"}));
  // Two doublings make 4, and 8 × 4 × 3 = 96; zero doublings and a zero mission multiple drop
  // their lines, as above.
  EXPECT_EQ(SummaryLines(8, 2, 3, 96),
            (std::vector<std::string>{"胡番：   8番", "加倍：   ×4倍（加倍2次）", "任务：   ×3倍", "合计：   96番"}));
  // 2^30 is the largest power of two a signed 32-bit int can hold.
  EXPECT_EQ(DoublingMultiple(40), 1 << 30);
  // The true flag adds a third row after the two patterns.
  const std::vector<PatternRow> rows = PatternRows({{"清一色", 5}, {"自摸", 3}}, true);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].value, "5番");
  EXPECT_EQ(rows[2].name, "听");
  EXPECT_EQ(rows[2].value, "×2");
}

TEST(MissionTest, OnlyTheFourKindsHavePictures) {
  EXPECT_STREQ(MissionPicture(1), "game/gb2pmj/mission/Chi.png");
  EXPECT_STREQ(MissionPicture(256), "game/gb2pmj/mission/Ting.png");
  for (const int type : {0, 2, 4, 32, 64, 128, 512}) {
    EXPECT_EQ(MissionPicture(type), nullptr) << type;
  }
}

}  // namespace
}  // namespace GB2PMJ
