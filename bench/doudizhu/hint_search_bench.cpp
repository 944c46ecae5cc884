// The hint search on seeded random hands: the worst hand's time is what a player waits for at the start of a turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// A hand of 20 cards (a landlord's) and a valid play to beat, taken from the rest of the pack as the first hint of a
// random opponent's hand, or a single card when that hand offers nothing.
std::vector<Deal> Deals(int count) {
  std::mt19937 random(20261229);
  std::vector<Deal> deals;
  const DDZ::Cards deck = Deck();
  while (static_cast<int>(deals.size()) < count) {
    DDZ::Cards cards = deck;
    std::shuffle(cards.begin(), cards.end(), random);
    Deal deal;
    deal.hand.assign(cards.begin(), cards.begin() + 20);
    DDZ::Cards opponent(cards.begin() + 20, cards.begin() + 37);
    DDZ::CTipHelp opponentHelp;
    opponentHelp.SetPushCard({opponent.front()});
    opponentHelp.CalcTip(opponent);
    const auto& tips = opponentHelp.tips();
    deal.toBeat = tips.empty() ? DDZ::Cards{opponent.front()} : tips[random() % tips.size()];
    deals.push_back(std::move(deal));
  }
  return deals;
}

// One iteration runs the search on every hand; the reported time is the slowest single hand.
void BM_HintSearchWorstHand(benchmark::State& state) {
  const std::vector<Deal> deals = Deals(10000);
  std::vector<DDZ::CTipHelp> helps(deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) {
    helps[i].SetPushCard(deals[i].toBeat);
  }
  double worst = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < deals.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      helps[i].CalcTip(deals[i].hand);
      benchmark::DoNotOptimize(helps[i].tips().data());
      const auto stop = std::chrono::steady_clock::now();
      worst = std::max(worst, std::chrono::duration<double>(stop - start).count());
    }
  }
  state.counters["worst_hand_ms"] = worst * 1000;
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(deals.size()));
}
BENCHMARK(BM_HintSearchWorstHand)->Unit(benchmark::kMillisecond);

}  // namespace
