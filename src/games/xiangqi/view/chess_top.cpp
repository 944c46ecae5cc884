#include "games/xiangqi/view/chess_top.h"

#include <utility>

#include "engine/render/sprite_frame_cache.h"
#include "games/xiangqi/view/layout_panel.h"

namespace CCHESS {

namespace {

constexpr char kLayout[] = "game/chinesechess/PlayRule/PlayRule_1.csb";
constexpr char kSheet[] = "game/chinesechess/PlayRule/PlayRule0.plist";
constexpr int kLayoutZ = 2;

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
  engine::SpriteFrameCache::instance().RemoveSheet(kSheet);
}

bool CChessTop::init() {
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

void CChessTop::SetRule(Callback callback) {
  callback_ = std::move(callback);
  if (layout_) {
    layout_->RemoveFromParent();
  }
  layout_ = LoadStretchedLayout(kLayout);
  if (!layout_) {
    return;
  }
  AddChild(layout_, kLayoutZ);
  BindLayoutButton(layout_.get(), "sureButton", [this] { Report(kSure); });
}

void CChessTop::Report(RuleEventType event) {
  engine::Ref<CChessTop> keep(this);
  const Callback callback = callback_;
  if (callback) {
    callback(event);
  }
}

}  // namespace CCHESS
