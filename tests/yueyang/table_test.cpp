// The Yueyang table: the game's notices on the Hunan seats, background and its own result sheet, with the chairs the
// server gives (the local player on chair 1); what this game does unlike Changsha; and the table for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_module.h"
#include "engine/layout/armature.h"
#include "engine/layout/widget.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/view/hunan_side_seat.h"
#include "games/mahjong/view/screen.h"
#include "games/yueyang/view/game_table.h"
#include "games/yueyang/view/texts.h"
#include "games/yueyang/view/widgets.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/sound_log.h"
#include "ui/button.h"
#include "ui/screen_scale.h"

namespace YYMJ {
namespace {

using plovex::YUEYANGMJ_OPERATE;

// Plays hands on a Yueyang table without a server: a test passes notices straight to the table's
// handlers, then reads the seats, the background, the result sheet, the sound log or the request
// sent out. The fixture seats four players through a welcome notice, and its helpers turn a view
// (0 is the local player) into a server chair. Animations and countdowns move when the host is
// stepped, so a check before a step can see another state than one after it. A hand goes from
// StartAndDeal through Draw, Discard and Notify to a game-end notice, whose panel OnContinueClick
// closes.
class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

YUEYANGMJ_OPERATE Op(int code, int tile) {
  YUEYANGMJ_OPERATE op;
  op.code = code;
  op.tile = tile;
  return op;
}

// A hand travels as a string with one byte per tile, so the string's length is the number of
// tiles.
std::string Bytes(std::initializer_list<int> tiles) {
  std::string out;
  for (const int tile : tiles) {
    out.push_back(static_cast<char>(tile));
  }
  return out;
}

// Counts the root itself and its descendants at any depth. The dynamic_cast also counts classes
// derived from T. The root must not be null, as its children are read without a check.
template <class T>
int CountOf(engine::Node* root) {
  int count = dynamic_cast<T*>(root) != nullptr ? 1 : 0;
  for (const auto& child : root->Children()) {
    count += CountOf<T>(child.get());
  }
  return count;
}

// The using declaration makes the welcome handler callable from the fixture; nothing else about
// GameTable changes.
class SeatedTable : public GameTable {
 public:
  using CTableBase::OnTableWelcomeNotify;
};

// Fourteen tiles, the banker's count, since StartAndDeal makes the local player the banker. Tests
// discard its 0x39 and 0x27 by value, so those two have to stay in it.
const std::string kHand14 = Bytes({0x11, 0x11, 0x12, 0x13, 0x14, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39});

class YueyangTableTest : public ::testing::Test {
 protected:
  // Not 0 on purpose: on chair 0 views and chairs would be the same numbers, and code that mixed
  // them up would still pass.
  static constexpr int kLocalChair = 1;

  explicit YueyangTableTest(engine::Size window = {1024, 768}, bool draw = false)
      : host_(window, draw), sounds_(std::make_shared<support::SoundLog>()) {
    // The static initialiser runs once per process, so one agent serves the fixtures of all tests
    // and is not deleted with them.
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    // Set before the table is made, so that pictures asked for during its init are looked up in
    // the pack.
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    SetTableEnvironment(sounds_);
    // The sink captures this fixture, so the destructor has to take it out again. Requests other
    // than an operate request leave chosen_ untouched.
    CMJPlayer0::SetRequestSink([this](const trivem::MessageWithOpcode& record) {
      sent_.push_back(record.GetOpcode());
      if (const auto* choice = dynamic_cast<const plovex::MSG_YUEYANGMJ_OPERATE_REQUEST*>(&record)) {
        chosen_ = {choice->code.value(), choice->tile.value()};
      }
    });
    // The shared local user gets the same id, table and base as the welcome notice below: 500, 7
    // and 20. Change them together.
    IUser* user = IUser::shareLocalUser();
    user->setId(500);
    user->setTableId(7);
    user->setSceneCategory(1);
    user->setSceneTableBase(20);
    table_ = engine::MakeRef<SeatedTable>();
    // An EXPECT, because the ASSERT macros return from the function and so cannot be used in a
    // constructor.
    EXPECT_TRUE(table_->init());
    scene_->AddChild(table_);
    host_.Step(1);
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 7;
    welcome.baseGold = 20;
    // Views 0 to 3 become users 500, 601, 602 and 603 on chairs 1, 2, 3 and 0. The notice keys its
    // players by user id, not by chair.
    for (int view = 0; view < 4; ++view) {
      plovex::QVM_TABLE_PLAYER player;
      player.userId = static_cast<unsigned>(view == 0 ? 500 : 600 + view);
      player.chair = Chair(view);
      player.state = plovex::kTablePlayerPlaying;
      player.nickname = "P" + std::to_string(view);
      player.sex = view % 2 == 0 ? 2 : 1;
      player.vipLevel = view == 0 ? 1 : 0;
      welcome.players[player.userId.value()] = player;
    }
    table_->OnTableWelcomeNotify(welcome);
    // Sounds from taking the seats are dropped, so a test hears just what it causes itself.
    sounds_->played.clear();
  }
  // The table leaves the scene while the sink and the sound log are still installed. Both are
  // global, as is the local user, so they are reset here or the next test would inherit them.
  ~YueyangTableTest() override {
    table_->RemoveFromParent();
    CMJPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
    IUser::shareLocalUser()->setSceneCategory(0);
  }

