#include "games/national/view/game_table.h"

#include "games/common/screen.h"
#include "games/mahjong/view/hunan_records.h"
#include "games/national/view/game_end_panel.h"
#include "games/national/view/hu_info_panel.h"
#include "games/national/view/look.h"
#include "games/national/view/mj_player0.h"
#include "services/listen.h"

namespace GBMJ {

namespace {

constexpr int kAnimationZ = 1;
constexpr const char* kNoWinnerVoice = "GameSound/Mahjong/male/hu.mp3";

}  // namespace

engine::Ref<GameTable> GameTable::create() {
  auto table = engine::MakeRef<GameTable>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

GameTable::GameTable() : NationalTable(TableLook()) {
  using services::Listen;
  using namespace plovex;
  Listen<MSG_GBMJ_GAMESTART>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<MSG_GBMJ_BUHUA>(Host(), [this](auto& m) { OnBuHuaMsg(m); });
  Listen<MSG_GBMJ_PUSHCARD>(Host(), [this](auto& m) { OnPushCardMsg(m); });
  Listen<MSG_GBMJ_PICKCARD>(Host(), [this](auto& m) { OnPickCardMsg(m); });
  Listen<MSG_GBMJ_OPERATE>(Host(), [this](auto& m) { OnOperateMsg(m); });
  Listen<MSG_GBMJ_OPERATE_NOTIFY>(Host(), [this](auto& m) { OnOperateNotifyMsg(m); });
  Listen<MSG_GBMJ_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_GBMJ_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<MSG_GBMJ_AUTO>(Host(), [this](auto& m) { OnAutoMsg(m); });
}

bool GameTable::init() {
  if (!NationalTable::init()) {
    return false;
  }
  // The seat winds show from the first game start on.
  background()->HideMenFeng();
  animation_ = MJ::CPGAnimation::create();
  if (animation_) {
    const engine::Size w = games::Win();
    animation_->SetPosition(w.width / 2, w.height / 2);
    AddChild(animation_.get(), kAnimationZ);
  }
  return true;
}

GameEndPanel* GameTable::endPanel() const {
  return static_cast<GameEndPanel*>(end_.get());
}

engine::Ref<MJ::NationalLocalSeat> GameTable::MakeLocalSeat() {
  return engine::MakeRef<CMJPlayer0>(TableLook());
}

engine::Ref<MJ::BaseMJHuPanel> GameTable::MakeHuPanel(const MJ::NationalTing& ting, bool modal) {
  return HuInfoPanel::create(ting, modal);
}

void GameTable::OnResetGame() {
  NationalTable::OnResetGame();
  background()->ClearQuanFeng();
}

void GameTable::PlaceWinds(int bankerChair, int roundWind) {
  if (bankerChair != plovex::kGbmjNoChair) {
    background()->SetDirect(CalcViewId(bankerChair));
  }
  background()->ShowQuanFeng(roundWind);
}

void GameTable::OnGameStartMsg(plovex::MSG_GBMJ_GAMESTART& msg) {
  OnHandStart({msg.bankerChair.value(), msg.wallCount.value(), MJ::TilesOf(msg.hand.bytes())});
  PlaceWinds(msg.bankerChair.value(), msg.roundWind.value());
}

void GameTable::OnBuHuaMsg(plovex::MSG_GBMJ_BUHUA& msg) {
  OnFlowersReplaced(msg.chair.value(), MJ::TilesOf(msg.hand.bytes()), msg.flowers.value());
}

void GameTable::OnPushCardMsg(plovex::MSG_GBMJ_PUSHCARD& msg) {
  OnDiscard({msg.chair.value(), msg.tile.value(), MJ::TingOf(*msg.ting)});
}

void GameTable::OnPickCardMsg(plovex::MSG_GBMJ_PICKCARD& msg) {
  MJ::NationalDraw draw;
  draw.chair = msg.chair.value();
  draw.tile = msg.tile.value();
  draw.wallCount = msg.wallCount.value();
  draw.offers = MJ::OffersOf(msg.offers);
  draw.tings = MJ::TingsOf(msg.tings);
  draw.flowers = msg.flowers.value();
  OnDraw(draw);
}

void GameTable::OnOperateMsg(plovex::MSG_GBMJ_OPERATE& msg) {
  OnOffer({msg.chair.value(), MJ::OffersOf(msg.offers), MJ::TingsOf(msg.tings), 0, false});
}

void GameTable::OnOperateNotifyMsg(plovex::MSG_GBMJ_OPERATE_NOTIFY& msg) {
  OnOperationDone({msg.fromChair.value(), msg.chair.value(), msg.code.value(), msg.tile.value()});
}

void GameTable::OnGameEndMsg(plovex::MSG_GBMJ_GAMEEND& msg) {
  MJ::NationalReveal reveal;
  reveal.kind = msg.endKind.value();
  reveal.winnerChair = msg.winnerChair.value();
  reveal.melds = MJ::OffersOf(msg.winnerMelds);
  reveal.hand = MJ::TilesOf(msg.winnerHand.bytes());
  reveal.winningTile = msg.winningTile.value();
  OnHandEnd(reveal);
  if (reveal.kind == plovex::kGbmjEndDrawn) {
    if (animation_) {
      animation_->Play(MJ::CPGAnimation::kHuangZhuang);
    }
  } else if (GetPlayerByChairId(reveal.winnerChair) == nullptr) {
    // A winner nobody sits as still cries out, in the male voice and without an animation.
    PlaySound(kNoWinnerVoice);
  }
  if (GetGameType() == 1) {
    return;
  }
  auto panel = GameEndPanel::create();
  if (!panel) {
    return;
  }
  MJ::NationalSeat* local = seat(0);
  const int localChair = local != nullptr ? local->GetChairId() : -1;
  panel->SetGameEnd(msg, localChair, this, [this](GameEndPanel::EventType event) {
    if (event == GameEndPanel::kChangeTable) {
      background()->HideMenFeng();
    }
    OnEndEvent(event);
  });
  ShowEndPanel(panel);
}

void GameTable::OnReconnectMsg(plovex::MSG_GBMJ_RECONNECT& msg) {
  MJ::NationalRestore restore;
  restore.bankerChair = msg.bankerChair.value();
  restore.wallCount = msg.wallCount.value();
  for (const auto& on : msg.autoPlayByChair) {
    restore.autoPlayByChair.push_back(on.value());
  }
  for (const auto& cards : msg.cardsByChair) {
    if (restore.cardsByChair.size() >= static_cast<std::size_t>(kChairs)) {
      break;
    }
    restore.cardsByChair.push_back({MJ::TilesOf(cards.discards.bytes()), MJ::OffersOf(cards.melds),
                                    MJ::TilesOf(cards.hand.bytes()), cards.flowers.value(), false});
  }
  // A chair the record leaves out has no tiles.
  restore.cardsByChair.resize(kChairs);
  restore.turnChair = msg.turnChair.value();
  restore.mustDiscard = msg.mustDiscard.value();
  restore.offers = MJ::OffersOf(msg.offers);
  restore.tings = MJ::TingsOf(msg.tings);
  OnRestore(restore);
  PlaceWinds(msg.bankerChair.value(), msg.roundWind.value());
}

}  // namespace GBMJ
