// The NiuNiu table: the records of a hand on its seats, bars and banner, the banker roulette, the settlement and its
// timing, declaring by touch, the state restored for a returning player or a watcher, and records with missing or
// wild values, in any order.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cards_text.h"
#include "engine/system/file_utils.h"
#include "engine/system/random.h"
#include "engine/testing/test_host.h"
#include "games/common/screen.h"
#include "games/niuniu/view/niuniu_game.h"
#include "games/niuniu/view/niuniu_player0.h"
#include "protocol/record_bytes.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/score_clearance.h"
#include "support/sound_log.h"
#include "wire/trivem.h"

namespace NN {
namespace {

using support::SoundLog;

class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

// The table, seated through the welcome notice as the server seats it.
class WelcomedTable : public CNiuNiuGame {
 public:
  using CTableBase::OnTableWelcomeNotify;
  using CTableBase::OnUserLeaveNotify;
};

std::string Bytes(const Cards& cards) {
  return std::string(cards.begin(), cards.end());
}

class NiuTableTest : public ::testing::Test {
 protected:
  static constexpr unsigned kLocalId = 500;

  // Seats players on the given chairs; the local player on `localChair` (-1: the local player only watches).
  explicit NiuTableTest(engine::Size window = {1024, 768})
      : host_(window, false), sounds_(std::make_shared<SoundLog>()) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    SetTableEnvironment(sounds_);
    CNiuNiuPlayer0::SetRequestSink(
        [this](const trivem::MessageWithOpcode& record) { sent_.push_back(protocol_test::Encode(record)); });
    IUser* user = IUser::shareLocalUser();
    user->setId(static_cast<int>(kLocalId));
    user->setTableId(7);
    user->setSceneCategory(1);
    table_ = engine::MakeRef<WelcomedTable>();
    EXPECT_TRUE(table_->init());
    scene_->AddChild(table_);
    host_.Step(1);
  }
  ~NiuTableTest() override {
    table_->RemoveFromParent();
    CNiuNiuPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
  }

  void Seat(int localChair, std::vector<int> others, bool vip = false) {
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 7;
    welcome.baseGold = 20;
    const auto add = [&](int chair, unsigned id) {
      plovex::QVM_TABLE_PLAYER& player = welcome.players[id];
      player.chair = chair;
      player.userId = id;
      player.state = (1 << 9) | (1 << 11);  // ready and playing
      player.nickname = "P" + std::to_string(chair);
      player.gold = 1000;
      player.vipLevel = id == kLocalId && vip ? 1 : 0;
    };
    if (localChair >= 0) {
      add(localChair, kLocalId);
    }
    for (const int chair : others) {
      add(chair, 600 + static_cast<unsigned>(chair));
    }
    table_->OnTableWelcomeNotify(welcome);
  }

  CNiuNiuPlayer0& Local() { return static_cast<CNiuNiuPlayer0&>(*table_->seat(0)); }

  // Deals and steps until the local cards are up and the grab bar is open.
  void Deal(const Cards& four = Parse("TJQ5")) {
    plovex::MSG_NN_SENDCARD deal;
    deal.cards = Bytes(four);
    table_->OnSendCardMsg(deal);
    host_.StepSeconds(4);
  }

  void Banker(int chair, bool roulette = false, std::string flags = {}) {
    plovex::MSG_NN_BANKER banker;
    banker.bankerChair = chair;
    banker.betValue = 25;
    banker.roulette = roulette;
    banker.candidateByChair = flags;
    table_->OnBankerMsg(banker);
  }

  void Fifth(int type, const Cards& five) {
    plovex::MSG_NN_DOWNCHIP_FINISHED fifth;
    fifth.handType = type;
    fifth.cards = Bytes(five);
    table_->OnDownChipFinishedMsg(fifth);
    host_.StepSeconds(1);
  }

  template <class M>
  M LastSent() {
    M record;
    EXPECT_FALSE(sent_.empty());
    if (!sent_.empty()) {
      EXPECT_TRUE(trivem::Decode(record, sent_.back().data(), static_cast<int>(sent_.back().size())));
    }
    return record;
  }