  // Counts on from the local chair and wraps: view 2 is chair 3, view 3 is (1 + 3) % 4 = chair 0.
  static int Chair(int view) { return (kLocalChair + view) % 4; }
  MJPlayer& Seat(int view) { return *table_->seat(view); }
  // The cast is unchecked and relies on view 0 being built as a CMJPlayer0.
  CMJPlayer0& Local() { return static_cast<CMJPlayer0&>(*table_->seat(0)); }

  // Sends the same tile as wild and as shown tile, then steps three seconds so that the deal is
  // over before the test goes on. A test that wants the deal under way sends the start itself and
  // steps less.
  void StartAndDeal(const std::string& hand, int wild = 0) {
    plovex::MSG_YUEYANGMJ_GAMESTART start;
    start.bankerChair = kLocalChair;
    start.wildTile = wild;
    start.shownTile = wild;
    start.wallCount = 55;
    start.hand = hand;
    table_->OnGameStartMsg(start);
    host_.StepSeconds(3);
  }
  // For a view other than 0 the tile goes out as 0 whatever the caller passes, as the local player
  // is not told what others draw. An empty offer list is a valid draw.
  void Draw(int view, int tile, std::vector<YUEYANGMJ_OPERATE> offers, int wall = 40) {
    plovex::MSG_YUEYANGMJ_PICKCARD draw;
    draw.wallCount = wall;
    draw.chair = Chair(view);
    draw.tile = view == 0 ? tile : 0;
    for (auto& offer : offers) {
      draw.offers.push_back(offer);
    }
    table_->OnPickCardMsg(draw);
  }
  // The local player's discards come in this way too, as the server's notice rather than as a tap
  // on a tile.
  void Discard(int view, int tile) {
    plovex::MSG_YUEYANGMJ_PUSHCARD discard;
    discard.chair = Chair(view);
    discard.tile = tile;
    table_->OnPushCardMsg(discard);
  }
  // Takes server chairs, unlike Draw and Discard, so callers wrap their views in Chair(). For a
  // kong from the player's own hand both chairs are the same.
  void Notify(int from, int chair, int code, int tile) {
    plovex::MSG_YUEYANGMJ_OPERATE_NOTIFY notice;
    notice.fromChair = from;
    notice.chair = chair;
    notice.code = code;
    notice.tile = tile;
    table_->OnOperateNotifyMsg(notice);
  }
  // Takes views and fills the lists by chair. With winnerView 2 the winner is chair 3, so the
  // settlements are -10, -10, -10, 30, which add up to 0.
  plovex::MSG_YUEYANGMJ_GAMEEND Win(int kind, int winnerView, int fromView, std::vector<int> fans) {
    plovex::MSG_YUEYANGMJ_GAMEEND end;
    end.endKind = kind;
    end.winnerChair = Chair(winnerView);
    end.fromChair = Chair(fromView);
    // Thirteen tiles with a single 0x19, which the winning tile pairs up; hand and winning tile
    // together make 14.
    end.winnerHand = Bytes({0x11, 0x11, 0x11, 0x23, 0x24, 0x25, 0x33, 0x34, 0x35, 0x37, 0x38, 0x39, 0x19});
    end.winningTile = 0x19;
    for (const int fan : fans) {
      end.fanTypes.push_back(fan);
      // Types and counts are parallel lists, so a count of 1 goes in for each type.
      end.fanCounts.push_back(1);
    }
    for (int c = 0; c < 4; ++c) {
      end.settlementByChair.push_back(c == Chair(winnerView) ? 30 : -10);
      end.scoreByChair.push_back(c == Chair(winnerView) ? 300 : -100);
    }
    return end;
  }
  // Null at the first missing step: no panel, a panel without a sheet (a drawn hand has none), or
  // no widget of that name.
  engine::ui::Widget* Sheet(const char* name) {
    return table_->endPanel() != nullptr && table_->endPanel()->sheet() != nullptr
               ? engine::ui::FindWidget(table_->endPanel()->sheet(), name)
               : nullptr;
  }
  // A widget that is not there reads as not shown, so false does not tell absent from hidden.
  bool Shown(const char* name) {
    engine::ui::Widget* widget = Sheet(name);
    return widget != nullptr && widget->IsVisible();
  }
  // The marker for a missing widget differs from an empty text, so a failed comparison shows which
  // of the two it was.
  std::string TextOf(const char* name) {
    engine::ui::Widget* widget = Sheet(name);
    return widget != nullptr ? std::string(widget->Text()) : std::string("(none)");
  }
  // Matches part of a path, so a test can name a sound without its folder or the rest of its file
  // name.
  bool Played(std::string_view part) const {
    return std::any_of(sounds_->played.begin(), sounds_->played.end(),
                       [part](const std::string& file) { return file.find(part) != std::string::npos; });
  }

