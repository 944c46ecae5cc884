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
#include "games/shedding/table_dressing.h"
#include "games/shedding/table_effects.h"
#include "games/shedding/table_sounds.h"
#include "match/screenshot_share.h"
#include "services/listen.h"
#include "table/table_environment.h"
#include "ui/phrase_chat_dlg.h"

namespace PaoDeKuai {

namespace {

constexpr char kDealTimer[] = "runfast.deal";
constexpr char kShowCardTimer[] = "runfast.showcard";
constexpr char kShowEndTimer[] = "runfast.showend";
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

// The server's cards, cut at a hand: a longer list would lay out a sprite for each of its bytes.
Cards CardsOf(const trivem::StringField& field) {
  const std::string_view bytes = field.bytes().substr(0, kHandSize);
  return Cards(bytes.begin(), bytes.end());
}

using games::AtChair;

}  // namespace

engine::Ref<CHuNanRunGame> CHuNanRunGame::create() {
  auto table = engine::MakeRef<CHuNanRunGame>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

CHuNanRunGame::CHuNanRunGame() {
  using services::Listen;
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
  top_ = CHuNanRunTop::create();
  top_->SetBaseScore(TableBaseGold());
  AddChild(top_);
  AddSeats();
  AddFurniture(kFurniture);
  return true;
}

void CHuNanRunGame::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(shedding::kMusic);
}

void CHuNanRunGame::OnEventUpdateTableBaseGold() {
  top_->SetBaseScore(TableBaseGold());
}

void CHuNanRunGame::StopTimers() {
  Unschedule(kDealTimer);
  Unschedule(kShowCardTimer);
  Unschedule(kShowEndTimer);
  toDeal_.clear();
  shown_.cardsByChair.clear();
}

void CHuNanRunGame::RemoveEndPanel() {
  if (end_) {
    end_->RemoveFromParent();
    end_ = nullptr;
  }
}

void CHuNanRunGame::ResetGame() {
  StopTimers();
  RemoveEndPanel();
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  top_->SetDeepCard({});
  top_->SetBaseScore(TableBaseGold());
}

void CHuNanRunGame::OnEventResetGame() {
  StopTimers();
  RemoveEndPanel();
  for (const auto& seat : seats_) {
    seat->OnUserLeave();
  }
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  top_->SetDeepCard({});
  top_->SetBaseScore(TableBaseGold());
}

void CHuNanRunGame::SendHandCard(const Cards& cards) {
  toDeal_ = cards;
  Schedule(
      kDealTimer, [this](float dt) { OnSendHandCardTimer(dt); }, kDealStep);
}

void CHuNanRunGame::OnSendHandCardTimer(float) {
  if (toDeal_.empty()) {
    Unschedule(kDealTimer);
    return;
  }
  const std::uint8_t card = toDeal_.front();
  toDeal_.erase(toDeal_.begin());
  seats_[0]->AddHandCard({card});
  if (toDeal_.empty()) {
    Unschedule(kDealTimer);
  }
}

void CHuNanRunGame::OnSendCardMsg(MSG_HUNANRUN_SENDCARD& msg) {
  StopTimers();
  for (const auto& seat : seats_) {
    seat->SetIsReady(false);
    seat->Reset();
  }
  // Only the bytes the deal holds are dealt, at most a hand.
  SendHandCard(CardsOf(msg.cards));
  for (int view = 1; view < 3; ++view) {
    seats_[view]->SetHandCard(Cards(kHandSize, 0));
  }
  if (CHuNanRunPlayer* starter = GetPlayerByChairId(msg.starterChair.value()); starter == seats_[0].get()) {
    MSG_HUNANRUN_START_REQUEST request;
    request.start = true;
    shedding::SendRequest(request);
  }
  shedding::PlaySound(shedding::kStartSound);
}

void CHuNanRunGame::OnGameStartMsg(MSG_HUNANRUN_GAMESTART& msg) {
  for (const auto& seat : seats_) {
    seat->OnGameStart();
  }
  if (CHuNanRunPlayer* leader = GetPlayerByChairId(msg.leaderChair.value())) {
    leader->OnNextPushCard(true, msg.firstHand.value() == kFirstHand);
  }
}

void CHuNanRunGame::OnPushCardMsg(MSG_HUNANRUN_PUSHCARD& msg) {
  if (msg.clearFirst.value()) {
    for (const auto& seat : seats_) {
      seat->CleanPushCard();
      seat->CleanCallSign();
    }
  }
  CHuNanRunPlayer* player = GetPlayerByChairId(msg.chair.value());
  if (player != nullptr) {
    const Cards cards = CardsOf(msg.cards);
    if (!cards.empty()) {
      player->PushCard(cards, true, true);
      PlayPushEffect(this, player->IsMale(), cards);
    } else {
      player->PassCard();
      shedding::PlaySound(shedding::VoiceLine(player->IsMale(), "Pass"));
    }
  }
  if (msg.nextChair.value() == kNoChair) {
    return;
  }
  if (CHuNanRunPlayer* next = GetPlayerByChairId(msg.nextChair.value())) {
    // A new round clears the next player's last play, unless that player made the play just shown.
    if (msg.freeLead.value() && msg.nextChair.value() != msg.chair.value()) {
      next->CleanPushCard();
    }
    next->OnNextPushCard(msg.freeLead.value(), false);
  }
}

void CHuNanRunGame::OnBoomMsg(MSG_HUNANRUN_BOOM& msg) {
  if (GetGameType() == 1) {
    return;
  }
  const int shown = std::min(3, static_cast<int>(msg.goldChangeByView.size()));
  for (int view = 0; view < shown; ++view) {
    auto row = shedding::GoldChangeRow(RunFastLook::kFolder, view, msg.goldChangeByView[view].value());
    AddChild(row, kPopupZ);
    row->RunAction(engine::Sequence::Create(
        {engine::MoveBy::Create(kBoomSeconds, {0, kBoomRise * S()}), engine::RemoveNode::Create()}));
  }
}

void CHuNanRunGame::OnShowCardMsg(MSG_HUNANRUN_SHOWCARD& msg) {
  shown_ = std::move(msg);
  ScheduleOnce(
      kShowCardTimer, [this](float dt) { OnLordShowCardTimer(dt); }, kShowCardDelay);
}

void CHuNanRunGame::OnLordShowCardTimer(float) {
  Unschedule(kShowCardTimer);
  for (const auto& [chair, cards] : shown_.cardsByChair) {
    CHuNanRunPlayer* seat = GetPlayerByChairId(chair);
    if (seat != nullptr && seat->GetViewId() != 0) {
      seat->PushCard(CardsOf(cards), false, false);
    }
  }
  shown_.cardsByChair.clear();
}

void CHuNanRunGame::OnGameEndMsg(MSG_HUNANRUN_GAMEEND& msg) {
  OnGameEnd();
  GameEndData data;
  data.delay = 1.0f;
  for (int view = 0; view < 3; ++view) {
    CHuNanRunPlayer& seat = *seats_[view];
    seat.OnGameEnd();
    seat.SetAlarm(false);
    // An empty seat, or a chair the list leaves out, changed by nothing.
    const int change = seat.IsUserExist() ? AtChair(msg.goldChangeByChair, seat.GetChairId()) : 0;
    if (change <= 0) {
      seat.CleanPushCard();
    }
    data.names[view] = seat.GetNickName();
    data.goldChange[view] = change;
  }
  const std::string_view status = msg.statusByChair.bytes();
  for (int chair = 0; chair < 3; ++chair) {
    // A chair the status string leaves out is unmarked.
    const int byte = chair < static_cast<int>(status.size()) ? games::ByteAtChair(status, chair) : kNotShutOut;
    CHuNanRunPlayer* seat = GetPlayerByChairId(chair);
    if (seat != nullptr && byte != kNotShutOut) {
      seat->PlayNoPush();
    }
  }
  if (msg.payAllChair.value() != kNoChair) {
    if (CHuNanRunPlayer* seat = GetPlayerByChairId(msg.payAllChair.value())) {
      seat->PlayPayAll();
    }
  }
  if (GetGameType() == 1) {
    return;
  }
  RemoveEndPanel();
  end_ = CHuNanRunGameEnd::create();
  if (!end_) {
    return;
  }
  end_->SetGameEnd(data, [this](CHuNanRunGameEnd::EventType event) { OnEndEvent(event); });
  end_->SetVisible(false);
  AddChild(end_, kPopupZ);
  shedding::PlaySound(data.goldChange[0] > 0 ? shedding::kWinSound : shedding::kLoseSound);
  ScheduleOnce(
      kShowEndTimer, [this](float dt) { OnShowGameEnd(dt); }, kShowEndDelay);
}

void CHuNanRunGame::OnShowGameEnd(float) {
  // A reset may have removed the panel in the meantime.
  if (end_) {
    end_->SetVisible(true);
  }
}

void CHuNanRunGame::OnEndEvent(CHuNanRunGameEnd::EventType event) {
  switch (event) {
    case CHuNanRunGameEnd::kContinue:
      if (IsLocalPlayerOnTable()) {
        SendReadyRequest();
      } else {
        SendPeizhuoRequest();
      }
      ResetGame();
      break;
    case CHuNanRunGameEnd::kBack:
      SendLeaveSceneRequest();
      break;
    case CHuNanRunGameEnd::kChangeTable:
      SendChangeTableRequest();
      OnEventResetGame();
      break;
    case CHuNanRunGameEnd::kShare:
      match::ShareScreenshot(kShareText);
      break;
  }
}

void CHuNanRunGame::OnAutoMsg(MSG_HUNANRUN_AUTO& msg) {
  if (CHuNanRunPlayer* seat = GetPlayerByChairId(msg.chair.value())) {
    seat->SetIsAuto(msg.on.value());
  }
}

void CHuNanRunGame::OnReconnectMsg(MSG_HUNANRUN_RECONNECT& msg) {
  const int state = msg.state.value();
  if (state == kReconnectNothing) {
    return;
  }
  top_->SetBaseScore(msg.baseScore.value());
  // A hand in progress shows no ready marks, as after its deal.
  for (const auto& seat : seats_) {
    seat->SetIsReady(false);
  }
  const std::string_view counts = msg.cardCountByChair.bytes();
  for (int chair = 0; chair < 3; ++chair) {
    CHuNanRunPlayer* seat = GetPlayerByChairId(chair);
    if (seat == nullptr) {
      continue;
    }
    if (seat->GetViewId() == 0) {
      seat->SetHandCard(CardsOf(msg.cards));
    } else {
      const int count = std::min<int>(games::ByteAtChair(counts, chair), kHandSize);
      seat->SetHandCard(Cards(static_cast<std::size_t>(count), 0));
    }
    seat->SetIsAuto(AtChair(msg.autoPlayByChair, chair));
  }
  if (state != kReconnectPlaying) {
    return;
  }
  for (const auto& seat : seats_) {
    seat->OnGameStart();
  }
  const Cards last = CardsOf(msg.lastPlay);
  if (!last.empty()) {
    if (CHuNanRunPlayer* seat = GetPlayerByChairId(msg.lastPlayChair.value())) {
      seat->PushCard(last, true, false);
    }
  }
  if (CHuNanRunPlayer* turn = GetPlayerByChairId(msg.turnChair.value())) {
    turn->OnNextPushCard(msg.freeLead.value(), false);
  }
}

void CHuNanRunGame::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  const int view = player->GetViewId();
  if (view < 0 || view >= 3) {
    return;
  }
  shedding::PlaySound(PhraseVoice(player->IsMale(), phraseId));
  shedding::ShowPhraseBubble(*this, view, text);
}

void CHuNanRunGame::PumpChatDlg() {
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(kPhrases))) {
    AddChild(dialog, kPopupZ);
  }
}

}  // namespace PaoDeKuai
