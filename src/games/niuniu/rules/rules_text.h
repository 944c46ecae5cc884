// The rules of NiuNiu as the help panel shows them.
#pragma once

#include <string_view>

namespace NN {

// Numbered lines under two headings, each line indented by three tabs.
std::string_view RulesText();

}  // namespace NN