  // Declared first and therefore destroyed last: the fixture's reference to the table is dropped
  // while the host still exists.
  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<support::SoundLog> sounds_;
  // Keeps the table alive after RemoveFromParent has taken it from the scene.
  engine::Ref<SeatedTable> table_;
  std::vector<unsigned> sent_;
  // Stays at -1, -1 until a choice goes out, so that a pass, sent as 0, 0, can be told from no
  // request.
  MJ::MJ_OPERATE chosen_{-1, -1};
};

TEST(YueyangModule, MakesTablesForItsOwnGameAloneAndTheRulesTextHasItsLength) {
  IGameModule* module = IGameModule_get6005();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->CreateTable(plovex::kPidChangshaMahjong), nullptr);
  // The length is in bytes up to the first zero byte, so a cut text or one in another encoding
  // fails here even if it looks right.
  EXPECT_EQ(std::string(kRulesText).size(), kRulesTextBytes);
  EXPECT_NE(std::string(kRulesText).find("番型介绍："), std::string::npos);
}

TEST_F(YueyangTableTest, AStartIgnoresItsTileFieldsAndADrawWithoutOffersStillLetsThePlayerDiscard) {
  // The wild tile sent is 0x11, which the hand holds twice. If the start's field were read,
  // wildTile() would give 0x11.
  StartAndDeal(kHand14, 0x11);
  EXPECT_EQ(table_->wildTile(), 0) << "the start's fields 3 and 4 are not read";
  EXPECT_EQ(table_->remainingTiles(), 55);
  for (const auto& card : Local().handCards()) {
    EXPECT_TRUE(card->m_bCanSelect);
  }
  // The banker's first tile came in the deal; a later draw with no offers at all.
  Discard(0, 0x39);
  Draw(0, 0x27, {}, 41);
  EXPECT_TRUE(Local().canDiscard()) << "a draw always lets the player discard";
  EXPECT_EQ(Local().operBar(), nullptr);
  EXPECT_EQ(table_->remainingTiles(), 55) << "only the start sets the table's count";
  EXPECT_EQ(table_->background()->m_pRemainLabel->Text(), "41");
  // An offer list of replacement kongs puts up no bar; a concealed kong does, and its choice goes out.
  Discard(0, 0x27);
  Draw(0, 0x11, {Op(MJ::MJ_OP_BU_CONCEALED, 0x11)});
  EXPECT_EQ(Local().operBar(), nullptr);
  Discard(0, 0x11);
  Draw(0, 0x11, {Op(MJ::MJ_OP_GANG_CONCEALED, 0x11), Op(MJ::MJ_OP_FLAG_DISCARD, 0)});
  ASSERT_NE(Local().operBar(), nullptr);
  // The pass goes through the request sink as code 0 with tile 0, whatever was offered.
  Local().operBar()->OnPassClick();
  EXPECT_EQ(chosen_, (MJ::MJ_OPERATE{0, 0}));
  EXPECT_NE(Local().operBar(), nullptr) << "the bar waits for the server's answer";
}

TEST_F(YueyangTableTest, APassTakesNoDiscardAwayButClearsTheLastDiscardMarks) {
  StartAndDeal(kHand14);
  // Takes the place of a draw: the seat gets one tile of unknown face, 0, and so has one to let
  // go.
  Seat(1).AddHandCard(0, 0, false);
  Discard(1, 0x25);
  ASSERT_EQ(Seat(1).pushCards().size(), 1u);
  ASSERT_NE(Seat(1).pushCards().back()->m_pLastSign, nullptr);
  // The discard may have made sounds of its own; clearing them ties the check for silence below to
  // the pass alone.
  sounds_->played.clear();
  Notify(Chair(1), Chair(2), MJ::MJ_OP_PASS, 0x25);
  EXPECT_EQ(Seat(1).pushCards().size(), 1u) << "nobody claimed the tile";
  EXPECT_EQ(Seat(1).pushCards().back()->m_pLastSign, nullptr);
  EXPECT_TRUE(sounds_->played.empty());
  // A pung takes it; a concealed kong says "angang"; a win notice says nothing.
  Notify(Chair(1), Chair(2), MJ::MJ_OP_PENG, 0x25);
  EXPECT_TRUE(Seat(1).pushCards().empty());
  EXPECT_EQ(Seat(2).operCards().size(), 1u);
  // Chair(3) is chair 0. It is both source and receiver, as the four tiles come from the player's
  // own hand.
  Notify(Chair(3), Chair(3), MJ::MJ_OP_GANG_CONCEALED, 0x31);
  EXPECT_TRUE(Played("/angang.mp3"));
  sounds_->played.clear();
  Notify(Chair(3), Chair(3), MJ::MJ_OP_HU, 0x31);
  EXPECT_TRUE(sounds_->played.empty());
  // A replacement kong changes nothing here.
  const std::size_t hand = Seat(2).handCards().size();
  Notify(Chair(2), Chair(2), MJ::MJ_OP_BU_CONCEALED, 0x33);
  EXPECT_EQ(Seat(2).handCards().size(), hand);
  EXPECT_EQ(Seat(2).operCards().size(), 1u);
}

TEST_F(YueyangTableTest, TheOfflineMarkComesAndGoesAndAnEmptySeatCountsAsVip) {
  ITablePlayer* right = table_->GetTablePlayerByViewId(1);
  table_->OnEventUserDisconnect(right);
  // Sent twice on purpose: the second notice must not lay a second mark over the first.
  table_->OnEventUserDisconnect(right);
  ASSERT_NE(Seat(1).offlineMark(), nullptr);
  // Counts the pictures among the children, because offlineMark() would show one pointer even if
  // two marks had been added.
  EXPECT_EQ(std::count_if(Seat(1).Children().begin(), Seat(1).Children().end(),
                          [](const auto& child) { return child->PictureName() == "game/yymj/duanxian.png"; }),
            1);
  table_->OnEventUserReconnect(right);
  EXPECT_EQ(Seat(1).offlineMark(), nullptr);
  table_->OnEventUserDisconnect(right);
  StartAndDeal(kHand14);
  EXPECT_EQ(Seat(1).offlineMark(), nullptr) << "the next hand's reset takes it away";
  MJ::HunanSideSeat empty(kSeatLook, 2);
  EXPECT_TRUE(empty.IsVIP());
}

TEST_F(YueyangTableTest, APlayerWhoLeavesTakesTheOfflineAndAutoPlayMarksWithThem) {
  ITablePlayer* right = table_->GetTablePlayerByViewId(1);
  table_->OnEventUserDisconnect(right);
  plovex::MSG_YUEYANGMJ_AUTO on;
  on.chair = Chair(1);
  on.on = true;
  table_->OnAutoMsg(on);
  ASSERT_NE(Seat(1).offlineMark(), nullptr);
  ASSERT_NE(Seat(1).autoMark(), nullptr);
  table_->OnEventUserLeave(1, 0);
  EXPECT_EQ(Seat(1).offlineMark(), nullptr);
  EXPECT_EQ(Seat(1).autoMark(), nullptr);
  // The null pointers above do not prove that the pictures left the seat, so the children are
  // searched for both marks as well.
  EXPECT_EQ(std::count_if(Seat(1).Children().begin(), Seat(1).Children().end(),
                          [](const auto& child) {
                            return child->PictureName() == "game/yymj/duanxian.png" ||
                                   child->PictureName() == std::string(kSeatLook.autoMark);
                          }),
            0);
}

// One result to show: types goes into the notice, big selects the dadao or the xiaodao sign, base
// is the text of difen, and labels are the texts of paileixin1 onwards. Labels beyond the list
// must be hidden.
struct FanCase {
  std::vector<int> types;
  bool big;
  const char* base;
  std::vector<const char*> labels;
};

TEST_F(YueyangTableTest, TheSheetNamesTheHandTypesAndTellsABigWinFromASmallOne) {
  const std::vector<FanCase> cases = {
      {{2, 1}, true, "10", {"自摸", "门清"}},
      {{2}, false, "5", {"自摸"}},
      {{}, false, "5", {"无番"}},
      {{9}, false, "5", {"未知类型1番"}},
      // More types than the sheet has labels: the extra ones are skipped and still count.
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 14},
       true,
       "10",
       {"门清", "门清", "门清", "门清", "门清", "门清", "门清", "门清", "门清"}},
  };
  for (const FanCase& c : cases) {
    // The same table plays all cases one after another, so a label left over from the case before
    // would be caught by the checks for hidden ones.
    StartAndDeal(kHand14);
    // Winner and source are both view 2, which is chair 3. The sheet's rows are numbered by view
    // plus one, not by chair, so the winner stands in row 3 and the local player, the banker, in
    // row 1.
    auto end = Win(plovex::kYueyangEndSelfDrawn, 2, 2, c.types);
    table_->OnGameEndMsg(end);
    ASSERT_NE(table_->endPanel(), nullptr);
    for (std::size_t j = 0; j < 9; ++j) {
      const std::string name = "paileixin" + std::to_string(j + 1);
      if (j < c.labels.size()) {
        EXPECT_TRUE(Shown(name.c_str())) << name;
        EXPECT_EQ(TextOf(name.c_str()), c.labels[j]) << name;
      } else {
        EXPECT_FALSE(Shown(name.c_str())) << name;
      }
    }
    EXPECT_EQ(Shown("dadao"), c.big);
    EXPECT_EQ(Shown("xiaodao"), !c.big);
    EXPECT_EQ(TextOf("difen"), c.base);
    // A self-drawn win by the top seat: its row's self-drawn sign, nobody dealt in, the loss light here.
    EXPECT_TRUE(Shown("zimo3"));
    EXPECT_FALSE(Shown("hu3"));
    for (const char* sign : {"dianpao1", "dianpao2", "dianpao3", "dianpao4"}) {
      EXPECT_FALSE(Shown(sign)) << sign;
    }
    EXPECT_TRUE(Shown("zhuang1"));
    EXPECT_TRUE(Shown("loselight"));
    EXPECT_FALSE(Shown("huanglight"));
    EXPECT_EQ(TextOf("jiesuan3"), "30");
    EXPECT_EQ(TextOf("score1"), "-100");
    table_->endPanel()->OnContinueClick();
    EXPECT_EQ(table_->endPanel(), nullptr);
  }
}

