// The TRSX table: the records of a hand on its seats, the countdown and the dimmer, arranging by drops, the hint and
// the time-out, the groups revealed and scored, the settlement and its timing, the state restored for a returning
// player or a watcher, and records with missing or wild values.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/common/screen.h"
#include "games/trsx/view/tieren_game.h"
#include "games/trsx/view/tieren_player0.h"
#include "protocol/record_bytes.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/find_node.h"
#include "support/score_clearance.h"
#include "support/sound_log.h"
#include "trsx/cards_text.h"
#include "trsx/drawn_above.h"
#include "wire/trivem.h"

namespace TRSX {
namespace {

using support::SoundLog;

class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

class WelcomedTable : public CTieRenGame {
 public:
  using CTableBase::OnTableWelcomeNotify;
};

std::string Bytes(const Cards& cards) {
  return std::string(cards.begin(), cards.end());
}

Cards BytesOf(const games::CBankerSeat::CardList& cards) {
  Cards out;
  for (const auto& card : cards) {
    out.push_back(card->card());
  }
  return out;
}

class TrsxTableTest : public ::testing::Test {
 protected:
  static constexpr unsigned kLocalId = 500;

  explicit TrsxTableTest(engine::Size window = {1365, 768})
      : host_(window, true), sounds_(std::make_shared<SoundLog>()) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    SetTableEnvironment(sounds_);
    CTieRenPlayer0::SetRequestSink(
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
  ~TrsxTableTest() override {
    table_->RemoveFromParent();
    CTieRenPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
  }

  // Seats players on the given chairs; the local player on `localChair` (-1: the local player only watches).
  void Seat(int localChair, std::vector<int> others) {
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = 7;
    welcome.baseGold = 20;
    const auto add = [&](int chair, unsigned id) {
      plovex::QVM_TABLE_PLAYER& player = welcome.players[id];
      player.chair = chair;
      player.userId = id;
      player.state = (1 << 9) | (1 << 11);
      player.nickname = "P" + std::to_string(chair);
      player.gold = 1000;
    };
    if (localChair >= 0) {
      add(localChair, kLocalId);
    }
    for (const int chair : others) {
      add(chair, 600 + static_cast<unsigned>(chair));
    }
    table_->OnTableWelcomeNotify(welcome);
  }

  CTieRenPlayer0& Local() { return static_cast<CTieRenPlayer0&>(*table_->seat(0)); }

  // The banker, the deal, and arranging opened with the local cards up.
  void Deal(const Cards& six, int banker = 1) {
    plovex::MSG_TRSX_BANKER named;
    named.bankerChair = banker;
    table_->OnBankerMsg(named);
    plovex::MSG_TRSX_SENDCARD deal;
    deal.cards = Bytes(six);
    table_->OnSendCardMsg(deal);
    host_.StepSeconds(4);
    plovex::MSG_TRSX_MATCHINGCARD open;
    table_->OnMatchingCardMsg(open);
  }

  // Drags a card by touches onto a point.
  void Drop(const games::CBankerCard& card, engine::Vec2 to) {
    const engine::Size size = card.ContentSize();
    host_.TouchDown(card.ConvertToWorldSpace({size.width / 2, size.height / 2}));
    host_.TouchMove(to);
    host_.TouchUp(to);
    host_.StepSeconds(0.3f);
  }
  // A touch down and up on the card's middle.
  void TapCard(const games::CBankerCard& card) {
    const engine::Size size = card.ContentSize();
    const engine::Vec2 at = card.ConvertToWorldSpace({size.width / 2, size.height / 2});
    host_.TouchDown(at);
    host_.TouchUp(at);
    host_.StepSeconds(0.3f);
  }
  games::CBankerCard* HandCard(std::uint8_t card) {
    for (const auto& held : Local().handCards()) {
      if (held->card() == card) {
        return held.get();
      }
    }
    return nullptr;
  }
  // Every placed card as the player sees it: shown, on the slots' board and at its slot.
  void ExpectPlacedCardsSeen() {
    const engine::Node* board = Local().slotBoard();
    ASSERT_NE(board, nullptr);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const games::CBankerCard* card = Local().slots()[static_cast<std::size_t>(slot)].get();
      if (card == nullptr) {
        continue;
      }
      EXPECT_TRUE(card->IsVisibleOnScreen()) << slot;
      EXPECT_TRUE(DrawnAbove(*card, *board)) << slot;
      const engine::Rect box = support::WorldBox(*card);
      EXPECT_NEAR(box.origin.x + box.size.width / 2, Local().SlotPosition(slot).x, 0.5f) << slot;
      EXPECT_NEAR(box.origin.y + box.size.height / 2, Local().SlotPosition(slot).y, 0.5f) << slot;
    }
  }
  // The hand left to right.
  Cards HandLeftToRight() {
    std::vector<const games::CBankerCard*> cards;
    for (const auto& held : Local().handCards()) {
      cards.push_back(held.get());
    }
    std::sort(cards.begin(), cards.end(), [](const auto* a, const auto* b) { return a->PositionX() < b->PositionX(); });
    Cards out;
    for (const auto* card : cards) {
      out.push_back(card->card());
    }
    return out;
  }

