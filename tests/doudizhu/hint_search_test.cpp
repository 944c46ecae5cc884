/*
 * Checks the hint search of CTipHelp: which plays it offers against a given play, and in what
 * order. Fixed cases written as card text go through Hints, which sets the play to beat, runs the
 * search on a hand and turns the result back into text. Another test steps through the list with
 * Tip. The last one deals random hands and checks rules instead of exact lists, using Deck for the
 * cards and IsSubset to see that a hint comes from the hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "doudizhu/cards_text.h"
#include "games/doudizhu/rules/tip_help.h"

namespace DDZ {
namespace {

// A fresh helper for each case, so nothing carries over. The play to beat is set before CalcTip,
// which searches against it.
std::vector<std::string> Hints(const std::string& toBeat, const std::string& hand) {
  CTipHelp help;
  help.SetPushCard(Parse(toBeat));
  help.CalcTip(Parse(hand));
  std::vector<std::string> hints;
  for (const Cards& tip : help.tips()) {
    hints.push_back(Text(tip));
  }
  return hints;
}

using List = std::vector<std::string>;

// One row of the table: the play to beat, the hand, and the full list of hints in the expected
// order. An empty list means the hand has nothing to offer.
struct HintCase {
  const char* toBeat;
  const char* hand;
  List hints;
};

TEST(HintSearch, OffersTheCheapestPlaysFirstThenBombsThenTheRocket) {
  const HintCase cases[] = {
      {"sb", "3333sb2", {}},
      {"4", "33455 5K2sb", {"K", "2", "5", "sb"}},
      {"s", "b7777", {"b", "7777"}},
      {"b", "s7777", {"7777"}},
      {"5555", "33336666sb9999", {"6666", "9999", "sb"}},
      {"55", "33336666999K", {"99", "66", "3333", "6666"}},
      {"34567", "456789", {"87654", "98765"}},
      {"334455", "667788TT99", {"887766", "998877", "TT9988"}},
      {"333444", "555666777", {"666555", "777666"}},
      {"3334", "55556", {"5556", "5555"}},
      {"33344", "55566777 88", {"55566", "55588", "55577", "77766", "77788", "77755"}},
      {"333345", "6666789", {"666678", "6666"}},
      {"33334455", "6666778899", {"66667788", "6666"}},
      {"3334445566", "55566677888sb", {"6665557788", "sb"}},
      {"33344456", "555666789", {"66655578"}},
      {"555", "333", {}},
      // Single wings come as different values: the pair 77 is not offered as two wing cards.
      {"33344456", "55566677", {}},
  };
  for (const HintCase& c : cases) {
    EXPECT_EQ(Hints(c.toBeat, c.hand), c.hints) << c.toBeat << " against " << c.hand;
  }
}

TEST(HintSearch, TipCyclesThroughTheList) {
  CTipHelp help;
  help.SetPushCard(Parse("34567"));
  help.CalcTip(Parse("456789"));
  Cards out;
  std::vector<std::string> seen;
  // The hand has two hints, so a third call shows the wrap: it returns the first one again.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(help.Tip(out));
    seen.push_back(Text(out));
  }
  EXPECT_EQ(seen, (List{"87654", "98765", "87654"}));

  // Sequences are handed out highest value first. A new turn starts from the first hint again; a hand that has nothing
  // gets no hint.
  help.CalcTip(Parse("456789"));
  ASSERT_TRUE(help.Tip(out));
  EXPECT_EQ(Text(out), "87654");
  help.CalcTip(Parse("3"));
  EXPECT_FALSE(help.Tip(out));
}

// Four suits of each value from 1 to kValueTwo and the two jokers, with every card once, 54 in
// all.
Cards Deck() {
  Cards deck;
  for (int value = 1; value <= kValueTwo; ++value) {
    for (int suit = 0; suit < 4; ++suit) {
      deck.push_back(MakeCard(value, suit));
    }
  }
  deck.push_back(kSmallJoker);
  deck.push_back(kBigJoker);
  return deck;
}

// Takes copies because std::includes needs both ranges sorted. The second test refuses a hint that
// names the same card twice.
bool IsSubset(Cards part, Cards whole) {
  std::sort(part.begin(), part.end());
  std::sort(whole.begin(), whole.end());
  return std::includes(whole.begin(), whole.end(), part.begin(), part.end()) &&
         std::adjacent_find(part.begin(), part.end()) == part.end();
}

// Random hands against plays taken from another random hand: every hint is in the hand and wins, and the list runs
// same type, then bombs rising, then the rocket.
TEST(HintSearch, RandomHandsGetHintsThatWinInOrder) {
  // Seeds that make the opponent's own search offer plays of every type.
  const char* seeds[] = {"3",      "33",     "333",      "3334",       "33344",  "34567",    "345678",
                         "334455", "333444", "33344456", "3334445566", "333345", "33334455", "3333"};
  // A fixed seed, so that a failing round comes up again on the next run.
  std::mt19937 random(7);
  const Cards deck = Deck();
  int compared = 0;
  for (int round = 0; round < 3000; ++round) {
    Cards cards = deck;
    std::shuffle(cards.begin(), cards.end(), random);
    // The hand is cut from the first 20 cards, 17 or 20 of them in turn, and the opponent gets
    // cards 20 to 36, so the two never share a card.
    const Cards hand(cards.begin(), cards.begin() + (round % 2 == 0 ? 17 : 20));
    const Cards opponent(cards.begin() + 20, cards.begin() + 37);

    CTipHelp opponentHelp;
    opponentHelp.SetPushCard(Parse(seeds[random() % std::size(seeds)]));
    opponentHelp.CalcTip(opponent);
    // This opponent cannot beat the seed, so there is no play to answer and the round is skipped.
    if (opponentHelp.tips().empty()) {
      continue;
    }
    const Cards toBeat = opponentHelp.tips()[random() % opponentHelp.tips().size()];

    CTipHelp help;
    const LORD_CARD_TYPE type = help.SetPushCard(toBeat);
    ASSERT_NE(type, kTypeInvalid) << Text(toBeat);
    help.CalcTip(hand);
    if (type == kTypeRocket) {
      EXPECT_TRUE(help.tips().empty());
    }
    // The phase may only stay or rise through the list. A bomb answering a bomb counts as phase 1,
    // although it is also the same type.
    int phase = 0;  // 0 the same type, 1 bombs, 2 the rocket
    int lastBomb = 0;
    for (const Cards& tip : help.tips()) {
      ASSERT_TRUE(IsSubset(tip, hand)) << Text(tip) << " from " << Text(hand);
      ASSERT_TRUE(help.CheckWithCard(tip)) << Text(tip) << " against " << Text(toBeat);
      std::uint8_t key = 0;
      const LORD_CARD_TYPE tipType = CTipHelp::GetCardType(tip, key);
      const int tipPhase = tipType == kTypeRocket ? 2 : tipType == kTypeBomb ? 1 : 0;
      ASSERT_GE(tipPhase, phase) << Text(tip) << " against " << Text(toBeat);
      if (tipPhase == 0) {
        EXPECT_EQ(tipType, type);
      }
      if (tipPhase == 1) {
        // Bombs have to rise strictly, so a repeated one fails as well; lastBomb starts at 0 for
        // each hand.
        EXPECT_GT(key, lastBomb);
        lastBomb = key;
      }
      if (tipPhase == 2) {
        EXPECT_NE(phase, 2) << "the rocket is offered once";
      }
      phase = tipPhase;
      ++compared;
    }
  }
  // Skipped rounds and empty lists check nothing, so the number of hints seen is held above a
  // floor.
  EXPECT_GT(compared, 2000);
}

}  // namespace
}  // namespace DDZ