// The wall count stands at the left edge without start tiles; the end leaves the countdown's last number until the next
// countdown, and the local player's last three seconds tick with this game's own sound.
TEST_F(YueyangTableTest, TheBackgroundShowsTheWallAloneKeepsTheLastCountAndTicksTheLastThreeSeconds) {
  TableBackground& bk = *table_->background();
  bk.OnGameEnd();
  // Two start tiles are passed although none should appear, so the null checks below show that
  // they are ignored and not just absent.
  bk.OnStartGame(83, 0x21, 0x22);
  ASSERT_NE(bk.m_pRemainLabel, nullptr);
  EXPECT_EQ(bk.m_pRemainLabel->String(), "83");
  EXPECT_FLOAT_EQ(bk.m_pRemainLabel->PositionX(), 28 * MJ::S());
  EXPECT_EQ(bk.m_pStartBg, nullptr);
  EXPECT_EQ(bk.m_pStartCards[0], nullptr);
  EXPECT_EQ(bk.m_pStartCards[1], nullptr);
  bk.StartTimer(8);
  host_.Step(1);
  // One frame after a start at 8 the label already reads one less, padded to two digits; a start
  // at 10 likewise gives 09.
  EXPECT_EQ(bk.m_pTimer->String(), "07");
  bk.OnGameEnd();
  host_.Step(1);
  EXPECT_EQ(bk.m_pTimer->String(), "07") << "the end writes no 00";
  bk.StartTimer(10);
  host_.Step(1);
  EXPECT_EQ(bk.m_pTimer->String(), "09");
  sounds_->played.clear();
  // The ticking belongs to the local player's turn, so view 0 has to be current before the
  // countdown starts.
  bk.SetCurPlayer(0);
  bk.StartTimer(5);
  // Six seconds outlast the count of five, so a tick too many would be counted as well.
  host_.StepSeconds(6);
  EXPECT_EQ(std::count(sounds_->played.begin(), sounds_->played.end(), TableBackground::kTimerSound), 3);
  EXPECT_EQ(std::string(TableBackground::kTimerSound), "GameSound/hunanmj/effect/last3s.mp3");
}

