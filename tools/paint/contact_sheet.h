// A contact sheet: every picture of a folder on one PNG grid with its name, for looking the pack over.
#pragma once

#include <string>

namespace paint {

// Writes the sheet of the PNG and JPEG pictures below `folder` (searched recursively, sorted by name)
// to `out`. With `frames`, a picture with a sheet description beside it (NAME.plist) is shown frame by frame, each
// under its frame's name. Returns the number of cells; throws when the folder cannot be read or the sheet written.
int WriteContactSheet(const std::string& folder, const std::string& out, int columns, bool frames = false);

}  // namespace paint
