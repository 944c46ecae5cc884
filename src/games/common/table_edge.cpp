/*
 * Lays out a table's edge from the look: corner buttons first, then panels, marquee and task icon.
 * Pieces that cannot be created are skipped, and the click handlers call back into the table.
 */
#include "games/common/table_edge.h"

#include "games/common/screen.h"
#include "match/match_data.h"
#include "services/agent_interface.h"
#include "ui/game_rule_panel.h"
#include "ui/kz_task_icon.h"
#include "ui/task_shortcut_button.h"
#include "ui/trumpet_panel.h"

namespace games {

namespace {

// The marquee's strip, in points.
constexpr engine::Size kTrumpetSize{760, 45};

void Place(engine::Node& node, const EdgePiece& piece) {
  if (piece.anchor) {
    node.SetAnchorPoint(*piece.anchor);
  }
  node.SetScale(piece.scale);
  node.SetPosition(piece.at);
}

}  // namespace

void AddTableEdge(CTableBase& table, const TableEdgeLook& look) {
  const engine::Size w = Win();
  // The handler holds the table by reference, so the button must not outlive it.
  AddTableButton(table, look.back.picture, EdgeButtonPoint(look.back, w), [&table] { table.SendLeaveSceneRequest(); });
  if (!IAgent::sharedAgent()->IsRWClient()) {
    AddTableButton(table, look.help.picture, EdgeButtonPoint(look.help, w),
                   [&table, title = look.rulesTitle, rules = look.rules, z = look.rulesZ] {
                     table.AddChild(ui::CGameRulePanel::create(title.c_str(), rules.c_str()), z);
                   });
  }
  if (look.chest) {
    if (auto chest = ui::TaskShortcutButton::create()) {
      Place(*chest, *look.chest);
      table.AddChild(chest, look.chest->z);
    }
  }
  table.CreateVoiceChatBtn(look.voiceAt, look.voice, look.voicePressed);
  AddTableButton(table, look.chat.picture, EdgeButtonPoint(look.chat, w), [&table] { table.PumpChatDlg(); });
  match::MatchResData matchPictures;
  // Overwritten only when a name is given, so a null leaves the default picture in place.
  if (look.matchName != nullptr) {
    matchPictures.matchNamePicture = look.matchName;
  }
  table.CreateMatchPanel(look.matchCorner, matchPictures);
  if (look.knockoutPanel) {
    // Stands in the same corner as the panel made just before.
    table.CreateKMatchPanel(look.matchCorner, nullptr);
  }
  if (auto trumpet = ui::TrumpetPanel::create(kTrumpetSize)) {
    Place(*trumpet, look.trumpet);
    table.AddChild(trumpet, look.trumpet.z);
  }
  if (auto icon = ui::CKZTaskIcon::create()) {
    Place(*icon, look.taskIcon);
    table.AddChild(icon, look.taskIcon.z);
  }
  // Somebody already seated sends nothing; only a watcher asks for a seat.
  if (!CTableBase::IsLocalPlayerOnTable()) {
    table.SendPeizhuoRequest();
  }
}

}  // namespace games
