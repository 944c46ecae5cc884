// The Pin San Zhang table: the ante and the deal, the local bar and the amounts it sends, automatic calling, the
// comparison and its one end notice, the turn ring, restoring a hand on another chair, and the faults of a seat
// left between hands, a missing card or chair and a chip unit of 0; and the hand words clear of the cards in both
// shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/common/poker_card.h"
#include "games/pin_san_zhang/view/requests.h"
#include "games/pin_san_zhang/view/texts.h"
#include "games/pin_san_zhang/view/tieren_game.h"
#include "games/pin_san_zhang/view/tieren_player0.h"
#include "protocol/record_bytes.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/find_node.h"
#include "support/sound_log.h"
#include "wire/trivem.h"

namespace PSANZHANG {
namespace {

using games::MakeCard;
using support::SoundLog;
using support::WorldBox;

// Tests the table by itself, with no server: a test builds the server's records, hands them
// straight to the table's handlers, and reads the seats, labels and marks that result. What the
// table sends is caught by a sink as encoded bytes and read back by type through SentOf. A test
// calls Seat first, then Deal, then Turn, since a hand needs seated players and the bar needs a
// hand. Delays are checked by stepping the host to just before and just after they are due. The
// agent here does nothing and only fills the place of the platform's services.
class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

// The using-declaration makes the inherited welcome handler public, so that the fixture can seat
// players by a plain call.
class WelcomedTable : public CTieRenGame {
 public:
  using CTableBase::OnTableWelcomeNotify;
};

// One byte a card, as the records carry them. The string is built from a range and not from a C
// string, so a card of value 0 is kept and does not end it.
std::string Bytes(const Cards& cards) {
  return std::string(cards.begin(), cards.end());
}

// Keeps the order in which the seat holds its cards, so a comparison with it checks the display
// order too. A card still face down reads as 0.
Cards BytesOf(const games::CBankerSeat::CardList& cards) {
  Cards out;
  for (const auto& card : cards) {
    out.push_back(card->card());
  }
  return out;
}

// Requests of all types share one list and are told apart by opcode. Keeping the bytes and not the
// record means that reading one back checks its encoding as well.
struct Sent {
  unsigned opcode;
  protocol_test::Bytes bytes;
};

class PszTableTest : public ::testing::Test {
 protected:
  // The same id goes to the local user and into the welcome; that is how the table can tell which
  // of the players is the local one.
  static constexpr unsigned kLocalId = 500;
  static constexpr int kBase = 10;

  explicit PszTableTest(engine::Size window = {1365, 768})
      : host_(window, true), sounds_(std::make_shared<SoundLog>()) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    // Made once for the whole process and never deleted, because the shared place it is installed
    // in outlasts each test's fixture.
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    // Sounds and sink are in place before the table is made, so nothing it plays or sends from
    // init on is missed.
    SetTableEnvironment(sounds_);
    SetRequestSink([this](const trivem::MessageWithOpcode& record) {
      sent_.push_back({record.GetOpcode(), protocol_test::Encode(record)});
    });
    // The local user is shared by all tests in the process, so each fixture sets it again. The
    // table id 7 is the one that Seat puts in the welcome.
    IUser* user = IUser::shareLocalUser();
    user->setId(static_cast<int>(kLocalId));
    user->setTableId(7);
    user->setSceneCategory(1);
    table_ = engine::MakeRef<WelcomedTable>();
    // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be used
    // in a constructor.
    EXPECT_TRUE(table_->init());
    scene_->AddChild(table_);
    host_.Step(1);
  }
  // The table goes first, while its sink and sounds still stand. The sink must then be cleared,
  // because its lambda holds a pointer to this fixture.
  ~PszTableTest() override {
    table_->RemoveFromParent();
    SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
  }

  // Each player has 1000 gold, from which the gold checks count. The others' ids are 600 plus the
  // chair, so chair 4 is player 604. A second call seats the table anew, which one test uses to
  // change the base.
  void Seat(int localChair, std::vector<int> others, int base = kBase) {
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 7;
    welcome.baseGold = base;
    const auto add = [&](int chair, unsigned id) {
      plovex::QVM_TABLE_PLAYER& player = welcome.players[id];
      player.chair = chair;
      player.userId = id;
      player.state = (1 << 9) | (1 << 11);
      player.nickname = "P" + std::to_string(chair);
      player.gold = 1000;
    };
    add(localChair, kLocalId);
    for (const int chair : others) {
      add(chair, 600 + static_cast<unsigned>(chair));
    }
    table_->OnTableWelcomeNotify(welcome);
  }

  // Seat 0 is the local player's view whatever his chair is, and the cast relies on that view
  // being a CTieRenPlayer0.
  CTieRenPlayer0& Local() { return static_cast<CTieRenPlayer0&>(*table_->seat(0)); }

