/*
 * Shows the rule layout on a layer that swallows touches, and reports its single button to the
 * owner. SetRule() must be called after create(), since the layer is empty until then. The banner
 * does not remove itself when the button is pressed.
 */
#include "games/xiangqi/view/chess_top.h"

#include <utility>

#include "engine/render/sprite_frame_cache.h"
#include "games/xiangqi/view/layout_panel.h"

namespace CCHESS {

namespace {

constexpr char kLayout[] = "game/chinesechess/PlayRule/PlayRule_1.csb";
constexpr char kSheet[] = "game/chinesechess/PlayRule/PlayRule0.plist";

}  // namespace

engine::Ref<CChessTop> CChessTop::create() {
  auto banner = engine::MakeRef<CChessTop>();
  if (!banner->init()) {
    return nullptr;
  }
  return banner;
}

CChessTop::CChessTop() {
  engine::SpriteFrameCache::instance().AddSheet(kSheet);
}

CChessTop::~CChessTop() {
  // Matches the AddSheet() of the constructor, one for one.
  engine::SpriteFrameCache::instance().RemoveSheet(kSheet);
}

bool CChessTop::init() {
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

void CChessTop::SetRule(Callback callback) {
  callback_ = std::move(callback);
  // Any earlier layout is replaced, so a repeated call leaves one banner with the newest callback.
  ReplaceLayout(this, layout_, kLayout);
  if (!layout_) {
    return;
  }
  BindLayoutButton(layout_.get(), "sureButton", [this] { Report(kSure); });
}

void CChessTop::Report(RuleEventType event) {
  ReportKeptAlive(this, callback_, event);
}

}  // namespace CCHESS
