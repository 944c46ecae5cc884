// Screenshots of the two-player table in each state of a hand, at a 16:9 and a 4:3 window, for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "games/mahjong/rules/mj_operate.h"
#include "table_fixture.h"

namespace GB2PMJ {
namespace {

using testing::Bytes;
using testing::kHand13;
using testing::Op;
using testing::Ting;

// The test parameter is the window size, handed on to the table fixture together with true for
// drawing, so every picture is laid out once per size.
class TwoPlayerScreensTest : public ::testing::TestWithParam<engine::Size>, public testing::TableFixture {
 protected:
  TwoPlayerScreensTest() : TableFixture(GetParam(), true) {}

  // Two steps let the last change reach the scene before it is captured. The window size goes into
  // the file name, so the runs do not overwrite each other.
  void Shot(const std::string& name) {
    host_.Step(2);
    const engine::Size w = GetParam();
    const std::string dir = support::ScreenshotDir("national_2p");
    const std::string path =
        dir + "/" + name + "_" + std::to_string(int(w.width)) + "x" + std::to_string(int(w.height)) + ".png";
    // A host that cannot draw skips only the picture; the check for missing resources below still
    // runs, so the test is of use there too.
    if (host_.CanDraw()) {
      std::filesystem::create_directories(dir);
      EXPECT_TRUE(host_.Screenshot(path));
    }
    EXPECT_TRUE(host_.MissingResources().empty()) << ::testing::PrintToString(host_.MissingResources());
  }

