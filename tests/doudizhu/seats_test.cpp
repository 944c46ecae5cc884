// The seat views: heads and marks, the turn clock, call signs, opponents' counts and shown plays, and the local
// seat's hand with taps, slides, drags, hints, the can't-beat pass and auto-play.
#include <string>
#include <vector>

#include "cards_text.h"
#include "engine/widget/digit_label.h"
#include "games/doudizhu/messages.h"
#include "games/doudizhu/view/lord_player0.h"
#include "games/doudizhu/view/shared_tip_help.h"
#include "support/sound_log.h"
#include "table/table_environment.h"
#include "util/serializer.h"
#include "view_fixture.h"

namespace DDZ {
namespace {

using support::SoundLog;
using testing::ViewTest;

// Three seats stand in a scene with no table around them, so each test plays the server's part and
// calls the seat methods itself. What a seat does in answer shows up in three places: its own
// widgets, the requests kept in sent_ and the sounds kept in sounds_.
class SeatTest : public ViewTest {
 protected:
  // The environment and the request sink are set before the first seat is created, so whatever a
  // seat plays or sends from then on is recorded.
  SeatTest() : sounds_(std::make_shared<SoundLog>()) {
    SetTableEnvironment(sounds_);
    CLordPlayer0::SetRequestSink([this](const trivem::MessageWithOpcode& record) {
      Tavik::Serializer out;
      record.SerializeWithSR(out);
      // The body is kept without the first four serialized bytes, so a test can compare it
      // directly: a pass has an empty body, a one-card play has two bytes and then the card.
      sent_.emplace_back(record.GetOpcode(), std::string(out.begin() + 4, out.begin() + out.offset()));
    });
    for (int view = 0; view < 3; ++view) {
      players_[view].SetUserId(100 + view);
      players_[view].SetViewId(view);
      // Chairs are shifted against views: view 0 sits on chair 1, view 1 on chair 2 and view 2 on
      // chair 0. Code that takes one for the other therefore gives a visibly different result.
      players_[view].SetChairId((view + 1) % 3);
      players_[view].SetNickName(view == 1 ? "一个很长很长的名字" : "茶客");
      players_[view].SetGold(5000 + view);
      players_[view].SetSex(2);
      seats_[view] = CLordPlayer::create(view);
      scene_->AddChild(seats_[view]);
      seats_[view]->OnUserEnter(&players_[view]);
    }
    // The shared hint helper outlives a test and holds the play to beat, so it is reset here;
    // otherwise a play from an earlier test would still count.
    ResetSharedTipHelp();
  }
  // The sink captures this fixture and must be gone before sent_ is destroyed, or a later request
  // would write into a dead object.
  ~SeatTest() override {
    CLordPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
  }

  CLordPlayer0& Local() { return static_cast<CLordPlayer0&>(*seats_[0]); }
  // The cards of the local hand in hand order, and which are selected.
  Cards Hand() {
    // A card byte holds the rank in its high four bits and the suit in the low ones. Ranks start
    // at 1 for a three, so 0x12 is a three, 0x20 a four and a king has rank 11.
    Cards cards;
    for (const auto& card : Local().handCards()) {
      cards.push_back(card->card());
    }
    return cards;
  }
  Cards Selected() { return Local().GetSelectCardBytes(); }
  // The point is worked out anew at each call from where the card is now, so it follows a card
  // that was raised or moved. The index must lie within the current hand.
  engine::Vec2 CardPoint(int i) {
    // A point on the uncovered left part of the card.
    const CLordCard& card = *Local().handCards()[i];
    return card.ConvertToWorldSpace({10, 40});
  }
  // Sets the hand as a dealt hand after the landlord is decided, with a turn open.
  void Deal(const char* hand) {
    // Tests that need the play bar call OnNextPushCard after this; selecting cards works without
    // it.
    Local().SetHandCard(Parse(hand));
    Local().OnGameStart();
  }
  // For tests where only the kind and number of requests matter; the bodies are dropped and the
  // order of sending is kept.
  std::vector<unsigned> Opcodes() {
    std::vector<unsigned> opcodes;
    for (const auto& [opcode, body] : sent_) {
      opcodes.push_back(opcode);
    }
    return opcodes;
  }

