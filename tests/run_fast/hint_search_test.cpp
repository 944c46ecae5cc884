// The hint search: its order by example, and over random hands against plays of every type it answers, that every
// hint may be played and that it finds none exactly when no part of the hand beats the play.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "cards_text.h"
#include "games/run_fast/rules/tip_help.h"

namespace PaoDeKuai {
namespace {

using testing::Parse;

// Returns the tips by value, so the list outlives the local helper that made it.
std::vector<Cards> Hints(const char* onTable, const char* hand) {
  CTipHelp help;
  help.SetPushCard(Parse(onTable));
  help.CalcTip(Parse(hand));
  return help.tips();
}

// Parse deals suits from spades down for each string, and these need not be the suits a hint takes
// from the hand, so the expected lists are compared only through RanksOf. The order of the
// characters still counts: "T9876" expects the highest card first.
std::vector<Cards> Ranks(std::initializer_list<const char*> hints) {
  std::vector<Cards> parsed;
  for (const char* hint : hints) {
    parsed.push_back(Parse(hint));
  }
  return parsed;
}

// Ranks only: the suits of a hint are the hand's first cards of each rank.
std::vector<std::vector<int>> RanksOf(const std::vector<Cards>& hints) {
  std::vector<std::vector<int>> ranks;
  for (const Cards& hint : hints) {
    std::vector<int> r;
    for (const std::uint8_t card : hint) {
      r.push_back(CardRank(card));
    }
    ranks.push_back(r);
  }
  return ranks;
}

TEST(RunFastHints, TheCheapestAnswersComeFirstAndTheBombsLast) {
  struct Case {
    const char* onTable;
    const char* hand;
    std::vector<Cards> hints;
  };
  // Against a single 5, the hand 668999 gives 8, then 6, then 9: the lone card comes before one
  // split from the pair, and that before one split from the three. Against 55, 3333 answers
  // despite its lower rank because it is a bomb, while against 4444 the same four threes are left
  // out and only 5555 remains.
  const Case cases[] = {
      {"5", "668999", Ranks({"8", "6", "9"})},
      {"55", "3333K", Ranks({"3333"})},
      {"76543", "6789TJ", Ranks({"T9876", "JT987"})},
      {"33344", "66677", Ranks({"66677"})},
      {"33345", "666789", Ranks({"66678"})},
      {"4444", "33335555", Ranks({"5555"})},
      {"333444", "5556667777", Ranks({"666555", "777666", "7777"})},
      {"5", "4", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RanksOf(Hints(c.onTable, c.hand)), RanksOf(c.hints)) << c.onTable << " / " << c.hand;
  }
}

// Mended: a plane with pairs to beat may be answered with single or mixed wings when the hand lacks the pairs.
TEST(RunFastHints, APlaneIsAnsweredWithSingleWingsWhenPairsAreShort) {
  // The ten cards are 555 and 666 with 7, 8, 9 and 2 left over, so no pair is free for the wings
  // and the single answer uses the whole hand.
  const auto hints = Hints("3334445566", "5556667892");
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(RanksOf(hints), RanksOf(Ranks({"6665557892"})));
  CTipHelp help;
  help.CalcTip(Parse("5556667892"));
  help.SetPushCard(Parse("3334445566"));
  EXPECT_TRUE(help.CheckWithCard(hints[0]));
}

TEST(RunFastHints, EachTipGivesTheNextAndStartsAgainAfterTheLast) {
  CTipHelp help;
  help.SetPushCard(Parse("5"));
  help.CalcTip(Parse("668999"));
  Cards hint;
  std::vector<int> ranks;
  // Three hints and four calls: ranks 6, 4 and 7 are the 8, 6 and 9, and the fourth call comes
  // back to the 8.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(help.Tip(hint));
    ranks.push_back(CardRank(hint[0]));
  }
  EXPECT_EQ(ranks, (std::vector<int>{6, 4, 7, 6}));
  // The same helper is used again. No card here is above a two and there is no bomb, so the three
  // earlier hints must be gone.
  help.SetPushCard(Parse("2"));
  help.CalcTip(Parse("668999"));
  EXPECT_FALSE(help.Tip(hint));
}

// Every play of one of the answered types, built from cards outside the hand: its ranks as a pattern.
bool MakePlay(std::mt19937& random, HUNANRUN_CARD_TYPE type, const Cards& outside, Cards& play) {
  // Skipping cards already in the play lets two wings of one rank take two different cards.
  const auto pick = [&](int rank, int n, Cards& into) {
    int taken = 0;
    for (const std::uint8_t card : outside) {
      if (CardRank(card) == rank && taken < n && std::find(into.begin(), into.end(), card) == into.end()) {
        into.push_back(card);
        ++taken;
      }
    }
    return taken == n;
  };
  const auto rank = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  play.clear();
  bool ok = true;
  switch (type) {
    // Ranks run from 1 for a three to 12 for an ace and 13 for a two, so pairs and threes are
    // drawn up to aces and bombs up to kings.
    case kTypeSingle:
      return pick(rank(1, 13), 1, play);
    case kTypePair:
      return pick(rank(1, 12), 2, play);
    case kTypeThree:
      return pick(rank(1, 12), 3, play);
    case kTypeBomb:
      return pick(rank(1, 11), 4, play);
    case kTypeThreeTwo: {
      const int three = rank(1, 12);
      ok = pick(three, 3, play);
      for (int i = 0; i < 2 && ok; ++i) {
        // A wing of the same rank would turn the three into four of a kind, so it is drawn again;
        // the two wings may match each other.
        int wing = rank(1, 13);
        while (wing == three) {
          wing = rank(1, 13);
        }
        ok = pick(wing, 1, play);
      }
      return ok;
    }
    case kTypeFourTwo: {
      const int four = rank(1, 11);
      ok = pick(four, 4, play);
      int a = four;
      while (a == four) {
        a = rank(1, 13);
      }
      int b = four;
      while (b == four || b == a) {
        b = rank(1, 13);
      }
      return ok && pick(a, 1, play) && pick(b, 1, play);
    }
    case kTypeStraight:
    case kTypePairStraight:
    case kTypeTripleStraight: {
      const int width = type == kTypeStraight ? 1 : type == kTypePairStraight ? 2 : 3;
      const int length = width == 1 ? rank(5, 8) : width == 2 ? rank(2, 5) : rank(2, 3);
      // The top rank is low + length - 1, so this bound stops a run at the ace: with five cards,
      // low is at most 8, giving T to A.
      const int low = rank(1, kRankAce - length + 1);
      for (int r = low; r < low + length && ok; ++r) {
        ok = pick(r, width, play);
      }
      return ok;
    }
    case kTypePlaneWing: {
      const int low = rank(1, 10);
      ok = pick(low, 3, play) && pick(low + 1, 3, play);
      for (int i = 0; i < 4 && ok; ++i) {
        int wing = low;
        while (wing == low || wing == low + 1) {
          wing = rank(1, 13);
        }
        ok = pick(wing, 1, play);
      }
      return ok;
    }
    default:
      return false;
  }
}

TEST(RunFastHints, OverRandomHandsEveryHintBeatsAndNoneMeansNothingDoes) {
  constexpr HUNANRUN_CARD_TYPE kTypes[] = {kTypeSingle,   kTypePair,         kTypeThree,          kTypeThreeTwo,
                                           kTypeStraight, kTypePairStraight, kTypeTripleStraight, kTypePlaneWing,
                                           kTypeFourTwo,  kTypeBomb};
  // The fixed seed repeats the same trials with the same standard library, so a trial number in a
  // failure message can be run again.
  std::mt19937 random(5006);
  int answered = 0;
  int unanswered = 0;
  for (int trial = 0; trial < 1500; ++trial) {
    Cards deck = Deck();
    std::shuffle(deck.begin(), deck.end(), random);
    // Eleven cards are enough to answer the longest play MakePlay builds, which has ten, and keep
    // the subsets below at 2047.
    const Cards hand(deck.begin(), deck.begin() + 11);
    const Cards outside(deck.begin() + 11, deck.end());
    const HUNANRUN_CARD_TYPE type = kTypes[trial % std::size(kTypes)];
    Cards play;
    if (!MakePlay(random, type, outside, play)) {
      continue;
    }
    CTipHelp help;
    help.CalcTip(hand);
    help.SetPushCard(play);
    std::uint8_t key = 0;
    // Confirms that the drawn cards really read as the wanted type, wings included, before the
    // hints are judged against them.
    ASSERT_EQ(CTipHelp::GetCardType(play, key, kHandSize), type);
    help.CalcTip(hand);
    for (const Cards& hint : help.tips()) {
      ASSERT_TRUE(help.CheckWithCard(hint)) << "type " << type << " trial " << trial;
    }
    bool anyBeats = false;
    // Starts at 1 to leave out the empty subset; each bit of the mask stands for one hand card,
    // and the loop ends at the first subset that beats.
    for (unsigned mask = 1; mask < (1u << hand.size()) && !anyBeats; ++mask) {
      Cards subset;
      for (std::size_t i = 0; i < hand.size(); ++i) {
        if ((mask & (1u << i)) != 0) {
          subset.push_back(hand[i]);
        }
      }
      anyBeats = help.CheckWithCard(subset);
    }
    // Checks both directions: a missed answer fails, and so does a hint where no subset beats the
    // play.
    ASSERT_EQ(help.tips().empty(), !anyBeats) << "type " << type << " trial " << trial;
    ++(anyBeats ? answered : unanswered);
  }
  // Trials whose play could not be built are skipped, so these floors make sure that both outcomes
  // were still tested often.
  EXPECT_GT(answered, 200);
  EXPECT_GT(unanswered, 200);
}

}  // namespace
}  // namespace PaoDeKuai
