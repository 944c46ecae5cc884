/*
 * Fills the result sheet from the data the panel holds and turns the sheet's buttons into the
 * panel's actions. FillSheet binds the buttons and sets the lights, then has the hand types and
 * the player rows filled in under "ground"; without that widget both are left out. Widgets are
 * found by their layout names, so a name changed in the layout has to change here too.
 */
#include "games/yueyang/view/game_end_panel.h"

#include <string>
#include <vector>

#include "games/mahjong/view/hunan_end_parts.h"
#include "games/yueyang/rules/fan_types.h"
#include "util/short_name.h"

namespace YYMJ {

namespace {

using MJ::SetShown;
using MJ::SetWidgetText;

const MJ::HunanEndLook kLook = {
    .sheetFile = GameEndPanel::kSheetFile,
    .drawn = {.file = "game/yymj/GameEnd/huangzhuang.csb",
              .buttons = {"game/yymj/GameEnd/return.png", "game/yymj/GameEnd/changeTable.png",
                          "game/yymj/GameEnd/start.png"},
              .buttonX = {-200, 1, 200},
              .buttonY = 235},
    .touchesOn = true,
    .dropsDrawnFile = false,
};

std::string Numbered(const char* name, int n) {
  return name + std::to_string(n);
}

}  // namespace

GameEndPanel::GameEndPanel() : HunanEndPanel(kLook) {}

void GameEndPanel::FillSheet(engine::ui::Widget& sheet) {
  for (const char* name : {"bankbtn", "huanzhuobtn", "xuanyaobtn", "kaishibtn"}) {
    if (engine::ui::Widget* button = engine::ui::FindWidget(&sheet, name)) {
      // The listener holds the panel by a bare pointer, so the button must not report a touch once
      // the panel is gone.
      button->AddTouchEventListener(
          [this](engine::ui::Widget* sender, engine::ui::TouchEventType type) { touchButton(sender, type); });
    }
  }
  SetShown(&sheet, "huanglight", false);
  // View 0 is the local player, so a win by any other view shows the lose light, even when the
  // local player did not give the tile.
  SetShown(&sheet, "winlight", data_.winnerView == 0);
  SetShown(&sheet, "loselight", data_.winnerView != 0);
  if (engine::ui::Widget* ground = engine::ui::FindWidget(&sheet, "ground")) {
    FillFans(ground);
    FillRows(ground);
  }
}

// Labels are numbered from 1, so types[0] goes to "paileixin1". The big or small mark and the base
// come from the whole list: types {1, 2} show "dadao" and 10, type {2} alone shows "xiaodao" and
// 5.
void GameEndPanel::FillFans(engine::Node* ground) {
  const std::vector<int>& types = data_.fanTypes;
  for (std::size_t j = 0; j < types.size(); ++j) {
    // A label the layout lacks is skipped; its type still counts towards the big or small win.
    engine::ui::Widget* label = engine::ui::FindWidget(ground, Numbered("paileixin", static_cast<int>(j) + 1));
    if (label == nullptr) {
      continue;
    }
    // A list of values shorter than the types counts as 0 for the rest; FanText uses the value
    // only for a type it has no name for.
    const int value = j < data_.fanValues.size() ? data_.fanValues[j] : 0;
    SetWidgetText(label, FanText(types[j], value));
    label->SetVisible(true);
  }
  const bool big = IsBigWin(types);
  SetShown(ground, "dadao", big);
  SetShown(ground, "xiaodao", !big);
  if (engine::ui::Widget* base = engine::ui::FindWidget(ground, "difen")) {
    SetWidgetText(base, std::to_string(big ? kBigWinBase : kSmallWinBase));
  }
  // With no types the loop above wrote nothing, so the first label says that there is no fan.
  if (types.empty()) {
    if (engine::ui::Widget* first = engine::ui::FindWidget(ground, "paileixin1")) {
      SetWidgetText(first, "无番");
      first->SetVisible(true);
    }
  }
}

// Row n belongs to view n - 1, so the local player has row 1. The marks are looked up under the
// name label and go unset when it is missing, while the settlement and the score are filled
// regardless.
void GameEndPanel::FillRows(engine::Node* ground) {
  for (int i = 0; i < kViewCount; ++i) {
    const int n = i + 1;
    if (engine::ui::Widget* name = engine::ui::FindWidget(ground, Numbered("nikename", n))) {
      SetWidgetText(name, NameToShortName(data_.nickNames[i].c_str()));
      const bool winner = i == data_.winnerView;
      const bool discarder = i == data_.dianpaoView;
      // At most one of these three marks shows in a row. With winner view 2 and dianpaoView 2, row
      // 3 shows "zimo3"; with dianpaoView 0, row 3 shows "hu3" and row 1 "dianpao1".
      SetShown(name, Numbered("zimo", n).c_str(), winner && discarder);
      SetShown(name, Numbered("hu", n).c_str(), winner && !discarder);
      SetShown(name, Numbered("dianpao", n).c_str(), discarder && !winner);
      SetShown(name, Numbered("zhuang", n).c_str(), i == data_.bankerView);
    }
    if (engine::ui::Widget* settlement = engine::ui::FindWidget(ground, Numbered("jiesuan", n))) {
      SetWidgetText(settlement, std::to_string(data_.settlement[i]));
    }
    if (engine::ui::Widget* score = engine::ui::FindWidget(ground, Numbered("score", n))) {
      SetWidgetText(score, std::to_string(data_.score[i]));
    }
  }
}

void GameEndPanel::touchButton(engine::ui::Widget* sender, engine::ui::TouchEventType type) {
  if (sender == nullptr || type != engine::ui::TouchEventType::kEnded) {
    return;
  }
  // These names must match the ones FillSheet binds; a button with another name does nothing.
  const std::string& name = sender->Name();
  if (name == "bankbtn") {
    OnBackClick();
  } else if (name == "huanzhuobtn") {
    OnChangeTableClick();
  } else if (name == "xuanyaobtn") {
    OnShareClick();
  } else if (name == "kaishibtn") {
    OnContinueClick();
  }
}

}  // namespace YYMJ
