// The ring's widgets: card pictures and turns, a seat's cards, bet chips, labels, timer and head tap, and the
// dealer girl's movements.
#include <gtest/gtest.h>
#include <optional>

#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/holdem/view/holdem_girl.h"
#include "games/holdem/view/holdem_player.h"
#include "games/holdem/view/seat_layout.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "table/table_player.h"

namespace Holdem {
namespace {

// A seat given this id belongs to the local player, whose cards turn face up; the other tests use
// 77 for somebody else.
constexpr unsigned kLocalId = 4242;

// A card is its rank times ten plus its suit, and 0 is the back. The name has the suit counted
// from 0, then the rank in two digits with the ace as 01: 142 is an ace of suit 2 and gives 101,
// 134 is rank 13 of suit 4 and gives 313.
TEST(HoldemCardPicture, SuitsAndRanksMapToThePackNames) {
  EXPECT_EQ(CHoldemCard::GetResId(0), "poker/PokerCard_0.png");
  EXPECT_EQ(CHoldemCard::GetResId(142), "poker/PokerCard_101.png");
  EXPECT_EQ(CHoldemCard::GetResId(21), "poker/PokerCard_002.png");
  EXPECT_EQ(CHoldemCard::GetResId(134), "poker/PokerCard_313.png");
}

class SeatsTest : public ::testing::Test {
 protected:
  SeatsTest() : host_({1334, 750}, false) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    IUser::shareLocalUser()->setId(kLocalId);
    table_ = engine::Layer::Create();
    scene_->AddChild(table_.get());
    host_.Step(1);
  }
  // The local user is shared by the whole process, so the id is put back to 0 for the tests that
  // run after this one.
  ~SeatsTest() override { IUser::shareLocalUser()->setId(0); }

  // Creates the view of one seat on the table and seats a user there; a userId of 0 leaves it
  // empty. The view is handed a pointer to the fixture's one player_, so a second call with a user
  // would rewrite the player given to the first.
  engine::Ref<CHoldemPlayer> Seat(int seat, int userId) {
    auto view = CHoldemPlayer::create(seat, table_.get());
    table_->AddChild(view.get());
    if (userId != 0) {
      player_.SetUserId(userId);
      player_.SetNickName("茶馆的老朋友们");
      player_.SetSex(1);
      view->OnUserEnter(&player_);
    }
    return view;
  }