// A screen scale other than the window's for as long as it lives.
struct ScaledScreen {
  // The scale source is global. The lambda holds its own copy of the scale, and the destructor
  // takes the source out even when an ASSERT leaves the test early.
  explicit ScaledScreen(float scale) {
    ui::SetScreenScaleSource([scale] { return scale; });
  }
  ~ScaledScreen() { ui::SetScreenScaleSource(nullptr); }
  // A copy would take the source out when it died, while the first object still needed it.
  ScaledScreen(const ScaledScreen&) = delete;
  ScaledScreen& operator=(const ScaledScreen&) = delete;
};

// On a screen scaled below 1 the chow choice near the right edge ends at the window's edge, its half width scaled as
// the kong choice's is; the kong choice lists two kongs of different tiles and reports the one picked.
TEST_F(YueyangTableTest, TheChoiceLayersEndAtTheEdgeOnAScaledScreenAndReportThePick) {
  constexpr float kScale = 0.8f;
  // Has to be a named variable made before the bars: an unnamed one would be destroyed at the end
  // of this line and the bars would be laid out unscaled.
  const ScaledScreen scaled(kScale);
  std::optional<MJ::MJ_OPERATE> picked;
  auto bar = CPGButton::create(
      std::vector<MJ::MJ_OPERATE>{{MJ::MJ_OP_CHI_LOW, 0x25}, {MJ::MJ_OP_CHI_MID, 0x25}, {MJ::MJ_OP_CHI_HIGH, 0x25}});
  ASSERT_NE(bar, nullptr);
  // The callback passes just the code; the tile that goes with it is read from the bar at the
  // moment of the pick.
  bar->setCallBack([&](int code) { picked = MJ::MJ_OPERATE{code, bar->m_cbOperCard}; });
  scene_->AddChild(bar.get());
  host_.Step(1);
  // At scale 0.8 this is the point 824, 160. With three chows on offer the tap opens a layer to
  // choose from.
  host_.Tap({1024 - 250 * kScale, 200 * kScale});
  ASSERT_NE(bar->m_pChiLayer, nullptr);
  const float width = bar->m_pChiLayer->ContentSize().width;
  // The layer's right edge is turned into window coordinates, so its own scale and position are
  // included in the comparison with the width of 1024.
  EXPECT_FLOAT_EQ(bar->m_pChiLayer->ConvertToWorldSpace({width, 0}).x, 1024);
  // The next bar is tapped at the same point, so this one has to be gone by then.
  bar->RemoveFromParent();

  auto kongs =
      CPGButton::create(std::vector<MJ::MJ_OPERATE>{{MJ::MJ_OP_GANG_EXPOSED, 0x13}, {MJ::MJ_OP_GANG_ADDED, 0x25}});
  ASSERT_NE(kongs, nullptr);
  kongs->setCallBack([&](int code) { picked = MJ::MJ_OPERATE{code, kongs->m_cbOperCard}; });
  scene_->AddChild(kongs.get());
  host_.Step(1);
  host_.Tap({1024 - 250 * kScale, 200 * kScale});
  ASSERT_NE(kongs->m_pGangLayer, nullptr);
  // Still empty, so neither tap has chosen anything: both have just opened a layer.
  EXPECT_FALSE(picked);
  EXPECT_FLOAT_EQ(kongs->m_pGangLayer->ContentSize().width, 516);
  const engine::Vec2 corner = kongs->m_pGangLayer->ConvertToWorldSpace({0, 0});
  // In the layer's own units the point is 378, 85, inside the second kong. Scaled by 0.8 it lies
  // 302.4, 68 from the corner; the multiplication comes before the sum.
  host_.Tap(corner + engine::Vec2{65 + 243 + 70, 85} * kScale);
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, (MJ::MJ_OPERATE{MJ::MJ_OP_GANG_ADDED, 0x25}));
  kongs->RemoveFromParent();
}

