// The Dou Di Zhu table: the game's notices on its seats, bars and panels, with the lengths and chairs the server
// sends trusted nowhere, the sounds and effects of plays, the result in and out of knockout matches, and the state
// restored for a returning player.
#include <random>
#include <string>
#include <vector>

#include "cards_text.h"
#include "engine/layout/armature.h"
#include "games/doudizhu/view/lord_game.h"
#include "games/doudizhu/view/lord_player0.h"
#include "games/doudizhu/view/shared_tip_help.h"
#include "services/user_interface.h"
#include "support/find_node.h"
#include "support/sound_log.h"
#include "support/three_seat_table.h"
#include "view_fixture.h"

namespace DDZ {
namespace {

using support::SoundLog;
using support::WorldBox;
using testing::ViewTest;

// Message fields carry cards as a byte string, one byte a card, so the readable notation is parsed
// and copied byte by byte.
std::string Bytes(const char* cards) {
  const Cards parsed = Parse(cards);
  return std::string(parsed.begin(), parsed.end());
}

// A whole table with three players, driven by calling its message handlers directly as if the
// server had sent the records. Only the opcodes of outgoing requests are kept, since these tests
// look at what the table shows.
class LordTableTest : public ViewTest {
 protected:
  // With the local player on chair 0, chairs and views carry the same numbers, so chair 1 in a
  // message is seat(1) in a check.
  static constexpr int kLocalChair = 0;

  LordTableTest() : sounds_(std::make_shared<SoundLog>()) {
    support::InstallQuietAgent();
    // The environment, the sink and the local user are in place before the table is created,
    // because the table and its seats rely on them from then on.
    SetTableEnvironment(sounds_);
    CLordPlayer0::SetRequestSink(
        [this](const trivem::MessageWithOpcode& record) { sent_.push_back(record.GetOpcode()); });
    support::SeatLocalUser();
    table_ = CLordGame::create();
    scene_->AddChild(table_);
    host_.Step(1);
    support::EnterThreePlayers(*table_, players_, kLocalChair);
    // Sounds of the set-up are dropped, so the first entry in a test belongs to what the test did.
    sounds_->played.clear();
  }
  ~LordTableTest() override {
    // The table leaves the scene while the sink and the environment are still there, and these are
    // cleared afterwards; the sink captures this fixture and must not outlive it.
    table_->RemoveFromParent();
    CLordPlayer0::SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
    // The local user is shared between tests. Without this, the knockout category set by one test
    // would hide the result panel in the next.
    IUser::shareLocalUser()->setSceneCategory(0);
  }

  CLordPlayer0& Local() { return static_cast<CLordPlayer0&>(*table_->seat(0)); }

  // The default hand has 17 cards. They reach the local hand over the following second, so most
  // tests step one second before they go on.
  void Deal(int firstCaller, const char* cards = "3 4 5 6 7 8 9 T J Q K A 2 s 3 4 5") {
    MSG_LORD_SENDCARD deal;
    deal.firstCallerChair = firstCaller;
    deal.cards = Bytes(cards);
    table_->OnSendCardMsg(deal);
  }

  void StartWithLandlord(int chair) {
    MSG_LORD_GAMESTART start;
    start.landlordChair = chair;
    // Three bottom cards raise the landlord from 17 to 20.
    start.bottomCards = Bytes("6 7 8");
    start.bottomType = 4;
    start.missionType = 1;
    start.missionMultiple = 2;
    // The banner shows value 11 as an ace, so this number doesn't count like the rank in a card
    // byte, where 11 is a king.
    start.missionCardValue = 11;
    start.multiple = 3;
    table_->OnGameStartMsg(start);
  }