  void DropHandCard(std::uint8_t card, int slot) {
    for (const auto& held : Local().handCards()) {
      if (held->card() == card) {
        Drop(*held, Local().SlotPosition(slot));
        return;
      }
    }
    ADD_FAILURE() << "card not in hand";
  }
  Cards SlotBytes() {
    Cards out;
    for (const auto& card : Local().slots()) {
      out.push_back(card ? card->card() : 0);
    }
    return out;
  }

  std::vector<plovex::MSG_TRSX_SHOWFINISH_REQUEST> Sent() {
    std::vector<plovex::MSG_TRSX_SHOWFINISH_REQUEST> out;
    for (const auto& bytes : sent_) {
      plovex::MSG_TRSX_SHOWFINISH_REQUEST record;
      EXPECT_TRUE(trivem::Decode(record, bytes.data(), static_cast<int>(bytes.size())));
      out.push_back(record);
    }
    return out;
  }

  void Show(int chair, int group, const Cards& slots, int type) {
    plovex::MSG_TRSX_SHOWCARD show;
    show.chair = chair;
    show.group = group;
    show.groupType = type;
    show.cards = Bytes(slots);
    table_->OnShowCardMsg(show);
  }

  // Every score rests in line with its own seat's plate, nearer its seat than any other score.
  void ExpectScoresBesideTheirSeats() { support::ExpectTableScoresBesideOwnSeats(*table_, kViews); }

