/*
 * Turns the server's notices into calls on the three seats, the top bar and the end panel. The
 * constructor subscribes the handlers and init builds the children they use, so init must succeed
 * before a notice is handled. A hand runs from the deal through the start and the plays to the
 * end, and a reconnect rebuilds that state in one go. Seats are stored by view, with the local
 * player at 0; a chair named in a notice goes through GetPlayerByChairId, which may give null.
 */
#include "games/run_fast/view/run_game.h"

#include <algorithm>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/common/chair_list.h"
#include "games/run_fast/view/run_bk.h"
#include "games/run_fast/view/run_effects.h"
#include "games/run_fast/view/texts.h"
#include "games/shedding/request_sink.h"
#include "games/shedding/seat_points.h"
#include "services/listen.h"

namespace PaoDeKuai {

namespace {

constexpr int kPopupZ = CTableBase::kPopupZOrder;
constexpr char kMatchNamePicture[] = "game/hunanpaodekuai/matchName.png";
constexpr float kBoomRise = 100;
constexpr float kBoomSeconds = 1;

// What stands around the seats: the wooden buttons along the right edge, the marquee and the match name.
const shedding::TableFurniture kFurniture{
    {"game/common/TableButton/Wood/Back.png", 50, 55},
    {"game/common/TableButton/Wood/Help.png", 145, 55},
    {"game/common/TableButton/Wood/Chat.png", 50, 550},
    "game/common/TableButton/Wood/Voice1.png",
    "game/common/TableButton/Wood/Voice2.png",
    30,
    kMatchNamePicture,
    kGameTitle,
    kRulesText,
    // The marquee's point lies on the base-score plate; it hangs below the plate so the score stays in view.
    1.95f,
};

// What the hand flow differs in: a hand holds at most 16 cards, and a free lead back to the player who made the
// last play keeps that play in view.
const shedding::HandLook kHandLook{kHandSize, kShareText, kPhrases, PhraseVoice, PlayPushEffect, true};

}  // namespace

engine::Ref<CHuNanRunGame> CHuNanRunGame::create() {
  auto table = engine::MakeRef<CHuNanRunGame>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

CHuNanRunGame::CHuNanRunGame() : HandTableT(kHandLook) {
  using services::Listen;
  // The handlers capture the bare table pointer, so what is registered on Host() must not outlive
  // the table.
  Listen<MSG_HUNANRUN_SENDCARD>(Host(), [this](auto& m) { OnSendCardMsg(m); });
  Listen<MSG_HUNANRUN_GAMESTART>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<MSG_HUNANRUN_PUSHCARD>(Host(), [this](auto& m) { OnPushCardMsg(m); });
  Listen<MSG_HUNANRUN_SHOWCARD>(Host(), [this](auto& m) { OnShowCardMsg(m); });
  Listen<MSG_HUNANRUN_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_HUNANRUN_BOOM>(Host(), [this](auto& m) { OnBoomMsg(m); });
  Listen<MSG_HUNANRUN_AUTO>(Host(), [this](auto& m) { OnAutoMsg(m); });
  Listen<MSG_HUNANRUN_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
}

bool CHuNanRunGame::init() {
  if (!CTableBase::init(kGameId, 3)) {
    return false;
  }
  AddChild(CHuNanRunBK::create());
  // The bar must exist before OnHandReset, a change of base score or a reconnect, which all write
  // to it.
  top_ = CHuNanRunTop::create();
  top_->SetBaseScore(TableBaseGold());
  AddChild(top_);
  AddSeats();
  AddFurniture(kFurniture);
  return true;
}

void CHuNanRunGame::OnEventUpdateTableBaseGold() {
  top_->SetBaseScore(TableBaseGold());
}

void CHuNanRunGame::OnHandReset() {
  top_->SetDeepCard({});
  // A reconnect puts the notice's own score in the bar, so a reset goes back to the table's
  // figure.
  top_->SetBaseScore(TableBaseGold());
}

void CHuNanRunGame::OnSendCardMsg(MSG_HUNANRUN_SENDCARD& msg) {
  BeginDeal();
  // Only the bytes the deal holds are dealt, at most a hand.
  SendHandCard(CardsOf(msg.cards));
  // The opponents' cards are not known here: views 1 and 2 each get a full hand of zero bytes, the
  // byte of a card back.
  for (int view = 1; view < 3; ++view) {
    seats_[view]->SetHandCard(Cards(kHandSize, 0));
  }
  // Only the client whose local seat is the starter asks for the start, so the other players'
  // clients send nothing.
  if (CHuNanRunPlayer* starter = GetPlayerByChairId(msg.starterChair.value()); starter == seats_[0].get()) {
    MSG_HUNANRUN_START_REQUEST request;
    request.start = true;
    shedding::SendRequest(request);
  }
  shedding::PlaySound(shedding::kStartSound);
}

void CHuNanRunGame::OnGameStartMsg(MSG_HUNANRUN_GAMESTART& msg) {
  StartPlays();
  // The leader's turn is a lead, and the second flag switches on the opening rule, that the first
  // play holds the three of spades.
  if (CHuNanRunPlayer* leader = GetPlayerByChairId(msg.leaderChair.value())) {
    leader->OnNextPushCard(true, msg.firstHand.value() == kFirstHand);
  }
}

void CHuNanRunGame::OnPushCardMsg(MSG_HUNANRUN_PUSHCARD& msg) {
  ShowPlayAndTurn(msg.clearFirst.value(), msg.chair.value(), CardsOf(msg.cards), msg.nextChair.value(),
                  msg.freeLead.value(), false);
}

void CHuNanRunGame::OnBoomMsg(MSG_HUNANRUN_BOOM& msg) {
  if (GetGameType() == 1) {
    return;
  }
  // The changes come by view, not by chair, so no seat is looked up. A short list shows just the
  // rows it has: two entries give rows for views 0 and 1.
  const int shown = std::min(3, static_cast<int>(msg.goldChangeByView.size()));
  for (int view = 0; view < shown; ++view) {
    auto row = shedding::GoldChangeRow(RunFastLook::kFolder, view, msg.goldChangeByView[view].value());
    AddChild(row, kPopupZ);
    // The row removes itself after its rise, so no reference to it is kept. At a scale of 0.5 it
    // climbs 100 * 0.5 = 50 in one second.
    row->RunAction(engine::Sequence::Create(
        {engine::MoveBy::Create(kBoomSeconds, {0, kBoomRise * S()}), engine::RemoveNode::Create()}));
  }
}

void CHuNanRunGame::OnShowCardMsg(MSG_HUNANRUN_SHOWCARD& msg) {
  // The hands are moved out of the notice, so cardsByChair must not be read after this.
  ShowRemainingLater(std::move(msg.cardsByChair));
}

void CHuNanRunGame::OnGameEndMsg(MSG_HUNANRUN_GAMEEND& msg) {
  OnGameEnd();
  // An alarm raised by a play that left one card stays up until it is told otherwise, so it is
  // taken down at every seat before the marks and the panel come.
  for (const auto& seat : seats_) {
    seat->SetAlarm(false);
  }
  GameEndData data = EndSeats(msg.goldChangeByChair);
  data.delay = kShowEndDelay;
  const std::string_view status = msg.statusByChair.bytes();
  for (int chair = 0; chair < 3; ++chair) {
    // A chair the status string leaves out is unmarked.
    const int byte = chair < static_cast<int>(status.size()) ? games::ByteAtChair(status, chair) : kNotShutOut;
    CHuNanRunPlayer* seat = GetPlayerByChairId(chair);
    if (seat != nullptr && byte != kNotShutOut) {
      seat->PlayNoPush();
    }
  }
  // kNoChair means that nobody pays for all; any other value may still name a chair without a
  // seat, hence the second test.
  if (msg.payAllChair.value() != kNoChair) {
    if (CHuNanRunPlayer* seat = GetPlayerByChairId(msg.payAllChair.value())) {
      seat->PlayPayAll();
    }
  }
  ShowEndPanel(data);
}

void CHuNanRunGame::OnAutoMsg(MSG_HUNANRUN_AUTO& msg) {
  SetSeatAuto(msg.chair.value(), msg.on.value());
}

// Restores by state: kReconnectNothing leaves the table as it is, any other state brings back the
// score, the hands, the counts and the auto-play flags, and kReconnectPlaying also brings back the
// last play and the turn. StartPlays comes before the turn is restored, just as it comes before
// the leader's turn in a fresh hand.
void CHuNanRunGame::OnReconnectMsg(MSG_HUNANRUN_RECONNECT& msg) {
  const int state = msg.state.value();
  if (state == kReconnectNothing) {
    return;
  }
  top_->SetBaseScore(msg.baseScore.value());
  RestoreSeats(msg.cards, msg.cardCountByChair.bytes(), msg.autoPlayByChair);
  if (state != kReconnectPlaying) {
    return;
  }
  StartPlays();
  RestoreTurn(msg.lastPlay, msg.lastPlayChair.value(), msg.turnChair.value(), msg.freeLead.value());
}

}  // namespace PaoDeKuai
