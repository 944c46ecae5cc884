// The operation codes and small tile helpers that the files of the Changsha stand-in game share.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "games/changsha/messages.h"
#include "standin/changsha_game.h"
#include "standin/mahjong_hand.h"

namespace standin::changsha {

using mahjong::Tiles;
using plovex::CSMJ_OPERATE;

inline constexpr int kDiscardFlag = 0x8000;
inline constexpr int kWin = 128;
inline constexpr int kPung = 8;
inline constexpr int kKongExposed = 16;
inline constexpr int kKongAdded = 32;
inline constexpr int kKongConcealed = 64;

inline int Next(int chair) {
  return (chair + 1) % ChangshaGame::kChairs;
}

inline std::string Bytes(const Tiles& tiles) {
  return std::string(tiles.begin(), tiles.end());
}

inline CSMJ_OPERATE Op(int code, int tile) {
  CSMJ_OPERATE op;
  op.code = code;
  op.tile = tile;
  return op;
}

inline bool IsChow(int code) {
  return code == 1 || code == 2 || code == 4;
}

inline bool IsKong(int code) {
  return code == kKongExposed || code == kKongAdded || code == kKongConcealed || code == plovex::kCsmjOpBuExposed ||
         code == plovex::kCsmjOpBuAdded || code == plovex::kCsmjOpBuConcealed;
}

// The tiles a meld shows, faces only; a concealed kong shows one face to the other chairs.
inline Tiles MeldTiles(const CSMJ_OPERATE& meld, bool own) {
  const auto tile = static_cast<std::uint8_t>(static_cast<int>(meld.tile));
  const int code = meld.code;
  if (code == kKongConcealed || code == plovex::kCsmjOpBuConcealed) {
    return own ? Tiles(4, tile) : Tiles{tile};
  }
  Tiles tiles = mahjong::TilesTaken(code, tile);
  if (code == kKongAdded || code == plovex::kCsmjOpBuAdded) {
    return Tiles(4, tile);
  }
  tiles.push_back(tile);
  return tiles;
}

// Big hand types are worth six, the small ones one.
inline int FanValue(int type) {
  switch (type) {
    case ChangshaGame::kFanSevenPairs:
    case ChangshaGame::kFanAllPungs:
    case ChangshaGame::kFanAll258:
    case ChangshaGame::kFanOneSuit:
    case ChangshaGame::kFanKongDraw:
    case ChangshaGame::kFanLastTile:
      return 6;
    default:
      return 1;
  }
}

inline int ValueOf(const std::vector<int>& types) {
  int value = 0;
  for (const int type : types) {
    value += FanValue(type);
  }
  return value;
}

// A claim's rank: a win before a pung or kong before a chow.
inline int Priority(const std::vector<CSMJ_OPERATE>& offers) {
  int rank = 0;
  for (const CSMJ_OPERATE& offer : offers) {
    const int code = offer.code;
    rank = std::max(rank, code == kWin ? 3 : IsChow(code) ? 1 : 2);
  }
  return rank;
}

}  // namespace standin::changsha