  std::shared_ptr<SoundLog> sounds_;
  std::array<CTablePlayer, 3> players_;
  engine::Ref<CLordGame> table_;
  std::vector<unsigned> sent_;
};

TEST_F(LordTableTest, AFirstCallerOnChairZeroIsAskedWhenTheDealEndsAnyOtherAtOnceAndAgain) {
  Deal(0);
  // Opponents have their full count at once, while the local hand fills card by card.
  EXPECT_EQ(table_->seat(1)->cardCount(), 17);
  host_.StepSeconds(0.5f);
  EXPECT_EQ(Local().callBar(), nullptr);
  // Halfway through the deal the hand is still incomplete, and the call bar must wait for it.
  EXPECT_LT(Local().handCards().size(), 17u);
  host_.StepSeconds(0.5f);
  EXPECT_EQ(Local().handCards().size(), 17u);
  EXPECT_NE(Local().callBar(), nullptr);
  EXPECT_EQ(sounds_->played.front(), "GameSound/lord/effect/Start.mp3");

  // A first caller on chair 1 is asked at once and again when the cards are in; a short deal deals what it holds.
  Deal(1, "3 4 5 6 7");
  EXPECT_TRUE(table_->seat(1)->clock()->IsVisible());
  EXPECT_EQ(Local().callBar(), nullptr);
  // The clock is stopped by hand, so if it is visible later it must have been started again by the
  // end of the deal.
  table_->seat(1)->CleanTimer();
  host_.StepSeconds(1);
  EXPECT_EQ(Local().handCards().size(), 5u);
  EXPECT_TRUE(table_->seat(1)->clock()->IsVisible());
}

TEST_F(LordTableTest, AFirstCallerWhoAnsweredWhileTheCardsAreDealtIsNotAskedAgain) {
  // Chair 2 (view 2) is asked at once; its answer while the cards still fly moves the offer on to the local player,
  // and the end of the deal leaves it there: one clock runs, the local player's.
  Deal(2);
  ASSERT_TRUE(table_->seat(2)->clock()->IsVisible());
  MSG_LORD_CALL pass;
  pass.callKind = 1;
  pass.chair = 2;
  pass.accepted = false;
  pass.multiple = 1;
  pass.nextCallKind = 1;
  pass.nextChair = kLocalChair;
  // The answer arrives before any time has passed since the deal, so no later than its first frame
  // the table must know that the first caller is done.
  table_->OnCallLordMsg(pass);
  EXPECT_FALSE(table_->seat(2)->clock()->IsVisible());
  host_.StepSeconds(1);
  EXPECT_EQ(Local().handCards().size(), 17u);
  EXPECT_FALSE(table_->seat(2)->clock()->IsVisible()) << "the first caller answered already";
  EXPECT_NE(Local().callBar(), nullptr);
  EXPECT_TRUE(Local().clock()->IsVisible());

  // The same for chair 1: it answers during the deal, and only the next caller's clock runs when the cards are in.
  Deal(1);
  // The record is used again with its other fields unchanged: still a refusal, now from chair 1
  // and with the offer going to chair 2.
  pass.chair = 1;
  pass.nextChair = 2;
  table_->OnCallLordMsg(pass);
  host_.StepSeconds(1);
  EXPECT_FALSE(table_->seat(1)->clock()->IsVisible());
  EXPECT_TRUE(table_->seat(2)->clock()->IsVisible());
}

TEST_F(LordTableTest, CallsShowTheirSignAndVoiceAndTheNextOfferAndNobodyForAChairWithoutASeat) {
  // No seat has chair 255, so the deal asks nobody and the offers below come from the call notice
  // alone.
  Deal(255);
  host_.StepSeconds(1);
  MSG_LORD_CALL call;
  call.callKind = 1;
  call.chair = 1;
  call.accepted = true;
  call.multiple = 2;
  call.nextCallKind = 16;
  call.nextChair = 0;
  table_->OnCallLordMsg(call);
  EXPECT_EQ(table_->seat(1)->callSign()->PictureName(), "game/Lord/tip/call_lord.png");
  EXPECT_EQ(sounds_->played.back(), "GameSound/lord/male/CallLord.mp3");
  ASSERT_NE(Local().callBar(), nullptr);
  // The next kind is 16, a grab, so the bar that opens is not the one for a first call.
  EXPECT_FALSE(Local().callBar()->isCall());
  EXPECT_EQ(table_->top()->multipleLabel()->String(), "2倍");
  // Neither chair 7 nor chair 255 has a seat. There is nothing to check afterwards; the notice
  // just has to be ignored without reaching past the three seats.
  call.chair = 7;
  call.nextChair = 255;
  table_->OnCallLordMsg(call);
}

TEST_F(LordTableTest, TheLandlordTakesTheBottomAndLeadsAndAPlayWithClearFirstClearsEverySeatFirst) {
  Deal(255);
  host_.StepSeconds(1);
  StartWithLandlord(1);
  EXPECT_NE(table_->seat(1)->lordHat(), nullptr);
  EXPECT_EQ(table_->seat(1)->cardCount(), 20);
  EXPECT_TRUE(table_->seat(1)->clock()->IsVisible());
  ASSERT_NE(table_->mission(), nullptr);
  EXPECT_EQ(table_->mission()->text()->String(), "游戏中出对A X 2倍");
  EXPECT_EQ(table_->top()->badge()->PictureName(), "game/Lord/top/lord_deepcard_4.png");
  // The same start notice again must replace the mission banner, not add another.
  StartWithLandlord(1);
  EXPECT_EQ(Shown(table_, "game/Lord/missionBk.png").size(), 1u) << "one banner";

  // Seat 2 gets a play and a call sign so that the clearing has something to remove.
  table_->seat(2)->PushCard(Parse("9"), true, true);
  table_->seat(2)->OnUserCall(false, 1);
  sounds_->played.clear();
  MSG_LORD_PUSHCARD rocket;
  rocket.clearFirst = true;
  rocket.chair = 1;
  rocket.nextChair = 2;
  rocket.multiple = 6;
  rocket.cards = Bytes("s b");
  table_->OnPushCardMsg(rocket);
  EXPECT_TRUE(table_->seat(2)->pushCards().empty());
  EXPECT_EQ(table_->seat(2)->callSign(), nullptr);
  // The rocket is still there, which shows that the seats are cleared before the new play is laid
  // down and not after it.
  EXPECT_EQ(table_->seat(1)->pushCards().size(), 2u);
  // The order is fixed: the effect first, then the player's voice.
  EXPECT_EQ(sounds_->played,
            (std::vector<std::string>{"GameSound/lord/effect/huojianEff.mp3", "GameSound/lord/male/huojian.mp3"}));
  engine::Armature* effect = nullptr;
  // The effect has no accessor, so it is found by its type among the table's direct children.
  for (const auto& child : table_->Children()) {
    if (auto* armature = dynamic_cast<engine::Armature*>(child.get())) {
      effect = armature;
    }
  }
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->CurrentMovement(), "huojian");
  // The effect plays 150 above the middle of the 768 high window, at 534.
  EXPECT_FLOAT_EQ(effect->PositionY(), 768 / 2 + 150);
  // A weak reference doesn't keep the effect alive, so it turns empty once the table has let go of
  // it.
  const engine::WeakRef<engine::Armature> played(effect);
  host_.StepSeconds(3);
  EXPECT_FALSE(played) << "seen once, then removed";
  EXPECT_EQ(SharedTipHelp().pushType(), kTypeRocket);

