// The rules as the help panel shows them.
#pragma once

#include <string_view>

namespace PSANZHANG {

std::string_view RulesText();

}  // namespace PSANZHANG
