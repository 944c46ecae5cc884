#include "services/game_traits.h"

#include <algorithm>
#include <array>

namespace {

struct GameRow {
  int id;
  const char* name;
  const char* image;
};

// Sorted by id. The platform's other games answer as unknown until the operator's catalogue names them.
constexpr std::array<GameRow, 14> kGames = {{
    {5001, "斗地主", "platform/gameIcon/Lord.png"},
    {5002, "牛牛", "platform/gameIcon/NiuNiu.png"},
    {5003, "推一锅", "platform/gameIcon/TuiYiGuo.png"},
    {5004, "铁人三项", "platform/gameIcon/TieRenSanXiang.png"},
    {5006, "跑得快", "platform/gameIcon/PaoDeKuai.png"},
    {5008, "得州扑克", "platform/gameIcon/DeZhouPuKe.png"},
    {5014, "拼三张", "platform/gameIcon/ZhaJinHua.png"},
    {6001, "二人麻将", "platform/gameIcon/MJ2P.png"},
    {6004, "长沙麻将", "platform/gameIcon/CSMJ.png"},
    {6005, "岳阳麻将", "platform/gameIcon/YYMJ.png"},
    {6030, "大众麻将", "platform/gameIcon/GBMJ.png"},
    {7001, "雷岚棋", "platform/gameIcon/Kardombel.png"},
    {7002, "象棋", "platform/gameIcon/ChineseChess.png"},
    {7003, "深海捕鱼", "platform/gameIcon/Fish.png"},
}};

const GameRow* Find(int gameId) {
  const auto* row =
      std::lower_bound(kGames.begin(), kGames.end(), gameId, [](const GameRow& game, int id) { return game.id < id; });
  return row != kGames.end() && row->id == gameId ? row : nullptr;
}

}  // namespace

std::string GameTraits::GetGameName(int gameId) {
  const GameRow* row = Find(gameId);
  return row != nullptr ? row->name : kUnknownName;
}

std::string GameTraits::GetGameButtonImage(int gameId) {
  const GameRow* row = Find(gameId);
  return row != nullptr ? row->image : kUnknownImage;
}
