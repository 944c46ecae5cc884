// Every #include under src/ follows the folders' order: a folder includes only folders below it, no game includes
// another game, a game's rules reach neither the engine nor the network, and only the engine and the hosts see SDL
// or GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "support/build_paths.h"

namespace {

namespace fs = std::filesystem;

// Lowest first; a folder may include its own and any folder before it.
constexpr std::array<std::string_view, 13> kLayers{"util",  "session", "wire",  "protocol", "engine", "services", "ui",
                                                   "match", "table",   "games", "lobby",    "app",    "host"};

// The folders a game's rules/ may not reach: no engine, no network, nothing drawn.
constexpr std::array<std::string_view, 9> kNotForRules{"session", "engine", "services", "ui",  "match",
                                                       "table",   "lobby",  "app",      "host"};

std::optional<std::size_t> LayerOf(std::string_view folder) {
  for (std::size_t i = 0; i < kLayers.size(); ++i) {
    if (kLayers[i] == folder) {
      return i;
    }
  }
  return std::nullopt;
}

std::string_view Segment(std::string_view path, std::size_t index) {
  for (std::size_t i = 0; i < index; ++i) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
      return {};
    }
    path.remove_prefix(slash + 1);
  }
  return path.substr(0, path.find('/'));
}

bool Contains(const auto& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Why an include breaks the order, or nothing when it keeps it. `from` is the including file and `include` the
// named header, both relative to src/; `angled` for an include in angle brackets.
std::optional<std::string> IncludeFault(std::string_view from, std::string_view include, bool angled) {
  const std::string_view folder = Segment(from, 0);
  if (angled) {
    static const std::regex kPlatform("^(SDL2?[/_.]|SDL\\.h|GL/|GLES[0-9]*/|EGL/|KHR/)");
    if (std::regex_search(include.begin(), include.end(), kPlatform) && folder != "engine" && folder != "host") {
      return "an SDL or GL header outside engine/ and host/";
    }
    return std::nullopt;
  }
  const std::string_view target = Segment(include, 0);
  const auto from_layer = LayerOf(folder);
  const auto target_layer = LayerOf(target);
  if (!from_layer || !target_layer) {
    return "a header named by no folder under src/";
  }
  if (*target_layer > *from_layer) {
    return std::string(target) + "/ stands above " + std::string(folder) + "/";
  }
  if (folder != "games") {
    return std::nullopt;
  }
  const std::string_view game = Segment(from, 1);
  const bool in_rules = Segment(from, 2) == "rules";
  if (in_rules && Contains(kNotForRules, target)) {
    return "a game's rules reach " + std::string(target) + "/";
  }
  if (target != "games") {
    return std::nullopt;
  }
  const std::string_view other = Segment(include, 1);
  if (in_rules && Segment(include, 2) == "view") {
    return "a game's rules reach a view";
  }
  // The shared widgets and the family cores (the mahjong base, the shedding core) sit below every game, and the shared
  // widgets below the cores; the five-seat banker core sits below its games and above the shared widgets.
  const bool core = other == "mahjong" || other == "shedding";
  if (other == game || other == "common" || (core && game != "common") ||
      (other == "banker" && game != "common" && game != "mahjong" && game != "shedding")) {
    return std::nullopt;
  }
  return "games/" + std::string(game) + "/ includes another game, games/" + std::string(other) + "/";
}

TEST(IncludeLayers, TellsEachFaultFromAnAllowedInclude) {
  struct Case {
    const char* from;
    const char* include;
    bool angled;
    bool fault;
  };
  const Case cases[] = {
      {"ui/button.cpp", "engine/scene/node.h", false, false},
      {"ui/button.cpp", "ui/button.h", false, false},
      {"ui/button.cpp", "lobby/lobby_engine.h", false, true},
      {"engine/scene/node.h", "services/listen.h", false, true},
      {"table/table_base.h", "match/match_data.h", false, false},
      {"match/match_panel.h", "table/table_base.h", false, true},
      {"host/desktop/main.cpp", "app/app_delegate.h", false, false},
      {"games/holdem/view/holdem_game.cpp", "games/common/tiled_sprite.h", false, false},
      {"games/changsha/view/game_table.h", "games/mahjong/view/tile.h", false, false},
      {"games/mahjong/view/tile.h", "games/common/screen.h", false, false},
      {"games/mahjong/view/tile.h", "games/changsha/messages.h", false, true},
      {"games/common/screen.h", "games/mahjong/rules/tile_set.h", false, true},
      {"games/trsx/view/tieren_game.h", "games/banker/banker_table.h", false, false},
      {"games/banker/banker_seat.h", "games/common/screen.h", false, false},
      {"games/banker/banker_seat.h", "games/niuniu/messages.h", false, true},
      {"games/common/screen.h", "games/banker/banker_card.h", false, true},
      {"games/run_fast/view/run_game.h", "games/shedding/seated_table.h", false, false},
      {"games/common/screen.h", "games/shedding/seat_view.h", false, true},
      {"games/holdem/view/holdem_game.cpp", "games/doudizhu/messages.h", false, true},
      {"games/holdem/rules/bet_choices.h", "games/holdem/rules/card.h", false, false},
      {"games/niuniu/rules/niu_hand.h", "games/common/poker_card.h", false, false},
      {"games/niuniu/rules/niu_hand.h", "engine/scene/node.h", false, true},
      {"games/niuniu/rules/niu_hand.h", "services/listen.h", false, true},
      {"games/niuniu/rules/niu_hand.h", "games/niuniu/view/bars.h", false, true},
      {"games/niuniu/rules/niu_hand.h", "wire/message.h", false, false},
      {"lobby/lobby_scene.cpp", "games/doudizhu/messages.h", false, false},
      {"ui/button.cpp", "button.h", false, true},
      {"ui/button.cpp", "tests/support/client_flow.h", false, true},
      {"engine/render/renderer.cpp", "SDL2/SDL.h", true, false},
      {"host/desktop/main.cpp", "SDL.h", true, false},
      {"ui/button.cpp", "SDL2/SDL.h", true, true},
      {"games/fish/view/game_table.cpp", "GLES2/gl2.h", true, true},
      {"app/device.cpp", "SDL_video.h", true, true},
      {"ui/button.cpp", "string", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IncludeFault(c.from, c.include, c.angled).has_value(), c.fault) << c.from << " includes " << c.include;
  }
}

TEST(IncludeLayers, EveryIncludeUnderSrcFollowsTheOrder) {
  const fs::path src = fs::path(support::SourceDir()) / "src";
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
      continue;
    }
    ++files;
    const std::string from = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) {
        continue;
      }
      if (auto fault = IncludeFault(from, match[2].str(), match[1] == "<")) {
        ADD_FAILURE() << "src/" << from << ":" << number << ": " << line << "\n  " << *fault;
      }
    }
  }
  EXPECT_GT(files, 100) << "no sources found under " << src;
}

}  // namespace
