/*
 * Sets up the Chinese chess table: it loads the pictures and animations, subscribes to the
 * server's notices, turns the screen while the table is shown, finds seats and manages the tip
 * banner. The constructor does the loading and subscribing, so both are done before init opens the
 * menu. Seats are held by view, with the local player in view 0, while messages may name a chair
 * or a user, which the lookup methods translate.
 */
#include "games/xiangqi/view/chess_game.h"

#include <array>
#include <string>

#include "engine/layout/armature_data.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/common/seat_lookup.h"
#include "games/xiangqi/view/chess_game_constants.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/screen.h"
#include "games/xiangqi/view/sounds.h"
#include "services/listen.h"
#include "table/table_environment.h"

namespace CCHESS {

namespace {

// The constructor adds these sheets and the destructor removes them, so an entry added here is
// covered at both ends.
constexpr std::array<const char*, 4> kSheets = {
    "game/chinesechess/GameStart/GameStart0.plist",
    "game/chinesechess/GameStart/GameStart1.plist",
    "game/chinesechess/GameStart/GameStart2.plist",
    "game/chinesechess/GameStart/GameStart3.plist",
};
constexpr char kTipsPicture[] = "game/chinesechess/tishidikuang.png";
constexpr engine::Color3B kTipsColour{225, 253, 214};
constexpr float kTipsFontSize = 24;

}  // namespace

engine::Ref<CChessGame> CChessGame::create() {
  auto table = engine::MakeRef<CChessGame>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

CChessGame::CChessGame() {
  for (const char* sheet : kSheets) {
    engine::SpriteFrameCache::instance().AddSheet(sheet);
  }
  engine::ArmatureLibrary::instance().AddFile(kBeginWarFile);
  engine::ArmatureLibrary::instance().AddFile(kChiJangFile);
  using services::Listen;
  // Each handler captures this table, and Host() is passed as the owner of the registration. The
  // message type alone selects the method that runs.
  Listen<MSG_CHESS_INITSTONE>(Host(), [this](auto& m) { OnInitStoneMsg(m); });
  Listen<MSG_CHESS_SELECT>(Host(), [this](auto& m) { OnSelectColorMsg(m); });
  Listen<MSG_CHESS_GAMESTART>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<MSG_CHESS_ALLREADY>(Host(), [this](auto& m) { OnAllReadyMsg(m); });
  Listen<MSG_CHESS_MOVESTONE>(Host(), [this](auto& m) { OnMoveStoneMsg(m); });
  Listen<MSG_CHESS_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_CHESS_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<MSG_CHESS_GOBACK>(Host(), [this](auto& m) { OnGoBackMsg(m); });
  Listen<MSG_CHESS_PEACE_OR_GIVEUP>(Host(), [this](auto& m) { OnPeaceOrGiveUpMsg(m); });
  Listen<MSG_CHESS_SHOW_MESSAGE>(Host(), [this](auto& m) { OnShowMessageMsg(m); });
  Listen<plovex::MSG_SCENE_PEIZHUO_ABORT_NOTIFY>(Host(), [this](auto& m) { OnUserPeiZhuoMsg(m); });
  Listen<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>(Host(), [this](auto& m) { OnUserLeaveMsg(m); });
}

CChessGame::~CChessGame() {
  for (const char* sheet : kSheets) {
    engine::SpriteFrameCache::instance().RemoveSheet(sheet);
  }
}

void CChessGame::ApplyDesignSize(engine::Size size) {
  const ScreenFrame& frame = GetScreenFrame();
  // The frame's hooks are optional: here, as in OnEnter and OnExit, an unset one is skipped.
  if (frame.setDesignSize) {
    frame.setDesignSize(size.width, size.height);
  }
}

bool CChessGame::init() {
  // The base must accept the game and its chair count first; on failure no menu is built and
  // create returns null.
  if (!CTableBase::init(kGameId, kChairs)) {
    return false;
  }
  SetContentSize(Win());
  InitMenu();
  return true;
}

void CChessGame::OnEnter() {
  CTableBase::OnEnter();
  // The turn comes after the base class has entered; OnExit gives the opposite value when the
  // screen is to be turned back.
  if (GetScreenFrame().turnScreen) {
    GetScreenFrame().turnScreen(false);
  }
}

void CChessGame::OnExit() {
  CTableBase::OnExit();
  // A table that follows at once has turned the screen its own way already.
  if (IsLastLaidOut() && GetScreenFrame().turnScreen) {
    GetScreenFrame().turnScreen(true);
  }
}

void CChessGame::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(kMusic);
}

// Views 1 and 2 are measured from the right and top edges, so they keep their distance from those
// edges when the window grows. Any other view above 0, or a negative one, gets the default
// position.
engine::Vec2 CChessGame::GetKMatchScorePos(int viewSeat) {
  const float s = S();
  const engine::Size w = Win();
  switch (viewSeat) {
    case 0:
      return {60 * s, 260 * s};
    case 1:
      return {w.width - 65 * s, w.height - 220 * s};
    case 2:
      return {65 * s, w.height - 220 * s};
    default:
      return {};
  }
}

CChessPlayer* CChessGame::seat(int view) const {
  // The range is tested before the array is read, so a bad view gives null, as does a seat that is
  // not filled.
  return view >= 0 && view < kViews ? seats_[view].get() : nullptr;
}

CChessPlayer0* CChessGame::localSeat() const {
  // The cast gives null both for an empty seat and for a seat of another class, so callers have
  // one case to test.
  return dynamic_cast<CChessPlayer0*>(seats_[0].get());
}

CChessPlayer* CChessGame::GetPlayerById(int userId) const {
  return games::SeatWithUser(seats_, userId);
}

CChessPlayer* CChessGame::GetPlayerByChairId(int chair) const {
  return games::SeatWithChair(seats_, chair);
}

int CChessGame::LocalChair() const {
  // -1 stands for no local seat, which keeps it apart from chair 0.
  return seats_[0] ? seats_[0]->GetChairId() : -1;
}

std::string CChessGame::tipText() const {
  if (!tips_) {
    return {};
  }
  // The text is not stored separately; it is read back from the first label among the banner's
  // children. A banner whose label could not be made gives an empty string.
  for (const auto& child : tips_->Children()) {
    if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
      return label->String();
    }
  }
  return {};
}

void CChessGame::SetTipsWords(bool show, const std::string& text) {
  if (!show) {
    if (tips_) {
      tips_->RemoveFromParent();
      // Clearing the reference matters as much as leaving the scene: while tips_ is set, no new
      // banner can be shown.
      tips_ = nullptr;
    }
    return;
  }
  // A banner already shown keeps its text. Showing "A" and then "B" leaves "A" until a call with
  // `show` false comes between them.
  if (tips_) {
    return;
  }
  auto banner = engine::Sprite::Create(kTipsPicture);
  if (!banner) {
    return;
  }
  const engine::Size w = Win();
  banner->SetPosition(w.width / 2, w.height / 2);
  if (auto label = engine::Label::Create(text, "arial", kTipsFontSize * S())) {
    label->SetColor(kTipsColour);
    // This position is inside the banner, so the label moves with it.
    label->SetPosition(223, 55);
    banner->AddChild(label);
  }
  AddChild(banner, kTipsZ);
  tips_ = banner;
}

void CChessGame::OnClearTipsTimer(float) {
  SetTipsWords(false, {});
  if (seats_[0]) {
    // The end of the tip also gives the local seat its clicks back, even if the banner had gone
    // earlier.
    seats_[0]->SetCanClick();
  }
}

}  // namespace CCHESS