// The bottom seat's tile lists walk 70 a tile, one short of Changsha's, while a fourth tile still lies one unit right
// of the second and the list goes on from there; the replacement kongs lay no meld in this game.
TEST_F(YueyangTableTest, ATileListWalksSeventyAndTheReplacementKongsLayNoMeld) {
  auto three = MJOPCard::create(0, std::vector<std::uint8_t>{0x11, 0x12, 0x13});
  ASSERT_NE(three, nullptr);
  ASSERT_EQ(three->m_vCards.size(), 3u);
  EXPECT_EQ(three->m_vCards[1]->Position().x, 70);
  EXPECT_EQ(three->m_vCards[2]->Position().x, 140);
  auto five = MJOPCard::create(0, std::vector<std::uint8_t>{0x11, 0x12, 0x13, 0x14, 0x15});
  ASSERT_NE(five, nullptr);
  ASSERT_EQ(five->m_vCards.size(), 5u);
  EXPECT_EQ(five->m_vCards[3]->Position(), (engine::Vec2{71, 0}));
  // The fifth tile walks on from the fourth, 71 + 70 = 141. Counted from the third it would stand
  // at 210.
  EXPECT_EQ(five->m_vCards[4]->Position().x, 141);
  for (const int code : {MJ::MJ_OP_BU_EXPOSED, MJ::MJ_OP_BU_ADDED, MJ::MJ_OP_BU_CONCEALED}) {
    EXPECT_EQ(MJOPCard::create(0, 0x11, code), nullptr) << code;
  }
  // The same seat and tile do make a meld here, so the nulls above come from the codes alone.
  EXPECT_NE(MJOPCard::create(0, 0x11, MJ::MJ_OP_GANG_CONCEALED), nullptr);
}

