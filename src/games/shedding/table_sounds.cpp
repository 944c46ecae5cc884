/*
 * Builds the paths of voice files and plays sounds, treating an empty name as silence so callers
 * need no check.
 */
#include "games/shedding/table_sounds.h"

#include "table/table_environment.h"

namespace shedding {

std::string VoiceLine(bool male, const std::string& line) {
  return std::string("GameSound/lord/") + Voice(male) + "/" + line + ".mp3";
}

void PlaySound(const std::string& file) {
  if (!file.empty()) {
    TableEnvironment().PlaySndEffect(file.c_str());
  }
}

}  // namespace shedding