  // The banker is named before the cards come. Three seconds cover the whole deal: the first card
  // leaves after 1 s and the next ones 0.1 s apart, so with five players the fifteenth leaves
  // after 2.4 s.
  void Deal(const Cards& three, int banker = 1) {
    MSG_PSANZHANG_BANKER named;
    named.bankerChair = banker;
    table_->OnBankerMsg(named);
    MSG_PSANZHANG_SENDCARD deal;
    deal.cards = Bytes(three);
    table_->OnSendCardMsg(deal);
    host_.StepSeconds(3);
  }

  // The last bet is in gold, not in units, so callers write multiples of kBase. No time passes
  // here; a test of the automatic act has to step the host itself.
  void Turn(int chair, int round, int last, bool lastLooked, bool autoAct = false, bool noRaise = false) {
    MSG_PSANZHANG_SELECTACT turn;
    turn.chair = chair;
    turn.round = round;
    turn.lastBet = last;
    turn.lastLooked = lastLooked;
    turn.autoAct = autoAct;
    turn.noRaise = noRaise;
    table_->OnGamePlayingMsg(turn);
  }

  // Gives the requests of one type in the order sent, so back() is the latest. The list is never
  // emptied, and counts therefore run on through the whole test.
  template <class Record>
  std::vector<Record> SentOf() {
    std::vector<Record> out;
    for (const Sent& sent : sent_) {
      if (sent.opcode == Record::kOpcode) {
        Record record;
        EXPECT_TRUE(trivem::Decode(record, sent.bytes.data(), static_cast<int>(sent.bytes.size())));
        out.push_back(record);
      }
    }
    return out;
  }

  // Goes through the host as a real touch at the button's centre, so a hidden button fails the
  // test and one that is covered does not get its press.
  void Tap(ui::CButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsVisibleOnScreen());
    const engine::Size size = button->ContentSize();
    const engine::Vec2 at = button->ConvertToWorldSpace({size.width / 2, size.height / 2});
    host_.TouchDown(at);
    host_.TouchUp(at);
    host_.Step(2);
  }

  // Declared first and so destroyed last, after the table and the sounds that are used with it.
  engine::testing::TestHost host_;
  // Not owned here: the host gives out the scene it runs.
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<SoundLog> sounds_;
  engine::Ref<WelcomedTable> table_;
  std::vector<Sent> sent_;
};

// Already in display order, pair first and odd card last, so a seat that shows it must hold
// exactly this list.
const Cards kPair = {MakeCard(8, 1), MakeCard(8, 2), MakeCard(5, 0)};

TEST_F(PszTableTest, TheAnteAndTheDealOfFourPlayers) {
  Seat(0, {1, 2, 4});
  MSG_PSANZHANG_BANKER named;
  named.bankerChair = 2;
  table_->OnBankerMsg(named);
  EXPECT_NE(table_->GetPlayerByChairId(2)->bankerMark(), nullptr);
  MSG_PSANZHANG_SENDCARD deal;
  deal.cards = Bytes(kPair);
  table_->OnSendCardMsg(deal);
  EXPECT_EQ(table_->total(), 4 * kBase);
  EXPECT_EQ(table_->totalLabel()->String(), "40");
  EXPECT_FALSE(table_->changeTableButton()->isEnabled());
  EXPECT_EQ(table_->dealLayer()->Children().size(), 12u) << "twelve cards wait in the middle";
  // Stepping 0.05 s past the due time keeps the checks off the edge. The cards leave at 1.0, 1.1
  // and so on to 2.1 s, so at 2.05 s eleven are gone and one is left.
  host_.StepSeconds(1.05f);
  EXPECT_EQ(table_->dealLayer()->Children().size(), 11u) << "the first leaves after 1 s";
  host_.StepSeconds(1.0f);
  EXPECT_EQ(table_->dealLayer()->Children().size(), 1u);
  host_.StepSeconds(0.1f);
  EXPECT_EQ(table_->dealLayer()->Children().size(), 0u) << "the last leaves after 2.1 s";
  EXPECT_EQ(table_->seat(3)->handCards().size(), 0u);
  EXPECT_EQ(table_->chipLayer()->Children().size(), 4u) << "an ante chip from each player";
  EXPECT_EQ(Local().chipUnit(), kBase);
  EXPECT_FALSE(Local().headShadow()->IsVisible());
}

TEST_F(PszTableTest, TwentyBasesShowInFullPastTheRangeOfAnInt) {
  // Twenty times this base is 5100962980, more than twice the largest int, so the product has to
  // be made in a wider type.
  Seat(0, {1}, 255048149);
  EXPECT_EQ(table_->baseGoldLabel()->String(), "255048149");
  EXPECT_EQ(table_->twentyBasesLabel()->String(), "5100962980");
  // Two antes of a base past half the int range: the pot stops at the largest int.
  Seat(0, {1}, std::numeric_limits<int>::max() / 2 + 1);
  // The base is now 1073741824, and two antes make 2147483648, one more than an int can hold.
  MSG_PSANZHANG_SENDCARD deal;
  deal.cards = Bytes(kPair);
  table_->OnSendCardMsg(deal);
  EXPECT_EQ(table_->total(), std::numeric_limits<int>::max());
}