  std::shared_ptr<SoundLog> sounds_;
  std::array<CTablePlayer, 3> players_;
  // Indexed by view: 0 is the local seat, which Local() casts to its own type, and 1 and 2 are the
  // opponents.
  std::array<engine::Ref<CLordPlayer>, 3> seats_;
  // Opcode and body of each request, oldest first. It grows through a test, so tests either check
  // the running size or clear it before a new phase.
  std::vector<std::pair<unsigned, std::string>> sent_;
};

// Entering, becoming ready and leaving are repeated or done out of turn here, because notices can
// arrive twice or for a seat that is already empty.
TEST_F(SeatTest, ASeatShowsItsPlayerAndTakingItAgainLeavesOneSetOfWidgets) {
  // The name is cut to four characters and two dots; the two-character name of view 0 stays whole.
  EXPECT_EQ(seats_[1]->nameLabel()->String(), "一个很长..");
  EXPECT_EQ(seats_[0]->nameLabel()->String(), "茶客");
  EXPECT_EQ(seats_[2]->goldBadge()->Value(), 5002);
  seats_[2]->OnUserEnter(&players_[2]);
  EXPECT_EQ(Shown(seats_[2], "game/Lord/head_bk_1.png").size(), 1u);
  EXPECT_EQ(Shown(seats_[2], "茶客").size(), 1u);

  seats_[2]->SetIsReady(true);
  seats_[2]->SetIsReady(true);
  EXPECT_EQ(Shown(seats_[2], "game/Lord/head_ok.png").size(), 1u);
  seats_[2]->SetIsLord(true);
  EXPECT_NE(seats_[2]->lordHat(), nullptr);

  // After the player leaves, a gold notice, a clock and dealt cards touch no missing widget.
  seats_[2]->OnUserLeave();
  // An empty seat answers with defaults instead of the last player's data: the chair is -1 and the
  // sex reads as male although this player had sex 2.
  EXPECT_EQ(seats_[2]->GetChairId(), -1);
  EXPECT_TRUE(seats_[2]->IsMale());
  EXPECT_EQ(seats_[2]->GetNickName(), "");
  seats_[2]->UpdateGold();
  seats_[2]->StartTimer(15);
  seats_[2]->CleanTimer();
  seats_[2]->AddHandCard(Parse("3 4 5"));
  // The card count is kept even with nobody in the seat.
  EXPECT_EQ(seats_[2]->cardCount(), 3);
  EXPECT_TRUE(Shown(seats_[2], "game/Lord/head_bk_1.png").empty());
  EXPECT_EQ(seats_[2]->readyMark(), nullptr);
}

TEST_F(SeatTest, TheClockCountsDownWigglesAndTicksInTheLastThreeSeconds) {
  CLordPlayer& seat = *seats_[1];
  seat.StartTimer(15);
  host_.Step(1, 1.0f / 30);
  EXPECT_EQ(seat.clockDigits()->String(), "14");
  host_.StepSeconds(10.9f, 1.0f / 30);
  EXPECT_EQ(seat.clockDigits()->String(), "04");
  // The silence at 04 matters: the ticks belong to 03, 02 and 01 alone.
  EXPECT_TRUE(sounds_->played.empty());
  host_.StepSeconds(0.1f, 1.0f / 30);
  EXPECT_EQ(seat.clockDigits()->String(), "03");
  // The one running action is the wiggle, which starts when the digits reach 03.
  EXPECT_EQ(seat.clock()->NumberOfRunningActions(), 1u);
  host_.StepSeconds(2.0f, 1.0f / 30);
  // About 13 seconds have passed and the digits went through 03, 02 and 01, with one tick for
  // each.
  EXPECT_EQ(sounds_->played, (std::vector<std::string>(3, "GameSound/lord/effect/last3s.mp3")));
  host_.StepSeconds(2.5f, 1.0f / 30);
  // More than 15 seconds have passed. The digits stop at 00 instead of going negative, the wiggle
  // ends with the clock upright, and zero adds no fourth tick.
  EXPECT_EQ(seat.clockDigits()->String(), "00");
  EXPECT_EQ(seat.clock()->NumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(seat.clock()->Rotation(), 0);
  EXPECT_EQ(sounds_->played.size(), 3u);
}

TEST_F(SeatTest, CallSignsFollowTheKindAndAnswer) {
  struct Case {
    bool called;
    int kind;
    const char* picture;
  };
  // The cases share one seat and their order counts: the unknown kind 2 comes last, when a sign
  // from the case before is still up, so the null check shows that the old sign is taken down and
  // not merely that no new one appears.
  for (const Case c : {Case{true, 1, "game/Lord/tip/call_lord.png"}, Case{false, 1, "game/Lord/tip/call_pass.png"},
                       Case{true, 16, "game/Lord/tip/grab_lord.png"}, Case{false, 16, "game/Lord/tip/grab_pass.png"},
                       Case{true, 2, nullptr}}) {
    seats_[2]->OnUserCall(c.called, c.kind);
    if (c.picture == nullptr) {
      EXPECT_EQ(seats_[2]->callSign(), nullptr);
    } else {
      ASSERT_NE(seats_[2]->callSign(), nullptr);
      EXPECT_EQ(seats_[2]->callSign()->PictureName(), c.picture);
    }
  }
}

TEST_F(SeatTest, AnOpponentsPlayIsShownInGroupsInRowsOfTenAndBecomesThePlayToBeat) {
  seats_[1]->SetHandCard(Cards(17, kFaceDown));
  EXPECT_EQ(seats_[1]->cardCountLabel()->String(), "17");
  // The count falls by the number of cards played: 17 - 4 = 13.
  seats_[1]->PushCard(Parse("4 3 3 3"), true, true);
  EXPECT_EQ(seats_[1]->cardCountLabel()->String(), "13");
  Cards shown;
  for (const auto& card : seats_[1]->pushCards()) {
    shown.push_back(card->card());
  }
  // The larger group leads whatever its rank, so the three threes stand before the higher four;
  // within the group the suits run downwards.
  EXPECT_EQ(shown, (Cards{0x12, 0x11, 0x10, 0x20}));
  EXPECT_EQ(SharedTipHelp().pushType(), kTypeThreeOne);

  seats_[1]->CleanPushCard();
  seats_[1]->PushCard(Parse("33 44 55 66 77 88"), true, true);
  const auto& cards = seats_[1]->pushCards();
  ASSERT_EQ(cards.size(), 12u);
  // Shown cards are drawn at half of their 110 width, so cw is 55. The first card of a row stands
  // at 1024 - 27.5 - 180 - 170 = 646.5 and the tenth at 826.5.
  const float cw = 110 * 0.5f;
  for (int i = 0; i < 12; ++i) {
    // Card 10 starts the second row, which begins again at the left edge, 50 lower than the first.
    const int j = i < 10 ? i : i - 10;
    EXPECT_FLOAT_EQ(cards[i]->PositionX(), 1024 - cw / 2 - 20 * 9 - 170 + 20 * j) << i;
    EXPECT_FLOAT_EQ(cards[i]->PositionY(), i < 10 ? 768 - 240 : 768 - 290) << i;
  }
  // An empty play and a repeated pass must leave a single pass mark.
  seats_[2]->PushCard({}, true, true);
  seats_[2]->PassCard();
  seats_[2]->PassCard();
  EXPECT_EQ(Shown(seats_[2], "game/Lord/tip/pass_card.png").size(), 1u);
}

TEST_F(SeatTest, AnOpponentsCountSitsOnItsCardBackAndItsReadyMarkClearsTheShownCards) {
  for (int view : {1, 2}) {
    CLordPlayer& seat = *seats_[view];
    seat.SetHandCard(Cards(17, kFaceDown));
    const engine::Rect back = seat.cardBack()->BoundingBox();
    const engine::Rect count = seat.cardCountLabel()->BoundingBox();
    // Minimum plus maximum is twice the centre, so equal sums mean equal centres on that axis even
    // though the two boxes differ in size.
    EXPECT_FLOAT_EQ(count.MinX() + count.MaxX(), back.MinX() + back.MaxX()) << view;
    EXPECT_FLOAT_EQ(count.MinY() + count.MaxY(), back.MinY() + back.MaxY()) << view;

    // The last hand's cards lie face up when the player is ready for the next one.
    seat.PushCard(Parse("33 44 55 66 77 88"), true, true);
    seat.SetIsReady(true);
    ASSERT_NE(seat.readyMark(), nullptr);
    const engine::Rect mark = seat.readyMark()->BoundingBox();
    for (const auto& card : seat.pushCards()) {
      EXPECT_FALSE(mark.IntersectsRect(card->BoundingBox())) << view;
    }
  }
}

TEST_F(SeatTest, TappingAndSlidingToggleTheCardsTouchedAndNothingOffTheCards) {
  Deal("3 4 5 6 7 8 9 T J Q K A 2 s b 3 4");
  ASSERT_EQ(Local().handCards().size(), 17u);
  // The hand is sorted from high to low whatever order it was dealt in, so index 0 is the highest
  // card in all these tests.
  EXPECT_EQ(Hand().front(), kBigJoker);
  host_.Tap(CardPoint(3));
  EXPECT_EQ(Selected(), (Cards{Hand()[3]}));
  host_.Tap(CardPoint(3));
  EXPECT_TRUE(Selected().empty());

  // A slide from the first card to the fourth, released on a card, toggles all four.
  host_.TouchDown(CardPoint(0));
  // The touch jumps from card 0 to card 2, so card 1 is never touched itself and must be picked up
  // from the span the slide covers.
  host_.TouchMove(CardPoint(2));
  host_.TouchMove(CardPoint(3));
  host_.TouchUp(CardPoint(3));
  EXPECT_EQ(Selected(), (Cards{Hand()[0], Hand()[1], Hand()[2], Hand()[3]}));
  // A slide along the hand only selects; a drag needs the touch to move up and out of it.
  EXPECT_FALSE(Local().isDragging());
}

TEST_F(SeatTest, OnAFreeLeadAnInvalidSelectionIsRefusedAndAValidOneSentInHandOrder) {
  Deal("3 3 5 9 K");
  // The first argument opens a free lead, the second says that the hand can't beat the last play.
  // With nothing to beat, a pass and a hint make no sense and their buttons are disabled.
  Local().OnNextPushCard(true, false);
  ASSERT_NE(Local().pushBar(), nullptr);
  EXPECT_FALSE(Local().pushBar()->button(CLordPushBtn::kPass)->isEnabled());
  EXPECT_FALSE(Local().pushBar()->button(CLordPushBtn::kHint)->isEnabled());
  // The sorted hand is K 9 5 3 3, so indices 0 and 1 are the king and the nine, and 3 and 4
  // further down are the pair.
  host_.Tap(CardPoint(0));
  host_.Tap(CardPoint(1));
  Local().OnPushBtnClick();
  EXPECT_TRUE(sent_.empty()) << "K 9 is no play";
  EXPECT_EQ(Shown(seats_[0], CLordPlayer0::kCannotPush).size(), 1u);
  // The refusal notice removes itself within 1.6 seconds.
  host_.StepSeconds(1.6f);
  EXPECT_TRUE(Shown(seats_[0], CLordPlayer0::kCannotPush).empty());

  Local().UnSelectCard();
  host_.Tap(CardPoint(3));
  host_.Tap(CardPoint(4));
  Local().OnPushBtnClick();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].first, MSG_LORD_PUSHCARD_REQUEST::kOpcode);
  MSG_LORD_PUSHCARD_REQUEST play;
  // Decoding needs a whole record, so four leading bytes are put back where the sink cut them off.
  ASSERT_TRUE(trivem::Decode(play, (std::string("\x34\xc3\x25\x02", 4) + sent_[0].second).data(),
                             static_cast<int>(sent_[0].second.size() + 4)));
  // Both threes go out with the higher suit first, as they stand in the hand.
  EXPECT_EQ(play.cards.bytes(), std::string("\x11\x10", 2));

