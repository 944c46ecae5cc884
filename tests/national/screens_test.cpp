// Screenshots of the national table in each state of a hand, at a 16:9 and a 4:3 window, for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "games/mahjong/rules/mj_operate.h"
#include "support/find_node.h"
#include "table_fixture.h"

namespace GBMJ {
namespace {

using testing::Bytes;
using testing::kHand13;
using testing::Op;

// The fan and tiles-left lists run parallel to the winning tiles, so both get one entry per tile;
// two winning tiles make two entries of 8 and two of 3.
plovex::GBMJ_TING_PARAM Ting(int discard, std::initializer_list<int> winning) {
  plovex::GBMJ_TING_PARAM ting;
  ting.discardTile = discard;
  ting.winningTiles = Bytes(winning);
  for (std::size_t i = 0; i < winning.size(); ++i) {
    ting.fanByWinningTile.push_back(trivem::VariantIntT<int>(8));
    ting.tilesLeftByWinningTile.push_back(trivem::VariantIntT<int>(3));
  }
  return ting;
}

// The parameter is the window size, and the table is built with drawing asked for. The seats,
// notices and clock come from TableFixture, so a picture is made by sending the table notices,
// stepping time and calling Shot.
class NationalScreensTest : public ::testing::TestWithParam<engine::Size>, public testing::TableFixture {
 protected:
  NationalScreensTest() : TableFixture(GetParam(), true) {}

  // Steps the host first, so that changes made by the last notice are laid out before the picture.
  // A host that cannot draw writes no file, yet the check for missing resources still runs. The
  // window is part of the name, as in waiting_1365x768.png, which keeps the two runs from
  // overwriting each other.
  void Shot(const std::string& name) {
    host_.Step(2);
    const engine::Size w = GetParam();
    const std::string dir = support::ScreenshotDir("national");
    const std::string path =
        dir + "/" + name + "_" + std::to_string(int(w.width)) + "x" + std::to_string(int(w.height)) + ".png";
    if (host_.CanDraw()) {
      std::filesystem::create_directories(dir);
      EXPECT_TRUE(host_.Screenshot(path));
    }
    EXPECT_TRUE(host_.MissingResources().empty()) << ::testing::PrintToString(host_.MissingResources());
  }

  // A hand under way: every seat has discarded a row and more, the others have melds, flowers are counted.
  void MidHand() {
    StartAndDeal(kHand13, Chair(2), 1);
    const int tiles[] = {0x19, 0x42, 0x43, 0x17, 0x44, 0x46, 0x47, 0x12, 0x16, 0x18, 0x42, 0x43, 0x33, 0x27};
    // Views 1 to 3 draw and discard twelve times each, and the third round gives each of them one
    // flower. The index wraps at the array's 14 entries: round 0 at view 1 takes entry 1, and
    // round 11 at view 3 takes entry 14 % 14 = 0.
    for (int round = 0; round < 12; ++round) {
      for (int view = 1; view < 4; ++view) {
        Draw(view, 0, {}, round == 2 ? 1 : 0);
        Discard(view, tiles[(round + view) % 14]);
      }
    }
    Draw(2, 0, {});
    Discard(2, 0x35);
    // Notify takes chairs, while Draw and Discard take views. The claiming seat then discards
    // without a draw, as a claimed tile stands in for one.
    Notify(Chair(2), Chair(1), MJ::MJ_OP_PENG, 0x35);
    Discard(1, 0x29);
    Notify(Chair(1), Chair(3), MJ::MJ_OP_CHI_LOW, 0x27);
    Discard(3, 0x45);
    plovex::MSG_GBMJ_BUHUA flowers;
    flowers.chair = localChair_;
    flowers.flowers = 2;
    flowers.hand = kHand13;
    table_->OnBuHuaMsg(flowers);
    // Lets the movements started by these notices run on before a picture is taken.
    host_.StepSeconds(2.2f);
  }

