/*
 * Builds the path of an action's voice file from a table indexed by action code, and hands
 * non-empty paths to the table's environment to play.
 */
#include "games/holdem/view/sounds.h"

#include <array>

#include "games/holdem/messages.h"
#include "table/table_environment.h"

namespace Holdem {

namespace {

struct Voice {
  // Null for entry 0, which the range check in ActionVoice must keep out, since appending a null
  // pointer to a string is undefined.
  const char* line;
  unsigned variants;  // 0: one file without a number
};

constexpr std::array<Voice, 6> kVoices{{
    {nullptr, 0},
    {"look", 0},
    {"add", 4},
    {"follow", 6},
    {"giveup", 3},
    {"allin", 2},
}};

}  // namespace

std::string ActionVoice(bool male, int code, unsigned random) {
  if (code < kCheck || code > kAllIn) {
    return {};
  }
  const Voice& voice = kVoices[code];
  std::string file = std::string("GameSound/Holdem/") + (male ? "male/" : "female/") + voice.line;
  // With 6 variants, random 8 picks number 2.
  if (voice.variants > 0) {
    file += std::to_string(random % voice.variants);
  }
  return file + ".mp3";
}

void PlaySound(const std::string& file) {
  if (!file.empty()) {
    TableEnvironment().PlaySndEffect(file.c_str());
  }
}

}  // namespace Holdem
