// What painting one source line yields: pictures and files under their pack names, and how they are written.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "source_line.h"

namespace paint {

struct Output {
  std::string name;                 // relative to the pack root
  std::shared_ptr<Canvas> picture;  // written as PNG or JPEG by the name's extension
  std::string bytes;                // written as they are when there is no picture
  // Pack names this output refers to, each with the line that names it: the same source must paint them.
  std::vector<SourceLine> needs;
};

// Writes an output below `root`, making its folders; the file is replaced whole or not at all.
void WriteOutput(const Output& output, const std::string& root);

}  // namespace paint
