/*
 * Keeps the picture paths in one array, which the miniatures copy, and indexes it by type and
 * colour after a range check.
 */
#include "games/xiangqi/view/stone_pictures.h"

namespace CCHESS {

const std::array<std::string_view, kStonePictures> stonePic = {
    "game/chinesechess/chess/rshuai.png", "game/chinesechess/chess/rshi.png",   "game/chinesechess/chess/rxiang.png",
    "game/chinesechess/chess/rma.png",    "game/chinesechess/chess/rche.png",   "game/chinesechess/chess/rpao.png",
    "game/chinesechess/chess/rbing.png",  "game/chinesechess/chess/bjiang.png", "game/chinesechess/chess/bshi.png",
    "game/chinesechess/chess/bxiang.png", "game/chinesechess/chess/bma.png",    "game/chinesechess/chess/bche.png",
    "game/chinesechess/chess/bpao.png",   "game/chinesechess/chess/bzu.png",
};

const std::array<std::string_view, kStonePictures> stoneLittle = stonePic;

std::string_view StonePicture(int type, bool red) {
  if (type < 0 || type >= kStoneTypes) {
    return {};
  }
  // Black pictures follow the red ones by kStoneTypes places: red type 2 is entry 2, rxiang.png,
  // and black type 2 is entry 9, bxiang.png.
  return stonePic[red ? type : type + kStoneTypes];
}

}  // namespace CCHESS