TEST_F(PszTableTest, TheBarOffersWhatTheTurnAllowsAndSendsItsAmounts) {
  Seat(0, {1, 2});
  Deal(kPair);
  // Round 2, the last bettor blind at 5 u: compare not yet.
  Turn(0, 2, 5 * kBase, false);
  // The same bar serves the turns that follow, so this pointer is used until the fold takes the
  // bar away.
  CPSZSelectBtn* bar = Local().selectBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->button(CPSZSelectBtn::kCompare)->isEnabled());
  EXPECT_TRUE(bar->button(CPSZSelectBtn::kRaise)->isEnabled());
  EXPECT_TRUE(bar->button(CPSZSelectBtn::kCall)->isEnabled());
  EXPECT_EQ(bar->GetLableCall()->String(), "跟注50");
  ASSERT_NE(Local().lookButton(), nullptr);
  // Looking doubles the offer.
  Local().SetMyHandCard(kPair);
  Tap(Local().lookButton());
  EXPECT_EQ(bar->GetLableCall()->String(), "跟注100");
  EXPECT_EQ(Local().lookButton(), nullptr);
  Tap(bar->button(CPSZSelectBtn::kCall));
  const auto acts = SentOf<MSG_PSANZHANG_SUREACT_REQUEST>();
  ASSERT_EQ(acts.size(), 1u);
  EXPECT_EQ(acts[0].action.value(), kActCall);
  EXPECT_EQ(acts[0].amount.value(), 100);
  EXPECT_TRUE(acts[0].looked.value());
  // The look went to the server as a request of its own, apart from the call.
  ASSERT_EQ(SentOf<MSG_PSANZHANG_SHOWSEEING_REQUEST>().size(), 1u);

  // Round 3 after a looked bet of 6 u: compare allowed, the raise bar leaves the first chip barred.
  Turn(0, 3, 6 * kBase, true);
  EXPECT_TRUE(bar->button(CPSZSelectBtn::kCompare)->isEnabled());
  Tap(bar->button(CPSZSelectBtn::kRaise));
  ASSERT_NE(Local().raiseBar(), nullptr);
  // A looked bet of 6 units counts as a blind 3, which is what the first chip is worth, so only
  // larger chips may still raise.
  EXPECT_FALSE(Local().raiseBar()->chip(0)->isEnabled());
  EXPECT_TRUE(Local().raiseBar()->chip(1)->isEnabled());
  Tap(Local().raiseBar()->chip(1));
  EXPECT_EQ(Local().raiseBar(), nullptr);
  EXPECT_EQ(SentOf<MSG_PSANZHANG_SUREACT_REQUEST>().back().amount.value(), 10 * kBase) << "5 u, doubled";

  // A blind bet of 10 u bars raising; it stays barred on this bar.
  Turn(0, 3, 10 * kBase, false);
  EXPECT_FALSE(bar->button(CPSZSelectBtn::kRaise)->isEnabled());

  // A fold in turn sends amount -1, looked, and offers to show the cards.
  Tap(bar->button(CPSZSelectBtn::kFold));
  const auto fold = SentOf<MSG_PSANZHANG_SUREACT_REQUEST>().back();
  EXPECT_EQ(fold.action.value(), kActFold);
  EXPECT_EQ(fold.amount.value(), -1);
  EXPECT_EQ(protocol_test::Encode(fold).size(), 4u + 2 + 11) << "looked, and amount -1 in ten bytes";
  EXPECT_EQ(Local().selectBar(), nullptr);
  ASSERT_NE(Local().showButton(), nullptr);
  EXPECT_TRUE(Local().headShadow()->IsVisible());
}

TEST_F(PszTableTest, OutOfTurnTheBarOffersFoldAndAutomaticCalling) {
  Seat(0, {1, 2});
  Deal(kPair);
  Turn(1, 1, kBase, false);
  CPSZSelectBtn* bar = Local().selectBar();
  ASSERT_NE(bar, nullptr);
  // Call and automatic call take turns on the bar: out of turn the first is hidden and the second
  // shown.
  EXPECT_FALSE(bar->button(CPSZSelectBtn::kCall)->IsVisible());
  EXPECT_TRUE(bar->button(CPSZSelectBtn::kAutoCall)->IsVisible());
  Tap(bar->button(CPSZSelectBtn::kAutoCall));
  const auto autos = SentOf<MSG_PSANZHANG_AUTO_REQUEST>();
  ASSERT_EQ(autos.size(), 1u);
  EXPECT_TRUE(autos[0].on.value());
  EXPECT_EQ(bar->autoTextLabel()->String(), "取消跟注");
  // With raising barred, the client compares by itself a second after its turn comes.
  Turn(0, 4, kBase, false, true, true);
  // The act is due at 1 s, so the checks stand at 0.9 s and 1.1 s, one on each side of it.
  host_.StepSeconds(0.9f);
  EXPECT_TRUE(SentOf<MSG_PSANZHANG_SUREACT_REQUEST>().empty());
  host_.StepSeconds(0.2f);
  ASSERT_EQ(SentOf<MSG_PSANZHANG_SUREACT_REQUEST>().size(), 1u);
  EXPECT_EQ(SentOf<MSG_PSANZHANG_SUREACT_REQUEST>()[0].action.value(), kActCompare);
}

