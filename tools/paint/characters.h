// Splits UTF-8 text into its characters, for lettering one character at a time.
#pragma once

#include <string>
#include <vector>

namespace paint {

// One string a character; a sequence cut short at the end is kept as it is.
std::vector<std::string> SplitCharacters(const std::string& text);

}  // namespace paint