  // A pass shows the mark and its voice; next chair 255 starts nobody's turn.
  MSG_LORD_PUSHCARD pass;
  pass.chair = 2;
  pass.nextChair = 255;
  table_->OnPushCardMsg(pass);
  EXPECT_NE(table_->seat(2)->passMark(), nullptr);
  EXPECT_EQ(sounds_->played.back(), "GameSound/lord/male/Pass.mp3");
  EXPECT_EQ(Local().pushBar(), nullptr);
}

TEST_F(LordTableTest, TheResultShowsThePanelOutsideKnockoutMatchesAndReadsOnlyTheChairsItHas) {
  Deal(255);
  host_.StepSeconds(1);
  StartWithLandlord(0);
  MSG_LORD_GAMEEND end;
  end.multiple = 4;
  end.goldChangeByChair.push_back(300);  // chairs 1 and 2 are missing: no change
  end.spring = kSpring;
  table_->OnGameEndMsg(end);
  ASSERT_NE(table_->endPanel(), nullptr);
  // With a spring the panel exists at once but stays hidden, and it appears within 1.6 seconds.
  EXPECT_FALSE(table_->endPanel()->IsVisible()) << "the spring plays first";
  EXPECT_EQ(sounds_->played.back(), "GameSound/lord/effect/Win.mp3");
  host_.StepSeconds(1.6f);
  EXPECT_TRUE(table_->endPanel()->IsVisible());
  // One chair has a gain of 300 and the two chairs without an entry count as no change, which
  // gives this picture twice.
  EXPECT_EQ(Shown(table_->endPanel(), "game/Lord/gameEnd/jian.png").size(), 2u);

  // Continue readies and leaves nothing of the hand.
  sent_.clear();
  // Continue clears the table for the next hand: the panel, the mission and the cards go, and the
  // top bar returns to a base of 20 and a multiple of 1.
  table_->endPanel()->OnContinueClick();
  EXPECT_EQ(table_->endPanel(), nullptr);
  EXPECT_EQ(table_->mission(), nullptr);
  EXPECT_TRUE(Local().handCards().empty());
  EXPECT_EQ(table_->top()->baseScoreLabel()->String(), "20");
  EXPECT_EQ(table_->top()->multipleLabel()->String(), "1倍");

  // Share sends the table's text.
  table_->OnGameEndMsg(end);
  table_->endPanel()->OnShareClick();
  EXPECT_EQ(sounds_->shared.size(), 1u);

  // In a knockout match the base shows its own panels: none here, and no sound of the result.
  IUser::shareLocalUser()->setSceneCategory(9);
  // The reset removes the panel left from the hand before, so the null check below speaks of the
  // knockout result alone.
  table_->OnEventResetGame();
  sounds_->played.clear();
  // Without a spring nothing would delay the panel, so its absence is not a matter of waiting.
  end.spring = 0;
  table_->OnGameEndMsg(end);
  EXPECT_EQ(table_->endPanel(), nullptr);
  EXPECT_TRUE(sounds_->played.empty());
}

// Both opponents show two full rows of what they held at the end; the result's ribbon, through its whole movement
// and for a win as for a loss, lies on none of those cards in the narrow window.
TEST_F(LordTableTest, TheResultsRibbonLeavesTheOpponentsShownCardsClear) {
  for (const int change : {300, -300}) {
    Deal(255);
    host_.StepSeconds(1);
    StartWithLandlord(0);
    MSG_LORD_SHOWCARD shown;
    // Twenty cards at ten to a row give the two full rows, the most an opponent who was landlord
    // can hold.
    shown.cardsByChair[1] = Bytes("3 3 4 4 5 5 6 6 7 7 8 8 9 9 T T J J Q Q");
    shown.cardsByChair[2] = Bytes("3 3 4 4 5 5 6 6 7 7 8 8 9 9 T T J J Q Q");
    table_->OnShowCardMsg(shown);
    MSG_LORD_GAMEEND end;
    // The changes add up to zero: 300 gives -150 for each opponent, and -300 gives 150.
    end.goldChangeByChair = {change, -change / 2, -change / 2};
    table_->OnGameEndMsg(end);
    host_.StepSeconds(1.6f);
    ASSERT_NE(table_->endPanel(), nullptr);
    ASSERT_TRUE(table_->endPanel()->IsVisible());
    engine::Armature* result = nullptr;
    for (const auto& child : table_->endPanel()->Children()) {
      if (auto* armature = dynamic_cast<engine::Armature*>(child.get())) {
        result = armature;
      }
    }
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->Bone("word"), nullptr);
    std::vector<engine::Rect> cards;
    for (int view = 1; view <= 2; ++view) {
      for (const auto& card : table_->seat(view)->pushCards()) {
        // Cards and ribbon hang under different parents, so their boxes are compared in world
        // coordinates.
        cards.push_back(WorldBox(*card));
      }
    }
    // Two seats with 20 cards each. Without this check an empty list would let the loop below pass
    // without comparing anything.
    ASSERT_EQ(cards.size(), 40u);
    for (int frame = 0; frame < 60; ++frame) {
      // The box is read again in each frame because the bone moves with the animation; the cards
      // lie still and are measured once.
      const engine::Rect word = WorldBox(*result->Bone("word"));
      for (const engine::Rect& card : cards) {
        ASSERT_FALSE(word.IntersectsRect(card)) << (change > 0 ? "win" : "loss") << ", frame " << frame;
      }
      host_.Step(1);
    }
    // Continue closes the panel, so the second pass, the loss, starts on a cleared table.
    table_->endPanel()->OnContinueClick();
  }
}