TEST_F(PszTableTest, AnAutomaticCallDueAfterTheFoldOrTheEndDoesNothing) {
  Seat(0, {1, 2});
  Deal(kPair);
  // Automatic with raising allowed, so a call is now due in a second. The fold below arrives
  // before it.
  Turn(0, 4, kBase, false, true, false);
  MSG_PSANZHANG_SUREACT folded;
  folded.chair = 0;
  folded.action = kActFold;
  folded.nextChair = 1;
  table_->OnSureActMsg(folded);
  EXPECT_EQ(Local().selectBar(), nullptr);
  EXPECT_TRUE(table_->changeTableButton()->isEnabled()) << "the local fold frees the change of table";
  host_.StepSeconds(1.5f);
  EXPECT_TRUE(SentOf<MSG_PSANZHANG_SUREACT_REQUEST>().empty()) << "no call after the fold";

  Deal(kPair);
  Turn(0, 4, kBase, false, true, false);
  // Called directly in place of waiting out the second: false makes the call, true the comparison.
  // The call goes out while the bar is up, and the same path after the end must add nothing.
  Local().AutoDelay(false);
  EXPECT_EQ(SentOf<MSG_PSANZHANG_SUREACT_REQUEST>().size(), 1u);
  MSG_PSANZHANG_GAMEEND end;
  end.winnerChair = 1;
  table_->OnGameEndMsg(end);
  Local().AutoDelay(true);
  EXPECT_EQ(SentOf<MSG_PSANZHANG_SUREACT_REQUEST>().size(), 1u) << "no compare once the bar is gone";
}

TEST_F(PszTableTest, AComparisonPlaysUnderTheOverlayAndEndsWithOneNotice) {
  Seat(0, {1, 2});
  Deal(kPair);
  Turn(0, 3, kBase, false);
  MSG_PSANZHANG_COMPUSER offer;
  // The chairs are raw bytes of value 1 and 2, not the digits.
  offer.chairs = std::string{1, 2};
  offer.compareValue = 77;
  table_->OnShowCompUserMsg(offer);
  ui::CButton* frame = table_->GetPlayerByChairId(2)->GetSelBtn();
  ASSERT_TRUE(frame->IsVisible());
  Tap(frame);
  const auto asked = SentOf<MSG_PSANZHANG_COMPAER_REQUEST>();
  ASSERT_EQ(asked.size(), 1u);
  // The value from the offer goes back unchanged with the chosen chair.
  EXPECT_EQ(asked[0].compareValue.value(), 77);
  EXPECT_EQ(asked[0].chair.value(), 2);
  // Choosing one target takes the frames off the others too, so a second choice cannot be made.
  EXPECT_FALSE(table_->GetPlayerByChairId(1)->GetSelBtn()->IsVisible());

  MSG_PSANZHANG_SHOWRESULT result;
  result.askerChair = 0;
  result.otherChair = 2;
  result.askerWins = false;
  table_->OnShowResultMsg(result);
  ASSERT_NE(table_->compareOverlay(), nullptr);
  EXPECT_TRUE(table_->changeTableButton()->isEnabled()) << "the local loser may change table at once";
  EXPECT_EQ(Local().selectBar(), nullptr) << "the losing asker loses his bar";
  // A second result during the first is dropped.
  MSG_PSANZHANG_SHOWRESULT another;
  another.askerChair = 1;
  another.otherChair = 2;
  table_->OnShowResultMsg(another);
  // Long enough for the whole animation. One notice must have gone out by then, naming the first
  // comparison, although two results came.
  host_.StepSeconds(6);
  EXPECT_EQ(table_->compareOverlay(), nullptr);
  const auto ends = SentOf<MSG_PSANZHANG_CMPEND_REQUEST>();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].askerChair.value(), 0);
  EXPECT_EQ(ends[0].loserChair.value(), 0);
  EXPECT_FALSE(Local().IsStillIn());
  EXPECT_NE(Local().showButton(), nullptr);
}

// A layer under everything on the table that counts the touches reaching it.
class TouchCatcher final : public engine::Layer {
 public:
  // Claims the touch by returning true, so one that gets this far is counted once at its start.
  bool touchBegan(const engine::Touch&) override {
    ++caught;
    return true;
  }
  int caught = 0;
};

TEST_F(PszTableTest, ATouchOnTheLocalSeatReachesNothingBeneath) {
  Seat(0, {1});
  Deal(kPair);
  auto catcher = engine::MakeRef<TouchCatcher>();
  catcher->SetTouchPriority(1);
  catcher->SetTouchEnabled(true);
  scene_->AddChild(catcher);
  // Away from every head, button and card, but on the table.
  const engine::Vec2 empty{1365 / 2.0f + 300, 250};
  host_.TouchDown(empty);
  host_.TouchUp(empty);
  host_.Step(1);
  // The point lies on no button, so a count of 0 means that the table claims a touch even where
  // there is nothing to press.
  EXPECT_EQ(catcher->caught, 0);
  catcher->RemoveFromParent();
}

