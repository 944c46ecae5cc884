/*
 * Shows one of three layouts as a modal layer and turns its buttons into events for the owner.
 * SetRequire() picks the layout by kind, loads it and binds each button to Report(), which passes
 * the event to the stored callback. The dialog never closes itself; removing it is up to the
 * callback's owner. SetTimerRefuse() works only once SetRequire() has loaded a layout.
 */
#include "games/xiangqi/view/chess_require.h"

#include <array>
#include <utility>

#include "engine/render/sprite_frame_cache.h"
#include "games/xiangqi/view/layout_panel.h"
#include "games/xiangqi/view/screen.h"

namespace CCHESS {

namespace {

constexpr char kSheet[] = "game/chinesechess/PublicRequire/Require0.plist";

struct RequireButton {
  const char* name;
  CChessRequire::RequireEventType event;
};

// The array has two places for every look, so buttonCount tells how many are real; the second
// entry of kNotice is never bound.
struct RequireLook {
  const char* layout;
  std::array<RequireButton, 2> buttons;
  int buttonCount;
};

constexpr RequireLook kConfirm{"game/chinesechess/PublicRequire/Require_1.csb",
                               {{{"btn_cancel", CChessRequire::kCancel}, {"btn_sure", CChessRequire::kSure}}},
                               2};
constexpr RequireLook kAnswer{"game/chinesechess/PublicRequire/Require_2.csb",
                              {{{"btn_refuse", CChessRequire::kRefuse}, {"btn_agree", CChessRequire::kAgree}}},
                              2};
constexpr RequireLook kNotice{"game/chinesechess/PublicRequire/Require_3.csb",
                              {{{"btn_sure", CChessRequire::kNoticeSure}, {"", CChessRequire::kNoticeSure}}},
                              1};

// Relies on the order of the Kind values: 0 to 2 share one layout and 3 to 5 another, so kind 4
// gives kAnswer, while -1 or 7 gives null. A new kind must not be put inside a range it does not
// belong to.
const RequireLook* LookOf(int kind) {
  if (kind >= CChessRequire::kConfirmGiveUp && kind <= CChessRequire::kConfirmGoBack) {
    return &kConfirm;
  }
  if (kind >= CChessRequire::kAnswerGiveUp && kind <= CChessRequire::kAnswer) {
    return &kAnswer;
  }
  if (kind == CChessRequire::kNotice) {
    return &kNotice;
  }
  return nullptr;
}

}  // namespace

engine::Ref<CChessRequire> CChessRequire::create() {
  auto dialog = engine::MakeRef<CChessRequire>();
  if (!dialog->init()) {
    return nullptr;
  }
  return dialog;
}

CChessRequire::CChessRequire() {
  engine::SpriteFrameCache::instance().AddSheet(kSheet);
}

// Pairs with the constructor, so each dialog gives back the sheet it added, even when init()
// failed.
CChessRequire::~CChessRequire() {
  engine::SpriteFrameCache::instance().RemoveSheet(kSheet);
}

bool CChessRequire::init() {
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

// May be called again on the same dialog: the earlier layout is removed first, so its buttons
// cannot report to the new callback.
void CChessRequire::SetRequire(Callback callback, int kind, const std::string& text) {
  callback_ = std::move(callback);
  kind_ = kind;
  if (layout_) {
    layout_->RemoveFromParent();
    layout_ = nullptr;
  }
  const RequireLook* look = LookOf(kind);
  if (look == nullptr) {
    return;
  }
  layout_ = LoadStretchedLayout(look->layout);
  if (!layout_) {
    return;
  }
  AddChild(layout_, kLayoutZ);
  SetLayoutText(layout_.get(), "ShowLabel", text);
  for (int i = 0; i < look->buttonCount; ++i) {
    const RequireEventType event = look->buttons[i].event;
    BindLayoutButton(layout_.get(), look->buttons[i].name, [this, event] { Report(event); });
  }
}

void CChessRequire::SetTimerRefuse(const std::string& text) {
  if (!layout_) {
    return;
  }
  // Only the answer layout binds a button of this name. The number is looked up beneath that
  // button, and other layouts are left unchanged.
  if (engine::ui::Widget* refuse = engine::ui::FindWidget(layout_.get(), "btn_refuse")) {
    SetLayoutText(refuse, "timerRefuse", text);
  }
}

void CChessRequire::Report(RequireEventType event) {
  // A button reports one frame after the touch, and the dialog may have left the stage by then.
  if (IsRunning()) {
    ReportKeptAlive(this, callback_, event);
  }
}

}  // namespace CCHESS