TEST_F(LordTableTest, AReturningPlayerGetsTheHandBackAndStateZeroChangesNothing) {
  MSG_LORD_RECONNECT nothing;
  // The state is left at its default, so the multiple of 9 must be ignored and the label stays at
  // 0.
  nothing.multiple = 9;
  table_->OnReconnectMsg(nothing);
  EXPECT_EQ(table_->top()->multipleLabel()->String(), "0倍");

  MSG_LORD_RECONNECT state;
  state.state = kReconnectPlaying;
  state.baseScore = 30;
  state.multiple = 6;
  state.landlordChair = 2;
  // One byte a chair: five cards for chair 0 and nine for chair 1. The count for chair 2 is read
  // as zero instead of from beyond the end.
  state.cardCountByChair = std::string("\x05\x09", 2);  // chair 2 is missing
  state.cards = Bytes("3 4 5 6 7");
  state.autoPlayByChair.push_back(true);
  state.lastPlay = Bytes("K");
  state.lastPlayChair = kLocalChair;
  // Only one bottom card is sent, so the second place, index 1, has to stay face down.
  state.bottomCards = Bytes("2");
  state.turnChair = 1;
  state.missionType = 9;
  state.missionMultiple = 2;
  state.missionState = kMissionCompleted;
  table_->OnReconnectMsg(state);
  EXPECT_EQ(Local().handCards().size(), 5u);
  EXPECT_EQ(table_->seat(1)->cardCount(), 9);
  EXPECT_EQ(table_->seat(2)->cardCount(), 0);
  EXPECT_NE(table_->seat(2)->lordHat(), nullptr);
  EXPECT_TRUE(Local().isAuto());
  EXPECT_EQ(table_->top()->bottomCard(1)->card(), kFaceDown);
  EXPECT_EQ(table_->top()->baseScoreLabel()->String(), "30");
  EXPECT_EQ(Local().pushCards().size(), 1u) << "the local player's own last play shows";
  EXPECT_EQ(SharedTipHelp().pushType(), kTypeInvalid) << "but is not the play to beat";
  EXPECT_TRUE(table_->seat(1)->clock()->IsVisible());
  ASSERT_NE(table_->mission(), nullptr);
  // The mission starts as the closed tab at 944 and slides 140 to the left, to 804.
  EXPECT_FLOAT_EQ(table_->mission()->PositionX(), 1024 - 80);
  host_.StepSeconds(1.2f);
  EXPECT_FLOAT_EQ(table_->mission()->PositionX(), 1024 - 220) << "the finished mission slides into view";
}