  void TapCard(int position) {
    const auto& card = *Local().handCards()[static_cast<std::size_t>(position)];
    const engine::Size size = card.ContentSize();
    host_.Tap(card.ConvertToWorldSpace({size.width / 2, size.height / 2}));
    host_.Step(1);
  }

  // A full table whose banker sits on a side seat shows every hand and settles with six-figure scores.
  void SettleWideScores() {
    Seat(0, {1, 2, 3, 4});
    Deal();
    Banker(1);
    for (int chair = 0; chair < kViews; ++chair) {
      plovex::MSG_NN_SHOWCARD shown;
      shown.handType = 5;
      shown.chair = chair;
      shown.cards = Bytes(Parse("TJQ5A"));
      table_->OnShowCardMsg(shown);
    }
    plovex::MSG_NN_GAMEEND end;
    end.bankerChair = 1;
    for (const int delta : {-10400, 41600, -10400, -10400, -10400}) {
      end.goldChangeByChair.push_back(delta);
    }
    table_->OnGameEndMsg(end);
    host_.StepSeconds(1.2f);
  }

  // Every score, where it starts and where it rests, lies in the window, clear of every plate, badge, sign and card
  // and of the other scores.
  void ExpectScoresClear() {
    std::vector<engine::Rect> taken;
    for (int view = 0; view < kViews; ++view) {
      const CNiuNiuPlayer& seat = *table_->seat(view);
      for (const engine::Node* node :
           {static_cast<const engine::Node*>(seat.headPlate()), static_cast<const engine::Node*>(seat.bankerBadge()),
            static_cast<const engine::Node*>(seat.qiangSign()), static_cast<const engine::Node*>(seat.chipSign()),
            static_cast<const engine::Node*>(seat.readySign())}) {
        if (node != nullptr) {
          taken.push_back(support::WindowBox(*node));
        }
      }
      for (const auto& card : seat.handCards()) {
        taken.push_back(support::WindowBox(*card));
      }
    }
    support::ExpectScoresClear(*table_->effectLayer(), taken, 40 * games::S(), 5);
  }

  // Every score rests in line with its own seat's plate, nearer its seat than any other score.
  void ExpectScoresBesideTheirSeats() { support::ExpectTableScoresBesideOwnSeats(*table_, kViews); }

