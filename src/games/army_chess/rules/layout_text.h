// A layout as stored text: 66 lower-case hexadecimal digits, two a byte, the high digit first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/army_chess/rules/chess.h"

namespace Kardombel {

std::string LayoutToText(const Layout& layout);

// The layout of a text of exactly 66 digits (either case; any other character counts as 0), or nothing when the
// length differs or the layout breaks a rule.
std::optional<Layout> LayoutFromText(std::string_view text);

}  // namespace Kardombel
