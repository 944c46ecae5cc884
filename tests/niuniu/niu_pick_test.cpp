/*
 * Tests picking cards on the local hand and turning a button into a declaration. NiuPick holds the
 * hand and which positions are up, changed by Toggle or Hint; Declare reads that state and returns
 * the type and cards to send, or nullopt when nothing is to be sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/niuniu/rules/niu_pick.h"
#include "niuniu/cards_text.h"

namespace NN {
namespace {

TEST(NiuPick, AtMostThreeCardsRiseAndAPickedOneDrops) {
  NiuPick pick(Parse("TJQ55"));
  EXPECT_TRUE(pick.Toggle(0));
  EXPECT_TRUE(pick.Toggle(3));
  EXPECT_TRUE(pick.Toggle(4));
  EXPECT_FALSE(pick.Toggle(1)) << "a fourth card cannot be picked";
  EXPECT_EQ(pick.PickedPoints(), (std::vector<int>{10, 5, 5}));
  EXPECT_TRUE(pick.PickedMakeTen());

  EXPECT_TRUE(pick.Toggle(3));
  EXPECT_EQ(pick.PickedPoints(), (std::vector<int>{10, 5}));
  // Two cards are up here, so the refusal comes from the position and not from the limit of three.
  EXPECT_FALSE(pick.Toggle(5)) << "no sixth position";
  EXPECT_FALSE(pick.IsPicked(7));
}

TEST(NiuPick, HintPicksTheFirstTripleAndDropsTheRest) {
  NiuPick pick(Parse("TJQ55"));
  pick.Toggle(3);
  pick.Toggle(4);
  ASSERT_TRUE(pick.Hint());
  EXPECT_EQ(pick.PickedPoints(), (std::vector<int>{10, 10, 10}));
  EXPECT_EQ(pick.Picked(), Parse("TJQ"));

  NiuPick none(Parse("A2A2K"));
  // The lone picked card shows that a failed hint leaves earlier picks up.
  none.Toggle(1);
  EXPECT_FALSE(none.Hint());
  EXPECT_EQ(none.PickedCount(), 1) << "a hint that finds nothing changes nothing";
}

TEST(NiuPick, DeclarationsByButton) {
  const Cards hand = Parse("5A34T");
  NiuPick pick(hand);
  pick.Toggle(0);
  pick.Toggle(1);
  pick.Toggle(3);
  // 5 + A + 4 = 10: the three picked first, then the two others in hand order.
  EXPECT_EQ(Declare(kButtonHaveNiu, pick), (Declaration{1, Parse("5A43T")}));
  // The picks are ignored, and five zero bytes stand in for the cards.
  EXPECT_EQ(Declare(kButtonNoNiu, pick), (Declaration{kTypeNoNiu, Cards(5, 0)}));
  // For the special types the button sets the type and the whole hand goes out in its own order,
  // even with three cards picked.
  EXPECT_EQ(Declare(kButtonBomb, pick), (Declaration{kTypeBomb, hand}));
  EXPECT_EQ(Declare(kButtonFiveFace, pick), (Declaration{kTypeFiveFace, hand}));
  EXPECT_EQ(Declare(kButtonFiveSmall, pick), (Declaration{kTypeFiveSmall, hand}));
  EXPECT_EQ(Declare(kButtonHint, pick), std::nullopt) << "the hint picks; it declares nothing itself";
  EXPECT_EQ(Declare(9, pick), std::nullopt);

  NiuPick twentyThree(Parse("TJ3A2"));
  twentyThree.Toggle(0);
  twentyThree.Toggle(1);
  twentyThree.Toggle(2);
  EXPECT_EQ(Declare(kButtonHaveNiu, twentyThree), std::nullopt) << "23 is no multiple of ten";
  // Dropping the 3 leaves T and J: the sum of 20 would pass, so the count of three must be checked
  // as well.
  twentyThree.Toggle(2);
  EXPECT_EQ(Declare(kButtonHaveNiu, twentyThree), std::nullopt) << "two cards that make twenty are no niu";
}

}  // namespace
}  // namespace NN
