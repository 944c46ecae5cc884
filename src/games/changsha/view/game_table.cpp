/*
 * Handles the notices that are particular to this game: opening-hand wins, the last tile and the
 * bird. The constructor gives the shared table its look and subscribes the handlers; each of those
 * defined here turns the chair into a seat and then drives the seat, the light, the clock and the
 * background. The wild tile stored at the start of the hand is used again when the last tile is
 * drawn.
 */
#include "games/changsha/view/game_table.h"

#include "games/changsha/view/bu_effect.h"
#include "games/changsha/view/texts.h"
#include "services/listen.h"

namespace CSMJ {

namespace {

constexpr float kOpeningClock = 4;
constexpr float kLastTileClock = 5;
constexpr float kLastTileDrawClock = 1;

// For the seats only the address of kSeatLook is taken, so it does not matter which of the two
// constants is initialised first.
const MJ::HunanTableLook kTableLook = {
    .gameId = GameTable::kGameId,
    .title = kGameTitle,
    .rules = kRulesText,
    .shareText = kShareText,
    .matchNamePicture = "game/csmj/CSmatchName.png",
    .seats = &kSeatLook,
    .endSheet = "game/csmj/csmj_jiesuan/csmj0.plist",
    .framesBeforeLeave = false,
    .passClearsMarks = false,
    .drawKeepsWallCount = true,
    .winNoticeCries = true,
    .voices = {.concealedKongSaysAngang = false, .replacementKongs = true},
};

}  // namespace

// Each lambda holds a bare this, so no subscription may outlive the table.
GameTable::GameTable() : HunanTableOf(kTableLook) {
  using services::Listen;
  using namespace plovex;
  Listen<MSG_CSMJ_OPERATE_QISHOU>(Host(), [this](auto& m) { OnOperateQishouhuMsg(m); });
  Listen<MSG_CSMJ_OPERATE_QISHOU_FANPAI>(Host(), [this](auto& m) { OnOperateQishouhuFanpaiMsg(m); });
  Listen<MSG_CSMJ_OPERATE_HAIDI>(Host(), [this](auto& m) { OnOperateHaidiMsg(m); });
  Listen<MSG_CSMJ_PICKHAIDICARD>(Host(), [this](auto& m) { OnPickHaidiCardMsg(m); });
  Listen<MSG_CSMJ_PUSHHAIDICARD>(Host(), [this](auto& m) { OnPushHaidiCardMsg(m); });
  Listen<MSG_CSMJ_NIAOCARD>(Host(), [this](auto& m) { OnShowBirdCardMsg(m); });
}

// The wild and shown tiles are cut to one byte and stored before the shared start runs, so they
// already belong to the new hand by then.
void GameTable::OnGameStartMsg(plovex::MSG_CSMJ_GAMESTART& msg) {
  startByte_ = msg.reserved2.value();
  wild_ = static_cast<std::uint8_t>(msg.wildTile.value());
  second_ = static_cast<std::uint8_t>(msg.shownTile.value());
  OnHandStart(MJ::HunanStart::Of(msg));
}

// Codes are compared whole, not bit by bit, so a code with further bits set gets no flash, nor
// does a view without a seat.
void GameTable::OnOperationEffect(int code, int view) {
  const bool replacementKong =
      code == MJ::MJ_OP_BU_EXPOSED || code == MJ::MJ_OP_BU_ADDED || code == MJ::MJ_OP_BU_CONCEALED;
  if (!replacementKong || seat(view) == nullptr) {
    return;
  }
  if (auto flash = BuEffect::create()) {
    flash->ApplyDefaultPosition(view);
    AddChild(flash);
  }
}

// The clock and the light are set even when the chair has no seat; only the offers need one.
void GameTable::OnOperateQishouhuMsg(plovex::MSG_CSMJ_OPERATE_QISHOU& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  background_->StartTimer(kOpeningClock);
  Light(target);
  if (target != nullptr) {
    target->OnNextOperateQishouhu(MJ::OffersOf(msg.offers));
  }
}

void GameTable::OnOperateQishouhuFanpaiMsg(plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  // The hand is cleared before the revealed tiles are laid out, so that they replace it.
  target->CleanHandCard();
  target->showHangCard(MJ::TilesOf(msg.hand.bytes()));
  target->SetIsQishouhuTag(MJ::IntsOf(msg.winTypes));
}

// Opens the last-tile question, whose sign stays up until the draw notice hides it.
void GameTable::OnOperateHaidiMsg(plovex::MSG_CSMJ_OPERATE_HAIDI& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  background_->StartTimer(kLastTileClock);
  Light(target);
  if (target != nullptr) {
    target->OnNextOperateYaoHaidi(MJ::OffersOf(msg.offers));
  }
  background()->showAskHaiPai();
}

// For a chair without a seat everything is left as it was, the wall count and the question sign
// included.
void GameTable::OnPickHaidiCardMsg(plovex::MSG_CSMJ_PICKHAIDICARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  target->AddHandCard(static_cast<std::uint8_t>(msg.tile.value()), wild_, false);
  background_->UpdateRemainCard(msg.wallCount.value());
  remaining_ = msg.wallCount.value();
  Light(target);
  background_->StartTimer(kLastTileDrawClock);
  background()->hideAskHaiPai();
}

void GameTable::OnPushHaidiCardMsg(plovex::MSG_CSMJ_PUSHHAIDICARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  // All seats are told, the discarder too, and before its discard is laid; tile 0 and false mean
  // that nobody's tile was taken.
  for (const auto& seat : seats_) {
    seat->OnOtherOper(0, false);
  }
  const auto tile = static_cast<std::uint8_t>(msg.tile.value());
  target->OnPushCard(tile);
  Light(nullptr);
  background_->StartTimer(0);
  PlayPushCardSndEffect(tile, target->IsMale());
}

}  // namespace CSMJ