  // The server's account of it moves the cards from the hand to the shown play and closes the turn.
  Local().PushCard(Parse("33"), true, true);
  EXPECT_EQ(Hand().size(), 3u);
  EXPECT_EQ(Local().pushCards().size(), 2u);
  EXPECT_FALSE(Local().isMyTurn());
  EXPECT_EQ(Local().pushBar(), nullptr);
  EXPECT_EQ(SharedTipHelp().pushType(), kTypeInvalid) << "the local player's play is never the one to beat";
}

TEST_F(SeatTest, ADragAboveTheLinePlaysAndAnInvalidOneComesBackSorted) {
  Deal("3 4 7 9 J Q K");
  Local().OnNextPushCard(true, false);
  const Cards before = Hand();
  // The king and the jack are selected, and pulling on either of them has to lift both. Together
  // they are no valid play.
  host_.Tap(CardPoint(0));
  host_.Tap(CardPoint(2));
  host_.TouchDown(CardPoint(0));
  host_.TouchMove({CardPoint(0).x, 260});
  EXPECT_TRUE(Local().isDragging());
  EXPECT_EQ(Local().caughtCards().size(), 2u);
  host_.TouchMove({500, 400});
  host_.TouchUp({500, 400});
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(Hand(), before) << "back in sorted order";
  EXPECT_EQ(Shown(seats_[0], CLordPlayer0::kCannotPush).size(), 1u);

  // A single card dragged up is sent.
  Local().UnSelectCard();
  host_.TouchDown(CardPoint(1));
  host_.TouchMove({CardPoint(1).x, 300});
  host_.TouchUp({CardPoint(1).x, 300});
  ASSERT_EQ(sent_.size(), 1u);
  // The hand still holds the queen that was sent: cards leave it when the server's play arrives,
  // not when the request goes out.
  EXPECT_EQ(sent_[0].second, std::string("\x0a\x01") + static_cast<char>(before[1]));

  // A play notice during a drag returns the caught cards first: none is lost.
  Local().UnSelectCard();
  host_.TouchDown(CardPoint(2));
  host_.TouchMove({CardPoint(2).x, 300});
  ASSERT_TRUE(Local().isDragging());
  // The queen is played while the jack is held by the finger. Seven cards less one leaves six, so
  // the jack must be back in the hand before the queen is removed.
  Local().PushCard({before[1]}, true, true);
  EXPECT_FALSE(Local().isDragging());
  EXPECT_EQ(Hand().size(), before.size() - 1);
  host_.TouchUp({CardPoint(2).x, 300});
  EXPECT_EQ(sent_.size(), 1u) << "the turn is closed";
}

TEST_F(SeatTest, HintsStepThroughBeatingPlaysAndPassWhenThereAreNone) {
  Deal("3 3 4 5 5 5 K 2 s b");
  seats_[1]->PushCard(Parse("4"), true, false);
  Local().OnNextPushCard(false, false);
  // The order goes from cheap to costly: the loose king and two first, then a five broken out of
  // the triple, then the rocket. The jokers are not offered singly.
  const std::vector<Cards> hints = {Parse("K"), Parse("2"), {0x30}, Parse("s b")};
  for (const Cards& hint : hints) {
    Local().OnTipBtnClick();
    Cards selected = Selected();
    Cards expected = hint;
    // Sorting both sides lets the lowest cards be compared by rank alone, since the suit a hint
    // picks doesn't matter here; the size tells a single card from the rocket.
    std::sort(selected.begin(), selected.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(CardValue(selected[0]), CardValue(expected[0]));
    EXPECT_EQ(selected.size(), expected.size());
  }
  Local().OnTipBtnClick();
  EXPECT_EQ(CardValue(Selected()[0]), 11) << "after the last hint the first comes again";
  EXPECT_TRUE(sent_.empty());

  // Nothing beats a rocket, so the same hint button sends a pass at once and selects nothing.
  seats_[1]->PushCard(Parse("s b"), true, false);
  Local().OnNextPushCard(false, false);
  Local().OnTipBtnClick();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0], std::make_pair(MSG_LORD_PUSHCARD_REQUEST::kOpcode, std::string())) << "a pass";
  EXPECT_TRUE(Selected().empty());
}