  // The end buttons meet no shown card, and the middle one covers the whole base score rather than part of it.
  void ExpectEndButtonsClear() {
    host_.StepSeconds(2);
    ASSERT_NE(table_->endButtons(), nullptr);
    const games::CEndButtons& buttons = *table_->endButtons();
    for (const ui::CButton* button : {buttons.startButton(), buttons.changeTableButton(), buttons.shareButton()}) {
      const engine::Rect box = support::WindowBox(*button);
      for (int view = 0; view < kViews; ++view) {
        for (const auto& card : table_->seat(view)->handCards()) {
          EXPECT_FALSE(box.IntersectsRect(support::WindowBox(*card))) << "an end button covers a card of view " << view;
        }
      }
    }
    const engine::Rect middle = support::WindowBox(*buttons.changeTableButton());
    const engine::Rect score = support::WindowBox(*table_->baseScoreLabel());
    EXPECT_TRUE(middle.ContainsPoint(score.origin) && middle.ContainsPoint({score.MaxX(), score.MaxY()}))
        << "the base score shows half under the middle button";
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<SoundLog> sounds_;
  engine::Ref<WelcomedTable> table_;
  std::vector<protocol_test::Bytes> sent_;
};

TEST_F(NiuTableTest, TheBaseScoreFollowsTheTablesBaseAndTheMusicIsTheGames) {
  Seat(0, {1});
  EXPECT_EQ(table_->baseScoreLabel()->String(), "底分：20");
  table_->startBKMusic(0);
  EXPECT_EQ(sounds_->music, std::vector<std::string>{"GameSound/NN/bkMusic.mp3"});
}

TEST_F(NiuTableTest, TheDealTurnsTheLocalCardsOpensTheGrabAndTheGrabsSwitchTheBanner) {
  Seat(0, {1, 3});
  plovex::MSG_NN_SENDCARD deal;
  deal.cards = Bytes(Parse("TJQ5"));
  table_->OnSendCardMsg(deal);
  EXPECT_EQ(Local().handCards().size(), 5u);
  EXPECT_EQ(table_->seat(1)->handCards().size(), 5u);
  EXPECT_TRUE(table_->seat(2)->handCards().empty()) << "an empty seat gets no cards";
  // Three players, fifteen cards: the local cards turn 1.15 + 1.5 s after the deal.
  host_.StepSeconds(2.6f);
  EXPECT_EQ(Local().callBar(), nullptr);
  host_.StepSeconds(0.2f);
  ASSERT_NE(Local().callBar(), nullptr);
  ASSERT_NE(table_->tip(), nullptr);
  EXPECT_EQ(table_->tip()->type(), CNiuNiuTip::kTipGrab);
  EXPECT_EQ(Local().handCards()[0]->card(), Parse("T")[0]);
  EXPECT_EQ(Local().handCards()[4]->card(), 0) << "the fifth card stays down";
  EXPECT_EQ(sounds_->played.front(), "GameSound/NN/effect/Start.mp3");

  // The bar's fourth button asks for four times; the bar stays until the server's grab record.
  ASSERT_TRUE(Local().callBar()->button(4) != nullptr);
  const engine::Vec2 at = Local().callBar()->button(4)->ConvertToWorldSpace({75, 32});
  host_.Tap(at);
  host_.Step(1);
  EXPECT_EQ(LastSent<plovex::MSG_NN_QIANG_REQUEST>().multiple.value(), 4);
  EXPECT_NE(Local().callBar(), nullptr);
  host_.StepSeconds(2);
  const std::string before = table_->tip()->label()->String();
  plovex::MSG_NN_QIANG grab;
  grab.chair = 0;
  grab.multiple = 4;
  table_->OnQiangMsg(grab);
  EXPECT_EQ(Local().callBar(), nullptr);
  EXPECT_EQ(Local().qiangSign()->PictureName(), "game/niuniu/sign/qiang_4.png");
  EXPECT_EQ(table_->tip()->type(), CNiuNiuTip::kTipGrabWait);
  EXPECT_EQ(table_->tip()->label()->String(), before) << "the countdown goes on";
  EXPECT_EQ(sounds_->played.back(), "GameSound/NN/female/qiang.mp3");

  // A grab of a chair nobody sits on, or of a wild multiple, shows nothing.
  grab.chair = 2;
  table_->OnQiangMsg(grab);
  grab.chair = 1;
  grab.multiple = 9;
  table_->OnQiangMsg(grab);
  EXPECT_EQ(table_->seat(1)->qiangSign(), nullptr);
}

TEST_F(NiuTableTest, TheBankerIsNamedAtOnceOrByARouletteThatEndsOnTheBanker) {
  Seat(0, {1, 2, 3, 4});
  Deal();
  // Two candidates, the banker on chair 2: 2 x 10 + 2 steps.
  Banker(2, true, std::string("\0\0\1\0\1", 5));
  EXPECT_EQ(table_->tip(), nullptr);
  ASSERT_NE(table_->rouletteLayer(), nullptr);
  EXPECT_EQ(table_->candidates(), (std::vector<int>{2, 4}));
  host_.StepSeconds(5);
  EXPECT_EQ(table_->rouletteSteps(), 22);
  for (int view = 0; view < kViews; ++view) {
    CNiuNiuPlayer* seat = table_->seat(view);
    EXPECT_EQ(seat->IsBanker(), view == 2) << view;
    ASSERT_NE(seat->bankerHighlight(), nullptr);
    EXPECT_EQ(seat->bankerHighlight()->IsVisible(), view == 2) << view;
  }
  EXPECT_EQ(table_->rouletteLayer(), nullptr) << "the dark layer fades and goes";
  ASSERT_NE(Local().chipBar(), nullptr);
  EXPECT_EQ(table_->tip()->type(), CNiuNiuTip::kTipBet);

  // A bet index outside the bar bets 5; the bet record swaps the banner and keeps its countdown.
  Local().chipBar()->SetCallBack(nullptr);
  plovex::MSG_NN_DOWNCHIP bet;
  bet.chair = 0;
  bet.bet = 20;
  table_->OnDownChipMsg(bet);
  EXPECT_EQ(Local().chipBar(), nullptr);
  EXPECT_EQ(Local().chipSign()->PictureName(), "game/niuniu/sign/chip_20.png");
  EXPECT_EQ(table_->tip()->type(), CNiuNiuTip::kTipBetWait);
}

TEST_F(NiuTableTest, ARouletteWithoutCandidatesOrWithOneNamesTheBanker) {
  Seat(0, {1, 2});
  Deal();
  // No flag set: the banker is named at once, with no dark layer and no division by the empty list.
  Banker(0, true, std::string(5, '\0'));
  EXPECT_EQ(table_->rouletteLayer(), nullptr);
  EXPECT_TRUE(Local().IsBanker());
  EXPECT_EQ(Local().chipBar(), nullptr) << "the banker does not bet";
  ASSERT_NE(table_->tip(), nullptr);
  EXPECT_EQ(table_->tip()->type(), CNiuNiuTip::kTipBetWait);
  EXPECT_EQ(table_->tip()->label()->String(), "10");

  // One candidate, not the banker's chair (b = 0): 20 steps, and the banker is still the one named.
  Banker(1, true, std::string("\0\0\1", 3));
  host_.StepSeconds(5);
  EXPECT_EQ(table_->rouletteSteps(), 20);
  EXPECT_TRUE(table_->seat(1)->IsBanker());
  EXPECT_FALSE(table_->seat(2)->bankerHighlight()->IsVisible());
}

TEST_F(NiuTableTest, DeclaringByTouchSendsThreeCardsThatMakeTenAndTheHintIsForVips) {
  Seat(0, {1}, true);
  Deal(Parse("TJQ5"));
  Fifth(10, Parse("TJQ55"));
  ASSERT_NE(Local().niuBar(), nullptr);
  EXPECT_EQ(table_->tip()->type(), CNiuNiuTip::kTipDeclare);
  EXPECT_EQ(Local().handCards()[4]->card(), Parse("TJQ55")[4]);

  // Three cards that sum to 25 send nothing; a fourth cannot be picked; one dropped clears the sum.
  TapCard(0);
  TapCard(1);
  TapCard(3);
  EXPECT_EQ(Local().niuBar()->mark(3)->String(), "25");
  TapCard(4);
  EXPECT_EQ(Local().GetSelHandCardCnt(), 3);
  sent_.clear();
  Local().OnMakeNiuBtnClick({kButtonHaveNiu});
  EXPECT_TRUE(sent_.empty());
  TapCard(3);
  EXPECT_EQ(Local().niuBar()->mark(2)->String(), "");
  EXPECT_EQ(Local().niuBar()->mark(3)->String(), "");

  // The hint picks 10, J, Q; have niu sends them first, then the other two.
  Local().OnMakeNiuBtnClick({kButtonHint});
  EXPECT_EQ(Local().niuBar()->mark(3)->String(), "30");
  EXPECT_TRUE(sent_.empty()) << "a found triple waits for the player to confirm";
  const float lifted = Local().handCards()[0]->PositionY();
  EXPECT_GT(lifted, Local().handCards()[3]->PositionY());
  Local().OnMakeNiuBtnClick({kButtonHaveNiu});
  const auto request = LastSent<plovex::MSG_NN_SHOWCARD_REQUEST>();
  EXPECT_EQ(request.declaredType.value(), 1);
  EXPECT_EQ(request.cards.bytes(), Bytes(Parse("TJQ55")));

  // The reveal removes the bar, turns picking off and shows the type's movement, with a gap after the third card.
  plovex::MSG_NN_SHOWCARD show;
  show.handType = 10;
  show.chair = 0;
  show.cards = Bytes(Parse("TJQ55"));
  table_->OnShowCardMsg(show);
  EXPECT_EQ(Local().niuBar(), nullptr);
  EXPECT_FALSE(Local().picking());
  ASSERT_NE(Local().niuAnimation(), nullptr);
  EXPECT_EQ(Local().niuAnimation()->CurrentMovement(), "niuniuAnimation");
  const auto& shown = Local().handCards();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_FLOAT_EQ(shown[3]->PositionX() - shown[2]->PositionX(), 35 + 20);
  EXPECT_EQ(sounds_->played.back(), "GameSound/NN/female/niu_niu.mp3");
}

TEST_F(NiuTableTest, WithoutVipTheHintShowsTheNoticeAndAVipWithoutATripleDeclaresNoNiu) {
  Seat(0, {1}, false);
  Deal(Parse("A2A3"));
  Fifth(0, Parse("A2A34"));
  sent_.clear();
  Local().OnMakeNiuBtnClick({kButtonHint});
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(Local().GetSelHandCardCnt(), 0);
  host_.StepSeconds(1.2f);

  // A special hand confirms the whole hand from the hint button; picking is off.
  Fifth(kTypeFiveSmall, Parse("A2A34"));
  EXPECT_FALSE(Local().picking());
  TapCard(0);
  EXPECT_EQ(Local().GetSelHandCardCnt(), 0);
  Local().OnMakeNiuBtnClick({Local().niuBar()->hintIndex()});
  EXPECT_EQ(LastSent<plovex::MSG_NN_SHOWCARD_REQUEST>().declaredType.value(), kTypeFiveSmall);
  Local().OnMakeNiuBtnClick({kButtonNoNiu});
  const auto none = LastSent<plovex::MSG_NN_SHOWCARD_REQUEST>();
  EXPECT_EQ(none.declaredType.value(), 0);
  EXPECT_EQ(none.cards.bytes(), std::string(5, '\0'));
}

TEST_F(NiuTableTest, TheSettlementFliesCoinsRaisesScoresAndEndsTheHandOnTime) {
  Seat(0, {1, 2, 3});
  Deal();
  Banker(1);
  plovex::MSG_NN_GAMEEND end;
  end.bankerChair = 1;
  // Losers and winners: the buttons after 0.8333 + 1.6 s; chair 4 has nobody and a short list is read as zeros.
  for (const int delta : {30, -50, -10, 30}) {
    end.goldChangeByChair.push_back(delta);
  }
  sounds_->played.clear();
  table_->OnGameEndMsg(end);
  EXPECT_EQ(table_->tip(), nullptr);
  host_.StepSeconds(2.3f);
  EXPECT_EQ(table_->endButtons(), nullptr);
  EXPECT_TRUE(Local().IsGaming());
  host_.StepSeconds(0.2f);
  ASSERT_NE(table_->endButtons(), nullptr);
  EXPECT_FALSE(Local().IsGaming());
  EXPECT_EQ(std::count(sounds_->played.begin(), sounds_->played.end(), "GameSound/NN/effect/coins.mp3"), 2);
  // One animation, 15 coins from the loser, 10 to each of two winners, four score texts.
  EXPECT_EQ(table_->effectLayer()->Children().size(), 1u + 15 + 20 + 4);

  // Start clears the table and asks to play again.
  sent_.clear();
  table_->OnStartClick();
  EXPECT_EQ(table_->endButtons(), nullptr);
  EXPECT_TRUE(table_->effectLayer()->Children().empty());
  EXPECT_TRUE(table_->cardLayer()->Children().empty());
  EXPECT_FALSE(table_->seat(1)->IsBanker());
}

class NiuWideTableTest : public NiuTableTest {
 protected:
  NiuWideTableTest() : NiuTableTest({1365, 768}) {}
};

TEST_F(NiuTableTest, TheScoresRiseClearOfThePlatesBadgesAndCardsAt4By3) {
  SettleWideScores();
  ExpectScoresClear();
  ExpectEndButtonsClear();
}

TEST_F(NiuWideTableTest, TheScoresRiseClearOfThePlatesBadgesAndCardsAt16By9) {
  SettleWideScores();
  ExpectScoresClear();
  ExpectEndButtonsClear();
}

TEST_F(NiuTableTest, EachScoreRestsBesideItsOwnSeatAt4By3) {
  SettleWideScores();
  ExpectScoresBesideTheirSeats();
}

TEST_F(NiuWideTableTest, EachScoreRestsBesideItsOwnSeatAt16By9) {
  SettleWideScores();
  ExpectScoresBesideTheirSeats();
}

TEST_F(NiuTableTest, AllZeroDeltasShowTheLossAndNoCoinsAndAResetEndsTheHand) {
  Seat(0, {1});
  Deal();
  plovex::MSG_NN_GAMEEND end;
  end.bankerChair = 0;
  end.goldChangeByChair.push_back(0);
  end.goldChangeByChair.push_back(0);
  table_->OnGameEndMsg(end);
  ASSERT_FALSE(table_->effectLayer()->Children().empty());
  host_.StepSeconds(0.9f);
  EXPECT_NE(table_->endButtons(), nullptr);

  // A reset stops the hand's timers and also ends the hand on every seat, so no empty seat counts as playing.
  Deal();
  table_->OnGameEndMsg(end);
  table_->OnEventResetGame();
  host_.StepSeconds(2);
  EXPECT_EQ(table_->endButtons(), nullptr);
  for (int view = 0; view < kViews; ++view) {
    EXPECT_FALSE(table_->seat(view)->IsGaming()) << view;
  }
}

TEST_F(NiuTableTest, AReconnectOpensOnlyTheBarStillOwedAndAWatcherGetsNone) {
  Seat(0, {1, 2});
  struct Case {
    int state;
    bool grabbed;
    bool bet;
    int banker;
    bool callBar;
    bool chipBar;
    bool niuBar;
  };
  for (const Case& c : std::vector<Case>{
           {kStateGrabbing, false, false, 1, true, false, false},
           {kStateGrabbing, true, false, 1, false, false, false},
           {kStateBetting, true, false, 1, false, true, false},
           {kStateBetting, true, true, 1, false, false, false},
           {kStateBetting, true, false, 0, false, false, false},
           {kStateDeclaring, true, true, 1, false, false, true},
       }) {
    table_->OnEventResetGame();
    Seat(0, {1, 2});
    plovex::MSG_NN_RECONNECT back;
    back.state = c.state;
    back.bankerChair = c.banker;
    back.handType = 3;
    back.cards = Bytes(Parse("A2345"));
    for (int chair = 0; chair < 3; ++chair) {
      back.playingByChair.push_back(true);
      back.grabbedByChair.push_back(c.grabbed);
      back.betByChair.push_back(c.bet);
    }
    back.grabMultipleByChair = std::string("\2\1\0", 3);
    back.betAmountByChair = std::string("\x0a\xff", 2);
    table_->OnReconnectMsg(back);
    EXPECT_EQ(Local().callBar() != nullptr, c.callBar) << c.state;
    EXPECT_EQ(Local().chipBar() != nullptr, c.chipBar) << c.state;
    EXPECT_EQ(Local().niuBar() != nullptr, c.niuBar) << c.state;
    EXPECT_EQ(Local().handCards().size(), 5u);
    EXPECT_EQ(table_->seat(1)->readySign(), nullptr);
    EXPECT_EQ(table_->tip(), nullptr) << "no banner after a reconnect";
  }

  // A watcher sees every unshown hand face down and one shown hand, and no bar opens.
  table_->OnEventResetGame();
  Seat(-1, {0, 1, 2});
  plovex::MSG_NN_GAMESTATE watch;
  watch.state = kStateDeclaring;
  watch.bankerChair = 1;
  for (int chair = 0; chair < 3; ++chair) {
    watch.playingByChair.push_back(true);
    watch.shownByChair.push_back(chair == 2);
    watch.shownTypeByChair.push_back(chair == 2 ? 12 : 0);
  }
  watch.shownCardsByChair[2] = Bytes(Parse("JQKJQ"));
  table_->OnGameStateMsg(watch);
  EXPECT_EQ(Local().callBar(), nullptr);
  EXPECT_EQ(Local().chipBar(), nullptr);
  EXPECT_EQ(Local().niuBar(), nullptr);
}

TEST_F(NiuTableTest, AnyRecordInAnyOrderWithAnyValuesLeavesTheTableRunning) {
  Seat(0, {1, 2, 3, 4});
  std::mt19937 random(5);
  const auto wild = [&random] { return static_cast<int>(random() % 40) - 10; };
  const auto bytes = [&random] {
    std::string text(random() % 8, '\0');
    for (char& c : text) {
      c = static_cast<char>(random());
    }
    return text;
  };
  for (int round = 0; round < 400; ++round) {
    switch (random() % 10) {
      case 0: {
        plovex::MSG_NN_SENDCARD m;
        m.cards = bytes();
        table_->OnSendCardMsg(m);
        break;
      }
      case 1: {
        plovex::MSG_NN_QIANG m;
        m.chair = wild();
        m.multiple = wild();
        table_->OnQiangMsg(m);
        break;
      }
      case 2: {
        plovex::MSG_NN_BANKER m;
        m.bankerChair = wild();
        m.betValue = wild();
        m.roulette = random() % 2 == 0;
        m.candidateByChair = bytes();
        table_->OnBankerMsg(m);
        break;
      }
      case 3: {
        plovex::MSG_NN_DOWNCHIP m;
        m.chair = wild();
        m.bet = wild();
        table_->OnDownChipMsg(m);
        break;
      }
      case 4: {
        plovex::MSG_NN_DOWNCHIP_FINISHED m;
        m.handType = wild();
        m.cards = bytes();
        table_->OnDownChipFinishedMsg(m);
        break;
      }
      case 5: {
        plovex::MSG_NN_SHOWCARD m;
        m.handType = wild();
        m.chair = wild();
        m.cards = bytes();
        table_->OnShowCardMsg(m);
        break;
      }
      case 6: {
        plovex::MSG_NN_GAMEEND m;
        m.bankerChair = wild();
        for (int i = static_cast<int>(random() % 8); i > 0; --i) {
          m.goldChangeByChair.push_back(wild() * 1000);
        }
        table_->OnGameEndMsg(m);
        break;
      }
      case 7: {
        plovex::MSG_NN_RECONNECT m;
        m.state = wild();
        m.bankerChair = wild();
        m.handType = wild();
        m.cards = bytes();
        for (int i = static_cast<int>(random() % 7); i > 0; --i) {
          m.playingByChair.push_back(random() % 2 == 0);
          m.shownByChair.push_back(random() % 2 == 0);
          m.shownTypeByChair.push_back(wild());
        }
        m.grabMultipleByChair = bytes();
        m.betAmountByChair = bytes();
        m.shownCardsByChair[wild()] = bytes();
        table_->OnReconnectMsg(m);
        break;
      }
      case 8: {
        plovex::MSG_NN_GAMESTATE m;
        m.state = wild();
        for (int i = static_cast<int>(random() % 7); i > 0; --i) {
          m.playingByChair.push_back(true);
          m.shownByChair.push_back(true);
        }
        m.shownCardsByChair[wild()] = bytes();
        table_->OnGameStateMsg(m);
        break;
      }
      default:
        if (Local().niuBar() != nullptr) {
          Local().OnMakeNiuBtnClick({wild()});
        }
        table_->OnEventResetGame();
        Seat(0, {1, 2, 3, 4});
        break;
    }
    host_.StepSeconds(0.3f);
  }
  SUCCEED();
}

}  // namespace
}  // namespace NN