TEST_F(LordTableTest, ASecondReconnectRecordReplacesTheHandsAndTheLastPlay) {
  MSG_LORD_RECONNECT state;
  state.state = kReconnectPlaying;
  state.landlordChair = 1;
  state.cardCountByChair = std::string("\x05\x09\x04", 3);
  state.cards = Bytes("3 4 5 6 7");
  state.lastPlay = Bytes("K");
  state.lastPlayChair = 1;
  state.turnChair = 2;
  table_->OnReconnectMsg(state);
  // The identical record comes twice, so hands that were added to instead of replaced would show
  // 10 cards and a count of 18.
  table_->OnReconnectMsg(state);
  EXPECT_EQ(Local().handCards().size(), 5u);
  int shown = 0;
  // The sprites are counted among the seat's children because the hand's list could be right while
  // old sprites were still being drawn.
  for (const auto& child : Local().Children()) {
    shown += dynamic_cast<CLordCard*>(child.get()) != nullptr ? 1 : 0;
  }
  EXPECT_EQ(shown, 5) << "one card sprite a card";
  EXPECT_EQ(table_->seat(1)->cardCount(), 9);
  EXPECT_EQ(table_->seat(1)->pushCards().size(), 1u);
}

TEST_F(LordTableTest, AHandEndedUnderAutoPlayShowsTheResultWithoutTheCover) {
  Deal(255);
  host_.StepSeconds(1);
  StartWithLandlord(kLocalChair);
  MSG_LORD_AUTO on;
  on.chair = kLocalChair;
  on.on = true;
  table_->OnAutoMsg(on);
  // This makes sure the cover was really up before the result takes it away.
  ASSERT_FALSE(support::Shown(&Local(), "game/Lord/btn/auto.png").empty());
  MSG_LORD_GAMEEND end;
  end.goldChangeByChair = {400, -200, -200};
  table_->OnGameEndMsg(end);
  ASSERT_NE(table_->endPanel(), nullptr);
  EXPECT_FALSE(Local().isAuto());
  EXPECT_TRUE(support::Shown(&Local(), "game/Lord/btn/auto.png").empty());
  EXPECT_EQ(Local().autoButton(), nullptr);
  // Ending auto-play normally gives an open turn back, and the landlord's lead was open under the
  // cover; at the end of a hand it must be closed as well.
  EXPECT_EQ(Local().pushBar(), nullptr) << "no turn is left open on the result";
}