  // Builds a result whose scores sum to zero: 39 for the winner and -13 for each of the other
  // three, with gold at a hundred times the score. These figures stay the same whatever fanCount
  // is. A drawn hand gets neither tiles nor fans, and its four scores are 0.
  plovex::MSG_GBMJ_GAMEEND End(int kind, int winner, int discarder, std::size_t fanCount = 5) {
    plovex::MSG_GBMJ_GAMEEND end;
    end.endKind = kind;
    end.bankerChair = Chair(2);
    end.winnerChair = winner;
    end.discarderChair = discarder;
    if (kind != plovex::kGbmjEndDrawn) {
      end.winnerMelds.push_back(Op(MJ::MJ_OP_PENG, 0x45));
      end.winnerMelds.push_back(Op(MJ::MJ_OP_CHI_LOW, 0x21));
      // Two melds of three and these seven tiles make 13; the winning tile is the fourteenth and
      // is sent apart from them.
      end.winnerHand = Bytes({0x41, 0x41, 0x15, 0x16, 0x17, 0x18, 0x18});
      end.winningTile = 0x18;
      const std::vector<std::pair<const char*, int>> fans = {
          {"混一色", 6}, {"自摸", 1}, {"箭刻", 2},   {"缺一门", 1}, {"花牌", 3},   {"碰碰和", 6}, {"门前清", 2},
          {"断幺", 2},   {"平和", 2}, {"四归一", 2}, {"双暗刻", 2}, {"一般高", 1}, {"喜相逢", 1}, {"边张", 1}};
      // fanCount is capped by the table above, so asking for more than its 14 rows gives 14.
      for (std::size_t i = 0; i < fanCount && i < fans.size(); ++i) {
        plovex::GBMJ_FAN row;
        row.name = fans[i].first;
        row.fan = fans[i].second;
        end.fans.push_back(row);
      }
    }
    for (int chair = 0; chair < 4; ++chair) {
      const int score = kind == plovex::kGbmjEndDrawn ? 0 : chair == winner ? 39 : -13;
      end.scoreByChair.push_back(trivem::VariantIntT<int>(score));
      end.goldByChair.push_back(trivem::VariantIntT<int>(score * 100));
    }
    return end;
  }
};

TEST_P(NationalScreensTest, States) {
  Seat(1).SetIsReady(true);
  Seat(3).SetIsReady(true);
  Shot("waiting");

  Start(kHand13, localChair_, 0);
  // Stops partway through the deal; the three seconds after the picture let it finish before the
  // table is reset.
  host_.StepSeconds(0.7f);
  Shot("dealing");
  host_.StepSeconds(3);
  table_->OnResetGame();

  MidHand();
  Shot("mid_hand");
  Draw(0, 0x11, {Op(MJ::MJ_OP_FLAG_DISCARD, 0), Op(MJ::MJ_OP_GANG_CONCEALED, 0x11)}, 1);
  Shot("own_turn_kong_offer");
  // The kong offer is taken down before the discard, so that it does not stay in the later
  // pictures.
  Local().ClearOperBtn();
  Discard(0, 0x11);
  // Built by hand because the fixture's Draw carries no ready-hand entries.
  plovex::MSG_GBMJ_PICKCARD draw;
  draw.chair = localChair_;
  draw.tile = 0x45;
  draw.wallCount = 40;
  draw.offers.push_back(Op(MJ::MJ_OP_FLAG_DISCARD, 0));
  draw.tings.push_back(Ting(0x45, {0x13, 0x16}));
  table_->OnPickCardMsg(draw);
  // The hand already held a 0x45 before this draw, so the search takes the first of the two. The
  // assert guards the dereference below.
  const auto listed = std::find_if(Local().handCards().begin(), Local().handCards().end(),
                                   [](const auto& card) { return card->m_cbCard == 0x45; });
  ASSERT_NE(listed, Local().handCards().end());
  const engine::Size size = (*listed)->ContentSize();
  const engine::Vec2 at = (*listed)->ConvertToWorldSpace({size.width / 2, size.height / 2});
  // The finger stays down while the picture is taken and is lifted only afterwards, so the picture
  // shows the table with the tile held.
  host_.TouchDown(at);
  Shot("ready_hand_panel");
  host_.TouchUp(at);

  // The fixture's Discard sends no ready-hand entry, so this record is filled here with the same
  // discard and winning tiles as the draw before it.
  plovex::MSG_GBMJ_PUSHCARD discard;
  discard.chair = localChair_;
  discard.tile = 0x45;
  *discard.ting = Ting(0x45, {0x13, 0x16});
  table_->OnPushCardMsg(discard);
  Shot("ting_button");
  plovex::MSG_GBMJ_OPERATE offer;
  offer.chair = localChair_;
  offer.offers.push_back(Op(MJ::MJ_OP_CHI_LOW, 0x12));
  offer.offers.push_back(Op(MJ::MJ_OP_CHI_MID, 0x12));
  offer.offers.push_back(Op(MJ::MJ_OP_PENG, 0x12));
  offer.offers.push_back(Op(MJ::MJ_OP_HU, 0x12));
  table_->OnOperateMsg(offer);
  Shot("claim_offers");
  Local().ClearOperBtn();

  table_->OnEventPhraseChat(Seat(1).player(), 2, "不要走，决战到天亮！");
  table_->OnEventPhraseChat(Seat(2).player(), 4, "快点吧！我等到花儿都谢了！");
  table_->OnEventPhraseChat(Seat(3).player(), 0, "大家好！很高兴见到各位！");
  table_->OnEventAudioChat(Seat(0).player(), 3000);
  Shot("chat");
  host_.StepSeconds(6);

  plovex::MSG_GBMJ_AUTO autoOn;
  autoOn.chair = localChair_;
  autoOn.on = true;
  table_->OnAutoMsg(autoOn);
  Shot("auto_play");
  // The same record is sent again with the flag off, so that the results below are not pictured
  // under auto play.
  autoOn.on = false;
  table_->OnAutoMsg(autoOn);

  auto win = End(plovex::kGbmjEndSelfDrawn, localChair_, -1);
  table_->OnGameEndMsg(win);
  // The result panel opens with a delay: half a second shows the table itself, and two more
  // seconds bring the panel.
  host_.StepSeconds(0.5f);
  Shot("self_drawn_on_table");
  host_.StepSeconds(2);
  Shot("result_self_drawn");
  table_->OnResetGame();

  StartAndDeal(kHand13, Chair(1));
  // The most fans a sheet lists, four to a line: the lines stay on the card sheet.
  auto lose = End(plovex::kGbmjEndOnDiscard, Chair(3), localChair_, 14);
  table_->OnGameEndMsg(lose);
  host_.StepSeconds(2.2f);
  Shot("result_discard_win");
  ASSERT_NE(table_->endPanel(), nullptr);
  const engine::Label* fans = table_->endPanel()->fanLabel();
  ASSERT_NE(fans, nullptr);
  // The y axis points up, so the fan text's lower edge must not lie below the sheet's lower edge.
  EXPECT_GE(support::WorldBox(*fans).MinY(), support::WorldBox(*table_->endPanel()->cardSheet()).MinY());
  table_->OnResetGame();

  StartAndDeal(kHand13, Chair(3));
  auto drawn = End(plovex::kGbmjEndDrawn, -1, -1);
  table_->OnGameEndMsg(drawn);
  host_.StepSeconds(0.6f);
  Shot("drawn_on_table");
  host_.StepSeconds(2);
  Shot("result_drawn");
}

// The width alone names each run, which works while no two windows share one; test names in a
// suite must differ.
INSTANTIATE_TEST_SUITE_P(Windows, NationalScreensTest,
                         ::testing::Values(engine::Size{1365, 768}, engine::Size{1024, 768}),
                         [](const auto& info) { return std::to_string(int(info.param.width)); });

}  // namespace
}  // namespace GBMJ
