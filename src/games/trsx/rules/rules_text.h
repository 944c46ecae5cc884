// The rules of TRSX as the help panel shows them.
#pragma once

#include <string_view>

namespace TRSX {

// Numbered lines under two headings, each line indented by three tabs.
std::string_view RulesText();

}  // namespace TRSX
