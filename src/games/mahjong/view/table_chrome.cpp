/*
 * Wraps the rules text to a line width and adds the buttons, rules, chest and other edge pieces to
 * a table. AddTableChrome passes the text through WrapRulesText, which cuts each line into pieces
 * with FirstPiece; widths are counted in units, cuts in bytes. Each cut takes at least one byte,
 * so the wrapping loop ends.
 */
#include "games/mahjong/view/table_chrome.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "games/common/screen.h"
#include "games/common/table_edge.h"
#include "games/mahjong/view/table_parts.h"
#include "util/utf8.h"

namespace MJ {

namespace {

constexpr int kHelpZ = 5;
constexpr float kEdgeButtonFromRight = 50;
constexpr std::string_view kContinuation = "  ";
// Marks that close what stands before them: a line does not start with one.
constexpr std::array<std::string_view, 9> kClosingMarks = {"，", "。", "、", "；", "：", "）", "」", "！", "？"};

// The cast is needed because isalnum is undefined for a negative char, which the bytes of a
// Chinese character can be.
bool InWord(char byte) {
  return std::isalnum(static_cast<unsigned char>(byte)) != 0;
}

// Bytes of the line's first piece that fits in `units`, never fewer than one whole character.
std::size_t FirstPiece(std::string_view line, int units) {
  const std::string text(line);
  std::size_t cut =
      static_cast<std::size_t>(std::max(Tavik::utf8_compute_limited_printable_chars(text.c_str(), units), 0));
  if (cut >= line.size()) {
    return line.size();
  }
  // Moves the cut back to the start of a word. For "ab hello" in 5 units the cut falls after "ab
  // he" and moves back to 3, leaving "hello" whole for the next line. A word that fills the line
  // from its start brings back to 0, and the first cut stands.
  std::size_t back = cut;
  while (back > 0 && InWord(line[back - 1]) && InWord(line[back])) {
    --back;
  }
  if (back > 0) {
    cut = back;
  }
  // Not even one character fits, so it is taken whole anyway; a zero cut would keep WrapRulesText
  // looping forever.
  if (cut == 0) {
    cut = std::min<std::size_t>(std::max(Tavik::utf8_bytes_from_leader(static_cast<unsigned char>(line[0])), 1),
                                line.size());
  }
  // One closing mark right after the cut is pulled onto this line, even past the width.
  for (const std::string_view mark : kClosingMarks) {
    if (line.substr(cut).starts_with(mark)) {
      cut += mark.size();
      break;
    }
  }
  return cut;
}

}  // namespace

std::string WrapRulesText(const char* text, int units) {
  if (text == nullptr) {
    return {};
  }
  std::string out;
  std::string_view rest(text);
  for (;;) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    bool first = true;
    while (!line.empty()) {
      // Continued pieces start with two blanks, so they get two units less: with 10 units the
      // first piece has 10 and the others 8.
      const int room = first ? units : units - static_cast<int>(kContinuation.size());
      const std::size_t cut = FirstPiece(line, std::max(room, 1));
      if (!first) {
        out += kContinuation;
      }
      out += line.substr(0, cut);
      line.remove_prefix(cut);
      if (!line.empty()) {
        out += '\n';
      }
      first = false;
    }
    if (end == std::string_view::npos) {
      return out;
    }
    out += '\n';
    rest.remove_prefix(end + 1);
  }
}

void AddTableChrome(CTableBase& table, const TableChromeLook& look) {
  const float s = games::S();
  const engine::Size w = games::Win();
  games::AddTableEdge(table, {
                                 .back = {look.backButton, kEdgeButtonFromRight, 55},
                                 .help = {look.helpButton, kEdgeButtonFromRight, 145},
                                 .rulesTitle = look.title,
                                 .rules = WrapRulesText(look.rules, kRulesLineUnits),
                                 .rulesZ = kHelpZ,
                                 .chat = {look.chatButton, kEdgeButtonFromRight, look.chatBelowTop},
                                 .voice = look.voiceButton,
                                 .voicePressed = look.voiceButtonPressed,
                                 .voiceAt = {w.width - kEdgeButtonFromRight, w.height - look.voiceBelowTop},
                                 // The chest stands centred on its place and drawn a little smaller, clear of the
                                 // window's edge.
                                 .chest = games::EdgePiece{.at = {w.width - 90, w.height - look.shortcutBelowTop},
                                                           .anchor = engine::Vec2{0.5f, 0.5f},
                                                           .scale = kChestScale,
                                                           .z = look.shortcutZ},
                                 .matchName = look.matchNamePicture,
                                 .matchCorner = {107 * s, w.height - 40 * s},
                                 .trumpet = {.at = {w.width / 2 + look.trumpetShift, w.height - 30}},
                                 .taskIcon = {.at = {50, 340}},
                             });
}

}  // namespace MJ
