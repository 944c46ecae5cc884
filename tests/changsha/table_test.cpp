// The Changsha table: the game's notices on its seats, background and panels, with the chairs and lists the server
// sends trusted nowhere; the deal and its closing steps; the meld each operation makes; the opening-hand wins; the
// ready-hand display of a VIP; the end of a hand in and out of knockout matches; and the local seat's touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "engine/widget/label.h"
#include "engine/widget/scroll_view.h"
#include "games/changsha/view/bu_effect.h"
#include "games/changsha/view/game_table.h"
#include "games/changsha/view/mj_player0.h"
#include "games/changsha/view/sounds.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile_set.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/find_node.h"
#include "support/sound_log.h"
#include "ui/game_rule_panel.h"

namespace CSMJ {
namespace {

using plovex::CSMJ_OPERATE;

class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

CSMJ_OPERATE Op(int code, int tile) {
  CSMJ_OPERATE op;
  op.code = code;
  op.tile = tile;
  return op;
}

// Packs one tile into each byte, the form in which the messages carry hands. The string is built
// by length, so a 0 tile would be kept and not end it.
std::string Bytes(std::initializer_list<int> tiles) {
  std::string out;
  for (const int tile : tiles) {
    out.push_back(static_cast<char>(tile));
  }
  return out;
}

// Reads the codes in the order the seat holds them. A face-down tile reads as 0, so a closed hand
// of thirteen compares equal to thirteen zeros.
std::vector<int> HandOf(const MJPlayer& seat) {
  std::vector<int> tiles;
  for (const auto& card : seat.handCards()) {
    tiles.push_back(card->m_cbCard);
  }
  return tiles;
}

// Every node below the root of the type, visible or not.
template <class T>
int CountOf(engine::Node* root) {
  // The cast also matches types derived from T, and the root itself is counted when it fits.
  int count = dynamic_cast<T*>(root) != nullptr ? 1 : 0;
  for (const auto& child : root->Children()) {
    count += CountOf<T>(child.get());
  }
  return count;
}

// Counts the nodes whose picture name equals the given one exactly, the root included. The tests
// use it to show that a repeated notice doesn't put up a second copy of a picture.
int CountPicture(engine::Node* root, std::string_view picture) {
  int count = root->PictureName() == picture ? 1 : 0;
  for (const auto& child : root->Children()) {
    count += CountPicture(child.get(), picture);
  }
  return count;
}

// The table with the framework's welcome handler in reach, to seat players as the server does.
class SeatedTable : public GameTable {
 public:
  using CTableBase::OnTableWelcomeNotify;
};

// Seats four players at a real table and feeds it server messages directly through its handlers.
// What the table does is read from the seats and nodes, from the sound log, and from the requests
// caught in sent_, chosen_ and discarded_.
class ChangshaTableTest : public ::testing::Test {
 protected:
  // The local player sits on chair 1, so view v holds chair (1 + v) % 4.
  static constexpr int kLocalChair = 1;
  // The picture behind the wall count. Finding it once in the tree means that the count is on
  // show.
  static constexpr const char* kWallPicture = "game/csmj/remainCard/bg.png";

  explicit ChangshaTableTest(engine::Size window = {1024, 768}, bool draw = false)
      : host_(window, draw), sounds_(std::make_shared<support::SoundLog>()) {
    // The static makes the lambda run once in the process, so all later fixtures share the agent
    // installed by the first. It is never deleted.
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    // Installed before the table is created, so that sounds from its set-up already go to the log
    // and not to a player.
    SetTableEnvironment(sounds_);
    // Catches what the local seat would send to the server. Every opcode is appended to sent_,
    // while chosen_ and discarded_ keep only the latest value, so a test that checks for a new one
    // resets them first. The lambda holds this, which is why the destructor has to remove it.
    CMJPlayer0::SetRequestSink([this](const trivem::MessageWithOpcode& record) {
      sent_.push_back(record.GetOpcode());
      if (const auto* choice = dynamic_cast<const plovex::MSG_CSMJ_OPERATE_REQUEST*>(&record)) {
        chosen_ = {choice->code.value(), choice->tile.value()};
      }
      if (const auto* discard = dynamic_cast<const plovex::MSG_CSMJ_PUSHCARD_REQUEST*>(&record)) {
        discarded_ = discard->tile.value();
      }
    });
    // The local user is one shared object. Its ids agree with the welcome below: table 7, and user
    // 500 as the player of view 0.
    IUser* user = IUser::shareLocalUser();
    user->setId(500);
    user->setTableId(7);
    user->setSceneCategory(1);
    user->setSceneTableBase(20);
    table_ = engine::MakeRef<SeatedTable>();
    EXPECT_TRUE(table_->init());
    scene_->AddChild(table_);
    host_.Step(1);
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 7;
    welcome.baseGold = 20;
    // Seats users 500, 601, 602 and 603 on chairs 1, 2, 3 and 0, which are views 0 to 3.
    for (int view = 0; view < 4; ++view) {
      plovex::QVM_TABLE_PLAYER player;
      player.userId = static_cast<unsigned>(view == 0 ? 500 : 600 + view);
      player.chair = Chair(view);
      player.state = plovex::kTablePlayerPlaying;
      player.nickname = "P" + std::to_string(view);
      // Views 0 and 2 get sex 2 and views 1 and 3 get sex 1. The voice checks below depend on
      // this: seats with 2 use the male files and seats with 1 the female ones.
      player.sex = view % 2 == 0 ? 2 : 1;
      // Only the local player starts as a VIP, which the ready-hand display needs.
      player.vipLevel = view == 0 ? 1 : 0;
      welcome.players[player.userId.value()] = player;
    }
    table_->OnTableWelcomeNotify(welcome);
    // Drops whatever the welcome played, so each test starts from an empty log.
    sounds_->played.clear();
  }
  // Undoes the process-wide state. The sink would otherwise keep a pointer to a dead fixture, and
  // the scene category would carry over into the next test, since one test here sets it to 9.
  ~ChangshaTableTest() override {
    table_->RemoveFromParent();
    CMJPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
    IUser::shareLocalUser()->setSceneCategory(0);
  }

  // Turns a view into the chair number the server uses. With the local player on chair 1, views 0,
  // 1, 2 and 3 are chairs 1, 2, 3 and 0.
  static int Chair(int view) { return (kLocalChair + view) % 4; }
  MJPlayer& Seat(int view) { return *table_->seat(view); }
  // The cast is unchecked and relies on the seat of view 0 being the local player's class.
  CMJPlayer0& Local() { return static_cast<CMJPlayer0&>(*table_->seat(0)); }