TEST_F(PszTableTest, AWatchersStateRecordPointsAtThePlayerWhoseTurnItIs) {
  // The local player sits on chair 3 and watches the hand of chairs 0 and 1; it is chair 1's turn.
  Seat(3, {0, 1});
  MSG_PSANZHANG_GAMESTATE state;
  state.state = kStateBetting;
  state.chipUnit = kBase;
  state.bankerChair = 0;
  state.turnChair = 1;
  state.secondsLeft = 10;
  state.round = 2;
  state.total = 60;
  // The lists are indexed by chair and filled for all five. Chair 3, the local one, is marked as
  // not playing, which makes him a watcher.
  for (int chair = 0; chair < 5; ++chair) {
    state.playingByChair.push_back(chair <= 1);
    state.foldedByChair.push_back(false);
    state.lostByChair.push_back(false);
    state.chipsByChair.push_back(chair <= 1 ? 30 : 0);
    state.lookedByChair.push_back(false);
    state.autoByChair.push_back(false);
    state.noRaiseByChair.push_back(false);
  }
  table_->OnGameStateMsg(state);
  host_.StepSeconds(1);
  const int turnView = table_->GetPlayerByChairId(1)->GetViewId();
  // The chair in turn must be in another view than the local one, or a pointer left at the local
  // seat would pass the check below.
  ASSERT_NE(turnView, 0);
  // Brings an angle into 0 to 360, as the pointer may stand whole turns further on: -71 and -431
  // both give 289.
  const auto within = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
  EXPECT_TRUE(table_->turnPointer()->IsVisible());
  EXPECT_NEAR(within(table_->turnPointer()->Rotation()), within(PointerAngle(turnView)), 0.01f);
  EXPECT_TRUE(table_->GetPlayerByChairId(1)->timerRing()->IsVisible());
}

TEST_F(PszTableTest, TheSeatsGoldFollowsTheBetsAndTheSettlement) {
  Seat(0, {1, 2});
  Deal(kPair);
  CTieRenPlayer* raiser = table_->GetPlayerByChairId(1);
  // Each seat's ante leaves its gold.
  EXPECT_EQ(Local().shownGold(), 1000 - kBase);
  EXPECT_EQ(raiser->shownGold(), 1000 - kBase);
  MSG_PSANZHANG_SUREACT raise;
  raise.chair = 1;
  raise.action = kActRaise;
  raise.amount = 3 * kBase;
  raise.nextChair = 2;
  table_->OnSureActMsg(raise);
  // The ante of 10 and the raise of 30 leave 960 of 1000.
  EXPECT_EQ(raiser->shownGold(), 1000 - 4 * kBase);
  EXPECT_EQ(table_->GetPlayerByChairId(2)->shownGold(), 1000 - kBase);
  // The local player's comparison is paid as the server reports it.
  MSG_PSANZHANG_SUREACT compare;
  compare.chair = 0;
  compare.action = kActCompare;
  compare.amount = 2 * kBase;
  compare.nextChair = 0;
  table_->OnSureActMsg(compare);
  EXPECT_EQ(Local().shownGold(), 1000 - 3 * kBase);
  // The settlement's changes: the winner takes the pot less his own part.
  MSG_PSANZHANG_GREAT scores;
  // By chair, and summing to 0. The pot holds 30, 40 and 10, so 80; chair 1 takes it and has
  // gained 80 less his own 40.
  for (const int delta : {-3 * kBase, 4 * kBase, -kBase, 0, 0}) {
    scores.scoreByChair.push_back(delta);
  }
  table_->OnBoomMsg(scores);
  // A change counts from the gold before the hand, not from what is shown: 1000 + 40 is 1040,
  // where adding to the 960 on screen would give 1000.
  EXPECT_EQ(raiser->shownGold(), 1000 + 4 * kBase);
  EXPECT_EQ(Local().shownGold(), 1000 - 3 * kBase);
  EXPECT_EQ(table_->GetPlayerByChairId(2)->shownGold(), 1000 - kBase);
  EXPECT_EQ(raiser->goldBadge()->Value(), 1000 + 4 * kBase);
  // The server's own figure then stands as it is.
  raiser->UpdateGold(1234);
  EXPECT_EQ(raiser->shownGold(), 1234);
}

TEST_F(PszTableTest, TheWinCoinsRingWhenTheChipsLand) {
  Seat(0, {1});
  Deal(kPair);
  // Counts afresh at each call over all that was played, so the other sounds of the hand do not
  // matter.
  const auto rings = [&] { return std::count(sounds_->played.begin(), sounds_->played.end(), kWinGoldSound); };
  MSG_PSANZHANG_GAMEEND end;
  end.winnerChair = 1;
  table_->OnGameEndMsg(end);
  host_.Step(1);
  EXPECT_EQ(rings(), 0) << "not while the chips are still in the pot";
  host_.StepSeconds(1.6f);
  EXPECT_EQ(rings(), 1);
}

