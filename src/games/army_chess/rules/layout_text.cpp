/*
 * Turns a layout into stored hex text and back, passing what is read through the game's layout
 * check before handing it out.
 */
#include "games/army_chess/rules/layout_text.h"

#include "games/army_chess/rules/game_logic.h"
#include "util/hex_digit.h"

namespace Kardombel {

std::string LayoutToText(const Layout& layout) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * layout.size());
  for (const CHESS byte : layout) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0xf]);
  }
  return text;
}

std::optional<Layout> LayoutFromText(std::string_view text) {
  if (text.size() != 2 * kLayoutSize) {
    return std::nullopt;
  }
  Layout layout{};
  for (std::size_t i = 0; i < layout.size(); ++i) {
    // The shift binds tighter than the or, so '1' and 'a' give 0x10 | 0x0a = 0x1a.
    layout[i] = static_cast<CHESS>(Tavik::hex2byte_t(text[2 * i]) << 4 | Tavik::hex2byte_t(text[2 * i + 1]));
  }
  if (!GameLogic::IsValidLayout(layout)) {
    return std::nullopt;
  }
  return layout;
}

}  // namespace Kardombel