TEST_F(SeatTest, ACantBeatTurnPassesOnceAfterItsPictureAndNotWhenTheTurnClosedMeanwhile) {
  Deal("3 4 5");
  seats_[1]->PushCard(Parse("2"), true, false);
  Local().OnNextPushCard(false, true);
  EXPECT_FALSE(Local().pushBar()->IsVisible());
  EXPECT_EQ(Shown(seats_[0], CLordPlayer0::kNoBigger).size(), 1u);
  // The pass must go out between 1.4 and 1.6 seconds after the turn opens, which leaves the player
  // time to see the picture.
  host_.StepSeconds(1.4f);
  EXPECT_TRUE(sent_.empty());
  host_.StepSeconds(0.2f);
  EXPECT_EQ(Opcodes(), (std::vector<unsigned>{MSG_LORD_PUSHCARD_REQUEST::kOpcode}));
  // The seat shows its pass and closes the turn as soon as it has sent the request, without
  // waiting for the server's notice.
  EXPECT_NE(Local().passMark(), nullptr);
  EXPECT_FALSE(Local().isMyTurn());
  host_.StepSeconds(3);
  EXPECT_EQ(sent_.size(), 1u);

  // Auto-play took the turn: the server's pass comes first and no second pass follows.
  Local().OnNextPushCard(false, true);
  Local().SetIsAuto(true);
  Local().PassCard();
  // Two seconds are longer than the delay, so a delayed pass that was still alive would have been
  // sent by now.
  host_.StepSeconds(2);
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(SeatTest, AutoPlayCoversTheHandUntilTheServerEndsItAndOnlyAsksToCancel) {
  Deal("3 4 5 6");
  Local().OnNextPushCard(true, false);
  host_.Tap(CardPoint(0));
  Local().SetIsAuto(true);
  // Switching on twice must not stack a second overlay, because a single switch-off later has to
  // uncover the hand.
  Local().SetIsAuto(true);
  EXPECT_EQ(Shown(seats_[0], "game/Lord/btn/auto.png").size(), 1u) << "one overlay";
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(Local().isMyTurn());
  host_.Tap(CardPoint(0));
  EXPECT_TRUE(Selected().empty()) << "the cards take no touch";
  // Tapping the button only sends a request. The state changes through SetIsAuto, which stands for
  // the server's notice here.
  host_.Tap(Centre(*Local().autoButton()));
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].first, MSG_LORD_AUTO_REQUEST::kOpcode);
  EXPECT_TRUE(Local().isAuto()) << "the overlay stays until the server says";
  Local().SetIsAuto(false);
  EXPECT_EQ(Local().autoButton(), nullptr);
  host_.Tap(CardPoint(1));
  EXPECT_EQ(Selected().size(), 1u);

  // Auto-play switched on during a drag: the dragged cards come back down, in order and unselected, and the next
  // turn's play takes none of them along.
  Local().UnSelectCard();
  const Cards sorted = Hand();
  // The selected card at index 2 goes along with the one pulled at index 0, so two cards are in
  // the air when the cover falls.
  host_.Tap(CardPoint(2));
  host_.TouchDown(CardPoint(0));
  host_.TouchMove({CardPoint(0).x, 300});
  ASSERT_EQ(Local().caughtCards().size(), 2u);
  Local().SetIsAuto(true);
  EXPECT_FALSE(Local().isDragging());
  EXPECT_EQ(Hand(), sorted);
  EXPECT_TRUE(Selected().empty());
  for (const auto& card : Local().handCards()) {
    EXPECT_FLOAT_EQ(card->PositionY(), Local().handCards().front()->PositionY()) << "none lifted";
  }
  // The finger lifts only after the cover has come and gone over the drag; the release must find
  // nothing left to play.
  host_.TouchUp({CardPoint(0).x, 300});
  Local().SetIsAuto(false);
  sent_.clear();
  Local().OnNextPushCard(true, false);
  Local().OnPushBtnClick();
  EXPECT_TRUE(sent_.empty()) << "nothing selected, nothing sent";

  // A reset leaves nothing of the hand.
  const engine::Vec2 first = CardPoint(0);
  host_.TouchDown(first);
  host_.TouchMove({first.x, 300});
  Local().Reset();
  EXPECT_FALSE(Local().isDragging());
  EXPECT_TRUE(Local().handCards().empty());
  EXPECT_TRUE(Shown(seats_[0], "poker/PokerCard_003.png").empty());
  host_.TouchUp({first.x, 300});
}