// A seat of view 1 whose cards can be taken away, as no record of a hand does on its own.
class BareSeat final : public CTieRenPlayer {
 public:
  // Fixed to view 1. The using-declaration below opens RemoveHand, which lets the test take the
  // cards while a mark is up.
  BareSeat() : CTieRenPlayer(1) {}
  using games::CBankerSeat::RemoveHand;
};

TEST_F(PszTableTest, AMarkAskedAwayGoesFromASeatWithoutCards) {
  Seat(0, {1});
  auto seat = engine::MakeRef<BareSeat>();
  ASSERT_TRUE(seat->init());
  // The layers come before any cards, since the seat lays its cards on them; here it borrows those
  // of the real table.
  seat->SetLayers(table_->dealLayer(), table_->cardLayer());
  scene_->AddChild(seat);
  seat->OnUserEnter(table_->GetPlayerByChairId(1)->player());
  seat->SendHandCard(kPair, kHandSize);
  seat->ShowSeeSign(true);
  ASSERT_TRUE(seat->lookedMark()->IsVisible());
  seat->RemoveHand();
  // Showing a mark needs cards, but hiding it must not, or a mark would stay on a seat whose cards
  // went first.
  seat->ShowSeeSign(false);
  EXPECT_FALSE(seat->lookedMark()->IsVisible());
  seat->SendHandCard(kPair, kHandSize);
  seat->ShowFoldSign(true);
  ASSERT_TRUE(seat->foldMark()->IsVisible());
  seat->RemoveHand();
  seat->ShowFoldSign(false);
  EXPECT_FALSE(seat->foldMark()->IsVisible());
  seat->RemoveFromParent();
}

TEST_F(PszTableTest, TheRingRunsOutInTheSecondsLeft) {
  Seat(0, {1});
  Deal(kPair);
  CTieRenPlayer* other = table_->GetPlayerByChairId(1);
  other->StartTimer(6);
  ASSERT_TRUE(other->timerRing()->IsVisible());
  // Half a ring, as the full one stands for 12 s. It must still empty in the 6 s left and not take
  // the 12 s of a full one.
  EXPECT_FLOAT_EQ(other->timerRing()->Percentage(), 50);
  host_.Step(1);
  EXPECT_EQ(other->timerRing()->Color(), (engine::Color3B{255, 255, 0}));
  host_.StepSeconds(6.1f);
  EXPECT_FLOAT_EQ(other->timerRing()->Percentage(), 0) << "six seconds left run out in six seconds";
}

TEST_F(PszTableTest, TheNextHandCountsDownOnTheTablesOwnPlaque) {
  Seat(0, {1});
  Deal(kPair);
  MSG_PSANZHANG_GAMEEND end;
  end.winnerChair = 1;
  table_->OnGameEndMsg(end);
  host_.StepSeconds(2.1f);
  CNextCountDown* countdown = nullptr;
  // Keeps the first countdown found among the table's children; the later ones leave the pointer
  // as it is.
  for (const auto& child : table_->Children()) {
    countdown = countdown != nullptr ? countdown : dynamic_cast<CNextCountDown*>(child.get());
  }
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->plaque()->PictureName(), "game/zhajinhua/bk/next_countdown.png");
  EXPECT_EQ(countdown->label()->Position(), engine::Vec2(390, 22));
  const engine::Color3B colour = countdown->label()->Color();
  EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b}), (std::vector<int>{217, 210, 162}));
  EXPECT_EQ(countdown->label()->String(), "5");
  EXPECT_EQ(countdown->Position(), engine::Vec2(1365 / 2.0f, 768 / 2.0f + 116));
  // A reference of the test's own keeps the countdown alive after the table drops it, so that its
  // parent can still be read.
  const engine::Ref<CNextCountDown> shown(countdown);
  host_.StepSeconds(5);
  EXPECT_EQ(shown->Parent(), nullptr);
}

TEST_F(PszTableTest, ASeatLeftBetweenHandsGetsNoCardsAndOffersNoChair) {
  Seat(0, {1, 2});
  Deal(kPair);
  // Asked before the player leaves, while chair 2 still leads to his seat. The test goes on with
  // the view and the seat pointer.
  const int view = table_->GetPlayerByChairId(2)->GetViewId();
  CTieRenPlayer* seat = table_->seat(view);
  MSG_PSANZHANG_COMPUSER offer;
  offer.chairs = std::string{1, 2};
  table_->OnShowCompUserMsg(offer);
  table_->OnEventUserLeave(view, 0);
  EXPECT_FALSE(seat->IsGaming());
  EXPECT_FALSE(seat->GetSelBtn() != nullptr && seat->GetSelBtn()->IsVisible()) << "the leaver's frame is gone";
  // Called directly, as if the frame had been touched just as the player left. The seat's chair is
  // now -1 and must not go out in a request.
  seat->OnSelectUser();
  EXPECT_TRUE(SentOf<MSG_PSANZHANG_COMPAER_REQUEST>().empty()) << "no request for chair -1";
  MSG_PSANZHANG_GAMEEND end;
  end.winnerChair = 1;
  table_->OnGameEndMsg(end);
  // Lets the settlement and the countdown run out before the next deal.
  host_.StepSeconds(8);
  Deal(kPair);
  EXPECT_EQ(seat->handCards().size(), 0u);
  // Two antes and not three: the seat that was left neither gets cards nor pays.
  EXPECT_EQ(table_->total(), 2 * kBase);
  // A reset runs over every seat, the empty ones too.
  table_->OnEventResetGame();
  host_.Step(2);
  EXPECT_EQ(table_->total(), 0);
}

