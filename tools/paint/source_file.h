// Reads a pack source file into its lines, expanding the "each" families.
#pragma once

#include <string>
#include <vector>

#include "source_line.h"

namespace paint {

// Parses the text of one source. `file` names it in errors; `folder` is its folder inside the
// resources, which prefixes every name. Throws SourceError on the first malformed line.
std::vector<SourceLine> ParseSource(const std::string& text, const std::string& file, const std::string& folder);

// Reads and parses a source file.
std::vector<SourceLine> ReadSource(const std::string& path, const std::string& file, const std::string& folder);

}  // namespace paint
