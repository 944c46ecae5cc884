/*
 * Keeps two static tables of raw player pointers, one by chair and one by view seat, and plays
 * sound effects.
 */
#include "games/tyg/view/tyg_logic.h"

#include "table/table_environment.h"

namespace TYG {

std::array<ITablePlayer*, kChairs> TYGLogic::m_player{};
std::array<ITablePlayer*, kChairs> TYGLogic::m_testPlayer{};

void TYGLogic::initPlayer() {
  m_player.fill(nullptr);
  m_testPlayer.fill(nullptr);
}

// Passing null empties the slot. That must happen before the player is destroyed, because
// getIPlayer hands out whatever pointer the slot still holds.
void TYGLogic::setIPlayer(ITablePlayer* player, int chair) {
  if (IsChair(chair)) {
    m_player[static_cast<std::size_t>(chair)] = player;
  }
}

ITablePlayer* TYGLogic::getIPlayer(int chair) {
  return IsChair(chair) ? m_player[static_cast<std::size_t>(chair)] : nullptr;
}

void TYGLogic::setTestIPlayer(ITablePlayer* player, int viewSeat) {
  if (IsChair(viewSeat)) {
    m_testPlayer[static_cast<std::size_t>(viewSeat)] = player;
  }
}

ITablePlayer* TYGLogic::getTestIPlayer(int viewSeat) {
  return IsChair(viewSeat) ? m_testPlayer[static_cast<std::size_t>(viewSeat)] : nullptr;
}

void PlayEffect(const char* file) {
  if (!TableEnvironment().IsSndEffectMute()) {
    TableEnvironment().PlaySndEffect(file);
  }
}

}  // namespace TYG
