// A player's name cut to fit a seat label or a rank row.
#pragma once

#include <string>

// The whole name when it fits in 10 display units, otherwise the part that fits in 8 units followed by ".."; an ASCII
// character is one unit and any other character two. Empty for null.
std::string NameToShortName(const char* name);