TEST_F(SeatTest, AutoPlayEndedDuringTheTurnGivesTheTurnBackAsItWas) {
  Deal("3 4 5 9");
  seats_[1]->PushCard(Parse("6"), true, false);
  Local().OnNextPushCard(false, false);
  ASSERT_TRUE(Local().pushBar()->IsVisible());
  Local().SetIsAuto(true);
  EXPECT_FALSE(Local().pushBar()->IsVisible());
  EXPECT_FALSE(Local().isMyTurn());
  Local().SetIsAuto(false);
  ASSERT_NE(Local().pushBar(), nullptr);
  EXPECT_TRUE(Local().pushBar()->IsVisible());
  EXPECT_TRUE(Local().isMyTurn());
  // The player plays the turn by touches: the nine, then the play button.
  host_.Tap(CardPoint(0));
  host_.Tap(Centre(*Local().pushBar()->button(CLordPushBtn::kPlay)));
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].second, std::string("\x0a\x01") + static_cast<char>(Parse("9")[0]));

  // A turn that opens under the cover waits behind it and comes back when auto-play ends; a turn the server closed
  // meanwhile stays closed, and a turn whose bar the game hid keeps it hidden.
  Local().PushCard(Parse("9"), true, true);
  Local().SetIsAuto(true);
  Local().OnNextPushCard(false, false);
  EXPECT_FALSE(Local().pushBar()->IsVisible());
  EXPECT_FALSE(Local().isMyTurn());
  Local().SetIsAuto(false);
  EXPECT_TRUE(Local().pushBar()->IsVisible());
  EXPECT_TRUE(Local().isMyTurn());
  Local().SetIsAuto(true);
  // The server closes the turn while the cover is up, so ending auto-play has no turn to give
  // back.
  Local().PassCard();
  Local().SetIsAuto(false);
  EXPECT_FALSE(Local().isMyTurn());
  EXPECT_EQ(Local().pushBar(), nullptr);
  // This turn hides its bar on its own account, so lifting the cover may restore the bar only to
  // that hidden state.
  Local().OnNextPushCard(false, true);
  Local().SetIsAuto(true);
  Local().SetIsAuto(false);
  EXPECT_FALSE(Local().pushBar()->IsVisible()) << "the can't-beat pass is still on its way";
}

