/*
 * The pack order and a robot's thinking time both come from the generator the caller passes, so
 * each call advances the table's random sequence; nothing is kept between calls.
 */
#include "standin/banker_deal.h"

#include <algorithm>

#include "games/common/poker_card.h"
#include "standin/table.h"

namespace standin {

std::vector<std::uint8_t> ShuffledPack(std::mt19937& random) {
  std::vector<std::uint8_t> pack;
  pack.reserve(52);
  for (int rank = games::kRankAce; rank <= games::kRankKing; ++rank) {
    for (int suit = games::kDiamonds; suit <= games::kSpades; ++suit) {
      pack.push_back(games::MakeCard(rank, suit));
    }
  }
  std::shuffle(pack.begin(), pack.end(), random);
  return pack;
}

bool IsRobotChair(const Table& table, int chair) {
  const SeatedPlayer* player = table.At(chair);
  return player == nullptr || player->robot;
}

long long RobotThinkMs(std::mt19937& random, long long leastMs, long long spreadMs) {
  // The spread must be positive, as it is the divisor: 1000 and 500 give 1000 to 1499.
  return leastMs + static_cast<long long>(random() % static_cast<unsigned>(spreadMs));
}

}  // namespace standin