TEST_F(YueyangTableTest, AWinOnADiscardLaysTheWinnerOpenAndADrawnHandReachesItsButtons) {
  StartAndDeal(kHand14);
  auto win = Win(plovex::kYueyangEndOnDiscard, 1, 0, {1});
  // Per-chair lists too short: the missing chairs read 0.
  win.scoreByChair.resize(2);
  win.settlementByChair.clear();
  table_->OnGameEndMsg(win);
  EXPECT_TRUE(Played("/hu_"));
  // The 13 tiles of the notice and the winning tile now lie in the winner's seat.
  EXPECT_EQ(Seat(1).handCards().size(), 14u);
  EXPECT_TRUE(Shown("hu2"));
  EXPECT_TRUE(Shown("dianpao1"));
  // The two scores kept belong to chairs 0 and 1. Row 1 is chair 1 and still has its -100; rows 2
  // and 3 are chairs 2 and 3, which the list no longer reaches.
  EXPECT_EQ(TextOf("score1"), "-100");
  EXPECT_EQ(TextOf("score2"), "0");
  EXPECT_EQ(TextOf("score3"), "0");
  EXPECT_EQ(TextOf("jiesuan2"), "0");
  table_->endPanel()->OnContinueClick();

  StartAndDeal(kHand14);
  plovex::MSG_YUEYANGMJ_GAMEEND drawn;
  drawn.endKind = plovex::kYueyangEndDrawn;
  table_->OnGameEndMsg(drawn);
  ASSERT_NE(table_->endPanel(), nullptr);
  EXPECT_EQ(table_->endPanel()->sheet(), nullptr);
  // Checked before any time passes; two seconds later the same count is 3.
  EXPECT_EQ(CountOf<ui::CButton>(table_->endPanel()), 0);
  host_.StepSeconds(2);
  ASSERT_EQ(CountOf<ui::CButton>(table_->endPanel()), 3) << "the buttons wait for the animation's first round";
  for (const auto& child : table_->endPanel()->Children()) {
    if (dynamic_cast<ui::CButton*>(child.get()) != nullptr) {
      EXPECT_FLOAT_EQ(child->PositionY(), 235 * MJ::S());
    }
  }
}

