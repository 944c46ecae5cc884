// A contact sheet: every picture of a folder on one PNG grid with its name, for looking the pack over.
#pragma once

#include <string>

namespace paint {

// Writes the sheet of the PNG and JPEG pictures below `folder` (searched recursively, sorted by name)
// to `out`. Returns the number of pictures; throws when the folder cannot be read or the sheet written.
int WriteContactSheet(const std::string& folder, const std::string& out, int columns);

}  // namespace paint
