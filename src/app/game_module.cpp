/*
 * Maps a game id to the module that makes its tables. Modules tied at run time sit in a map that
 * is searched first, and a fixed table of accessors answers for the remaining ids. Making a table
 * takes the same path: find the module, then let it build the layer, with null passed on when
 * either step yields nothing.
 */
#include "app/game_module.h"

#include <array>
#include <map>
#include <utility>

namespace {

// Holds the accessor, not the module, so a module is built only when its game is first looked up.
struct ModuleEntry {
  int pid;
  IGameModule* (*accessor)();
};

// A game's row is its id and its module accessor.
constexpr auto kModules = std::to_array<ModuleEntry>({
    {plovex::kPidDoudizhu, IGameModule_get5001},
    {plovex::kPidNiuniu, IGameModule_get5002},
    {plovex::kPidTyg, IGameModule_get5003},
    {plovex::kPidTrsx, IGameModule_get5004},
    {plovex::kPidRunFast, IGameModule_getPaoDeKuai},
    {plovex::kPidHoldem, IGameModule_get5008},
    {plovex::kPidPinSanZhang, IGameModule_get5014},
    {plovex::kPidTwoPlayerMahjong, IGameModule_getModuleGuoBiao2P},
    {plovex::kPidChangshaMahjong, IGameModule_get6004},
    {plovex::kPidYueyangMahjong, IGameModule_get6005},
    {plovex::kPidNationalMahjong, IGameModule_getModuleGuoBiao},
    {plovex::kPidArmyChess, IGameModule_get7001},
    {plovex::kPidChineseChess, IGameModule_get7002},
    {plovex::kPidFish, IGameModule_getFish},
});

// The map is a function-local static, so it exists from its first use, whenever that comes.
std::map<int, IGameModule*>& TiedModules() {
  static std::map<int, IGameModule*> tied;
  return tied;
}

}  // namespace

void game_set_module(plovex::PID pid, IGameModule* module) {
  if (module == nullptr) {
    TiedModules().erase(static_cast<int>(pid));
  } else {
    TiedModules()[static_cast<int>(pid)] = module;
  }
}

// Lists the built-in rows only; an id tied through game_set_module does not show up here.
std::vector<plovex::PID> game_module_ids() {
  std::vector<plovex::PID> ids;
  ids.reserve(kModules.size());
  for (const ModuleEntry& entry : kModules) {
    ids.push_back(static_cast<plovex::PID>(entry.pid));
  }
  return ids;
}

IGameModule* game_get_module(plovex::PID pid) {
  if (const auto tied = TiedModules().find(static_cast<int>(pid)); tied != TiedModules().end()) {
    return tied->second;
  }
  for (const ModuleEntry& entry : kModules) {
    if (entry.pid == static_cast<int>(pid)) {
      return entry.accessor();
    }
  }
  return nullptr;
}

engine::Ref<engine::Layer> game_create_table(plovex::PID pid) {
  IGameModule* module = game_get_module(pid);
  if (module == nullptr) {
    return nullptr;
  }
  return module->CreateTable(pid);
}