  // A full table; the banker on a top seat. Every score rests beside its own seat; with `clear`, where it starts and
  // where it rests after its long rise, it also lies in the window and clear of the plates, badges, marks and cards.
  void ExpectFullTableScoresBesideTheirSeats(bool clear) {
    Seat(0, {1, 2, 3, 4});
    Deal(Parse("KdTc4h3s2dAc"), 2);
    // Every hand is shown, group by group, before the settlement.
    for (int group = 1; group <= 3; ++group) {
      for (int chair = 0; chair < kViews; ++chair) {
        Show(chair, group, Parse("KdTc4h3s2dAc"), 1);
      }
      host_.StepSeconds(2);
    }
    plovex::MSG_TRSX_GAMEEND end;
    end.bankerChair = 2;
    for (const int delta : {-120, -120, 480, -120, -120}) {
      end.goldChangeByChair.push_back(delta);
    }
    table_->OnGameEndMsg(end);
    host_.StepSeconds(5);
    std::vector<engine::Rect> taken;
    for (int view = 0; view < kViews; ++view) {
      const CTieRenPlayer& seat = *table_->seat(view);
      for (const engine::Node* node :
           {static_cast<const engine::Node*>(seat.headPlate()), static_cast<const engine::Node*>(seat.bankerBadge()),
            static_cast<const engine::Node*>(seat.readySign()),
            static_cast<const engine::Node*>(seat.finishedMark())}) {
        if (node != nullptr) {
          taken.push_back(support::WindowBox(*node));
        }
      }
      for (const auto& card : seat.handCards()) {
        taken.push_back(support::WindowBox(*card));
      }
    }
    if (clear) {
      support::ExpectScoresClear(*table_->effectLayer(), taken, 100 * games::S(), 5);
    }
    ExpectScoresBesideTheirSeats();
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<SoundLog> sounds_;
  engine::Ref<WelcomedTable> table_;
  std::vector<protocol_test::Bytes> sent_;
};

TEST_F(TrsxTableTest, TheBaseScoreFollowsTheTablesBaseAndTheMusicIsTheGames) {
  Seat(0, {1});
  EXPECT_EQ(table_->baseScoreLabel()->String(), "20");
  table_->startBKMusic(0);
  EXPECT_EQ(sounds_->music, std::vector<std::string>{"GameSound/trsx/bkMusic.mp3"});
}

TEST_F(TrsxTableTest, TheDealShowsTheBankerTurnsTheLocalCardsAndTheCountdownStartsAt19) {
  Seat(0, {1, 3});
  plovex::MSG_TRSX_BANKER named;
  named.bankerChair = 1;
  table_->OnBankerMsg(named);
  ASSERT_NE(table_->seat(1)->selectMark(), nullptr);
  plovex::MSG_TRSX_SENDCARD deal;
  deal.cards = Bytes(Parse("KJ973A"));
  table_->OnSendCardMsg(deal);
  EXPECT_EQ(Local().handCards().size(), 6u);
  EXPECT_EQ(table_->GetPlayerByChairId(3)->handCards().size(), 6u);
  EXPECT_EQ(table_->GetPlayerByChairId(2), nullptr);
  EXPECT_EQ(table_->seat(2)->handCards().size() + table_->seat(4)->handCards().size(), 0u)
      << "the empty seats get no cards";
  EXPECT_EQ(table_->girl()->CurrentMovement(), "SendCard");
  // Eighteen cards: the local cards turn 1.15 + 1.8 s after the deal.
  host_.StepSeconds(2.9f);
  EXPECT_EQ(Local().handCards()[0]->card(), 0);
  host_.StepSeconds(0.2f);
  EXPECT_EQ(BytesOf(Local().handCards()), Parse("KJ973A"));
  host_.StepSeconds(2);
  // The banker's badge follows its animation, which the deal does not wipe.
  EXPECT_NE(table_->seat(1)->bankerBadge(), nullptr);
  EXPECT_EQ(table_->girl()->CurrentMovement(), "girl") << "two deals of the girl, then she stands";

  plovex::MSG_TRSX_MATCHINGCARD open;
  table_->OnMatchingCardMsg(open);
  EXPECT_TRUE(table_->timerBackground()->IsVisible());
  EXPECT_EQ(table_->timerLabel()->String(), "00");
  host_.Step(1);
  EXPECT_EQ(table_->timerLabel()->String(), "19");
  EXPECT_TRUE(Local().arranging());
  ASSERT_NE(Local().buttonBar(), nullptr);
  EXPECT_EQ(Local().buttonBar()->hintButton()->normalSprite()->PictureName(), "game/tierensanxiang/btn/meiniu.png");
}

TEST_F(TrsxTableTest, DropsFillTheSlotsAndCompletedGroupsTakeTheirShownOrder) {
  Seat(0, {1});
  const Cards hand = Parse("KdTc4h3s2dAc");
  Deal(hand);
  // K then 10 in the pair's slots: swapped at once to 10, K.
  DropHandCard(hand[0], 1);
  DropHandCard(hand[1], 2);
  EXPECT_EQ(SlotBytes(), (Cards{0, hand[1], hand[0], 0, 0, 0}));
  // A hand card dropped on an occupied slot pushes the occupant to the first empty slot.
  DropHandCard(hand[5], 1);
  EXPECT_EQ(SlotBytes(), (Cards{hand[1], hand[5], hand[0], 0, 0, 0}));
  // 4, 3, 2 of mixed suits: a straight, shown 2, 3, 4.
  DropHandCard(hand[2], 3);
  DropHandCard(hand[3], 4);
  DropHandCard(hand[4], 5);
  EXPECT_EQ(Local().typeValue(), kJhStraight);
  const Cards placed = SlotBytes();
  EXPECT_EQ(Cards(placed.begin() + 3, placed.end()), Parse("2d3s4h"));
  EXPECT_TRUE(Local().handCards().empty());
  host_.StepSeconds(0.3f);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    EXPECT_NEAR(Local().slots()[static_cast<std::size_t>(slot)]->PositionX(), Local().SlotPosition(slot).x, 0.5f);
  }
  // A slotted card dropped off every slot goes back to the hand.
  Drop(*Local().slots()[3], {100, 700});
  EXPECT_EQ(Local().handCards().size(), 1u);
  EXPECT_EQ(Local().slots()[3], nullptr);