  // Delivers the start message only. The tiles arrive as time is stepped, so right after this call
  // the deal is still running.
  void Start(const std::string& hand, int banker = kLocalChair) {
    plovex::MSG_CSMJ_GAMESTART start;
    start.bankerChair = banker;
    start.wallCount = 55;
    start.hand = hand;
    table_->OnGameStartMsg(start);
  }
  // Three seconds outlast the whole deal: the first test below finds it finished after 0.32 + 0.9
  // + 1.2 = 2.42 seconds.
  void StartAndDeal(const std::string& hand) {
    Start(hand);
    host_.StepSeconds(3);
  }
  // Sends a draw for the seat of a view. The tile goes out only for the local seat; for another
  // view the message carries 0 whatever the caller passes, as that tile stays face down.
  void Draw(int view, int tile, std::vector<CSMJ_OPERATE> offers, std::vector<plovex::CSMJ_TING_PARAM> tings = {}) {
    plovex::MSG_CSMJ_PICKCARD draw;
    draw.wallCount = 40;
    draw.chair = Chair(view);
    draw.tile = view == 0 ? tile : 0;
    for (auto& offer : offers) {
      draw.offers.push_back(offer);
    }
    for (auto& ting : tings) {
      draw.tings.push_back(ting);
    }
    table_->OnPickCardMsg(draw);
  }
  // The first argument is the chair that gave the tile and the second the chair that acts. When
  // they are equal, the seat acts on its own tile, which is how a self-drawn win is told from a
  // win on a discard.
  void Notify(int from, int chair, int code, int tile) {
    plovex::MSG_CSMJ_OPERATE_NOTIFY notice;
    notice.fromChair = from;
    notice.chair = chair;
    notice.code = code;
    notice.tile = tile;
    table_->OnOperateNotifyMsg(notice);
  }
  // Goes through the node's own transform, so the point follows a tile that has been lifted or
  // moved. Take it just before each touch.
  engine::Vec2 CardCentre(const MJCard& card) {
    const engine::Size size = card.ContentSize();
    return card.ConvertToWorldSpace({size.width / 2, size.height / 2});
  }
  // Compares only the start of the file name, because a voice can have a variant number after its
  // prefix, as in "bu_0.mp3".
  bool Played(std::string_view prefix) const {
    return std::any_of(sounds_->played.begin(), sounds_->played.end(),
                       [prefix](const std::string& file) { return file.rfind(prefix, 0) == 0; });
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<support::SoundLog> sounds_;
  engine::Ref<SeatedTable> table_;
  // The opcode of every request, in the order sent. Tests clear it before the click they want to
  // look at.
  std::vector<unsigned> sent_;
  // The value -1 in both fields means that no choice was sent. A pass can't be confused with it,
  // as it sends {0, 0}.
  MJ::MJ_OPERATE chosen_{-1, -1};
  int discarded_ = -1;
};

// Fourteen tiles, one more than the other seats get, because the local seat is the banker by
// default. The single pairs are 0x11 and 0x22, and 0x11 to 0x14 form a run; the meld cases below
// are worked out from this hand.
const std::string kHand14 = Bytes({0x11, 0x11, 0x12, 0x13, 0x14, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39});

TEST_F(ChangshaTableTest, TheDealGivesFourAtATimeThenClosesOpensAndShowsTheWallOnce) {
  Start(kHand14);
  // Long enough for the first round only, in which the seats have four tiles each.
  host_.StepSeconds(0.32f);
  EXPECT_EQ(Seat(0).handCards().size(), 4u);
  EXPECT_EQ(Seat(2).handCards().size(), 4u);
  host_.StepSeconds(0.9f);
  // By 1.22 seconds all tiles are out: 4 + 4 + 4 + 2 for the banker and 4 + 4 + 4 + 1 for the
  // others.
  EXPECT_EQ(Seat(0).handCards().size(), 14u);
  EXPECT_EQ(Seat(1).handCards().size(), 13u);
  EXPECT_EQ(Seat(3).handCards().size(), 13u);
  // Four rounds give four sounds, so the sound belongs to the round and not to each seat in it.
  EXPECT_EQ(std::count(sounds_->played.begin(), sounds_->played.end(), std::string(kDealSound)), 4);
  EXPECT_EQ(CountPicture(table_.get(), kWallPicture), 0) << "the wall shows after the closing steps";
  host_.StepSeconds(1.2f);
  EXPECT_FALSE(table_->dealing());
  EXPECT_EQ(CountPicture(table_.get(), kWallPicture), 1);
  EXPECT_NE(Seat(0).bankerMark(), nullptr);
  EXPECT_EQ(table_->bankerView(), 0);
  // A second hand with no result panel in between (a knockout match) starts from a clean table.
  StartAndDeal(kHand14);
  EXPECT_EQ(CountPicture(table_.get(), kWallPicture), 1);
  // The count would be 26 if the second deal had added to the first hand.
  EXPECT_EQ(Seat(1).handCards().size(), 13u);
}

TEST_F(ChangshaTableTest, AResetDuringTheClosingStepsLeavesNoWallCountBehind) {
  Start(kHand14);
  // All tiles are out by now, but the closing steps are not done. The assertion below makes sure
  // that the reset really falls into that gap.
  host_.StepSeconds(1.6f);
  ASSERT_TRUE(table_->dealing());
  table_->OnEventResetGame();
  // Gives any closing step still pending after the reset the time to fire and show itself.
  host_.StepSeconds(2);
  EXPECT_EQ(CountPicture(table_.get(), kWallPicture), 0);
  EXPECT_TRUE(Seat(0).handCards().empty());
}

// The ten meld codes, each on a hand that holds what it needs: the tiles it takes from the hand and the meld left.
TEST_F(ChangshaTableTest, EachMeldCodeTakesItsTilesAndLaysItsMeld) {
  // One operation and its expected result: the sorted tiles left in the hand and the number of
  // melds on the table.
  struct Case {
    int code;
    int tile;
    std::vector<int> left;
    int melds;
  };
  // The chow codes say where the claimed tile stands in the run. Low on 0x12 takes 0x13 and 0x14
  // from the hand, middle on 0x13 takes 0x12 and 0x14, and high on 0x13 takes 0x11 and 0x12. The
  // claimed tile itself comes from the discard and leaves the hand's own copy alone.
  const std::vector<Case> cases = {
      {MJ::MJ_OP_CHI_LOW, 0x12, {0x11, 0x11, 0x12, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 1},
      {MJ::MJ_OP_CHI_MID, 0x13, {0x11, 0x11, 0x13, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 1},
      {MJ::MJ_OP_CHI_HIGH, 0x13, {0x11, 0x13, 0x14, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 1},
      {MJ::MJ_OP_PENG, 0x22, {0x11, 0x11, 0x12, 0x13, 0x14, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 1},
      {MJ::MJ_OP_GANG_EXPOSED, 0x11, {0x12, 0x13, 0x14, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 1},
      {MJ::MJ_OP_BU_EXPOSED, 0x11, {0x12, 0x13, 0x14, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 1},
      {MJ::MJ_OP_GANG_CONCEALED, 0x11, {0x12, 0x13, 0x14, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 1},
      {MJ::MJ_OP_BU_CONCEALED, 0x11, {0x12, 0x13, 0x14, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 1},
      // An added kong with no pung of its tile takes the tile and lays nothing.
      {MJ::MJ_OP_GANG_ADDED, 0x12, {0x11, 0x11, 0x13, 0x14, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 0},
      {MJ::MJ_OP_BU_ADDED, 0x12, {0x11, 0x11, 0x13, 0x14, 0x22, 0x22, 0x25, 0x26, 0x27, 0x33, 0x35, 0x38, 0x39}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Clears the melds of the case before, so the counts below start from zero.
    table_->OnResetGame();
    Local().SetHandCard(std::vector<std::uint8_t>(kHand14.begin(), kHand14.end()), 0, false);
    // The hand holds two 0x11. A concealed kong uses four tiles from the hand, so two are added;
    // an exposed one uses three and the discard, so one is added.
    if (c.code == MJ::MJ_OP_GANG_CONCEALED || c.code == MJ::MJ_OP_BU_CONCEALED) {
      Local().AddHandCard(0x11, 0, false);
      Local().AddHandCard(0x11, 0, false);
    } else if (c.code == MJ::MJ_OP_GANG_EXPOSED || c.code == MJ::MJ_OP_BU_EXPOSED) {
      Local().AddHandCard(0x11, 0, false);
    }
    Notify(Chair(3), kLocalChair, c.code, c.tile);
    std::vector<int> hand = HandOf(Local());
    // Sorted because the check is about which tiles remain, not about their order in the hand.
    std::sort(hand.begin(), hand.end());
    EXPECT_EQ(hand, c.left);
    // Must be an assertion that stops the test, since the next check reads the first meld.
    ASSERT_EQ(Local().operCards().size(), static_cast<std::size_t>(c.melds));
    if (c.melds == 1) {
      EXPECT_EQ(Local().operCards()[0]->m_nCode, c.code);
    }
  }
  // An added kong on a pung turns that pung into the kong, in its place.
  table_->OnResetGame();
  // The pung uses both 0x15. The chow then adds a second meld, though the hand has no tiles for
  // it, so that a kong appended at the end could be told from one that replaces the pung. The
  // drawn 0x15 goes into the kong and only 0x16 remains.
  Local().SetHandCard({0x15, 0x15, 0x16}, 0, false);
  Notify(Chair(3), kLocalChair, MJ::MJ_OP_PENG, 0x15);
  Notify(Chair(3), kLocalChair, MJ::MJ_OP_CHI_LOW, 0x29);
  Local().AddHandCard(0x15, 0, false);
  Notify(kLocalChair, kLocalChair, MJ::MJ_OP_BU_ADDED, 0x15);
  // Still two melds: a kong laid beside its pung would make three.
  ASSERT_EQ(Local().operCards().size(), 2u);
  EXPECT_EQ(Local().operCards()[0]->m_nCode, MJ::MJ_OP_BU_ADDED);
  EXPECT_EQ(HandOf(Local()), std::vector<int>{0x16});
}

TEST_F(ChangshaTableTest, NoticesVoiceAndAnimateByCodeAndAPassOfAnotherChangesNothing) {
  StartAndDeal(kHand14);
  // A discard by the right-hand seat, then a pass by the top seat: nothing moves, nothing sounds.
  plovex::MSG_CSMJ_PUSHCARD discard;
  discard.chair = Chair(1);
  discard.tile = 0x19;
  // Gives the seat a face-down tile to discard, as if it had just drawn, so that it is back at
  // thirteen afterwards.
  Seat(1).AddHandCard(0, 0, false);
  table_->OnPushCardMsg(discard);
  ASSERT_EQ(Seat(1).pushCards().size(), 1u);
  EXPECT_TRUE(Played("GameSound/hunanmj/female/card_19"));
  // Emptied so that the pass below has to add a sound itself to fail the check.
  sounds_->played.clear();
  Notify(Chair(1), Chair(2), MJ::MJ_OP_PASS, 0);
  EXPECT_TRUE(sounds_->played.empty());
  EXPECT_EQ(Seat(1).pushCards().size(), 1u);
  // A pung by the top seat takes the discard from its giver.
  Notify(Chair(1), Chair(2), MJ::MJ_OP_PENG, 0x19);
  EXPECT_TRUE(Seat(1).pushCards().empty());
  EXPECT_EQ(Seat(2).operCards().size(), 1u);
  // The pung takes two tiles from the thirteen; the third is the discard.
  EXPECT_EQ(Seat(2).handCards().size(), 11u);
  EXPECT_TRUE(Played("GameSound/hunanmj/male/peng_"));
  // A replacement kong says "bu" and flashes at the seat; the last tile says nothing.
  sounds_->played.clear();
  Notify(Chair(3), Chair(3), MJ::MJ_OP_BU_CONCEALED, 0x28);
  // Compares the whole log, so a second voice or an extra effect sound would fail too.
  EXPECT_EQ(sounds_->played, std::vector<std::string>{"GameSound/hunanmj/female/bu_0.mp3"});
  EXPECT_EQ(CountOf<BuEffect>(table_.get()), 1);
  // The flash removes itself; nothing in the test takes it down.
  host_.StepSeconds(1.5f);
  EXPECT_EQ(CountOf<BuEffect>(table_.get()), 0);
  sounds_->played.clear();
  Notify(Chair(3), Chair(3), MJ::MJ_OP_HAIDI, 0);
  EXPECT_TRUE(sounds_->played.empty());
  // A self-drawn win cries "zimo", a win on a discard "hu", each with its animation at the winner.
  Notify(Chair(2), Chair(2), MJ::MJ_OP_HU, 0x19);
  EXPECT_TRUE(Played("GameSound/hunanmj/male/zimo_"));
  // Checks the movement the animation is playing, which tells the two kinds of win apart on screen
  // as the voice does in the log.
  EXPECT_EQ(Seat(2).operationAnimation()->armature()->CurrentMovement(),
            MJ::CPGAnimation::MovementOf(MJ::CPGAnimation::kZimo));
  Notify(Chair(1), kLocalChair, MJ::MJ_OP_HU, 0x19);
  EXPECT_TRUE(Played("GameSound/hunanmj/male/hu_"));
  EXPECT_EQ(Local().operationAnimation()->armature()->CurrentMovement(),
            MJ::CPGAnimation::MovementOf(MJ::CPGAnimation::kHu));
  // Nobody (-1) and an empty chair never match a seat.
  EXPECT_EQ(table_->GetPlayerByChairId(-1), nullptr);
  // Nothing is checked after this call. The test passes when the table gets through a notice that
  // names no seat at all.
  Notify(-1, -1, MJ::MJ_OP_PENG, 0x11);
}

TEST_F(ChangshaTableTest, AnOpeningWinLaysTheHandOpenThenTagsTheHeadWithEachKnownType) {
  StartAndDeal(kHand14);
  plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI reveal;
  reveal.chair = Chair(1);
  reveal.hand = Bytes({0x11, 0x11, 0x11, 0x11, 0x23, 0x24, 0x26, 0x27, 0x33, 0x34, 0x36, 0x37, 0x39});
  // Five of the seven types lie in 24 to 27: 24, 27, 26, 25 and a second 24. The limit of four
  // drops the last of them, while 99 and 23 are out of range.
  for (const int type : {24, 99, 27, 23, 26, 25, 24}) {
    reveal.winTypes.push_back(type);
  }
  table_->OnOperateQishouhuFanpaiMsg(reveal);
  EXPECT_EQ(HandOf(Seat(1)).front(), 0x11);
  EXPECT_EQ(CountOf<engine::Armature>(&Seat(1)), 4) << "types outside 24-27 are dropped, four at most";
  // Just past the 2.5 seconds for which the hand lies open.
  host_.StepSeconds(2.6f);
  EXPECT_EQ(HandOf(Seat(1)), std::vector<int>(13, 0)) << "the hand closes again after 2.5 s";
  ASSERT_NE(Seat(1).firstTag(), nullptr);
  // The four accepted types end up as one first tag with three children.
  EXPECT_EQ(Seat(1).firstTag()->ChildCount(), 3u);
  EXPECT_EQ(CountOf<engine::Armature>(&Seat(1)), 0);
  table_->OnResetGame();
  // The tags stay with the seat through the hand and go only with the reset.
  EXPECT_EQ(Seat(1).firstTag(), nullptr);
}

TEST_F(ChangshaTableTest, TheLocalSeatDiscardsByDragAboveTheLineOrBySecondTapAndForgetsAClearedHand) {
  StartAndDeal(kHand14);
  Draw(0, 0x39, {Op(MJ::MJ_OP_FLAG_DISCARD, 0)});
  ASSERT_TRUE(Local().canDiscard());
  EXPECT_EQ(Local().operBar(), nullptr) << "a discard turn alone puts up no bar";
  // A raw pointer into the hand. It stays good below because a discard request doesn't remove the
  // tile; only the server's notice does.
  MJCard* first = Local().handCards()[0].get();
  const engine::Vec2 at = CardCentre(*first);
  // A drag whose copy ends at the line does not discard; one point above does.
  host_.TouchDown(at);
  host_.TouchMove({at.x, at.y + 20});
  // The copy follows the finger, so moving up by the line's height less the tile's own puts the
  // copy exactly on the line. The comparison is strict, so this must not discard.
  host_.TouchMove({at.x + 200, at.y + (CMJPlayer0::kDiscardLine - first->PositionY())});
  host_.TouchUp({at.x + 200, at.y + (CMJPlayer0::kDiscardLine - first->PositionY())});
  EXPECT_EQ(discarded_, -1);
  host_.TouchDown(at);
  host_.TouchMove({at.x + 200, at.y + (CMJPlayer0::kDiscardLine + 1 - first->PositionY())});
  host_.TouchUp({at.x + 200, at.y + (CMJPlayer0::kDiscardLine + 1 - first->PositionY())});
  EXPECT_EQ(discarded_, 0x11);
  // The tile shows in the hand again after the drag, since the server hasn't confirmed the discard
  // yet.
  EXPECT_TRUE(first->IsVisible());
  // A first tap lifts a tile, a tap on another moves the lift, a second tap discards.
  discarded_ = -1;
  // The earlier discard got no answer, so the seat is still on turn and taps can go on choosing
  // tiles.
  MJCard* second = Local().handCards()[5].get();
  MJCard* third = Local().handCards()[7].get();
  host_.Tap(CardCentre(*second));
  EXPECT_TRUE(second->m_bSelected);
  host_.Tap(CardCentre(*third));
  EXPECT_FALSE(second->m_bSelected);
  EXPECT_TRUE(third->m_bSelected);
  EXPECT_EQ(discarded_, -1);
  host_.Tap(CardCentre(*third));
  EXPECT_EQ(discarded_, third->m_cbCard);
  // The hand cleared under a held tile forgets the tile and its copy.
  host_.TouchDown(CardCentre(*Local().handCards()[2]));
  ASSERT_NE(Local().dragCopy(), nullptr);
  // Destroys the tile that is being held. The seat must drop its pointers here, or the release
  // below would reach a tile that no longer exists.
  Local().CleanHandCard();
  EXPECT_EQ(Local().touchedCard(), nullptr);
  EXPECT_EQ(Local().dragCopy(), nullptr);
  // The release arrives with nothing held and must neither discard nor bring a tile back.
  host_.TouchUp({500, 400});
  EXPECT_TRUE(Local().handCards().empty());
}

TEST_F(ChangshaTableTest, OffersPutUpOneBarWhoseChoicesGoOutAsRequestsAndStayUntilTheAnswer) {
  StartAndDeal(kHand14);
  // The last tile alone in a draw shows nothing; offered as the last-tile choice it shows its bar.
  Draw(0, 0x39, {Op(MJ::MJ_OP_HAIDI, 0)});
  EXPECT_EQ(Local().operBar(), nullptr);
  plovex::MSG_CSMJ_OPERATE offer;
  offer.chair = kLocalChair;
  offer.offers.push_back(Op(MJ::MJ_OP_PENG, 0x22));
  offer.offers.push_back(Op(MJ::MJ_OP_CHI_MID, 0x13));
  table_->OnOperateMsg(offer);
  // The same offer comes twice, as it can when the server repeats itself, and must leave a single
  // bar.
  table_->OnOperateMsg(offer);
  EXPECT_EQ(CountOf<CPGButton>(table_.get()), 1) << "a new bar replaces the one shown";
  CPGButton* bar = Local().operBar();
  // The bar pointer is used up to the server's answer and not after it, because the answer removes
  // the bar.
  ASSERT_NE(bar, nullptr);
  // Pass, the bar's right end, stands clear of the chat button beside it.
  const engine::Node* pass = host_.FindByPicture("game/common/mahjong/MJBtn/Hollow/btn_0.png");
  const engine::Node* chat = host_.FindByPicture("game/common/TableButton/Green/Chat.png");
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(chat, nullptr);
  // Compares the boxes in world coordinates, since the two buttons hang from different parents.
  EXPECT_LT(support::WorldBox(*pass).MaxX(), support::WorldBox(*chat).MinX());
  bar->OnPassClick();
  EXPECT_EQ(chosen_, (MJ::MJ_OPERATE{0, 0}));
  EXPECT_NE(Local().operBar(), nullptr) << "the bar waits for the server's answer";
  // A second click works because the first only sent a request and left the bar up; chosen_ now
  // holds the later choice.
  bar->OnPengClick();
  EXPECT_EQ(chosen_, (MJ::MJ_OPERATE{MJ::MJ_OP_PENG, 0x22}));
  // The answer for the local chair takes the bar down, even when that answer is a pass.
  Notify(Chair(3), kLocalChair, MJ::MJ_OP_PASS, 0);
  EXPECT_EQ(Local().operBar(), nullptr);
  plovex::MSG_CSMJ_OPERATE_HAIDI last;
  last.chair = kLocalChair;
  last.offers.push_back(Op(MJ::MJ_OP_HAIDI, 0));
  table_->OnOperateHaidiMsg(last);
  ASSERT_NE(Local().operBar(), nullptr);
  sent_.clear();
  Local().operBar()->OnYaoClick();
  // The last-tile bar answers with a request type of its own, not with the ordinary operation
  // request.
  EXPECT_EQ(sent_, std::vector<unsigned>{plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST::kOpcode});
  // Auto-play covers the hand until the server turns it off; its button asks for that.
  plovex::MSG_CSMJ_AUTO autoOn;
  autoOn.chair = kLocalChair;
  autoOn.on = true;
  table_->OnAutoMsg(autoOn);
  table_->OnAutoMsg(autoOn);
  ASSERT_NE(Local().autoButton(), nullptr);
  // Two notices in a row give one cover, so switching on twice is harmless to the later switching
  // off.
  EXPECT_EQ(CountPicture(&Local(), CMJPlayer0::kAutoCover), 1);
  sent_.clear();
  Local().OnAutoClick();
  EXPECT_EQ(sent_, std::vector<unsigned>{plovex::MSG_CSMJ_AUTO_REQUEST::kOpcode});
  // The click only asks. The cover leaves with the server's notice, as the next step shows.
  EXPECT_NE(Local().autoCover(), nullptr);
  autoOn.on = false;
  table_->OnAutoMsg(autoOn);
  EXPECT_EQ(Local().autoCover(), nullptr);
}

TEST_F(ChangshaTableTest, AVipSeesTingArrowsAndPanelsOthersDoNot) {
  StartAndDeal(kHand14);
  plovex::CSMJ_TING_PARAM ting;
  ting.discardTile = 0x39;
  ting.winningTiles = Bytes({0x34, 0x37});
  // One entry each for two winning tiles: the lists may be shorter than the string of tiles, and
  // the panel still has to open.
  ting.fanByWinningTile.push_back(1);
  ting.tilesLeftByWinningTile.push_back(3);
  Draw(0, 0x39, {Op(MJ::MJ_OP_FLAG_DISCARD, 0)}, {ting});
  const auto arrows = [this] {
    return std::count_if(Local().handCards().begin(), Local().handCards().end(),
                         [](const auto& card) { return card->m_pTingArrow != nullptr; });
  };
  // The dealt hand has one 0x39 and the draw brings another; each copy of the tile gets its arrow.
  EXPECT_EQ(arrows(), 2);
  // A selected tile opens its panel.
  MJCard* nine = Local().handCards().back().get();
  host_.Tap(CardCentre(*nine));
  EXPECT_NE(table_->huPanel(), nullptr);
  // A draw that offers a win shows no arrows, though the list stays.
  Draw(0, 0x34, {Op(MJ::MJ_OP_FLAG_DISCARD, 0), Op(MJ::MJ_OP_HU, 0x34)}, {ting});
  // The arrows of the draw before must go as well, not merely stay unset on the new tile.
  EXPECT_EQ(arrows(), 0);
  EXPECT_EQ(table_->tingList().size(), 1u);
  // A discard with a ready record leaves the ting button, which opens the panel; its close brings the button back.
  plovex::MSG_CSMJ_PUSHCARD discard;
  discard.chair = kLocalChair;
  discard.tile = 0x39;
  *discard.ting = ting;
  table_->OnPushCardMsg(discard);
  ASSERT_NE(table_->tingButton(), nullptr);
  // The point is inside the button, in its own coordinates, and is turned into a world point for
  // the tap.
  host_.Tap(table_->tingButton()->ConvertToWorldSpace({10, 10}));
  // The tap is followed by frames before the check, giving the switch from button to panel time to
  // take place.
  host_.Step(2);
  ASSERT_NE(table_->huPanel(), nullptr);
  EXPECT_EQ(table_->tingButton(), nullptr);
  host_.Tap({10, 700});
  host_.Step(2);
  EXPECT_NE(table_->tingButton(), nullptr);
  // Without VIP nothing of it shows.
  table_->GetTablePlayerByViewId(0)->SetVip(0);
  // The reset clears what the VIP part left, so the empty list below comes from the lost VIP level
  // and not from old state.
  table_->OnResetGame();
  StartAndDeal(kHand14);
  Draw(0, 0x39, {Op(MJ::MJ_OP_FLAG_DISCARD, 0)}, {ting});
  EXPECT_TRUE(table_->tingList().empty());
  // The same message that gave a VIP the ting button, sent again to show that the level alone
  // decides.
  table_->OnPushCardMsg(discard);
  EXPECT_EQ(table_->tingButton(), nullptr);
  EXPECT_EQ(arrows(), 0);
}

TEST_F(ChangshaTableTest, TheEndRevealsWinnersFillsThePanelByViewAndShowsNoneInAKnockoutMatch) {
  StartAndDeal(kHand14);
  plovex::MSG_CSMJ_NIAOCARD bird;
  bird.birdTile = 0x25;
  bird.birdChair = Chair(2);
  bird.winningTile = 0x19;
  bird.openChairs.push_back(Chair(2));
  // Chair 7 doesn't exist and has to be passed over.
  bird.openChairs.push_back(7);
  bird.handOfChair3 = Bytes({0x11, 0x12, 0x13, 0x19});
  bird.meldsOfChair3.push_back(Op(MJ::MJ_OP_PENG, 0x22));
  bird.meldsOfChair3.push_back(Op(0x8040, 0x22));
  table_->OnShowBirdCardMsg(bird);
  // The message has one field for each chair by number, so the data above was put into the fields
  // of chair 3. This stops the test if the view mapping ever changes.
  ASSERT_EQ(Chair(2), 3);
  // The winning tile is added to the four tiles sent, which is why 0x19 appears twice.
  EXPECT_EQ(HandOf(Seat(2)), (std::vector<int>{0x11, 0x12, 0x13, 0x19, 0x19}));
  EXPECT_EQ(Seat(2).operCards().size(), 1u) << "a meld of an unknown code is skipped";

  plovex::MSG_CSMJ_GAMEEND end;
  end.endKind = plovex::kCsmjEndOnDiscard;
  end.discardChair = Chair(1);
  end.winnerChairs.push_back(Chair(2));
  end.winnerChairs.push_back(kLocalChair);
  // Chair 9 is outside the table and must leave no mark in the panel's data.
  end.winnerChairs.push_back(9);
  end.winningTile = 0x19;
  end.birdChair = Chair(2);
  for (const int gold : {-40, 30, 20}) {
    end.goldChangeByChair.push_back(gold);
  }
  end.fanTypesOfChair1.push_back(28);
  end.fanTypesOfChair1.push_back(17);
  // One value for two types. The panel's data fills the gap with 0, which gives {2, 0} below.
  end.fanValuesOfChair1.push_back(2);
  table_->OnGameEndMsg(end);
  ASSERT_NE(table_->endPanel(), nullptr);
  const CSMJGameEndData& data = table_->endPanel()->data();
  // The panel's arrays are indexed by view, while the message counts by chair.
  EXPECT_EQ(data.winnerMark, (std::array<int, 4>{1, 0, 3, 0}));
  // Chairs 0, 1, 2 are views 3, 0, 1; chair 3 has no entry and counts 0.
  EXPECT_EQ(data.gold, (std::array<int, 4>{30, 20, 0, -40}));
  EXPECT_EQ(data.fanValues[0], (std::vector<int>{2, 0}));
  EXPECT_EQ(data.dianpaoView, 1);
  EXPECT_EQ(data.birdView, 2);
  EXPECT_EQ(data.nickNames[2], "P2");
  // A player who readies while the sheet is up gets the mark beneath it, hidden until the sheet goes.
  table_->OnEventUserReady(Seat(1).player());
  table_->OnEventUserReady(Seat(3).player());
  for (const int view : {1, 3}) {
    ASSERT_NE(Seat(view).readyMark(), nullptr);
    EXPECT_FALSE(Seat(view).readyMark()->IsVisible()) << "view " << view;
  }
  // Continue readies and resets the table; back leaves the hand on screen.
  table_->endPanel()->OnBackClick();
  // Back keeps the panel object, so Continue can still be clicked on it afterwards.
  EXPECT_NE(table_->endPanel(), nullptr);
  EXPECT_FALSE(Seat(2).handCards().empty());
  table_->endPanel()->OnContinueClick();
  EXPECT_EQ(table_->endPanel(), nullptr);
  // Continue clears the hands, yet the ready marks of the other two seats survive that reset and
  // come into view.
  EXPECT_TRUE(Seat(2).handCards().empty());
  for (const int view : {1, 3}) {
    ASSERT_NE(Seat(view).readyMark(), nullptr);
    EXPECT_TRUE(Seat(view).readyMark()->IsVisible()) << "view " << view;
  }

  // Category 9 makes this a knockout match. The same end message that opened the panel before must
  // now open none.
  IUser::shareLocalUser()->setSceneCategory(9);
  table_->OnGameEndMsg(end);
  EXPECT_EQ(table_->endPanel(), nullptr);
}

TEST_F(ChangshaTableTest, ASeatTakesNoMoreMeldsThanASetMakesAndAWinnerNamedAgainOpensOnce) {
  StartAndDeal(kHand14);
  // Far more pungs than a hand can hold, on a tile the hand has only twice. The list of melds must
  // stop growing at the limit.
  for (int i = 0; i < 100; ++i) {
    Notify(Chair(3), kLocalChair, MJ::MJ_OP_PENG, 0x22);
  }
  EXPECT_EQ(Local().operCards().size(), MJ::kMostMelds);

  plovex::MSG_CSMJ_GAMEEND end;
  end.endKind = plovex::kCsmjEndSelfDrawn;
  // Names the same winner and the same meld 2000 times in one message, so the limit must hold for
  // a reveal as well as for single notices.
  for (int i = 0; i < 2000; ++i) {
    end.winnerChairs.push_back(Chair(2));
    end.meldsOfChair3.push_back(Op(MJ::MJ_OP_PENG, 0x22));
  }
  ASSERT_EQ(Chair(2), 3);
  end.handOfChair3 = Bytes({0x11, 0x12, 0x13});
  end.winningTile = 0x19;
  table_->OnGameEndMsg(end);
  EXPECT_EQ(Seat(2).operCards().size(), MJ::kMostMelds);
  EXPECT_EQ(HandOf(Seat(2)), (std::vector<int>{0x11, 0x12, 0x13, 0x19})) << "laid open once, with one winning tile";
}

TEST_F(ChangshaTableTest, AReturningPlayerGetsEveryChairsTilesAndTheTurnBack) {
  plovex::MSG_CSMJ_RECONNECT back;
  back.bankerChair = Chair(3);
  back.wallCount = 30;
  // Two entries for four chairs: chair 0 is off, chair 1, the local one, is on, and the others
  // have none.
  back.autoPlayByChair.push_back(false);
  back.autoPlayByChair.push_back(true);
  // Fills chairs 0 to 2 and leaves chair 3, which is view 2, without an entry.
  for (int c = 0; c < 3; ++c) {
    plovex::MSG_CSMJ_RECONNECT_USERCARD cards;
    cards.discards = Bytes({0x15, 0x16});
    cards.melds.push_back(Op(MJ::MJ_OP_PENG, 0x31 + c));
    cards.hand = Bytes({0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22});
    back.cardsByChair.push_back(cards);
  }
  back.turnChair = kLocalChair;
  back.mustDiscard = true;
  back.offers.push_back(Op(MJ::MJ_OP_FLAG_DISCARD, 0));
  back.offers.push_back(Op(MJ::MJ_OP_GANG_CONCEALED, 0x11));
  table_->OnReconnectMsg(back);
  EXPECT_EQ(HandOf(Local()).front(), 0x11);
  // The message carries real codes for this seat too, but a hand that isn't the local one is shown
  // face down.
  EXPECT_EQ(HandOf(Seat(3)), std::vector<int>(11, 0));
  EXPECT_TRUE(Seat(2).handCards().empty()) << "chair 3 has no entry";
  EXPECT_EQ(Seat(1).pushCards().size(), 2u);
  EXPECT_NE(Seat(3).bankerMark(), nullptr);
  EXPECT_NE(Local().autoCover(), nullptr);
  EXPECT_TRUE(Local().canDiscard());
  // The kong offer puts up the bar; the discard flag alone would not.
  EXPECT_NE(Local().operBar(), nullptr);
  EXPECT_EQ(CountPicture(table_.get(), kWallPicture), 1);
}

TEST_F(ChangshaTableTest, AReconnectInADealPauseLightsNoSeatAndASecondOneReplacesTheFirst) {
  plovex::MSG_CSMJ_RECONNECT pause;
  pause.bankerChair = Chair(2);
  pause.wallCount = 55;
  for (int c = 0; c < 4; ++c) {
    plovex::MSG_CSMJ_RECONNECT_USERCARD cards;
    cards.discards = Bytes({0x15});
    cards.melds.push_back(Op(MJ::MJ_OP_PENG, 0x31));
    cards.hand = Bytes({0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21});
    pause.cardsByChair.push_back(cards);
  }
  pause.turnChair = -1;  // nobody is on turn: the deal pauses
  // The players were ready before the hand began, as the table's welcome tells.
  for (int view = 0; view < 4; ++view) {
    // Set by hand so the test can tell that the reconnect takes the ready marks away, as a hand is
    // running.
    Seat(view).SetIsReady(true);
  }
  table_->OnReconnectMsg(pause);
  pause.bankerChair = Chair(3);
  // The second message differs only in the banker. Lists twice as long, or a mark left at view 2,
  // would show that the first one was not cleared.
  table_->OnReconnectMsg(pause);
  for (int view = 0; view < 4; ++view) {
    EXPECT_EQ(Seat(view).handCards().size(), 10u) << view;
    EXPECT_EQ(Seat(view).pushCards().size(), 1u) << view;
    EXPECT_EQ(Seat(view).operCards().size(), 1u) << view;
    EXPECT_FALSE(table_->background()->m_pLights[view]->IsVisible()) << view;
    EXPECT_EQ(Seat(view).readyMark(), nullptr) << view;
  }
  EXPECT_EQ(Seat(2).bankerMark(), nullptr);
  EXPECT_NE(Seat(3).bankerMark(), nullptr);
  EXPECT_EQ(CountPicture(table_.get(), kWallPicture), 1);
  host_.StepSeconds(1);
  EXPECT_EQ(table_->background()->m_fTimer, 0) << "no clock runs outside a turn";
}

TEST_F(ChangshaTableTest, TheHelpPanelsRulesKeepInsideItsView) {
  const engine::Node* help = host_.FindByPicture("game/common/TableButton/Green/Help.png");
  ASSERT_NE(help, nullptr);
  const engine::Rect box = support::WorldBox(*help);
  // Taps the middle of the button's world box, so the test doesn't depend on where the window
  // layout puts it.
  host_.Tap({box.MinX() + box.size.width / 2, box.MinY() + box.size.height / 2});
  auto* panel = support::FindNode<ui::CGameRulePanel>(table_.get());
  ASSERT_NE(panel, nullptr);
  const auto* rules = support::FindNode<engine::Label>(support::FindNode<engine::ScrollView>(panel));
  ASSERT_NE(rules, nullptr);
  // The label has to be taller than 39 * 26 = 1014, and its width must fit the view, so the text
  // has to wrap instead of running out at the side.
  EXPECT_GT(rules->ContentSize().height, 39 * 26.0f) << "every line is there";
  EXPECT_LE(rules->ContentSize().width, ui::CGameRulePanel::kViewSize.width);
}

TEST_F(ChangshaTableTest, ChatPlaysThePhraseVoiceAndAShortVoiceMessageShowsNoBubble) {
  table_->OnEventPhraseChat(table_->GetTablePlayerByViewId(1), 11, "这牌打得好！");
  // The file number is the phrase id plus one, so id 11 plays chat12.
  EXPECT_EQ(sounds_->played, std::vector<std::string>{"GameSound/hunan/common/female/chat12.mp3"});
  const std::size_t before = table_->ChildCount();
  table_->OnEventAudioChat(table_->GetTablePlayerByViewId(2), 800);
  // A length of 800 adds no child to the table, while 2500 adds one.
  EXPECT_EQ(table_->ChildCount(), before);
  table_->OnEventAudioChat(table_->GetTablePlayerByViewId(2), 2500);
  EXPECT_EQ(table_->ChildCount(), before + 1);
  // A player at no view still gets a bubble on the table. No time passes in this test, so the
  // voice bubble is also still there and the count is two more than before.
  CTablePlayer stranger;
  stranger.SetViewId(-1);
  table_->OnEventPhraseChat(&stranger, 3, "今天好背哦！");
  EXPECT_EQ(table_->ChildCount(), before + 2);
  // The last id of the int range names the voice after it, as every other id does.
  sounds_->played.clear();
  table_->OnEventPhraseChat(table_->GetTablePlayerByViewId(1), std::numeric_limits<int>::max(), "");
  // Adding one to the largest int would overflow in int, which is undefined; the number must be
  // worked out in a wider type to give 2147483648.
  EXPECT_EQ(sounds_->played, std::vector<std::string>{"GameSound/hunan/common/female/chat2147483648.mp3"});
}

// A whole table mid-hand, for looking at: melds, hands and discards at every seat, the opening tags, an offer bar
// and the ready-hand panel, then the result sheet.
class TableScreens : public ChangshaTableTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  // GetParam is static in GoogleTest, so it can be read here before the parameter base, the second
  // in the list, is constructed.
  TableScreens() : ChangshaTableTest(GetParam(), true) {}
  void Shot(const std::string& name) {
    host_.Step(1);
    const engine::Size w = GetParam();
    if (host_.CanDraw()) {
      std::filesystem::create_directories(support::ScreenshotDir("changsha"));
      EXPECT_TRUE(host_.Screenshot(support::ScreenshotDir("changsha") + "/table_" + name + "_" +
                                   std::to_string(int(w.width)) + "x" + std::to_string(int(w.height)) + ".png"));
    }
    // Compared with an empty list, not just tested for emptiness, so a failure prints the names.
    EXPECT_EQ(host_.MissingResources(), std::vector<std::string>{});
  }
};

TEST_P(TableScreens, AHandInPlayAndItsEnd) {
  StartAndDeal(kHand14);
  // Gives each of the other seats a pung and a concealed kong, then 13, 17 and 21 discards for
  // views 1, 2 and 3, to show short and long discard rows together.
  for (int view = 1; view < 4; ++view) {
    Notify(Chair((view + 1) % 4), Chair(view), MJ::MJ_OP_PENG, 0x21 + view);
    Notify(Chair(view), Chair(view), MJ::MJ_OP_GANG_CONCEALED, 0x31 + view);
    for (int i = 0; i < 9 + 4 * view; ++i) {
      plovex::MSG_CSMJ_PUSHCARD discard;
      discard.chair = Chair(view);
      // Picks the rank from i * 7 + view and the suit from i, and stays within 0x11 to 0x39. For
      // view 1 and i = 4, 29 % 9 is 2 and 4 % 3 is 1, which gives 0x11 + 2 + 0x10 = 0x23.
      discard.tile = 0x11 + (i * 7 + view) % 9 + 0x10 * (i % 3);
      Seat(view).AddHandCard(0, 0, false);
      table_->OnPushCardMsg(discard);
    }
  }
  Notify(Chair(3), kLocalChair, MJ::MJ_OP_CHI_LOW, 0x12);
  // The chow left twelve of the fourteen tiles. Each turn discards the first tile and adds one
  // from 0x15 to 0x18, so the hand is at twelve again after the loop.
  for (int i = 0; i < 12; ++i) {
    plovex::MSG_CSMJ_PUSHCARD discard;
    discard.chair = kLocalChair;
    discard.tile = Local().handCards().front()->m_cbCard;
    table_->OnPushCardMsg(discard);
    Local().AddHandCard(0x15 + i % 4, 0, false);
  }
  // The claim's discard and one more turn's: ten tiles and the meld before the draw.
  for (int i = 0; i < 2; ++i) {
    plovex::MSG_CSMJ_PUSHCARD discard;
    discard.chair = kLocalChair;
    discard.tile = Local().handCards().front()->m_cbCard;
    table_->OnPushCardMsg(discard);
  }
  plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI reveal;
  reveal.chair = Chair(2);
  reveal.hand = Bytes({0x11, 0x11, 0x11, 0x11, 0x23, 0x24, 0x26, 0x27, 0x33, 0x34, 0x36, 0x37, 0x39});
  reveal.winTypes.push_back(24);
  reveal.winTypes.push_back(26);
  table_->OnOperateQishouhuFanpaiMsg(reveal);
  // Early enough that the revealed hand and its animations are still on screen; the three seconds
  // after the shot let the hand close.
  host_.StepSeconds(0.3f);
  Shot("opening");
  host_.StepSeconds(3);
  plovex::CSMJ_TING_PARAM ting;
  ting.discardTile = 0x27;
  ting.winningTiles = Bytes({0x14, 0x17, 0x25});
  for (int i = 0; i < 3; ++i) {
    ting.fanByWinningTile.push_back(1 + i);
    ting.tilesLeftByWinningTile.push_back(3 - i);
  }
  Draw(0, 0x27, {Op(MJ::MJ_OP_FLAG_DISCARD, 0), Op(MJ::MJ_OP_GANG_CONCEALED, 0x11), Op(MJ::MJ_OP_BU_CONCEALED, 0x11)},
       {ting});
  // Selecting a tile that has a ready record opens the panel, so the hand's last tile is tapped to
  // bring it into the picture.
  host_.Tap(CardCentre(*Local().handCards().back()));
  Shot("turn");
  plovex::MSG_CSMJ_OPERATE_HAIDI last;
  last.chair = kLocalChair;
  last.offers.push_back(Op(MJ::MJ_OP_HAIDI, 0));
  table_->OnOperateHaidiMsg(last);
  Shot("lasttile");
  plovex::MSG_CSMJ_NIAOCARD bird;
  bird.birdTile = 0x25;
  bird.birdChair = Chair(1);
  bird.winningTile = 0x19;
  bird.openChairs.push_back(Chair(1));
  // View 1 is chair 2, so its tiles go into the field of that chair.
  bird.handOfChair2 = Bytes({0x11, 0x12, 0x13, 0x19, 0x19, 0x22, 0x23, 0x24});
  table_->OnShowBirdCardMsg(bird);
  host_.StepSeconds(2.2f);
  Shot("bird");
  plovex::MSG_CSMJ_GAMEEND end;
  end.endKind = plovex::kCsmjEndOnDiscard;
  end.discardChair = Chair(3);
  end.winnerChairs.push_back(Chair(1));
  end.winningTile = 0x19;
  end.birdChair = Chair(1);
  end.handOfChair2 = bird.handOfChair2;
  // By chair, and adding up to zero: chair 2, the winner at view 1, gains 80. The scores become
  // -2, -4, 8 and -2.
  for (const int gold : {-20, -40, 80, -20}) {
    end.goldChangeByChair.push_back(gold);
    end.scoreByChair.push_back(gold / 10);
  }
  end.fanTypesOfChair2.push_back(28);
  end.fanValuesOfChair2.push_back(1);
  table_->OnGameEndMsg(end);
  host_.StepSeconds(0.5f);
  Shot("end");
}

INSTANTIATE_TEST_SUITE_P(Windows, TableScreens, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}));

TEST_F(ChangshaTableTest, AnyNoticeInAnyOrderWithAnyValuesLeavesTheTableRunning) {
  // A fixed seed repeats the same rounds on every run of a build. Several calls below draw values
  // as function arguments, whose order of evaluation C++ leaves open, so another compiler may go
  // through other rounds.
  std::mt19937 random(6004);
  // Gives -6 to 33, so most chairs are outside the table on either side and about one in ten is a
  // real one.
  const auto value = [&random] { return static_cast<int>(random() % 40) - 6; };
  // One time in three any byte at all; otherwise 0x11 to 0x39, which also covers codes between the
  // suits such as 0x1A.
  const auto tile = [&random] { return static_cast<int>(random() % 3 == 0 ? random() % 256 : 0x11 + random() % 41); };
  // Up to fifteen tiles, possibly none, so hands can be empty, too short or longer than fourteen.
  const auto bytes = [&] {
    std::string out(random() % 16, '\0');
    for (char& c : out) {
      c = static_cast<char>(tile());
    }
    return out;
  };
  // Usually a single bit from 1 to 0x8000, and one time in four any 16-bit number, which brings in
  // zero and mixed bits.
  const auto code = [&random] {
    return random() % 4 == 0 ? static_cast<int>(random() % 0x10000) : 1 << (random() % 16);
  };
  const auto ops = [&] {
    trivem::VectorT<CSMJ_OPERATE> list;
    // The count is drawn once, in the loop's start, and the loop runs down from it; drawing it in
    // the condition would change the limit on each pass.
    for (int i = static_cast<int>(random() % 4); i > 0; --i) {
      list.push_back(Op(code(), tile()));
    }
    return list;
  };
  const auto ints = [&] {
    trivem::VectorT<trivem::VariantIntT<int>> list;
    for (int i = static_cast<int>(random() % 6); i > 0; --i) {
      // Half of the entries move up by 24, so some fall on the opening-win types 24 to 27: a 2
      // becomes 26.
      list.push_back(value() + (random() % 2 == 0 ? 24 : 0));
    }
    return list;
  };
  const auto tings = [&] {
    trivem::VectorT<plovex::CSMJ_TING_PARAM> list;
    for (int i = static_cast<int>(random() % 3); i > 0; --i) {
      plovex::CSMJ_TING_PARAM ting;
      ting.discardTile = tile();
      ting.winningTiles = bytes();
      // Drawn apart from the winning tiles, so the lists can be shorter or longer than the string
      // they belong to.
      ting.fanByWinningTile = ints();
      ting.tilesLeftByWinningTile = ints();
      list.push_back(ting);
    }
    return list;
  };
  for (int round = 0; round < 1200; ++round) {
    // Case numbers 0 to 13 are messages, and the remaining value, 14, reaches the default branch.
    switch (random() % 15) {
      case 0: {
        plovex::MSG_CSMJ_GAMESTART m;
        m.bankerChair = value();
        m.wildTile = tile();
        m.wallCount = value();
        m.hand = bytes();
        table_->OnGameStartMsg(m);
        break;
      }
      case 1: {
        plovex::MSG_CSMJ_PUSHCARD m;
        m.chair = value();
        m.tile = tile();
        *m.ting = tings().empty() ? plovex::CSMJ_TING_PARAM() : plovex::CSMJ_TING_PARAM();
        m.ting->winningTiles = bytes();
        table_->OnPushCardMsg(m);
        break;
      }
      case 2: {
        plovex::MSG_CSMJ_PICKCARD m;
        m.chair = value();
        m.tile = tile();
        m.offers = ops();
        m.tings = tings();
        table_->OnPickCardMsg(m);
        break;
      }
      case 3: {
        plovex::MSG_CSMJ_OPERATE m;
        m.chair = value();
        m.offers = ops();
        m.tings = tings();
        table_->OnOperateMsg(m);
        break;
      }
      case 4:
        Notify(value(), value(), code(), tile());
        break;
      case 5: {
        plovex::MSG_CSMJ_OPERATE_QISHOU m;
        m.chair = value();
        m.offers = ops();
        table_->OnOperateQishouhuMsg(m);
        break;
      }
      case 6: {
        plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI m;
        m.chair = value();
        m.hand = bytes();
        m.winTypes = ints();
        table_->OnOperateQishouhuFanpaiMsg(m);
        break;
      }
      case 7: {
        plovex::MSG_CSMJ_GAMEEND m;
        // The remainder keeps the sign in C++, so this gives -3 to 3 and includes kinds below
        // zero.
        m.endKind = value() % 4;
        m.discardChair = value();
        m.winnerChairs = ints();
        m.handOfChair2 = bytes();
        m.meldsOfChair1 = ops();
        m.goldChangeByChair = ints();
        m.fanTypesOfChair0 = ints();
        m.fanValuesOfChair0 = ints();
        m.birdChair = value();
        m.winKindByChair = ints();
        table_->OnGameEndMsg(m);
        break;
      }
      case 8: {
        plovex::MSG_CSMJ_RECONNECT m;
        m.bankerChair = value();
        m.wallCount = value();
        // Up to five entries, one more than there are chairs.
        for (int i = static_cast<int>(random() % 6); i > 0; --i) {
          plovex::MSG_CSMJ_RECONNECT_USERCARD cards;
          cards.discards = bytes();
          cards.melds = ops();
          cards.hand = bytes();
          m.cardsByChair.push_back(cards);
        }
        m.turnChair = value();
        m.mustDiscard = random() % 2 == 0;
        m.offers = ops();
        m.tings = tings();
        table_->OnReconnectMsg(m);
        break;
      }
      case 9: {
        plovex::MSG_CSMJ_OPERATE_HAIDI m;
        m.chair = value();
        m.offers = ops();
        table_->OnOperateHaidiMsg(m);
        break;
      }
      case 10: {
        plovex::MSG_CSMJ_PICKHAIDICARD m;
        m.chair = value();
        m.tile = tile();
        table_->OnPickHaidiCardMsg(m);
        break;
      }
      case 11: {
        plovex::MSG_CSMJ_PUSHHAIDICARD m;
        m.chair = value();
        m.tile = tile();
        table_->OnPushHaidiCardMsg(m);
        break;
      }
      case 12: {
        plovex::MSG_CSMJ_NIAOCARD m;
        m.birdTile = tile();
        m.birdChair = value();
        m.winningTile = tile();
        m.openChairs = ints();
        m.meldsOfChair0 = ops();
        m.handOfChair1 = bytes();
        table_->OnShowBirdCardMsg(m);
        break;
      }
      case 13: {
        plovex::MSG_CSMJ_AUTO m;
        m.chair = value();
        m.on = random() % 2 == 0;
        table_->OnAutoMsg(m);
        break;
      }
      default:
        // Now and then the table is reset and all four views enter again, so that later rounds
        // also run on a freshly seated table.
        if (random() % 3 == 0) {
          table_->OnEventResetGame();
          for (int view = 0; view < 4; ++view) {
            table_->OnEventUserEnter(table_->GetTablePlayerByViewId(view), false, true, false, view == 0);
          }
        }
        // Keeps to the lower 300 points, where the local hand lies, so that taps often meet tiles.
        host_.Tap({static_cast<float>(random() % 1024), static_cast<float>(random() % 300)});
        break;
    }
    // Only 0.2 seconds pass between rounds, much less than a deal takes, so notices keep arriving
    // in the middle of running animations.
    host_.Step(1, 0.2f);
  }
  // Lets the delayed steps of the last rounds run out while the table still exists.
  host_.StepSeconds(4);
  // No state is compared. The test passes when the table has lived through all the rounds.
  SUCCEED();
}

}  // namespace
}  // namespace CSMJ
