// Paints pack sources into the pack folder.
#pragma once

#include <string>
#include <vector>

#include "palette.h"

namespace paint {

// Every source file ("*.paint") below the resources folder, sorted.
std::vector<std::string> FindSources(const std::string& resources);

// Paints one source of the resources folder into `out`; returns the names written.
// A fault in the source throws SourceError with its file and line, before anything is written.
std::vector<std::string> PaintSource(const std::string& source, const std::string& resources, const Palette& palette,
                                     const std::string& out);

}  // namespace paint
