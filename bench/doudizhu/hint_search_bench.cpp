// The hint search on seeded random hands: the worst hand's time is what a player waits for at the start of a turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "games/doudizhu/rules/tip_help.h"

namespace {

struct Deal {
  DDZ::Cards hand;
  DDZ::Cards toBeat;
};

DDZ::Cards Deck() {
  DDZ::Cards deck;
  for (int value = 1; value <= DDZ::kValueTwo; ++value) {
    for (int suit = 0; suit < 4; ++suit) {
      deck.push_back(DDZ::MakeCard(value, suit));
    }
  }
  deck.push_back(DDZ::kSmallJoker);
  deck.push_back(DDZ::kBigJoker);
  return deck;
}

// A hand of 20 cards (a landlord's) and a play to beat of any type, taken from the hints of a random opponent's hand
// against one of a few low plays; a single card when that hand offers nothing.
std::vector<Deal> Deals(int count) {
  const DDZ::Cards lowPlays[] = {
      {0x10},
      {0x10, 0x11},
      {0x10, 0x11, 0x12},
      {0x10, 0x11, 0x12, 0x20},
      {0x10, 0x11, 0x12, 0x20, 0x21},
      {0x10, 0x20, 0x30, 0x40, 0x50},
      {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70},
      {0x10, 0x11, 0x20, 0x21, 0x30, 0x31},
      {0x10, 0x11, 0x12, 0x20, 0x21, 0x22},
      {0x10, 0x11, 0x12, 0x20, 0x21, 0x22, 0x30, 0x40},
      {0x10, 0x11, 0x12, 0x20, 0x21, 0x22, 0x30, 0x31, 0x40, 0x41},
      {0x10, 0x11, 0x12, 0x13, 0x20, 0x30},
      {0x10, 0x11, 0x12, 0x13, 0x20, 0x21, 0x30, 0x31},
      {0x10, 0x11, 0x12, 0x13},
  };
  std::mt19937 random(20261229);
  std::vector<Deal> deals;
  const DDZ::Cards deck = Deck();
  while (static_cast<int>(deals.size()) < count) {
    DDZ::Cards cards = deck;
    std::shuffle(cards.begin(), cards.end(), random);
    Deal deal;
    deal.hand.assign(cards.begin(), cards.begin() + 20);
    const DDZ::Cards opponent(cards.begin() + 20, cards.begin() + 37);
    DDZ::CTipHelp opponentHelp;
    opponentHelp.SetPushCard(lowPlays[random() % std::size(lowPlays)]);
    opponentHelp.CalcTip(opponent);
    const auto& tips = opponentHelp.tips();
    deal.toBeat = tips.empty() ? DDZ::Cards{opponent.front()} : tips[random() % tips.size()];
    deals.push_back(std::move(deal));
  }
  return deals;
}

// One iteration runs the search on every hand. A hand's time is its fastest run, which leaves out the moments the
// machine was busy elsewhere; the reported figure is the slowest hand's time, beside the slowest single run seen.
void BM_HintSearchWorstHand(benchmark::State& state) {
  const std::vector<Deal> deals = Deals(10000);
  std::vector<DDZ::CTipHelp> helps(deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) {
    helps[i].SetPushCard(deals[i].toBeat);
  }
  std::vector<double> fastest(deals.size(), std::numeric_limits<double>::infinity());
  double slowestRun = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < deals.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      helps[i].CalcTip(deals[i].hand);
      benchmark::DoNotOptimize(helps[i].tips().data());
      const auto stop = std::chrono::steady_clock::now();
      const double seconds = std::chrono::duration<double>(stop - start).count();
      fastest[i] = std::min(fastest[i], seconds);
      slowestRun = std::max(slowestRun, seconds);
    }
  }
  state.counters["worst_hand_ms"] = *std::max_element(fastest.begin(), fastest.end()) * 1000;
  state.counters["slowest_run_ms"] = slowestRun * 1000;
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(deals.size()));
}
BENCHMARK(BM_HintSearchWorstHand)->Unit(benchmark::kMillisecond);

}  // namespace