TEST_F(PszTableTest, MissingCardsChairsAndAZeroUnitAreSkipped) {
  Seat(0, {1});
  MSG_PSANZHANG_SENDCARD shortDeal;
  // One card where three belong. The seat must still lay three, or later steps that turn the hand
  // would find too few.
  shortDeal.cards = std::string(1, static_cast<char>(MakeCard(3, 1)));
  table_->OnSendCardMsg(shortDeal);
  host_.StepSeconds(3);
  ASSERT_EQ(Local().handCards().size(), 3u);
  // Fewer bytes than cards turn the first cards only; more bytes than cards turn three, in display order.
  Local().ShowHandCard({MakeCard(4, 0)});
  EXPECT_EQ(BytesOf(Local().handCards()), (Cards{MakeCard(4, 0), 0, 0}));
  table_->seat(1)->ShowHandCard({MakeCard(4, 0), MakeCard(5, 0), MakeCard(6, 0), MakeCard(7, 0)});
  EXPECT_EQ(BytesOf(table_->seat(1)->handCards()), (Cards{MakeCard(4, 0), MakeCard(5, 0), MakeCard(6, 0)}));
  // An empty seat shows neither cards nor a mark.
  CTieRenPlayer* fresh = table_->seat(3);
  fresh->ShowHandCard(kPair);
  fresh->ShowSeeSign(true);
  EXPECT_TRUE(fresh->handCards().empty());
  EXPECT_EQ(fresh->lookedMark(), nullptr);
  // The server's unit of 0: the ratios are 0; the bet's chip still goes in, and a restored pot lays none.
  const std::size_t antes = table_->chipLayer()->Children().size();
  // With a unit of 0 there is no ratio to choose a chip by, yet a bet that was made must be seen
  // in the pot.
  Local().PutChipMove(50, 0, false);
  EXPECT_EQ(table_->chipLayer()->Children().size(), antes + 1);
  Local().ReconnectCreatChips(500, 0);
  EXPECT_EQ(table_->chipLayer()->Children().size(), antes + 1);
  // Cards shown for a chair nobody sits on change nothing.
  const std::size_t shown = table_->cardLayer()->Children().size();
  MSG_PSANZHANG_SHOWCARD unseated;
  unseated.chair = 4;
  table_->OnShowCardMsg(unseated);
  EXPECT_EQ(table_->cardLayer()->Children().size(), shown);
  // A snapshot whose lists hold the first chair only restores that chair: its three cards replace what it showed.
  MSG_PSANZHANG_RECONNECT snapshot;
  snapshot.state = kStateBetting;
  // The other lists stay empty and this one ends at chair 0, so reading it for chair 1 has to be
  // checked against its length.
  snapshot.playingByChair.push_back(true);
  table_->OnReconnectMsg(snapshot);
  host_.Step(2);
  // Three cards of value 0, that is face down: the snapshot brought no card bytes for this chair.
  EXPECT_EQ(BytesOf(Local().handCards()), Cards(kHandSize, 0));
  EXPECT_EQ(BytesOf(table_->seat(1)->handCards()), (Cards{MakeCard(4, 0), MakeCard(5, 0), MakeCard(6, 0)}));
  EXPECT_EQ(table_->totalLabel()->String(), "0");
  EXPECT_EQ(table_->roundLabel()->String(), "0/15");
  // The turn chair was not set in the snapshot and stands for the local chair 0, so pointer and
  // ring belong to the local seat.
  EXPECT_TRUE(table_->turnPointer()->IsVisible());
  EXPECT_TRUE(Local().timerRing()->IsVisible());
}

