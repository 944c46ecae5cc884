#include "games/mahjong/view/table_chrome.h"

#include "games/common/screen.h"
#include "games/common/table_edge.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

constexpr int kHelpZ = 5;
constexpr float kEdgeButtonFromRight = 50;

}  // namespace

void AddTableChrome(CTableBase& table, const TableChromeLook& look) {
  const float s = games::S();
  const engine::Size w = games::Win();
  games::AddTableEdge(table, {
                                 .back = {look.backButton, kEdgeButtonFromRight, 55},
                                 .help = {look.helpButton, kEdgeButtonFromRight, 145},
                                 .rulesTitle = look.title,
                                 .rules = look.rules,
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
