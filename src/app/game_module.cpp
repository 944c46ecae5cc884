#include "app/game_module.h"

#include <array>
#include <map>
#include <utility>

namespace {

struct ModuleEntry {
  int pid;
  IGameModule* (*accessor)();
};

// A game's row is its id and its module accessor.
constexpr std::array<ModuleEntry, 3> kModules{{
    {plovex::kPidDoudizhu, IGameModule_get5001},
    {plovex::kPidHoldem, IGameModule_get5008},
    {plovex::kPidArmyChess, IGameModule_get7001},
}};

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
