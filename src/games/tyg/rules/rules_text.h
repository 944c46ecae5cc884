// The rules of the banker game as the help panel shows them, and its title.
#pragma once

#include <string_view>

namespace TYG {

inline constexpr char kGameTitle[] = "推一锅";

// 35 lines, the first empty, under the two headings.
std::string_view RulesText();

}  // namespace TYG