TEST_F(PszTableTest, AReconnectOnChairTwoRestoresCardsMarksPotAndBar) {
  // The local player is on chair 2, so chair and view differ, and chair 1 stays empty. A mix-up of
  // the two would put marks on the wrong seat.
  Seat(2, {0, 3, 4});
  MSG_PSANZHANG_RECONNECT snapshot;
  snapshot.state = kStateBetting;
  snapshot.chipUnit = kBase;
  snapshot.bankerChair = 3;
  snapshot.lastBet = 20;
  snapshot.turnChair = 2;
  snapshot.secondsLeft = 6;
  snapshot.round = 4;
  snapshot.total = 750;
  snapshot.lastLooked = true;
  for (int chair = 0; chair < 5; ++chair) {
    snapshot.playingByChair.push_back(chair != 1);
    snapshot.foldedByChair.push_back(chair == 4);
    snapshot.lostByChair.push_back(false);
    snapshot.chipsByChair.push_back(chair == 1 ? 0 : 150);
    snapshot.lookedByChair.push_back(chair == 2 || chair == 3);
    snapshot.autoByChair.push_back(false);
    snapshot.noRaiseByChair.push_back(false);
  }
  // Cards come for the own chair alone; the other seats in the hand lie face down.
  snapshot.cardsByChair[2] = Bytes(kPair);
  table_->OnReconnectMsg(snapshot);
  host_.StepSeconds(0.5f);
  EXPECT_EQ(BytesOf(Local().handCards()), kPair) << "the own cards face up, in display order";
  EXPECT_TRUE(Local().IsLooked());
  ASSERT_NE(Local().selectBar(), nullptr);
  EXPECT_TRUE(Local().selectBar()->button(CPSZSelectBtn::kCall)->IsVisible());
  // The last bettor looked and so did the local player, so the call is the last bet itself, 20,
  // neither halved nor doubled.
  EXPECT_EQ(Local().selectBar()->GetLableCall()->String(), "跟注20");
  EXPECT_EQ(table_->totalLabel()->String(), "750");
  EXPECT_EQ(table_->roundLabel()->String(), "4/15");
  EXPECT_TRUE(Local().timerRing()->IsVisible());
  CTieRenPlayer* looker = table_->GetPlayerByChairId(3);
  CTieRenPlayer* folder = table_->GetPlayerByChairId(4);
  EXPECT_EQ(BytesOf(looker->handCards()), Cards(3, 0));
  EXPECT_TRUE(looker->lookedMark()->IsVisible());
  EXPECT_NE(looker->bankerMark(), nullptr);
  EXPECT_TRUE(folder->foldMark()->IsVisible());
  EXPECT_FALSE(folder->IsStillIn());
  EXPECT_TRUE(table_->turnPointer()->IsVisible());
  EXPECT_FLOAT_EQ(std::fmod(table_->turnPointer()->Rotation(), 360.0f), 0) << "the local turn, a whole turn on";
}

}  // namespace
}  // namespace PSANZHANG

namespace PSANZHANG {
namespace {

// Walks the whole tree below the node and adds the word bone of each hand-type armature. The list
// is not cleared first, and its pointers are borrowed from the tree, so they hold only while those
// nodes stand.
void CollectWords(engine::Node& node, std::vector<engine::Node*>& out) {
  for (const auto& child : node.Children()) {
    auto* armature = dynamic_cast<engine::Armature*>(child.get());
    if (armature != nullptr && armature->ArmatureName() == "pinsanzhang" && armature->Bone("word") != nullptr) {
      out.push_back(armature->Bone("word"));
    }
    CollectWords(*child, out);
  }
}

// Passes the window's size on to the base constructor, because the table is laid out in there; a
// size set later in a test would come too late.
class PszHandWordsTest : public PszTableTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  PszHandWordsTest() : PszTableTest(GetParam()) {}
};

// Every seat shows its hand and its hand's word at the end: in either shape no word lies on any seat's cards or on
// another word, and the side seats' words keep a readable height.
TEST_P(PszHandWordsTest, NoHandWordCoversCardsOrAnotherWord) {
  Seat(0, {1, 2, 3, 4});
  Deal(kPair);
  // Chair 0 is left out, so the local hand shows no word and four are expected. Chair 2 has
  // another type than the rest, which brings in a second word.
  for (int chair = 1; chair <= 4; ++chair) {
    MSG_PSANZHANG_SHOWCARD shown;
    shown.chair = chair;
    shown.cardType = chair == 2 ? 5 : 6;
    shown.cards = Bytes(kPair);
    table_->OnShowCardMsg(shown);
  }
  host_.StepSeconds(1);
  std::vector<engine::Node*> words;
  CollectWords(*table_, words);
  // Checked before the loops, which would pass without comparing anything if no word were found.
  ASSERT_EQ(words.size(), 4u);
  for (std::size_t i = 0; i < words.size(); ++i) {
    // World boxes, since words and cards hang under different parents and their own positions
    // cannot be compared.
    const engine::Rect word = WorldBox(*words[i]);
    EXPECT_GE(word.size.height, 28) << "word " << i;
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      EXPECT_FALSE(word.IntersectsRect(WorldBox(*words[j]))) << "words " << i << " and " << j;
    }
    // Goes over the local seat's cards as well, and over the cards of the word's own seat.
    for (int chair = 0; chair <= 4; ++chair) {
      for (const auto& card : table_->seat(chair)->handCards()) {
        EXPECT_FALSE(word.IntersectsRect(WorldBox(*card))) << "word " << i << " on chair " << chair << "'s cards";
      }
    }
  }
}

// A wide window and a 4:3 one of the same height; the narrower leaves the side seats less room.
INSTANTIATE_TEST_SUITE_P(Shapes, PszHandWordsTest, ::testing::Values(engine::Size{1365, 768}, engine::Size{1024, 768}));

}  // namespace
}  // namespace PSANZHANG
