// The national table against the game's notices: the winds, the deal over four seats, flowers, the result panel and
// the mends of a reset, an empty seat and a record that leaves entries out.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/game_module.h"
#include "engine/widget/label.h"
#include "engine/widget/scroll_view.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/national/rules/result_text.h"
#include "support/find_node.h"
#include "table_fixture.h"
#include "ui/game_rule_panel.h"

namespace GBMJ {
namespace {

using testing::Bytes;
using testing::kHand13;
using testing::Op;

// Uses the fixture's defaults: a 1024 by 768 window, no drawing, the local player on chair 1 and
// no empty chairs. With these, chair 0 is view 3, chair 2 is view 1 and chair 3 is view 2.
class NationalTableTest : public ::testing::Test, public testing::TableFixture {};

// The middle of the wind places lies 50 above the middle of the window.
engine::Vec2 Centre() {
  const engine::Size w = games::Win();
  return {w.width / 2, w.height / 2 + 50};
}

// Where each view's wind place lies from the centre: below, right, above, left.
constexpr engine::Vec2 kPlaces[4] = {{0, -56}, {56, 0}, {0, 56}, {-56, 0}};

// Covers all sixteen pairs of local chair and banker. The table is not reset between bankers, so
// each new start must also move winds that are already placed.
TEST(NationalWindsTest, EveryBankerAndLocalChairPutTheFirstWindAtTheBanker) {
  for (int local = 0; local < 4; ++local) {
    testing::TableFixture table({1024, 768}, false, local);
    for (int banker = 0; banker < 4; ++banker) {
      table.Start(kHand13, banker, banker);
      const int bankerView = table.table_->CalcViewId(banker);
      for (int wind = 0; wind < 4; ++wind) {
        engine::Sprite* picture = table.table_->background()->seatWind(wind);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->IsVisible());
        // Winds follow the views on from the banker: with the banker at view 2, wind 0 lies above,
        // wind 1 left, wind 2 below, and wind 3 at (2 + 3) % 4 = 1, to the right.
        const engine::Vec2 expected = Centre() + kPlaces[(bankerView + wind) % 4];
        EXPECT_EQ(picture->Position().x, expected.x) << local << banker << wind;
        EXPECT_EQ(picture->Position().y, expected.y) << local << banker << wind;
      }
      EXPECT_TRUE(table.Seat(bankerView).bankerMark() != nullptr);
    }
  }
}

TEST_F(NationalTableTest, WindsHideWhenTheTableIsChangedAndTheRoundWindIsOne) {
  for (int wind = 0; wind < 4; ++wind) {
    EXPECT_FALSE(table_->background()->seatWind(wind)->IsVisible());
  }
  Start(kHand13, 1, 3);
  // Start has already shown this round wind, so showing it again must replace the picture rather
  // than add a second. Winds count from 0 and pictures from 1, hence Feng4 for wind 3.
  table_->background()->ShowQuanFeng(3);
  const auto rounds =
      std::count_if(table_->background()->board()->Children().begin(), table_->background()->board()->Children().end(),
                    [](const auto& child) { return child->PictureName() == "game/gbmj/Feng4.png"; });
  EXPECT_EQ(rounds, 1);
  plovex::MSG_GBMJ_GAMEEND end;
  end.endKind = plovex::kGbmjEndDrawn;
  end.winnerChair = -1;
  table_->OnGameEndMsg(end);
  ASSERT_NE(table_->endPanel(), nullptr);
  // Changing table closes the panel and clears the round wind and seat winds, which belong to the
  // hand just ended.
  table_->endPanel()->OnChangeTableClick();
  EXPECT_EQ(table_->endPanel(), nullptr);
  EXPECT_EQ(table_->background()->roundWind(), nullptr);
  for (int wind = 0; wind < 4; ++wind) {
    EXPECT_FALSE(table_->background()->seatWind(wind)->IsVisible());
  }
}

TEST_F(NationalTableTest, ARoundWindOutsideTheFourShowsNone) {
  // The values are one below the range, one above it and the largest int, to which nothing can be
  // added without overflow.
  for (const int wind : {-1, 4, std::numeric_limits<int>::max()}) {
    // A valid wind is shown before each bad one, so the null afterwards proves that the old
    // picture was removed and not merely that none was added.
    table_->background()->ShowQuanFeng(2);
    ASSERT_NE(table_->background()->roundWind(), nullptr);
    table_->background()->ShowQuanFeng(wind);
    EXPECT_EQ(table_->background()->roundWind(), nullptr) << wind;
  }
}

TEST_F(NationalTableTest, ReconnectWithoutBankerShowsTheRoundWindAndCountsMissingChairsEmpty) {
  plovex::MSG_GBMJ_RECONNECT msg;
  msg.bankerChair = -1;
  msg.roundWind = 2;
  msg.wallCount = 50;
  plovex::MSG_GBMJ_RECONNECT_USERCARD cards;
  // Chair 0 is view 3 here, so its three unknown tiles and two flowers must turn up at that seat.
  cards.hand = Bytes({0, 0, 0});
  cards.flowers = 2;
  msg.cardsByChair.push_back(cards);  // chair 0 only
  msg.autoPlayByChair.push_back(trivem::VariantIntT<bool>(false));
  msg.autoPlayByChair.push_back(trivem::VariantIntT<bool>(true));  // the local chair 1, with no tiles listed
  // A turn outside the chairs must be accepted without lighting or indexing a seat.
  msg.turnChair = 9;
  table_->OnReconnectMsg(msg);
  ASSERT_NE(table_->background()->roundWind(), nullptr);
  for (int wind = 0; wind < 4; ++wind) {
    EXPECT_FALSE(table_->background()->seatWind(wind)->IsVisible());
  }
  EXPECT_EQ(Seat(3).handCards().size(), 3u);
  EXPECT_EQ(Seat(3).flowerCount(), 2);
  // Auto play is read from its own list, so the local seat gets its cover although the record has
  // no tiles for it.
  EXPECT_NE(Local().autoCover(), nullptr);
}

// A reconnect in the deal's pause, when nobody is on turn, with the banker on chair `banker`.
plovex::MSG_GBMJ_RECONNECT PauseRestore(int banker, int turn) {
  plovex::MSG_GBMJ_RECONNECT msg;
  msg.bankerChair = banker;
  msg.roundWind = 1;
  msg.wallCount = 83;
  // All four chairs get the same tiles: one discard, one pung and ten in hand, which with the
  // pung's three makes 13. The hand is out of order on purpose.
  for (int chair = 0; chair < 4; ++chair) {
    plovex::MSG_GBMJ_RECONNECT_USERCARD cards;
    cards.discards = Bytes({0x31});
    cards.melds.push_back(Op(MJ::MJ_OP_PENG, 0x41));
    cards.hand = Bytes({0x19, 0x11, 0x15, 0x12, 0x13, 0x14, 0x16, 0x17, 0x18, 0x21});
    cards.flowers = 1;
    msg.cardsByChair.push_back(cards);
    msg.autoPlayByChair.push_back(trivem::VariantIntT<bool>(false));
  }
  msg.turnChair = turn;
  return msg;
}

// The state is restored twice in a row, so anything that is added instead of replaced shows up as
// a doubled count, such as 20 hand tiles for 10.
TEST_F(NationalTableTest, AReconnectReplacesTheShownHandAndOutsideAnyTurnLightsNothing) {
  MJ::BaseMJBK& board = *table_->background()->board();
  for (const int turn : {-1, 4}) {
    // The players were ready before the hand began, as the table's welcome tells.
    for (int view = 0; view < 4; ++view) {
      Seat(view).SetIsReady(true);
    }
    auto msg = PauseRestore(0, turn);
    table_->OnReconnectMsg(msg);
    table_->OnReconnectMsg(msg);  // the server may send the state again
    for (int view = 0; view < 4; ++view) {
      EXPECT_EQ(Seat(view).handCards().size(), 10u) << view;
      EXPECT_EQ(Seat(view).pushCards().size(), 1u) << view;
      EXPECT_EQ(Seat(view).operCards().size(), 1u) << view;
      EXPECT_EQ(Seat(view).flowerCount(), 1) << view;
      EXPECT_FALSE(board.m_pLights[view]->IsVisible()) << "turn " << turn << " view " << view;
      EXPECT_EQ(Seat(view).readyMark(), nullptr) << view;
    }
    // After both restores the board must hold exactly one tile as a direct child; a second would
    // mean the first restore's was left behind.
    EXPECT_EQ(std::count_if(board.Children().begin(), board.Children().end(),
                            [](const auto& child) { return dynamic_cast<MJ::BaseMJCard*>(child.get()) != nullptr; }),
              1);
    EXPECT_EQ(board.m_pRemainLabel->String(), "83");
    // A second is let pass because a clock started by mistake would have moved by then.
    host_.StepSeconds(1);
    EXPECT_EQ(board.m_pTimer->String(), "00") << "no clock runs outside a turn";
  }
  // On turn again, the seat lights and its clock runs.
  auto turn = PauseRestore(0, Chair(2));
  table_->OnReconnectMsg(turn);
  EXPECT_TRUE(board.m_pLights[2]->IsVisible());
  host_.StepSeconds(1);
  EXPECT_EQ(board.m_pTimer->String(), "09");
}

// A bad banker neither moves nor hides winds that are already placed. This differs from a first
// reconnect without a banker, where none was placed and all stay hidden.
TEST_F(NationalTableTest, ABankerOutsideTheChairsLeavesTheSeatWindsAsTheyAre) {
  auto placed = PauseRestore(Chair(1), -1);
  table_->OnReconnectMsg(placed);
  const engine::Vec2 first = table_->background()->seatWind(0)->Position();
  // The banker sits at view 1, so wind 0 starts on the right.
  EXPECT_EQ(first, Centre() + kPlaces[1]);
  for (const int banker : {-1, 4, 9}) {
    auto msg = PauseRestore(banker, -1);
    table_->OnReconnectMsg(msg);
    EXPECT_EQ(table_->background()->seatWind(0)->Position(), first) << banker;
    EXPECT_TRUE(table_->background()->seatWind(0)->IsVisible());
  }
}

TEST_F(NationalTableTest, TheDealLaysTilesAsTheyComeAndTheRevealSortsThem) {
  const std::string hand = Bytes({0x19, 0x11, 0x45, 0x12, 0x33, 0x13, 0x41, 0x14, 0x29, 0x15, 0x16, 0x21, 0x17});
  Start(hand, localChair_);
  host_.StepSeconds(0.31f);
  EXPECT_EQ(HandOf(Local()), (std::vector<int>{0x19, 0x11, 0x45, 0x12}));
  host_.StepSeconds(1.2f);  // every chunk laid; the hand is still as dealt, left to right
  ASSERT_EQ(HandOf(Local()).size(), 13u);
  EXPECT_EQ(HandOf(Local()), std::vector<int>(hand.begin(), hand.end()));
  // Checks the places on screen as well as the list, since tiles could be listed in order and
  // still be laid out wrongly.
  for (std::size_t i = 1; i < 13; ++i) {
    EXPECT_GT(Local().handCards()[i]->Position().x, Local().handCards()[i - 1]->Position().x) << i;
  }
  host_.StepSeconds(1);
  std::vector<int> sorted(hand.begin(), hand.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(HandOf(Local()), sorted);
}

// The flower count changes at once, but the new hand has to wait: replacing tiles while chunks are
// still being laid would mix the two hands. When the deal is over the new hand is there and
// sorted, with 0x29 between 0x19 and 0x41.
TEST_F(NationalTableTest, FlowersReplacedDuringTheDealRebuildTheHandOnceTheDealIsLaid) {
  Start(kHand13, localChair_);
  host_.StepSeconds(0.31f);  // one chunk of four laid
  plovex::MSG_GBMJ_BUHUA flowers;
  flowers.chair = localChair_;
  flowers.hand = Bytes({0x29, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x41, 0x41, 0x45});
  flowers.flowers = 1;
  table_->OnBuHuaMsg(flowers);
  EXPECT_EQ(Local().flowerCount(), 1);
  host_.StepSeconds(3);
  EXPECT_EQ(HandOf(Local()),
            (std::vector<int>{0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x29, 0x41, 0x41, 0x45}));
  // After the deal the replacement takes effect at once.
  flowers.hand = Bytes({0x21, 0x22});
  table_->OnBuHuaMsg(flowers);
  EXPECT_EQ(HandOf(Local()), (std::vector<int>{0x21, 0x22}));
  // A notice's flowers are added to the count and do not replace it, so two notices of one flower
  // make 2.
  EXPECT_EQ(Local().flowerCount(), 2);
}

TEST_F(NationalTableTest, TheLastDiscardSignStandsHigherAcrossTheTableThanBesideIt) {
  StartAndDeal(kHand13, localChair_);
  // 18 above the tile's centre for the bottom and top seats, 13 for the side seats.
  const float rise[4] = {18, 13, 18, 13};
  for (int view = 0; view < 4; ++view) {
    // The local seat discards a tile it holds. The other hands are unknown, so any tile will do
    // for them.
    Discard(view, view == 0 ? 0x11 : 0x31);
    const auto& discard = *Seat(view).pushCards().back();
    ASSERT_NE(discard.m_pLastSign, nullptr) << view;
    // The sign's place is measured in the tile's own coordinates, where half the height is the
    // centre.
    EXPECT_EQ(discard.m_pLastSign->Position().y, discard.ContentSize().height / 2 + rise[view]) << view;
  }
}

TEST_F(NationalTableTest, ADiscardByTouchLeavesTheHandAsItIsUntilTheServersDiscard) {
  StartAndDeal(kHand13, localChair_);
  Draw(0, 0x21, {Op(MJ::MJ_OP_FLAG_DISCARD, 0)});
  // Works out the point from the tile's present place, so the second tap follows the tile after it
  // has been lifted.
  const auto centre = [](const MJ::BaseMJCard& card) {
    const engine::Size size = card.ContentSize();
    return card.ConvertToWorldSpace({size.width / 2, size.height / 2});
  };
  MJ::NationalTile* tile = Local().handCards()[3].get();
  const float lowered = tile->PositionY();
  host_.Tap(centre(*tile));
  ASSERT_TRUE(tile->m_bSelected);
  const float lifted = tile->PositionY();
  EXPECT_GT(lifted, lowered);
  // Cleared after the first tap, so the comparison below shows that the second tap sent exactly
  // one request.
  sent_.clear();
  host_.Tap(centre(*tile));
  ASSERT_EQ(sent_, (std::vector<unsigned>{plovex::MSG_GBMJ_PUSHCARD_REQUEST::kOpcode}));
  // The request alone changes nothing: the tile stays up in the hand.
  EXPECT_TRUE(tile->m_bSelected);
  EXPECT_EQ(tile->PositionY(), lifted);
  EXPECT_EQ(Local().handCards().size(), 14u);
  // The tile's value is read before the table handles the notice. The pointer must not be used
  // after this line, because the discard takes a tile out of the hand.
  Discard(0, tile->m_cbCard);
  EXPECT_EQ(Local().handCards().size(), 13u);
  for (const auto& card : Local().handCards()) {
    // With the discard accepted, no remaining tile may stay lifted or dimmed.
    EXPECT_FALSE(card->m_bSelected);
    EXPECT_EQ(card->Opacity(), 255);
  }
}

TEST_F(NationalTableTest, DealsFourViewsAndCountsFlowersBeforeTheDrawnTile) {
  // The message carries the local hand alone. Its 14 tiles are all laid, while the other seats get
  // 13 unknown tiles each without being told.
  Start(Bytes({0x11, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x41, 0x41, 0x45, 0x46}), localChair_);
  host_.StepSeconds(3);
  EXPECT_EQ(Local().handCards().size(), 14u);
  for (int view = 1; view < 4; ++view) {
    EXPECT_EQ(Seat(view).handCards().size(), 13u);
  }
  // Two flowers and one drawn tile arrive in one notice; the flowers go to the counter, so the
  // hand grows by one, from 13 to 14.
  Draw(2, 0, {}, 2);
  EXPECT_EQ(Seat(2).flowerCount(), 2);
  EXPECT_EQ(Seat(2).handCards().size(), 14u);
  // Another seat's discard takes one of its face-down tiles.
  Discard(2, 0x31);
  EXPECT_EQ(Seat(2).handCards().size(), 13u);
  EXPECT_EQ(Seat(2).pushCards().size(), 1u);
}

// These codes lay no meld, so the hand must stay at 13 and no sound may play. The log is emptied
// for each code, so a sound can be traced to the code that caused it.
TEST_F(NationalTableTest, ReadyAndXiaoNoticesChangeNoTilesAndPlayNoTingVoice) {
  StartAndDeal(kHand13, localChair_);
  for (const int code : {MJ::MJ_OP_TING, MJ::MJ_OP_XIAO, MJ::MJ_OP_PASS}) {
    sounds_->played.clear();
    Notify(Chair(2), localChair_, code, 0x11);
    EXPECT_EQ(HandOf(Local()).size(), 13u);
    EXPECT_TRUE(Local().operCards().empty());
    EXPECT_FALSE(Local().ting());
    EXPECT_TRUE(sounds_->played.empty()) << code;
  }
  // A ready choice goes to the server like any other.
  Local().OnOperBtnClicked({MJ::MJ_OP_TING, 0});
  ASSERT_FALSE(sent_.empty());
  EXPECT_EQ(sent_.back(), plovex::MSG_GBMJ_OPERATE_REQUEST::kOpcode);
}

TEST_F(NationalTableTest, AResetDuringTheClosingStepsLeavesTheWallHidden) {
  Start(kHand13, localChair_);
  // At this point the tiles are laid but the hand is not yet sorted, so steps are still waiting to
  // run.
  host_.StepSeconds(1.6f);  // the deal's five ticks are over; the closing steps remain
  table_->OnEventResetGame();
  // Gives the waiting steps time to run, had the reset not stopped them; one that still ran would
  // bring the remaining-tiles label back.
  host_.StepSeconds(2);
  EXPECT_EQ(table_->background()->board()->m_pRemainLabel, nullptr);
  for (int view = 0; view < 4; ++view) {
    EXPECT_TRUE(Seat(view).handCards().empty());
    EXPECT_FALSE(Seat(view).IsUserExist());
  }
}

TEST_F(NationalTableTest, LeavingTakesTheReadyMarkAndAnEmptySeatResets) {
  Seat(2).SetIsReady(true);
  // The first argument is a view, not a chair: the mark was set at view 2 and must be gone from
  // there.
  table_->OnEventUserLeave(2, 0);
  EXPECT_EQ(Seat(2).readyMark(), nullptr);
  // Resetting a seat without a player must not fail, and it leaves no flower counter.
  Seat(2).Reset();
  EXPECT_EQ(Seat(2).flowerLabel(), nullptr);
  // -1 stands for no chair elsewhere in these records, so looking it up must give null.
  EXPECT_EQ(table_->GetPlayerByChairId(-1), nullptr);
}

// The figures are fixed by chair and do not follow the winner given: chair 1 has +9 even when
// another chair wins. The scores sum to zero, while the gold list is one entry short to show how a
// missing figure is drawn.
plovex::MSG_GBMJ_GAMEEND Win(int kind, int winner, int discarder, int banker) {
  plovex::MSG_GBMJ_GAMEEND end;
  end.endKind = kind;
  end.bankerChair = banker;
  end.winnerChair = winner;
  end.discarderChair = discarder;
  end.winnerMelds.push_back(Op(MJ::MJ_OP_PENG, 0x41));
  end.winnerMelds.push_back(Op(0x4000, 0x11));  // a code that lays no tiles
  end.winnerHand = Bytes({0x19, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x45});
  end.winningTile = 0x45;
  for (const int gold : {-300, 900, 0}) {  // chair 3 left out
    end.goldByChair.push_back(trivem::VariantIntT<int>(gold));
  }
  for (const int score : {-3, 9, 0, -6}) {
    end.scoreByChair.push_back(trivem::VariantIntT<int>(score));
  }
  // Five fans are one more than a line holds, so the text has to break once.
  for (const char* name : {"清龙", "箭刻", "门前清", "自摸", "花牌"}) {
    plovex::GBMJ_FAN fan;
    fan.name = name;
    fan.fan = 2;
    end.fans.push_back(fan);
  }
  return end;
}

// Looks at direct children only, in the order they were added, and skips those without text.
std::vector<std::string> Texts(engine::Node* node) {
  std::vector<std::string> texts;
  for (const auto& child : node->Children()) {
    if (!child->Text().empty()) {
      texts.emplace_back(child->Text());
    }
  }
  return texts;
}

// Keeps one entry per direct child, so the list is as long as the list of children.
std::vector<std::string> Pictures(engine::Node* node) {
  std::vector<std::string> names;
  for (const auto& child : node->Children()) {
    names.emplace_back(child->PictureName());
  }
  return names;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(NationalTableTest, ADrawnHandOfAnyUnknownKindPlaysTheDrawnAnimationAndNoCry) {
  // Beside the known drawn kind, 3 and -1 match no outcome and must be treated as a drawn hand. A
  // fresh deal and a reset around each kind keep one kind's animation from passing for the next
  // one's.
  for (const int kind : {static_cast<int>(plovex::kGbmjEndDrawn), 3, -1}) {
    StartAndDeal(kHand13, localChair_);
    sounds_->played.clear();
    plovex::MSG_GBMJ_GAMEEND end;
    end.endKind = kind;
    end.winnerChair = -1;
    table_->OnGameEndMsg(end);
    ASSERT_NE(table_->tableAnimation()->armature(), nullptr);
    EXPECT_TRUE(table_->tableAnimation()->armature()->IsVisible()) << kind;
    EXPECT_EQ(table_->tableAnimation()->armature()->CurrentMovement(),
              MJ::CPGAnimation::MovementOf(MJ::CPGAnimation::kHuangZhuang))
        << kind;
    EXPECT_FALSE(Has(sounds_->played, "GameSound/Mahjong/male/hu.mp3")) << kind;
    for (int view = 0; view < 4; ++view) {
      // Still 13 tiles at each seat: the end notice brings no hand to lay open.
      EXPECT_EQ(Seat(view).handCards().size(), 13u) << "no hand is laid open";
    }
    table_->OnResetGame();
  }
}

TEST_F(NationalTableTest, ResultPanelsOfEachOutcome) {
  struct Case {
    int kind;
    int winner;
    const char* title;
    std::vector<const char*> marks;
    std::vector<const char*> absent;
  };
  const std::vector<Case> cases = {
      {plovex::kGbmjEndOnDiscard,
       1,
       "game/common/mahjong/GameEnd/TitleWin.png",
       {"game/gbmj/result/HuMark.png", "game/gbmj/result/FangHuMark.png", "game/gbmj/result/ZhuangMark.png"},
       {"game/gbmj/result/ZiMoMark.png"}},
      {plovex::kGbmjEndSelfDrawn,
       2,
       "game/common/mahjong/GameEnd/TitleLose.png",
       {"game/gbmj/result/ZiMoMark.png", "game/gbmj/result/ZhuangMark.png"},
       {"game/gbmj/result/HuMark.png", "game/gbmj/result/FangHuMark.png"}},
      {plovex::kGbmjEndDrawn,
       -1,
       "game/common/mahjong/GameEnd/TitleHuang.png",
       {"game/gbmj/result/ZhuangMark.png"},
       {"game/gbmj/result/HuMark.png", "game/gbmj/result/ZiMoMark.png"}},
  };
  // The local player is on chair 1, so the three cases are a win, a loss and a draw. Discarder 3
  // and banker 0 are passed each time, so the missing discarder mark in the self-drawn case comes
  // from the kind and not from a missing chair.
  for (const Case& c : cases) {
    StartAndDeal(kHand13, 0);
    sounds_->played.clear();
    auto end = Win(c.kind, c.winner, 3, 0);
    table_->OnGameEndMsg(end);
    GameEndPanel* panel = table_->endPanel();
    ASSERT_NE(panel, nullptr);
    // The panel exists as soon as the notice is handled but stays hidden for about two seconds,
    // which leaves time to see the table.
    EXPECT_FALSE(panel->IsVisible());
    host_.StepSeconds(2.1f);
    EXPECT_TRUE(panel->IsVisible());
    ASSERT_NE(panel->title(), nullptr);
    EXPECT_EQ(panel->title()->PictureName(), c.title);
    // The title moves aside to 231 when another player wins; a win of one's own and a draw keep it
    // at 6.
    EXPECT_EQ(panel->title()->Position().x, c.kind != 0 && c.winner != localChair_ ? 231 : 6);
    const auto marks = Pictures(panel->scoreSheet());
    for (const char* mark : c.marks) {
      EXPECT_TRUE(Has(marks, mark)) << c.kind << mark;
    }
    for (const char* mark : c.absent) {
      EXPECT_FALSE(Has(marks, mark)) << c.kind << mark;
    }
    const auto texts = Texts(panel->scoreSheet());
    // Positive figures carry a plus sign, negative ones a minus, and zero stands bare.
    for (const char* figure : {"-3", "+9", "0", "-6", "-300", "+900"}) {
      EXPECT_TRUE(Has(texts, figure)) << figure;
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 3);  // chair 2's score and gold, and chair 3's missing gold
    // The distance from the frame's top is the height less y, as y grows upward. With a winner the
    // sheet starts 100 lower, since a card sheet is shown as well.
    const float sheetTop = panel->background()->ContentSize().height - panel->scoreSheet()->Position().y;
    EXPECT_EQ(sheetTop, c.kind == 0 ? 230 : 330);
    if (c.kind == 0) {
      // Win fills in melds, a hand and fans for the drawn case too, so this shows that the kind
      // decides whether tiles are listed.
      EXPECT_EQ(panel->cardSheet(), nullptr);
      EXPECT_TRUE(table_->tableAnimation() != nullptr);
      EXPECT_EQ(table_->tableAnimation()->armature()->CurrentMovement(),
                MJ::CPGAnimation::MovementOf(MJ::CPGAnimation::kHuangZhuang));
    } else {
      ASSERT_NE(panel->cardSheet(), nullptr);
      // The pung alone makes a meld; ten hand tiles and the winning tile follow.
      EXPECT_EQ(panel->cardSheet()->Children().size(), 1u + 10u + 1u + 1u);
      ASSERT_NE(panel->fanLabel(), nullptr);
      // Each fan is followed by three spaces, also the last one, and the line breaks after the
      // fourth.
      EXPECT_EQ(panel->fanLabel()->Text(), "清龙2番   箭刻2番   门前清2番   自摸2番   \n花牌2番   ");
      EXPECT_EQ(panel->avatar()->PictureName(), c.winner == localChair_ ? "game/common/mahjong/GameEnd/Avatar.png"
                                                                        : "game/common/mahjong/GameEnd/AvatarWeep.png");
      EXPECT_GE(support::WorldBox(*panel->avatar()).MinX(), support::WorldBox(*panel->background()).MinX())
          << "the avatar keeps inside the frame";
    }
    // Continuing closes the panel, which leaves the table ready for the next case's deal.
    panel->OnContinueClick();
    EXPECT_EQ(table_->endPanel(), nullptr);
  }
}

TEST_F(NationalTableTest, PanelShownLaterIsNoneAfterAReset) {
  // Chairs 5 and 7 lie outside the four rows, so no row gets a mark, yet the rows themselves must
  // still be filled in.
  auto end = Win(plovex::kGbmjEndSelfDrawn, 5, -1, 7);  // chairs no row names: no marks
  table_->OnGameEndMsg(end);
  ASSERT_NE(table_->endPanel(), nullptr);
  EXPECT_TRUE(Has(Texts(table_->endPanel()->scoreSheet()), "茶客"));
  const auto marks = Pictures(table_->endPanel()->scoreSheet());
  for (const char* mark : {"game/gbmj/result/HuMark.png", "game/gbmj/result/FangHuMark.png",
                           "game/gbmj/result/ZiMoMark.png", "game/gbmj/result/ZhuangMark.png"}) {
    EXPECT_FALSE(Has(marks, mark)) << mark;
  }
  EXPECT_TRUE(Has(marks, "game/gbmj/result/NicknameText.png")) << "the sheet itself is there";
  // The reset comes before the panel's delay is over. Three more seconds pass the moment it would
  // have shown, so a step left waiting would be caught here.
  table_->OnResetGame();
  host_.StepSeconds(3);
  EXPECT_EQ(table_->endPanel(), nullptr);
}

// A second fixture with chair 3 empty is built while the first still stands. The sound log and
// request sink are handed over to it, so the checks use its own table and log.
TEST_F(NationalTableTest, AWinnerNobodySitsAsCriesInTheMaleVoice) {
  testing::TableFixture empty({1024, 768}, false, 1, {3});
  empty.sounds_->played.clear();
  auto end = Win(plovex::kGbmjEndOnDiscard, 3, 0, 0);
  // With nobody on chair 3 there is no player to take a sex or a name from, so the cry falls back
  // to the male voice and the row to the placeholder name.
  empty.table_->OnGameEndMsg(end);
  EXPECT_TRUE(Has(empty.sounds_->played, "GameSound/Mahjong/male/hu.mp3"));
  EXPECT_TRUE(Has(Texts(empty.table_->endPanel()->scoreSheet()), "(玩家名称)"));
}

TEST_F(NationalTableTest, TheEdgeButtonsStandDownTheRightEdgeAndHelpShowsTheRules) {
  host_.Step(1);
  const engine::Size w = games::Win();
  const auto centre = [](const engine::Node& node) {
    const engine::Rect box = support::WorldBox(node);
    return engine::Vec2{box.MinX() + box.size.width / 2, box.MinY() + box.size.height / 2};
  };
  const struct {
    const char* picture;
    float belowTop;
  } kEdge[] = {
      {"game/common/TableButton/Wood/Back.png", 55},
      {"game/common/TableButton/Wood/Help.png", 145},
      {"game/common/TableButton/Wood/Voice1.png", 490},
      {"game/common/TableButton/Wood/Chat.png", 580},
  };
  // Distances are taken from the right and top edges, so Back at 55 below the top is expected at
  // the window's height less 55, within one unit.
  for (const auto& edge : kEdge) {
    const engine::Node* button = host_.FindByPicture(edge.picture);
    ASSERT_NE(button, nullptr) << edge.picture;
    EXPECT_NEAR(centre(*button).x, w.width - 50, 1) << edge.picture;
    EXPECT_NEAR(centre(*button).y, w.height - edge.belowTop, 1) << edge.picture;
  }
  // Checked before the tap, so the panel found afterwards must have been opened by the Help
  // button.
  EXPECT_EQ(support::FindNode<ui::CGameRulePanel>(table_.get()), nullptr);
  host_.Tap(centre(*host_.FindByPicture("game/common/TableButton/Wood/Help.png")));
  auto* panel = support::FindNode<ui::CGameRulePanel>(table_.get());
  ASSERT_NE(panel, nullptr);
  // The rules are broken into lines that the panel's view holds across.
  const auto* rules = support::FindNode<engine::Label>(support::FindNode<engine::ScrollView>(panel));
  ASSERT_NE(rules, nullptr);
  // The lower limit of 135 * 16 = 2160 fails if the text is cut short; the width check below fails
  // if its lines are not broken.
  EXPECT_GT(rules->ContentSize().height, 135 * 16.0f) << "the whole text";
  EXPECT_LE(rules->ContentSize().width, ui::CGameRulePanel::kViewSize.width);
}

TEST_F(NationalTableTest, TheTopCornersShowInAPrivateRoomOnly) {
  host_.Step(1);
  MJ::BaseMJBK& board = *table_->background()->board();
  ASSERT_NE(board.m_pTopLeft, nullptr);
  ASSERT_NE(board.m_pTopRight, nullptr);
  EXPECT_FALSE(board.m_pTopLeft->IsVisible()) << "nothing to frame outside a private room";
  EXPECT_FALSE(board.m_pTopRight->IsVisible());
  plovex::MSG_ARENA_INFO_NOTIFY room;
  // The room's record sets hands left and in total, and its arrival is what turns the corners on.
  room.room->handsLeft = 3;
  room.room->handsTotal = 8;
  table_->OnArenaInfoNotify(room);
  host_.Step(1);
  EXPECT_TRUE(board.m_pTopLeft->IsVisible());
  EXPECT_TRUE(board.m_pTopRight->IsVisible());
  // The room label has to lie within the left corner's frame, so moving either one alone breaks
  // this.
  EXPECT_TRUE(support::WorldBox(*board.m_pTopLeft).ContainsPoint(table_->ArenaLabel()->Position()));
}

TEST(NationalSeatPlacesTest, TheSideSeatsFlowerCountersStandBelowTheirHeadsClearOfTheEdgeButtons) {
  // Both windows are 768 high and differ in width, which changes how close the side seats come to
  // the edge buttons. A new table is built for each, as its places are worked out for its window.
  for (const engine::Size window : {engine::Size{1365, 768}, engine::Size{1024, 768}}) {
    testing::TableFixture table(window);
    table.host_.Step(1);
    const engine::Rect help = support::WorldBox(*table.host_.FindByPicture("game/common/TableButton/Wood/Help.png"));
    for (const int view : {1, 3}) {
      MJ::NationalSeat& seat = table.Seat(view);
      ASSERT_NE(seat.flowerLabel(), nullptr);
      const engine::Rect counter = support::WorldBox(*seat.flowerLabel());
      EXPECT_FALSE(counter.IntersectsRect(help)) << window.width << " view " << view;
      // y grows upward, so the counter's top edge must be under the head's y to stand below it.
      EXPECT_LT(counter.MaxY(), seat.GetHeadBKPos().y) << "below the head, view " << view;
      EXPECT_GE(counter.MinX(), 0);
      EXPECT_LE(counter.MaxX(), window.width);
    }
  }
}

TEST(NationalSeatPlacesTest, TheSideSeatsLastDiscardSignKeepsOffTheirStandingTilesAtBothShapes) {
  for (const engine::Size window : {engine::Size{1365, 768}, engine::Size{1024, 768}}) {
    testing::TableFixture table(window);
    table.host_.Step(1);
    for (const int view : {1, 3}) {
      MJ::NationalSeat& seat = table.Seat(view);
      // Fourteen tiles are a hand just after a draw, the longest row the sign has to keep clear
      // of. The seat is filled directly, without a deal.
      seat.SetHandCard(MJ::NationalTiles(14, 0), false);
      seat.OnPushCard(0x11);
      ASSERT_NE(seat.pushCardSign(), nullptr) << view;
      const engine::Rect sign = support::WorldBox(*seat.pushCardSign());
      // An empty hand would let the loop below pass without checking anything.
      ASSERT_FALSE(seat.handCards().empty());
      for (const auto& tile : seat.handCards()) {
        EXPECT_FALSE(sign.IntersectsRect(support::WorldBox(*tile))) << window.width << " view " << view;
      }
    }
  }
}

TEST(NationalModuleTest, MakesTablesForItsGameOnly) {
  IGameModule* module = IGameModule_getModuleGuoBiao();
  // Ids of other games must give null instead of a table of this game.
  EXPECT_EQ(module->CreateTable(plovex::kPidTwoPlayerMahjong), nullptr);
  EXPECT_EQ(module->CreateTable(plovex::kPidChangshaMahjong), nullptr);
}

TEST(NationalRulesTest, FiguresAndWindPlaces) {
  EXPECT_EQ(SignedFigure(0), "0");
  EXPECT_EQ(SignedFigure(12), "+12");
  EXPECT_EQ(SignedFigure(-12), "-12");
  EXPECT_EQ(FanText({}), "");
  // The place is the banker's view plus the wind, wrapped at four: 1 + 3 gives 0, and 3 + 2 gives
  // 1.
  EXPECT_EQ(WindPlace(1, 3), 0);
  EXPECT_EQ(WindPlace(3, 2), 1);
}

}  // namespace
}  // namespace GBMJ