  // Finish with a slot empty does nothing; with all six it sends once.
  Local().OnMakeNiuBtnClick({CTieRenCardBtn::kFinish});
  EXPECT_TRUE(sent_.empty());
  DropHandCard(Parse("2d")[0], 3);
  Local().OnMakeNiuBtnClick({CTieRenCardBtn::kFinish});
  Local().OnMakeNiuBtnClick({CTieRenCardBtn::kFinish});
  Local().OnTimeOverSendFinish();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].cards.bytes(), Bytes(SlotBytes()));
  EXPECT_EQ(Sent()[0].groupType.value(), kJhStraight);
  EXPECT_TRUE(Sent()[0].finished.value());
  EXPECT_TRUE(Local().finishedMark()->IsVisible());
}

TEST_F(TrsxTableTest, AHandDealtOutOfOrderLiesHighestFirstAndCardsAreSeenOnTheirSlots) {
  Seat(0, {1});
  const Cards sorted = Parse("KdTc4h3s2dAc");
  Deal(Parse("3sKdAcTc2d4h"));
  // Turned up, the hand lies highest first from the left.
  EXPECT_EQ(BytesOf(Local().handCards()), sorted);
  EXPECT_EQ(HandLeftToRight(), sorted);
  // A tap puts a hand card on the first empty slot, where it is seen; a tap on it takes it back into its place.
  TapCard(*HandCard(sorted[2]));
  EXPECT_EQ(SlotBytes(), (Cards{sorted[2], 0, 0, 0, 0, 0}));
  ExpectPlacedCardsSeen();
  TapCard(*HandCard(sorted[0]));
  EXPECT_EQ(SlotBytes(), (Cards{sorted[2], sorted[0], 0, 0, 0, 0}));
  ExpectPlacedCardsSeen();
  TapCard(*Local().slots()[0]);
  EXPECT_EQ(SlotBytes(), (Cards{0, sorted[0], 0, 0, 0, 0}));
  EXPECT_EQ(HandLeftToRight(), Parse("Tc4h3s2dAc"));
  // A dropped card is seen on its slot, and one dragged off every slot comes back in order.
  DropHandCard(sorted[5], 4);
  ExpectPlacedCardsSeen();
  Drop(*Local().slots()[1], {100, 700});
  Drop(*Local().slots()[4], {100, 700});
  EXPECT_EQ(BytesOf(Local().handCards()), sorted);
  EXPECT_EQ(HandLeftToRight(), sorted);
  // The hint's six cards are all seen on the board.
  EXPECT_TRUE(Local().OnTipNiuClick());
  host_.StepSeconds(0.6f);
  EXPECT_TRUE(Local().handCards().empty());
  ExpectPlacedCardsSeen();
}

