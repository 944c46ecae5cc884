#include "games/mahjong/view/table_chrome.h"

#include "games/common/screen.h"
#include "games/common/table_button.h"
#include "games/mahjong/view/table_parts.h"
#include "match/match_data.h"
#include "services/agent_interface.h"
#include "ui/game_rule_panel.h"
#include "ui/kz_task_icon.h"
#include "ui/task_shortcut_button.h"
#include "ui/trumpet_panel.h"

namespace MJ {

namespace {

constexpr int kHelpZ = 5;
constexpr float kEdgeButtonFromRight = 50;

}  // namespace

void AddTableChrome(CTableBase& table, const TableChromeLook& look) {
  const float s = games::S();
  const engine::Size w = games::Win();
  const float edge = w.width - kEdgeButtonFromRight;
  games::AddTableButton(table, look.backButton, {edge, w.height - 55}, [&table] { table.SendLeaveSceneRequest(); });
  if (!IAgent::sharedAgent()->IsRWClient()) {
    games::AddTableButton(table, look.helpButton, {edge, w.height - 145}, [&table, look] {
      table.AddChild(ui::CGameRulePanel::create(look.title, look.rules), kHelpZ);
    });
  }
  if (auto shortcut = ui::TaskShortcutButton::create()) {
    // The chest stands centred on its place and drawn a little smaller, clear of the window's edge.
    shortcut->SetAnchorPoint({0.5f, 0.5f});
    shortcut->SetScale(kChestScale);
    shortcut->SetPosition(w.width - 90, w.height - look.shortcutBelowTop);
    table.AddChild(shortcut, look.shortcutZ);
  }
  table.CreateVoiceChatBtn({edge, w.height - look.voiceBelowTop}, look.voiceButton, look.voiceButtonPressed);
  games::AddTableButton(table, look.chatButton, {edge, w.height - look.chatBelowTop},
                        [&table] { table.PumpChatDlg(); });
  match::MatchResData matchPictures;
  if (look.matchNamePicture != nullptr) {
    matchPictures.matchNamePicture = look.matchNamePicture;
  }
  const engine::Vec2 matchCorner{107 * s, w.height - 40 * s};
  table.CreateMatchPanel(matchCorner, matchPictures);
  table.CreateKMatchPanel(matchCorner, nullptr);
  if (auto trumpet = ui::TrumpetPanel::create({760, 45})) {
    trumpet->SetPosition(w.width / 2 + look.trumpetShift, w.height - 30);
    table.AddChild(trumpet);
  }
  if (auto icon = ui::CKZTaskIcon::create()) {
    icon->SetPosition(50, 340);
    table.AddChild(icon);
  }
  if (!CTableBase::IsLocalPlayerOnTable()) {
    table.SendPeizhuoRequest();
  }
}

}  // namespace MJ
