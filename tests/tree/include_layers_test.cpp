// Every #include under src/ follows the folders' order: a folder includes only folders below it, no game includes
// another game, the family cores stand between the shared widgets and the games without including one another, a
// game's rules and records reach neither the engine nor the network, and only the engine and the hosts see SDL or
// GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>

#include "support/build_paths.h"

namespace {

namespace fs = std::filesystem;

// Lowest first; a folder may include its own and any folder before it.
constexpr std::array<std::string_view, 13> kLayers{"util",  "session", "wire",  "protocol", "engine", "services", "ui",
                                                   "match", "table",   "games", "lobby",    "app",    "host"};

// The fourteen games, a folder each under games/.
constexpr std::array<std::string_view, 14> kGames{"army_chess", "changsha",    "doudizhu", "fish",          "holdem",
                                                  "national",   "national_2p", "niuniu",   "pin_san_zhang", "run_fast",
                                                  "trsx",       "tyg",         "xiangqi",  "yueyang"};

// The family cores: above the shared widgets of games/common/, below the games, and none includes another.
constexpr std::array<std::string_view, 3> kCores{"banker", "mahjong", "shedding"};

// The folders a game's rules/ (and its records, the files at the top of its folder) may not reach: no engine, no
// network, nothing drawn.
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
bool IsCoreRecords(std::string_view path) {
  return Segment(path, 3).empty() && (path.ends_with("records.h") || path.ends_with("messages.h"));
}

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
  const bool is_game = Contains(kGames, game);
  if (!is_game && game != "common" && !Contains(kCores, game)) {
    return "games/" + std::string(game) + "/ is neither one of the games nor a core";
  }
  // A game's records, the files at the top of its folder, build one library with its rules.
  // A game's records stand at the top of its folder; a core's, the records its games lay out alike, in a
  // `*records.h` or `*messages.h` at the top of the core's folder, among its widgets.
  const bool records = (is_game && Segment(from, 3).empty()) || (Contains(kCores, game) && IsCoreRecords(from));
  const bool in_rules = Segment(from, 2) == "rules" || records;
  if (in_rules && Contains(kNotForRules, target)) {
    return "a game's rules reach " + std::string(target) + "/";
  }
  if (target != "games") {
    return std::nullopt;
  }
  const std::string_view other = Segment(include, 1);
  // The banker and shedding cores keep their widgets at the top of their folders.
  const bool core_widgets = Contains(kCores, other) && Segment(include, 3).empty() && !IsCoreRecords(include);
  if (in_rules && (Segment(include, 2) == "view" || core_widgets)) {
    return "a game's rules reach a view";
  }
  if (other == game || other == "common" || (is_game && Contains(kCores, other))) {
    return std::nullopt;
  }
  if (!is_game) {
    return "games/" + std::string(game) + "/ stands below games/" + std::string(other) + "/";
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
      {"games/mahjong/view/tile.h", "games/shedding/seat_view.h", false, true},
      {"games/banker/banker_seat.h", "games/mahjong/view/tile.h", false, true},
      {"games/shedding/hand_seat.h", "games/banker/banker_card.h", false, true},
      {"games/yueyang/view/family.cpp", "games/mahjong/view/hunan_table.h", false, false},
      {"games/doudizhu/rules/card_type.cpp", "games/shedding/rules/rank_counts.h", false, false},
      {"games/shedding/rules/hint_list.h", "games/shedding/hand_seat.h", false, true},
      {"games/run_fast/messages.h", "games/banker/banker_card.h", false, true},
      {"games/doudizhu/messages.h", "wire/message.h", false, false},
      {"games/doudizhu/messages.h", "games/doudizhu/rules/card_type.h", false, false},
      {"games/doudizhu/messages.h", "engine/scene/node.h", false, true},
      {"games/fish/messages.cpp", "services/listen.h", false, true},
      {"games/doudizhu/messages.h", "games/doudizhu/view/lord_game.h", false, true},
      {"games/army_chess/storage/layout_storage.h", "engine/system/user_default.h", false, false},
      {"games/poker/view/poker_table.h", "games/common/screen.h", false, true},
      {"games/holdem/view/holdem_game.cpp", "games/doudizhu/messages.h", false, true},
      {"games/holdem/rules/bet_choices.h", "games/holdem/rules/card.h", false, false},
      {"games/niuniu/rules/niu_hand.h", "games/common/poker_card.h", false, false},
      {"games/niuniu/rules/niu_hand.h", "engine/scene/node.h", false, true},
      {"games/niuniu/rules/niu_hand.h", "services/listen.h", false, true},
      {"games/niuniu/rules/niu_hand.h", "games/niuniu/view/bars.h", false, true},
      {"games/niuniu/rules/niu_hand.h", "wire/message.h", false, false},
      {"games/trsx/messages.h", "games/banker/records.h", false, false},
      {"games/national/messages.h", "games/mahjong/national_records.h", false, false},
      {"games/yueyang/messages.h", "games/mahjong/hunan_messages.h", false, false},
      {"games/banker/records.h", "wire/trivem.h", false, false},
      {"games/banker/records.h", "engine/scene/node.h", false, true},
      {"games/banker/records.h", "games/banker/banker_table.h", false, true},
      {"games/trsx/messages.h", "games/banker/view/records.h", false, true},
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
  std::map<std::string, int, std::less<>> gameFiles;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
      continue;
    }
    ++files;
    const std::string from = fs::relative(entry.path(), src).generic_string();
    if (Segment(from, 0) == "games") {
      ++gameFiles[std::string(Segment(from, 1))];
    }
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
  // Every game and core was read: a folder renamed or moved away from games/ would escape the rules above.
  for (const auto& list : {std::span<const std::string_view>(kGames), std::span<const std::string_view>(kCores)}) {
    for (const std::string_view folder : list) {
      EXPECT_GT(gameFiles[std::string(folder)], 0) << "no sources found under src/games/" << folder;
    }
  }
}

}  // namespace