  // A hand under way: both seats dealt, two melds each side, a row and a half of discards, three flowers.
  void MidHand() {
    StartAndDeal(kHand13, kOtherChair);
    // Twelve opponent turns are sent with no time passing between them. The drawn tile is 0
    // because the opponent's tiles are not told to this player.
    for (const int tile : {0x19, 0x42, 0x43, 0x17, 0x44, 0x46, 0x47, 0x12, 0x16, 0x18, 0x42, 0x43}) {
      Draw(1, 0, {});
      Discard(1, tile);
    }
    Discard(0, 0x45);
    Notify(kLocalChair, kOtherChair, MJ::MJ_OP_PENG, 0x45);
    plovex::MSG_GB2PMJ_BUHUA_DELIVER deliver;
    deliver.chair = kLocalChair;
    deliver.flowers = 3;
    // The delivered hand replaces the one held, so the 0x45 discarded above is back in it. The
    // ting offer and the search for 0x45 in the States test depend on that.
    deliver.hand = Bytes({0x11, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x41, 0x41, 0x45});
    table_->OnBuHuaDeliverMsg(deliver);
    host_.StepSeconds(2.2f);
  }
};

// A single table goes through all the states, so the order matters: each picture starts from what
// the steps before it left, and bars and panels are cleared where the next one must not show them.
TEST_P(TwoPlayerScreensTest, States) {
  Seat(1).SetIsReady(true);
  Shot("waiting");

  MidHand();
  Draw(0, 0x11, {Op(MJ::MJ_OP_FLAG_DISCARD, 0), Op(MJ::MJ_OP_GANG_CONCEALED, 0x11), Op(MJ::MJ_OP_TING, 0)},
       {Ting(0x45, {0x13, 0x16}), Ting(0x19, {0x41})});
  Shot("own_turn_offers");

  Local().OnOperBtnClicked({MJ::MJ_OP_TING, 0});
  Shot("ting_mode");
  // Passing in ting mode only cancels the mode and brings the offers back, so the bar has to be
  // cleared separately.
  Local().bar()->OnPassClick();
  Local().ClearOperBtn();

  const auto listed = std::find_if(Local().handCards().begin(), Local().handCards().end(),
                                   [](const auto& card) { return card->m_cbCard == 0x45; });
  ASSERT_NE(listed, Local().handCards().end());
  const engine::Vec2 at = CardCentre(**listed);
  // The finger stays down on a tile the draw listed as leaving a ready hand while the picture is
  // taken, and lifts at the same point so that nothing is dragged.
  host_.TouchDown(at);
  Shot("ready_hand_panel");
  host_.TouchUp(at);

  Discard(0, 0x11, Ting(0x11, {0x13, 0x16}));
  Offer(0, {Op(MJ::MJ_OP_CHI_LOW, 0x12), Op(MJ::MJ_OP_CHI_MID, 0x12), Op(MJ::MJ_OP_PENG, 0x12)});
  // The tap is counted back from the right edge: x is 945 in the 1365 window and 604 in the 1024
  // one.
  host_.Tap({GetParam().width - 420, 200});
  Shot("chow_choice");
  Local().ClearOperBtn();

  Offer(0, {Op(MJ::MJ_OP_HU, 0x16)}, 12);
  Shot("pass_win_own");
  Offer(1, {Op(MJ::MJ_OP_HU, 0x16)}, 12);
  Shot("pass_win_other");
  table_->ClearGuoHuPanel();

  plovex::MSG_GB2PMJ_GUOHU guohu;
  guohu.chair = kLocalChair;
  guohu.fan = 24;
  table_->OnGuoHuMsg(guohu);
  host_.StepSeconds(0.3f);
  Shot("doubled");
  plovex::MSG_GB2PMJ_MISSIONCOMPLETE done;
  done.chair = kOtherChair;
  table_->OnMissionComplete(done);
  Notify(kOtherChair, kOtherChair, MJ::MJ_OP_TING, 0);
  plovex::MSG_GB2PMJ_AUTO autoOn;
  autoOn.chair = kLocalChair;
  autoOn.on = true;
  table_->OnAutoMsg(autoOn);
  host_.StepSeconds(1);
  Shot("auto_play_mission_done");
  autoOn.on = false;
  table_->OnAutoMsg(autoOn);

  plovex::MSG_GB2PMJ_SHOWCARDS shown;
  shown.chair = kOtherChair;
  shown.melds.push_back(Op(MJ::MJ_OP_PENG, 0x45));
  shown.hand = Bytes({0x12, 0x13, 0x14, 0x15, 0x15, 0x15, 0x17, 0x18, 0x19, 0x41});
  table_->OnShowCards(shown);
  Shot("opponent_shown");

  plovex::MSG_GB2PMJ_GAMEEND end;
  end.endKind = plovex::kGb2pmjEndSelfDrawn;
  end.winnerChair = kLocalChair;
  end.winnerMelds.push_back(Op(MJ::MJ_OP_PENG, 0x45));
  end.winnerMelds.push_back(Op(MJ::MJ_OP_CHI_LOW, 0x11));
  // Seven tiles, the winning 0x18 and two melds of three make a full hand of 14.
  end.winnerHand = Bytes({0x41, 0x41, 0x15, 0x16, 0x17, 0x18, 0x18});
  end.winningTile = 0x18;
  // The gold list is indexed by chair: the first entry is the opponent on chair 0, the second the
  // local player on chair 1.
  end.goldByChair.push_back(trivem::VariantIntT<int>(-4800));
  end.goldByChair.push_back(trivem::VariantIntT<int>(4800));
  for (const auto& [name, fan] : std::vector<std::pair<const char*, int>>{
           {"清一色", 5}, {"自摸", 3}, {"断幺", 2}, {"平和", 2}, {"花牌", 3}, {"一般高", 1}, {"边张", 1}}) {
    plovex::GB2PMJ_FAN row;
    row.name = name;
    row.fan = fan;
    end.fans.push_back(row);
  }
  end.winFan = 17;
  end.readyBonus = true;
  end.doublings = 1;
  end.missionMultiple = 2;
  // The seven patterns add up to 17, and 17 × 2 for the ready hand × 2 for one doubling × 2 for
  // the mission is 136.
  end.totalFan = 136;
  table_->OnGameEndMsg(end);
  host_.StepSeconds(2.2f);
  Shot("result_win");
  table_->endPanel()->OnArrowClick();
  host_.StepSeconds(0.5f);
  Shot("result_win_scrolled");
  table_->OnResetGame();

  StartAndDeal(kHand13);
  // The record of the won hand is used again; whatever is not set here carries over from it.
  end.winnerChair = kOtherChair;
  end.fans.clear();
  end.readyBonus = false;
  end.doublings = 0;
  end.missionMultiple = 0;
  end.winFan = 8;
  end.totalFan = 8;
  table_->OnGameEndMsg(end);
  host_.StepSeconds(2.2f);
  Shot("result_lose");
  table_->OnResetGame();

  StartAndDeal(kHand13);
  plovex::MSG_GB2PMJ_GAMEEND drawn;
  table_->OnGameEndMsg(drawn);
  host_.StepSeconds(2.6f);
  Shot("result_drawn");
}

// The width alone names each run, so a further size must have a width of its own or the test names
// clash.
INSTANTIATE_TEST_SUITE_P(Windows, TwoPlayerScreensTest,
                         ::testing::Values(engine::Size{1365, 768}, engine::Size{1024, 768}),
                         [](const auto& info) { return std::to_string(int(info.param.width)); });

}  // namespace
}  // namespace GB2PMJ