// A whole table mid-hand, for looking at beside Changsha's: the deal, the local turn with an offer, the result
// sheet and the drawn hand.
class YueyangScreens : public YueyangTableTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  // GetParam() is static and set before the test object is made, so it can be used here although
  // the parameter interface is constructed after the fixture.
  YueyangScreens() : YueyangTableTest(GetParam(), true) {}
  // Steps a frame so that the last notice shows in the picture. Without a drawing host no file is
  // written, but the check for missing resources still runs.
  void Shot(const std::string& name) {
    host_.Step(1);
    const engine::Size w = GetParam();
    if (host_.CanDraw()) {
      const std::string dir = support::ScreenshotDir("yueyang");
      std::filesystem::create_directories(dir);
      EXPECT_TRUE(host_.Screenshot(dir + "/table_" + name + "_" + std::to_string(int(w.width)) + "x" +
                                   std::to_string(int(w.height)) + ".png"));
    }
    EXPECT_EQ(host_.MissingResources(), std::vector<std::string>{});
  }
};

TEST_P(YueyangScreens, AHandInPlayAndItsEnd) {
  plovex::MSG_YUEYANGMJ_GAMESTART start;
  start.bankerChair = kLocalChair;
  start.wallCount = 55;
  start.hand = kHand14;
  table_->OnGameStartMsg(start);
  // Short enough to catch the deal under way; the three seconds after the picture let it finish.
  host_.StepSeconds(0.7f);
  Shot("deal");
  host_.StepSeconds(3);
  // Comes after the start because a new hand's reset would take the mark away.
  table_->OnEventUserDisconnect(table_->GetTablePlayerByViewId(3));
  for (int view = 1; view < 4; ++view) {
    // The claimed tile comes from the next view round, so view 3 takes it from view 0.
    Notify(Chair((view + 1) % 4), Chair(view), MJ::MJ_OP_PENG, 0x21 + view);
    Notify(Chair(view), Chair(view), MJ::MJ_OP_GANG_CONCEALED, 0x31 + view);
    // Views 1, 2 and 3 make 9, 12 and 15 discards, which fills their discard areas to different
    // lengths.
    for (int i = 0; i < 6 + 3 * view; ++i) {
      Seat(view).AddHandCard(0, 0, false);
      // The remainder gives the low digit 1 to 9 and i % 3 the high digit 1 to 3. For view 1, i =
      // 0 gives 0x12 and i = 1 gives 0x29.
      Discard(view, 0x11 + (i * 7 + view) % 9 + 0x10 * (i % 3));
    }
  }
  for (int i = 0; i < 8; ++i) {
    // The front tile is read anew in each round, since the hand changes with every discard and
    // added tile.
    Discard(0, Local().handCards().front()->m_cbCard);
    Local().AddHandCard(0x15 + i % 4, 0, false);
  }
  // One discard without a replacement makes room for the tile that the draw below brings.
  Discard(0, Local().handCards().front()->m_cbCard);
  Draw(0, 0x27, {Op(MJ::MJ_OP_FLAG_DISCARD, 0), Op(MJ::MJ_OP_GANG_CONCEALED, 0x16), Op(MJ::MJ_OP_HU, 0x27)});
  Shot("turn");
  Discard(0, 0x27);
  plovex::MSG_YUEYANGMJ_OPERATE offer;
  offer.chair = kLocalChair;
  offer.offers.push_back(Op(MJ::MJ_OP_PENG, 0x33));
  offer.offers.push_back(Op(MJ::MJ_OP_GANG_EXPOSED, 0x33));
  table_->OnOperateMsg(offer);
  Shot("offer");
  plovex::MSG_YUEYANGMJ_AUTO autoPlay;
  autoPlay.chair = kLocalChair;
  autoPlay.on = true;
  table_->OnAutoMsg(autoPlay);
  Shot("auto");
  // Switched off again before the end, so that the result is pictured without auto play.
  autoPlay.on = false;
  table_->OnAutoMsg(autoPlay);
  auto win = Win(plovex::kYueyangEndOnDiscard, 0, 2, {1, 17, 14});
  table_->OnGameEndMsg(win);
  host_.StepSeconds(0.5f);
  Shot("end");
  table_->endPanel()->OnContinueClick();
  plovex::MSG_YUEYANGMJ_GAMEEND drawn;
  drawn.endKind = plovex::kYueyangEndDrawn;
  table_->OnGameEndMsg(drawn);
  // Long enough for the buttons of a drawn hand, which come after the animation's first round.
  host_.StepSeconds(2);
  Shot("drawn");
}

// The same height in a 4:3 and a nearly 16:9 window, so the two pictures differ in how the table
// uses the width.
INSTANTIATE_TEST_SUITE_P(Windows, YueyangScreens, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}));

}  // namespace
}  // namespace YYMJ
