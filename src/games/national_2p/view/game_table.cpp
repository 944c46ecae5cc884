/*
 * Drives a two-player hand from the server's notices: handlers convert a message, pass it to the
 * base table and add what this game has on top. A pass-win offer runs from OfferPassWin to
 * ShowGuoHuPanel, which keeps the offers, and on to OnGuoHuSelected, which sends a request or
 * hands the remaining offers to the local seat. The fan badges are made once and then shown or
 * hidden, while the mission panel is built anew at a hand's start and on a reconnect. View 0 is
 * the local player and view 1 the opponent.
 */
#include "games/national_2p/view/game_table.h"

#include "games/common/screen.h"
#include "games/mahjong/view/table_parts.h"
#include "games/national_2p/rules/pass_win.h"
#include "games/national_2p/rules/result_lines.h"
#include "games/national_2p/view/look.h"
#include "services/listen.h"

namespace GB2PMJ {

namespace {

constexpr int kGuoHuZ = 10;

}  // namespace

GameTable::GameTable() : NationalTableOf(TableLook()) {
  using services::Listen;
  using namespace plovex;
  Listen<MSG_GB2PMJ_GAMESTART>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<MSG_GB2PMJ_BUHUA_DELIVER>(Host(), [this](auto& m) { OnBuHuaDeliverMsg(m); });
  Listen<MSG_GB2PMJ_BUHUA_ANIMATION>(Host(), [this](auto& m) { OnBuHuaAnimationMsg(m); });
  Listen<MSG_GB2PMJ_PUSHCARD>(Host(), [this](auto& m) { OnPushCardMsg(m); });
  Listen<MSG_GB2PMJ_PICKCARD>(Host(), [this](auto& m) { OnPickCardMsg(m); });
  Listen<MSG_GB2PMJ_OPERATE>(Host(), [this](auto& m) { OnOperateMsg(m); });
  Listen<MSG_GB2PMJ_OPERATE_NOTIFY>(Host(), [this](auto& m) { OnOperateNotifyMsg(m); });
  Listen<MSG_GB2PMJ_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_GB2PMJ_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<MSG_GB2PMJ_AUTO>(Host(), [this](auto& m) { OnAutoMsg(m); });
  Listen<MSG_GB2PMJ_GUOHU>(Host(), [this](auto& m) { OnGuoHuMsg(m); });
  Listen<MSG_GB2PMJ_MISSIONCOMPLETE>(Host(), [this](auto& m) { OnMissionComplete(m); });
  Listen<MSG_GB2PMJ_SHOWCARDS>(Host(), [this](auto& m) { OnShowCards(m); });
}

bool GameTable::init() {
  if (!NationalTable::init()) {
    return false;
  }
  const engine::Size w = games::Win();
  for (int view = 0; view < kChairs; ++view) {
    fans_[view] = FanPanel::create();
    if (!fans_[view]) {
      continue;
    }
    fans_[view]->SetVisible(false);
    // The local badge hangs down from the middle of the window by its top left corner; the
    // opponent's stands on its bottom left corner 140 above the middle.
    fans_[view]->SetAnchorPoint(view == 0 ? engine::Vec2{0, 1} : engine::Vec2{0, 0});
    fans_[view]->SetPosition(5, view == 0 ? w.height / 2 : w.height / 2 + 140);
    AddChild(fans_[view].get());
  }
  return true;
}

// The badges are only hidden, since init is the one place that creates them; the mission panel is
// dropped because ShowMission makes a new one.
void GameTable::OnResetGame() {
  NationalTable::OnResetGame();
  for (const auto& fan : fans_) {
    if (fan) {
      fan->SetVisible(false);
    }
  }
  MJ::Drop(mission_);
}

void GameTable::ShowMission(const plovex::GB2PMJ_MISSION& mission) {
  MJ::Drop(mission_);
  // A type without a picture yields no panel, so mission_ stays null and later completion notices
  // are ignored.
  mission_ = MissionPanel::create(mission.type.value(), static_cast<std::uint8_t>(mission.tile.value()),
                                  mission.multiple.value());
  if (mission_) {
    AddChild(mission_.get());
  }
}

void GameTable::OnGameStartMsg(plovex::MSG_GB2PMJ_GAMESTART& msg) {
  OnHandStart(MJ::StartOf(msg));
  // The mission follows the base's start of the hand, so that a reset made there could not take
  // the new panel away.
  ShowMission(*msg.mission);
}

void GameTable::OnBuHuaAnimationMsg(plovex::MSG_GB2PMJ_BUHUA_ANIMATION& msg) {
  OnFlowersDrawn(msg.chair.value(), MJ::TilesOf(msg.flowers.bytes()));
}

bool GameTable::OfferPassWin(MJ::NationalSeat* seat, const MJ::NationalOffers& offers, int fan, bool noDouble,
                             bool pushTurn) {
  // A missing seat is treated like the opponent's and gets the panel without buttons.
  ShowGuoHuPanel(seat != nullptr && seat->GetViewId() == 0, offers, fan, noDouble, pushTurn);
  return true;
}

void GameTable::ShowGuoHuPanel(bool self, const MJ::NationalOffers& offers, int fan, bool noDouble, bool pushTurn) {
  // A panel still up from an earlier offer goes first.
  ClearGuoHuPanel();
  guoHu_ = GuoHuPanel::create(self, PassWinGold(fan, TableBaseGold()), fan, noDouble);
  if (!guoHu_) {
    return;
  }
  // pushTurn is captured by value because the choice arrives long after this call has returned; it
  // decides later which prompt follows a double.
  guoHu_->m_fnCallback = [this, pushTurn](int choice) { OnGuoHuSelected(choice == GuoHuPanel::kWin, pushTurn); };
  AddChild(guoHu_.get(), kGuoHuZ);
  // Only the local player can choose, so while the opponent decides the kept list stays empty.
  if (self) {
    guoHuOffers_ = offers;
  }
}

void GameTable::OnGuoHuSelected(bool hu, bool pushTurn) {
  // ChoosePassWin takes the offers by value, so the outcome has its own copy and outlives the
  // clearing of guoHuOffers_ below.
  const PassWinOutcome outcome = ChoosePassWin(hu, guoHuOffers_);
  if (outcome.request) {
    plovex::MSG_GB2PMJ_OPERATE_REQUEST request;
    request.code = outcome.request->code;
    request.tile = outcome.request->tile;
    MJ::NationalLocalSeat::Send(request);
  }
  // The panel and its offers go before the seat is prompted again, so a prompt that opens a new
  // panel would not have it cleared here.
  ClearGuoHuPanel();
  if (!outcome.request) {
    // The remaining offers go back to the kind of prompt they came from: the player's own discard
    // turn or an answer to another's move.
    if (pushTurn) {
      localSeat()->OnNextPushCard(outcome.remaining);
    } else {
      localSeat()->OnNextOperate(outcome.remaining);
    }
  }
}

void GameTable::ClearGuoHuPanel() {
  MJ::Drop(guoHu_);
  guoHuOffers_.clear();
}

void GameTable::OnGuoHuMsg(plovex::MSG_GB2PMJ_GUOHU& msg) {
  MJ::NationalSeat* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  target->ShowGuoHuAnimation();
  // View 0 takes the first badge and any other view the second, which keeps the index within the
  // two entries.
  FanPanel* fan = fans_[target->GetViewId() == 0 ? 0 : 1].get();
  if (fan != nullptr) {
    fan->SetValue(msg.fan.value());
    fan->SetVisible(true);
  }
}

void GameTable::OnMissionComplete(plovex::MSG_GB2PMJ_MISSIONCOMPLETE& msg) {
  MJ::NationalSeat* local = seat(0);
  if (mission_) {
    // The local player is credited only if seated in the chair named by the notice; otherwise the
    // completion counts as the opponent's. The false lets the stamp animate.
    mission_->SetComplete(local != nullptr && local->IsUserExist() && msg.chair.value() == local->GetChairId(), false);
  }
}

void GameTable::OnShowCards(plovex::MSG_GB2PMJ_SHOWCARDS& msg) {
  MJ::NationalSeat* opponent = seat(1);
  // A notice naming any chair but the seated opponent's is dropped, so the local player's tiles
  // are never replaced from here.
  if (opponent == nullptr || !opponent->IsUserExist() || opponent->GetChairId() != msg.chair.value()) {
    return;
  }
  // Hand and melds are emptied first, so what is shown afterwards comes from this message alone
  // and a repeated notice adds no melds twice.
  opponent->ClearHandCard();
  opponent->ClearOperCard();
  for (const MJ::MJ_OPERATE& meld : MJ::OffersOf(msg.melds)) {
    opponent->AddOperCard(meld);
  }
  opponent->SetHandCard(MJ::TilesOf(msg.hand.bytes()), false);
}

void GameTable::OnGameEndMsg(plovex::MSG_GB2PMJ_GAMEEND& msg) {
  for (const auto& fan : fans_) {
    if (fan) {
      fan->SetVisible(false);
    }
  }
  const MJ::NationalReveal reveal = MJ::RevealOf(msg);
  OnHandEnd(reveal);

  MJ::NationalResult result;
  // This tells a won hand from a drawn one, whoever won; localWon below narrows it to the local
  // player.
  result.won = reveal.kind != plovex::kGb2pmjEndDrawn;
  const int own = localChair();
  // The check for a negative own chair keeps a table without a local player from matching a
  // negative winner chair.
  result.localWon = own >= 0 && own == reveal.winnerChair;
  result.melds = reveal.melds;
  result.hand = reveal.hand;
  result.winningTile = reveal.winningTile;
  std::vector<Pattern> patterns;
  for (const auto& fan : msg.fans) {
    // The list is cut at kMostTiles entries, so an overlong message cannot grow the panel without
    // limit.
    if (patterns.size() >= MJ::kMostTiles) {
      break;
    }
    patterns.push_back({fan.name.str(), fan.fan.value()});
  }
  for (PatternRow& row : PatternRows(patterns, msg.readyBonus.value())) {
    result.rows.emplace_back(std::move(row.name), std::move(row.value));
  }
  result.summary =
      SummaryLines(msg.winFan.value(), msg.doublings.value(), msg.missionMultiple.value(), msg.totalFan.value());
  // A chair the list leaves out won and lost nothing.
  const std::vector<int> gold = MJ::IntsOf(msg.goldByChair);
  // With gold {300, -300} chair 1 shows -300; without a local chair the index would be negative,
  // so the result is 0.
  result.gold = own >= 0 && own < static_cast<int>(gold.size()) ? gold[own] : 0;
  ShowEndPanel(MJ::NationalResultPanel::create(kResultLook, result, [this](int event) { OnEndEvent(event); }));
}

void GameTable::OnReconnectMsg(plovex::MSG_GB2PMJ_RECONNECT& msg) {
  OnRestore(MJ::RestoreOf(msg, kChairs));
  ShowMission(*msg.mission);
  // SetComplete needs the panel ShowMission has just built. The mission was finished before the
  // reconnect, so the true puts the stamp in place without its animation.
  if (mission_ && msg.missionDoneBy.value() != plovex::kGb2pmjNoChair) {
    MJ::NationalSeat* local = seat(0);
    mission_->SetComplete(local != nullptr && local->IsUserExist() && msg.missionDoneBy.value() == local->GetChairId(),
                          true);
  }
}

}  // namespace GB2PMJ
