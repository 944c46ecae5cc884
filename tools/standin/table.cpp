/*
 * Holds the chairs of one table as optional players, humans and robots alike, and answers
 * questions about them by walking the chairs in order. At does the bounds check that the lookups
 * rely on. Nothing here sends messages or moves a user's own record; callers that change a chair
 * do that themselves.
 */
#include "standin/table.h"

namespace standin {

// A table has at least one chair: a count of 0 or -3 gives 1.
Table::Table(TableKey key, long long serial, int gameId, int baseGold, int chairCount, std::unique_ptr<TableGame> game)
    : key_(key),
      serial_(serial),
      gameId_(gameId),
      baseGold_(baseGold),
      chairs_(static_cast<std::size_t>(chairCount > 0 ? chairCount : 1)),
      game_(std::move(game)) {}

SeatedPlayer* Table::At(int chair) {
  if (chair < 0 || chair >= chairCount() || !chairs_[static_cast<std::size_t>(chair)]) {
    return nullptr;
  }
  return &*chairs_[static_cast<std::size_t>(chair)];
}

const SeatedPlayer* Table::At(int chair) const {
  return const_cast<Table*>(this)->At(chair);
}

void Table::Seat(int chair, SeatedPlayer player) {
  if (chair >= 0 && chair < chairCount()) {
    // Replaces whoever sits there without a word to anyone.
    chairs_[static_cast<std::size_t>(chair)] = std::move(player);
  }
}

void Table::Empty(int chair) {
  if (chair >= 0 && chair < chairCount()) {
    chairs_[static_cast<std::size_t>(chair)].reset();
  }
}

int Table::ChairOf(unsigned userId) const {
  for (int chair = 0; chair < chairCount(); ++chair) {
    const SeatedPlayer* player = At(chair);
    if (player != nullptr && player->userId == userId) {
      return chair;
    }
  }
  return -1;
}

int Table::ChairForNewcomer() const {
  for (int chair = 0; chair < chairCount(); ++chair) {
    if (At(chair) == nullptr) {
      return chair;
    }
  }
  for (int chair = 0; chair < chairCount(); ++chair) {
    // The first loop found no empty chair, so At cannot be null here. With chairs human, robot,
    // robot the result is 1.
    if (At(chair)->robot) {
      return chair;
    }
  }
  return -1;
}

int Table::HumanCount() const {
  return static_cast<int>(HumanIds().size());
}

std::vector<unsigned> Table::HumanIds() const {
  std::vector<unsigned> ids;
  for (int chair = 0; chair < chairCount(); ++chair) {
    const SeatedPlayer* player = At(chair);
    if (player != nullptr && !player->robot) {
      ids.push_back(player->userId);
    }
  }
  return ids;
}

bool Table::AllReady() const {
  for (int chair = 0; chair < chairCount(); ++chair) {
    const SeatedPlayer* player = At(chair);
    // One empty chair is enough for false, so a table with a gap cannot start by readiness.
    if (player == nullptr || (player->state & plovex::kTablePlayerReady) == 0) {
      return false;
    }
  }
  return true;
}

plovex::QVM_TABLE_PLAYER Table::Describe(int chair) const {
  plovex::QVM_TABLE_PLAYER record;
  const SeatedPlayer* player = At(chair);
  if (player == nullptr) {
    // An empty chair or one outside the table gives a default record.
    return record;
  }
  record.chair = chair;
  record.userId = player->userId;
  record.state = player->state;
  record.nickname = player->name;
  record.sex = player->sex;
  record.headUrl = player->headAddress;
  record.level = player->level;
  record.gold = player->gold;
  record.vipLevel = player->vipLevel;
  return record;
}

}  // namespace standin