TEST_F(TrsxTableTest, TheCountdownFillsTheSlotsHighestFirstFromAHandDealtOutOfOrder) {
  Seat(0, {1});
  Deal(Parse("3sKdAcTc2d4h"));
  host_.StepSeconds(21);
  ASSERT_EQ(Sent().size(), 1u);
  // As from the hand dealt in order: K; 10, 4; and A, 2, 3 shown as a straight.
  EXPECT_EQ(Sent()[0].cards.bytes(), Bytes(Parse("KdTc4hAc2d3s")));
}

TEST_F(TrsxTableTest, AMixedFiveThreeTwoIsSentAsItsOwnTypeAndTheHintNeverIs) {
  Seat(0, {1});
  const Cards hand = Parse("2d3c5hKsQdJc");
  Deal(hand);
  DropHandCard(hand[0], 3);
  DropHandCard(hand[1], 4);
  DropHandCard(hand[2], 5);
  EXPECT_EQ(Local().typeValue(), kJhMixed532);
  const Cards placed = SlotBytes();
  EXPECT_EQ(Cards(placed.begin() + 3, placed.end()), Parse("5h3c2d"));
  EXPECT_TRUE(Local().OnTipNiuClick());
  EXPECT_GE(Local().typeValue(), kJhTriple);
  EXPECT_LE(Local().typeValue(), kJhHighCard);
  host_.StepSeconds(0.6f);
  EXPECT_TRUE(Local().handCards().empty());
  EXPECT_TRUE(IsSameHand(hand, SlotBytes()));
  EXPECT_EQ(SlotBytes(), Hint(hand).slots);
}

TEST_F(TrsxTableTest, ArrangingThatOpensBeforeTheLocalCardsTurnTurnsThemAtOnce) {
  Seat(0, {1});
  plovex::MSG_TRSX_SENDCARD deal;
  deal.cards = Bytes(Parse("KdTc4h3s2dAc"));
  table_->OnSendCardMsg(deal);
  host_.StepSeconds(1.5f);
  plovex::MSG_TRSX_MATCHINGCARD open;
  table_->OnMatchingCardMsg(open);
  EXPECT_TRUE(Local().arranging());
  EXPECT_EQ(Local().handBytes(), Parse("KdTc4h3s2dAc"));
  // A card placed before the deal's own turn keeps its byte, and so do those left in hand.
  DropHandCard(Parse("Kd")[0], 0);
  host_.StepSeconds(3);
  EXPECT_EQ(Local().slots()[0]->card(), Parse("Kd")[0]);
  EXPECT_EQ(BytesOf(Local().handCards()), Parse("Tc4h3s2dAc"));
}