  // A small face-down card at the place the dealt cards start from.
  engine::Ref<CHoldemCard> Deck() {
    auto card = CHoldemCard::CreateCard(0);
    card->SetPosition(607, 525);
    card->SetScale(0.23f);
    table_->AddChild(card.get());
    return card;
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  engine::Ref<engine::Layer> table_;
  CTablePlayer player_;
};

TEST_F(SeatsTest, TheLocalPlayersCardsTurnFaceUpAndTiltOnlyWhenTwoAreHeld) {
  auto seat = Seat(3, kLocalId);
  seat->SetViewId(0);
  seat->SetHandCardValue({141, 22});
  // The window is 1334 by 750, so 667 and 375 are its centre. View 0 is 203 below it, and the
  // other views are offsets from the same point.
  EXPECT_EQ(seat->SeatPosition(), engine::Vec2(667, 375 - 203));
  seat->SendHandCard(Deck().get(), 0);
  // The second card starts 0.3 s after the first. The 1.5 s that follow cover both flights, the
  // turn and the tilt.
  seat->SendHandCard(Deck().get(), 0.3f);
  host_.StepSeconds(1.5f);
  ASSERT_EQ(seat->handCards().size(), 2u);
  EXPECT_EQ(seat->handCards()[0]->card(), 141);
  EXPECT_EQ(seat->handCards()[1]->card(), 22);
  EXPECT_EQ(seat->handCards()[1]->Position(), engine::Vec2(667 + 85, 375 - 203));
  EXPECT_FLOAT_EQ(seat->handCards()[0]->Scale(), 0.6f);
  EXPECT_FLOAT_EQ(seat->handCards()[0]->Rotation(), -5);
  EXPECT_FLOAT_EQ(seat->handCards()[1]->Rotation(), 8);

  // A third card is not tilted and the first two keep theirs.
  seat->SendHandCard(Deck().get(), 0);
  host_.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(seat->handCards()[2]->Rotation(), 0);

  // Folding throws the cards in and shows the local player his own two, face up and small.
  seat->Fold();
  host_.StepSeconds(1.0f);
  EXPECT_TRUE(seat->handCards().empty());
  // The folded cards leave handCards, and the two shown instead are kept in their own list, so
  // both lists have to be checked.
  ASSERT_EQ(seat->shownCards().size(), 2u);
  EXPECT_EQ(seat->shownCards()[0]->card(), 141);
  EXPECT_TRUE(seat->shade()->IsVisible());
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(SeatsTest, AnotherSeatsCardsStayFaceDownAtItsOwnPlaces) {
  auto seat = Seat(5, 77);
  seat->SetViewId(6);
  // The values of another player's cards are not known during the hand and are given as 0, the
  // back.
  seat->SetHandCardValue({0, 0});
  seat->SendHandCard(Deck().get(), 0);
  host_.StepSeconds(0.5f);
  ASSERT_EQ(seat->handCards().size(), 1u);
  EXPECT_EQ(seat->handCards()[0]->card(), 0);
  EXPECT_FLOAT_EQ(seat->handCards()[0]->Scale(), 0.3f);
  // The seat is at 494 and 164 from the centre, and its first card lies 60 to the right of that
  // and 20 below.
  EXPECT_EQ(seat->handCards()[0]->Position(), engine::Vec2(667 + 494 + 60, 375 + 164 - 20));
  EXPECT_FLOAT_EQ(seat->handCards()[0]->Rotation(), 0) << "one card is not tilted";
}

TEST_F(SeatsTest, BetChipsFlyToTheSpotAndSevenOrMoreCollapseIntoOneStack) {
  auto seat = Seat(1, 77);
  seat->SetViewId(2);
  seat->OnUserDownChip(1234, true);  // 1000 200 20 10
  EXPECT_EQ(seat->betChips().size(), 4u);
  host_.StepSeconds(1.0f);
  // The spot of view 2 is 394 left of the centre and 3 above it. The fourth chip has three under
  // it, 3 points each, hence the 9; the label lies 30 below the spot.
  EXPECT_EQ(seat->betChips()[3]->Position(), engine::Vec2(667 - 394, 375 + 3 + 9));
  ASSERT_NE(seat->betLabel(), nullptr);
  EXPECT_EQ(seat->betLabel()->String(), "1.23千");
  EXPECT_EQ(seat->betLabel()->Position(), engine::Vec2(667 - 394, 375 - 27));
  // The label hangs on the table and not on the seat, so its position is in the table's
  // coordinates.
  EXPECT_EQ(seat->betLabel()->Parent(), table_.get());

  seat->OnUserDownChip(1234, false);  // eight on the spot: restacked as 2468
  // The total is kept apart from the chips: the six of them add up to 2465, and the 3 left over
  // appear only in the total and in the label, where 2.468 rounds to 2.47.
  EXPECT_EQ(seat->betTotal(), 2468);
  EXPECT_EQ(seat->betChips().size(), 6u);  // 2000 200 200 50 10 5
  EXPECT_EQ(seat->betLabel()->String(), "2.47千");

  seat->CleanDownChip(true);
  EXPECT_TRUE(seat->betChips().empty());
  // Cleaning hides the label and does not drop it, so the pointer is still there to ask.
  EXPECT_FALSE(seat->betLabel()->IsVisible());
  EXPECT_EQ(seat->betTotal(), 0);
}

TEST_F(SeatsTest, LabelsTimerAndHeadTapFollowTheSeat) {
  auto seat = Seat(4, 77);
  seat->SetPlayerState(kStateSmallBlind);
  EXPECT_EQ(seat->nameLabel()->String(), "小盲注");
  EXPECT_EQ(seat->nameLabel()->Color(), engine::Color3B(255, 255, 0));
  // Keep leaves the text of the state before it in place.
  seat->SetPlayerState(kStateKeep);
  EXPECT_EQ(seat->nameLabel()->String(), "小盲注");
  seat->SetPlayerState(kStateFold);
  EXPECT_EQ(seat->nameLabel()->Color(), engine::Color3B(255, 255, 255));
  // A code outside the known states must not leave the fold text standing.
  seat->SetPlayerState(42);
  EXPECT_NE(seat->nameLabel()->String(), "弃牌");

  // The steps add up: the timer is green at 5 s, yellow at 7 s and red at 9.5 s.
  seat->StartTimer();
  host_.StepSeconds(5.0f);
  EXPECT_EQ(seat->timer()->Color(), engine::Color3B(0, 255, 0));
  host_.StepSeconds(2.0f);
  EXPECT_EQ(seat->timer()->Color(), engine::Color3B(255, 255, 0));
  host_.StepSeconds(2.5f);
  EXPECT_EQ(seat->timer()->Color(), engine::Color3B(255, 0, 0));
  seat->StopTimer();
  EXPECT_FALSE(seat->timer()->IsVisible());

  // Empty until the callback runs, so a tap that misses can be told from a tap on seat 0.
  std::optional<int> tapped;
  seat->SetClickHeadCallback([&](int s) { tapped = s; });
  host_.Tap(seat->SeatPosition() + engine::Vec2(0, 30));
  // The callback gets the seat number.
  EXPECT_EQ(tapped, 4);
  tapped.reset();
  host_.Tap(seat->SeatPosition() + engine::Vec2(0, 120));
  EXPECT_FALSE(tapped) << "outside the head";

  seat->SetBanker(true);
  // Setting the banker twice must leave one marker at most, as the user's leaving has to clear it
  // completely.
  seat->SetBanker(true);
  ASSERT_NE(seat->banker(), nullptr);
  seat->OnUserLeave();
  EXPECT_EQ(seat->GetUserId(), 0u);
  EXPECT_EQ(seat->banker(), nullptr);
  EXPECT_EQ(seat->nameLabel(), nullptr);
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(SeatsTest, TheGirlPlaysEachMovementAndGoesBackToIdle) {
  auto girl = CHoldemGirl::create();
  ASSERT_TRUE(girl);
  table_->AddChild(girl.get());
  ASSERT_NE(girl->armature(), nullptr);
  host_.StepSeconds(3.0f);
  EXPECT_EQ(girl->state(), CHoldemGirl::kIdle);
  // The next wait is drawn from 5 up to but not including 15.
  EXPECT_GE(girl->idleWait(), 5);
  EXPECT_LT(girl->idleWait(), 15);
  girl->setGirlState(CHoldemGirl::kSendCard);
  EXPECT_EQ(girl->state(), CHoldemGirl::kSendCard);
  host_.StepSeconds(1.0f);
  // Only leaving the movement is checked here, not which state comes after it.
  EXPECT_NE(girl->state(), CHoldemGirl::kSendCard);
  girl->setGirlState(CHoldemGirl::kLose);
  host_.StepSeconds(2.0f);
  EXPECT_NE(girl->state(), CHoldemGirl::kLose);
  EXPECT_TRUE(host_.MissingResources().empty());
}

}  // namespace
}  // namespace Holdem