TEST_F(SeatTest, OnlyATouchThatBeginsOnTheHeadOpensTheUserCard) {
  std::vector<int> clicked;
  for (const auto& seat : seats_) {
    seat->SetClickHeadCallback([&clicked](int view) { clicked.push_back(view); });
  }
  Deal("3 4 5 6");
  // No turn is open in this test, so the card let go below can't be played and has to return to
  // the hand, keeping all four.
  const engine::Vec2 head = Local().GetHeadBKPos();
  // A card dragged off the hand and let go over the head.
  host_.TouchDown(CardPoint(0));
  host_.TouchMove({CardPoint(0).x, 300});
  ASSERT_TRUE(Local().isDragging());
  host_.TouchMove(head);
  host_.TouchUp(head);
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(Hand().size(), 4u);
  // Taps on the heads.
  host_.Tap(head);
  host_.Tap(seats_[1]->GetHeadBKPos());
  EXPECT_EQ(clicked, (std::vector<int>{0, 1}));
  // A touch that begins on the head and ends elsewhere is no tap.
  host_.TouchDown(seats_[2]->GetHeadBKPos());
  // The touch ends at the middle of the window, away from the heads, so the count stays at the two
  // taps before.
  host_.TouchUp({512, 384});
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(SeatTest, TheCallBarSendsTheAnswer) {
  Local().OnNextCall(kCallLord);
  // A repeated offer replaces the bar instead of laying a second one over it.
  Local().OnNextCall(kCallLord);
  EXPECT_EQ(Shown(seats_[0], "game/Lord/btn/call_lord.png").size(), 1u);
  host_.Tap(Centre(*Local().callBar()->button(CLordCallBtn::kDecline)));
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0], std::make_pair(MSG_LORD_CALL_REQUEST::kOpcode, std::string())) << "a decline";
  // The bar goes away with the answer itself, before the server has said anything.
  EXPECT_EQ(Local().callBar(), nullptr);
  Local().OnNextCall(kGrabLord);
  host_.Tap(Centre(*Local().callBar()->button(CLordCallBtn::kAccept)));
  // A grab is answered with the same opcode as a call; an accept carries two bytes where a decline
  // carries none.
  EXPECT_EQ(sent_[1], std::make_pair(MSG_LORD_CALL_REQUEST::kOpcode, std::string("\x08\x01")));
}

}  // namespace
}  // namespace DDZ