TEST_F(TrsxTableTest, TheCountdownFillsTheSlotsInHandOrderAndSendsOnce) {
  Seat(0, {1});
  const Cards hand = Parse("KdTc4h3s2dAc");
  Deal(hand);
  host_.StepSeconds(19.5f);
  EXPECT_TRUE(sent_.empty());
  host_.StepSeconds(1);
  ASSERT_EQ(Sent().size(), 1u);
  // K, 10 swap to 10, K; 4, 3, 2 become 2, 3, 4.
  EXPECT_EQ(Sent()[0].cards.bytes(), Bytes({hand[0], hand[1], hand[2], hand[5], hand[4], hand[3]}));
  EXPECT_FALSE(table_->timerLabel()->IsVisible());
  host_.StepSeconds(20);
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(TrsxTableTest, AShownGroupStopsTheCountdownWithoutSendingAndDimsTheTable) {
  Seat(0, {1});
  const engine::Vec2 felt{1000, 600};
  const engine::Color4B before = host_.PixelAt(felt);
  Deal(Parse("KdTc4h3s2dAc"));
  const Cards slots = Parse("9dTsKs8c8h8s");
  Show(1, 1, slots, kJhTriple);
  EXPECT_FALSE(table_->timerRunning());
  EXPECT_FALSE(table_->timerBackground()->IsVisible());
  ASSERT_TRUE(table_->dimmer()->IsVisible());
  host_.Step(2);
  const engine::Color4B dimmed = host_.PixelAt(felt);
  EXPECT_LT(dimmed.g + 20, before.g) << "the felt is darker under the dimmer";
  host_.StepSeconds(25);
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(BytesOf(table_->seat(1)->handCards()), Cards{slots[0]});

  // The pair of 10 and K is ten and a half; the triple plays its animation; a group 3 of type 6 or 7 plays none.
  Show(1, 2, slots, kJhTriple);
  ASSERT_NE(table_->seat(1)->groupAnimation(), nullptr);
  EXPECT_EQ(table_->seat(1)->groupAnimation()->CurrentMovement(), "shidianban");
  Show(1, 3, slots, kJhTriple);
  EXPECT_EQ(table_->seat(1)->groupAnimation()->CurrentMovement(), "baozi");
  EXPECT_EQ(BytesOf(table_->seat(1)->handCards()), slots);
  Show(0, 1, Parse("9hTdTh7c6c5d"), kJhHighCard);
  Show(0, 2, Parse("9hTdTh7c6c5d"), kJhHighCard);
  EXPECT_EQ(Local().groupAnimation(), nullptr) << "10 and 10 is no ten and a half";
  Show(0, 3, Parse("9hTdTh7c6c5d"), kJhMixed532);
  EXPECT_EQ(Local().groupAnimation(), nullptr);
  // View 0's groups stand as a pyramid.
  const float w = 1365.0f / 2;
  const auto& cards = Local().handCards();
  ASSERT_EQ(cards.size(), 6u);
  EXPECT_NEAR(cards[0]->PositionX(), w, 0.5f);
  EXPECT_NEAR(cards[1]->PositionX(), w - 27, 0.5f);
  EXPECT_NEAR(cards[3]->PositionX(), w - 55, 0.5f);
  EXPECT_NEAR(cards[5]->PositionY(), 190, 0.5f);

  // Stage scores stand beside their groups; one for a group not on the table is left out.
  const std::size_t before_scores = table_->cardLayer()->Children().size();
  plovex::MSG_TRSX_SHOWSTAGESCORE stage;
  stage.chair = 1;
  stage.stage = 3;
  stage.score = -6;
  table_->OnShowStageScoreMsg(stage);
  EXPECT_EQ(table_->cardLayer()->Children().size(), before_scores + 1);
  Show(1, 1, Cards{}, kJhTriple);
  const std::size_t emptied = table_->cardLayer()->Children().size();
  table_->OnShowStageScoreMsg(stage);
  EXPECT_EQ(table_->cardLayer()->Children().size(), emptied);
}

TEST_F(TrsxTableTest, TheSettlementTimesTheAnimationCoinsAndEndButtons) {
  struct Case {
    std::vector<int> deltas;
    float buttonsAt;
    const char* animation;
    int coinSounds;
  };
  const Case cases[] = {
      {{0, 0, 0}, 2.8333f, "pingjuAnimation", 0},
      {{20, -10, -10}, 2.8333f + 0.8f, "winAnimation", 1},
      {{-10, 30, -20}, 2.8333f + 1.6f, "loseAnimation", 2},
  };
  Seat(0, {1, 2});
  for (const Case& c : cases) {
    Deal(Parse("KdTc4h3s2dAc"), 0);
    plovex::MSG_TRSX_GAMEEND end;
    end.bankerChair = c.deltas[0] > 0 || c.deltas == std::vector<int>{0, 0, 0} ? 0 : 2;
    for (const int delta : c.deltas) {
      end.goldChangeByChair.push_back(delta);
    }
    sounds_->played.clear();
    table_->OnGameEndMsg(end);
    const auto playing = [&] {
      const auto& effects = table_->effectLayer()->Children();
      return std::any_of(effects.begin(), effects.end(), [&](const auto& node) {
        auto* armature = dynamic_cast<engine::Armature*>(node.get());
        return armature != nullptr && armature->ArmatureName() == c.animation;
      });
    };
    host_.StepSeconds(1.9f);
    EXPECT_FALSE(playing()) << "the animation waits 2 s";
    host_.StepSeconds(c.buttonsAt - 1.95f);
    EXPECT_EQ(table_->endButtons(), nullptr) << c.animation;
    host_.StepSeconds(0.1f);
    ASSERT_NE(table_->endButtons(), nullptr) << c.animation;
    EXPECT_EQ(std::count(sounds_->played.begin(), sounds_->played.end(), "GameSound/trsx/effect/coins.mp3"),
              c.coinSounds);
    EXPECT_TRUE(playing()) << c.animation;
    table_->OnStartClick();
    EXPECT_FALSE(table_->dimmer()->IsVisible());
    EXPECT_TRUE(table_->effectLayer()->Children().empty());
  }
}

class TrsxSquareTableTest : public TrsxTableTest {
 protected:
  TrsxSquareTableTest() : TrsxTableTest({1024, 768}) {}
};

TEST_F(TrsxTableTest, TheScoresRiseClearOfThePlatesBadgesAndCardsAndInsideTheWindow) {
  ExpectFullTableScoresBesideTheirSeats(true);
}

TEST_F(TrsxSquareTableTest, EachScoreRestsBesideItsOwnSeatAt4By3) {
  ExpectFullTableScoresBesideTheirSeats(false);
}

TEST_F(TrsxTableTest, AnEvenGroupOrHandShowsAPlainZero) {
  Seat(0, {1});
  Deal(Parse("KdTc4h3s2dAc"));
  Show(0, 1, Parse("KdTc4h3s2dAc"), kJhStraight);
  plovex::MSG_TRSX_SHOWSTAGESCORE stage;
  stage.chair = 0;
  stage.stage = 1;
  stage.score = 0;
  table_->OnShowStageScoreMsg(stage);
  plovex::MSG_TRSX_GAMEEND end;
  end.bankerChair = 1;
  for (const int delta : {0, 0}) {
    end.goldChangeByChair.push_back(delta);
  }
  table_->OnGameEndMsg(end);
  host_.Step(1);
  for (engine::Node* layer : {table_->cardLayer(), table_->effectLayer()}) {
    EXPECT_TRUE(support::Shown(layer, "game/tierensanxiang/gameend/jian.png").empty()) << "no minus before a 0";
    EXPECT_TRUE(support::Shown(layer, "game/tierensanxiang/gameend/jia.png").empty());
    EXPECT_FALSE(support::Shown(layer, "0").empty());
  }
  // A loss keeps its sign.
  stage.score = -2;
  table_->OnShowStageScoreMsg(stage);
  EXPECT_EQ(support::Shown(table_->cardLayer(), "game/tierensanxiang/gameend/jian.png").size(), 1u);
}

TEST_F(TrsxTableTest, AResetHidesTheDimmerStopsTheCountdownAndEndsTheHand) {
  Seat(0, {1});
  Deal(Parse("KdTc4h3s2dAc"));
  Show(1, 1, Parse("9dTsKs8c8h8s"), kJhTriple);
  plovex::MSG_TRSX_MATCHINGCARD open;
  table_->OnMatchingCardMsg(open);
  ASSERT_EQ(table_->girl()->Color(), (engine::Color3B{166, 166, 166}));
  table_->OnEventResetGame();
  EXPECT_FALSE(table_->dimmer()->IsVisible());
  EXPECT_EQ(table_->girl()->Color(), (engine::Color3B{255, 255, 255})) << "the dealer is lit again";
  EXPECT_FALSE(table_->timerRunning());
  EXPECT_FALSE(table_->timerLabel()->IsVisible());
  for (int view = 0; view < kViews; ++view) {
    EXPECT_FALSE(table_->seat(view)->IsGaming()) << view;
  }
  host_.StepSeconds(25);
  EXPECT_TRUE(sent_.empty());
}

TEST_F(TrsxTableTest, AReconnectResumesArrangingAndSendsEvenWithUnderASecondLeft) {
  Seat(0, {1, 2});
  plovex::MSG_TRSX_RECONNECT back;
  back.state = kStateArranging;
  back.bankerChair = 1;
  back.cards = Bytes(Parse("KdTc4h3s2dAc"));
  back.leftMs = 800;
  for (const bool playing : {true, true, true}) {
    back.playingByChair.push_back(playing);
  }
  back.finishedByChair.push_back(false);
  back.finishedByChair.push_back(true);
  table_->OnReconnectMsg(back);
  EXPECT_TRUE(table_->seat(1)->IsBanker());
  EXPECT_TRUE(table_->seat(1)->finishedMark()->IsVisible());
  EXPECT_EQ(table_->seat(2)->handCards().size(), 6u);
  EXPECT_TRUE(Local().arranging());
  host_.Step(2);
  ASSERT_EQ(Sent().size(), 1u) << "0 s left still ends the countdown";
  EXPECT_FALSE(table_->timerLabel()->IsVisible());

  // Already finished: the six cards lie in the finished row and no slots open.
  Local().Reset();
  table_->seat(1)->Reset();
  table_->seat(2)->Reset();
  back.finishedByChair[0] = true;
  back.leftMs = 9000;
  table_->OnReconnectMsg(back);
  EXPECT_FALSE(Local().arranging());
  EXPECT_EQ(Local().buttonBar(), nullptr);
  ASSERT_EQ(Local().handCards().size(), 6u);
  EXPECT_NEAR(Local().handCards()[0]->PositionX(), 1365.0f / 2 - 130, 0.5f);
  EXPECT_NEAR(Local().handCards()[0]->PositionY(), 84, 0.5f);
  host_.StepSeconds(10);
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(TrsxTableTest, AShowingRestoreRebuildsGroupsAndScoresAndShortRecordsAreRead) {
  Seat(0, {1, 2});
  plovex::MSG_TRSX_GAMESTATE state;
  state.state = kStateShowing;
  state.bankerChair = 2;
  for (int chair = 0; chair < 3; ++chair) {
    state.playingByChair.push_back(true);
    state.shownGroup1ByChair.push_back(true);
    state.shownGroup2ByChair.push_back(true);
    state.stage1ScoreByChair.push_back(chair - 1);
  }
  // Chair 2's cards are missing from the map and its types are missing from the list.
  state.cardsByChair[0] = Bytes(Parse("9hTdTh7c6c5d"));
  state.cardsByChair[1] = Bytes(Parse("9dT"));
  table_->OnGameStateMsg(state);
  EXPECT_EQ(BytesOf(Local().handCards()), Parse("9hTdTh"));
  EXPECT_EQ(table_->seat(1)->handCards().size(), 2u) << "a short card string shows what it has";
  EXPECT_TRUE(table_->seat(2)->handCards().empty());
  EXPECT_TRUE(table_->seat(2)->IsBanker());

  // Records whose lists are short or empty, a chair that matches no seat, and a local seat without six cards.
  plovex::MSG_TRSX_GAMEEND end;
  end.bankerChair = 9;
  table_->OnGameEndMsg(end);
  plovex::MSG_TRSX_GREAT great;
  great.valueByChair.push_back(5);
  table_->OnBoomMsg(great);
  Show(-1, 1, {}, 0);
  Show(3, 2, {}, 0);
  Show(0, 7, Parse("9h"), 99);
  plovex::MSG_TRSX_SHOWFINISH finished;
  finished.chair = -1;
  table_->OnShowFinishMsg(finished);
  plovex::MSG_TRSX_SENDCARD shortDeal;
  shortDeal.cards = Bytes(Parse("K"));
  table_->OnSendCardMsg(shortDeal);
  host_.StepSeconds(4);
  plovex::MSG_TRSX_MATCHINGCARD open;
  table_->OnMatchingCardMsg(open);
  EXPECT_FALSE(Local().arranging()) << "arranging needs six cards";
  host_.StepSeconds(21);
  EXPECT_TRUE(sent_.empty());
}

}  // namespace
}  // namespace TRSX