// A hostile list of thousands of cards laid out a sprite for each, and a frame took a quarter of a second.
TEST_F(LordTableTest, ServerCardListsLongerThanADeckAreCutThere) {
  std::string flood;
  for (int i = 0; i < 2000; ++i) {
    // Ranks 1 to 13 and four suits give 52 different cards before the list repeats, so each byte
    // is a valid card and only the length is out of range.
    flood.push_back(static_cast<char>(MakeCard(1 + i % 13, i % 4)));
  }
  MSG_LORD_PUSHCARD play;
  play.chair = 1;
  play.nextChair = 255;
  play.cards = flood;
  table_->OnPushCardMsg(play);
  EXPECT_EQ(table_->seat(1)->pushCards().size(), kDeckSize);

  // The same limit has to hold on the second way in, the hand restored after a reconnect.
  MSG_LORD_RECONNECT state;
  state.state = kReconnectPlaying;
  state.landlordChair = 1;
  state.cards = flood;
  state.turnChair = 255;
  table_->OnReconnectMsg(state);
  EXPECT_EQ(Local().handCards().size(), kDeckSize);
}

TEST_F(LordTableTest, AnyNoticeInAnyOrderWithAnyValuesLeavesTheTableRunning) {
  // The fixed seed makes a failing sequence come back the same on the next run.
  std::mt19937 random(5001);
  // The range is -20 to 279, which takes in negative numbers and the 255 that stands for no chair.
  // A remainder keeps its sign in C++, so value() % 4 runs from -3 to 3 and gives chairs on both
  // sides of the valid ones.
  const auto value = [&random] { return static_cast<int>(random() % 300) - 20; };
  const auto bytes = [&random] {
    std::string out(random() % 24, '\0');
    for (char& c : out) {
      // About half of the bytes are arbitrary and half have a rank from 1 to 14 and a suit from 0
      // to 3, so lists of up to 23 bytes mix plausible cards with nonsense.
      c = static_cast<char>(random() % 2 == 0 ? random() % 256 : (1 + random() % 14) << 4 | random() % 4);
    }
    return out;
  };
  for (int round = 0; round < 1500; ++round) {
    switch (random() % 9) {
      case 0: {
        MSG_LORD_SENDCARD m;
        m.firstCallerChair = value();
        m.cards = bytes();
        table_->OnSendCardMsg(m);
        break;
      }
      case 1: {
        MSG_LORD_CALL m;
        m.callKind = value();
        m.chair = value() % 4;
        m.accepted = random() % 2 == 0;
        m.nextCallKind = value();
        m.nextChair = value() % 4;
        m.multiple = value();
        table_->OnCallLordMsg(m);
        break;
      }
      case 2: {
        MSG_LORD_GAMESTART m;
        m.landlordChair = value() % 4;
        m.bottomCards = bytes();
        m.bottomType = value() % 9;
        m.missionType = value() % 20;
        m.missionCardValue = value();
        m.multiple = value();
        table_->OnGameStartMsg(m);
        break;
      }
      case 3: {
        MSG_LORD_PUSHCARD m;
        m.clearFirst = random() % 2 == 0;
        m.freeLead = random() % 2 == 0;
        m.chair = value() % 4;
        // One time in three nobody is next; otherwise the chair may be real or out of range.
        m.nextChair = random() % 3 == 0 ? 255 : value() % 4;
        m.cards = bytes();
        m.cannotBeat = random() % 3 == 0;
        table_->OnPushCardMsg(m);
        break;
      }
      case 4: {
        MSG_LORD_SHOWCARD m;
        m.cardsByChair[value() % 4] = bytes();
        table_->OnShowCardMsg(m);
        break;
      }
      case 5: {
        MSG_LORD_GAMEEND m;
        // Between none and four entries, so the list can be shorter or longer than the three
        // chairs.
        for (int i = static_cast<int>(random() % 5); i > 0; --i) {
          m.goldChangeByChair.push_back(value() * 1000);
        }
        m.spring = value() % 4;
        table_->OnGameEndMsg(m);
        break;
      }
      case 6: {
        MSG_LORD_AUTO m;
        m.chair = value() % 4;
        m.on = random() % 2 == 0;
        table_->OnAutoMsg(m);
        break;
      }
      case 7: {
        MSG_LORD_RECONNECT m;
        m.state = value() % 5;
        m.landlordChair = value() % 4;
        // The counts are random bytes too, both in number and in value.
        m.cardCountByChair = bytes();
        m.cards = bytes();
        m.lastPlay = bytes();
        m.lastPlayChair = value() % 4;
        m.bottomCards = bytes();
        m.turnChair = value() % 4;
        m.missionState = value() % 4;
        m.callKind = value();
        for (int i = static_cast<int>(random() % 4); i > 0; --i) {
          m.autoPlayByChair.push_back(random() % 2 == 0);
        }
        table_->OnReconnectMsg(m);
        break;
      }
      default: {
        MSG_LORD_CHECK_TASK m;
        m.result = value() % 4;
        table_->OnTaskFinished(m);
        break;
      }
    }
    // Time moves on by 0.6 seconds in one round of seven, so notices also arrive in the middle of
    // deals, animations and delayed calls that earlier ones began.
    if (round % 7 == 0) {
      host_.Step(3, 0.2f);
    }
    // At rounds 0, 200 and so on up to 1400 the table is reset and the players enter again, so the
    // notices also meet a freshly filled table.
    if (round % 200 == 0) {
      table_->OnEventResetGame();
      for (int view = 0; view < 3; ++view) {
        table_->OnEventUserEnter(&players_[view], false, true, false, view == 0);
      }
    }
  }
  // Whatever is still delayed gets five seconds to run, as a late callback could also fail on the
  // state left behind.
  host_.StepSeconds(5);
  EXPECT_TRUE(table_->IsRunning());
}

}  // namespace
}  // namespace DDZ
