#include "games/yueyang/view/game_table.h"

#include "games/common/chair_list.h"
#include "games/mahjong/view/hunan_side_seat.h"
#include "games/yueyang/view/hu_info_panel.h"
#include "games/yueyang/view/texts.h"
#include "services/listen.h"

namespace YYMJ {

namespace {

using games::AtChair;

const MJ::HunanTableLook kTableLook = {
    .gameId = GameTable::kGameId,
    .title = kGameTitle,
    .rules = kRulesText,
    .shareText = kShareText,
    .matchNamePicture = "game/yymj/matchName.png",
    .endSheet = "game/yymj/GameEnd/yueyangjiesuan0.plist",
    .framesBeforeLeave = true,
    .passClearsMarks = true,
    .drawKeepsWallCount = false,
    .winNoticeCries = false,
    .voices = {.concealedKongSaysAngang = true, .replacementKongs = false},
};

}  // namespace

engine::Ref<GameTable> GameTable::create() {
  auto table = engine::MakeRef<GameTable>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

GameTable::GameTable() : HunanTable(kTableLook) {
  using services::Listen;
  using namespace plovex;
  Listen<MSG_YUEYANGMJ_GAMESTART>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<MSG_YUEYANGMJ_PUSHCARD>(Host(), [this](auto& m) { OnPushCardMsg(m); });
  Listen<MSG_YUEYANGMJ_PICKCARD>(Host(), [this](auto& m) { OnPickCardMsg(m); });
  Listen<MSG_YUEYANGMJ_OPERATE>(Host(), [this](auto& m) { OnOperateMsg(m); });
  Listen<MSG_YUEYANGMJ_OPERATE_NOTIFY>(Host(), [this](auto& m) { OnOperateNotifyMsg(m); });
  Listen<MSG_YUEYANGMJ_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_YUEYANGMJ_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<MSG_YUEYANGMJ_AUTO>(Host(), [this](auto& m) { OnAutoMsg(m); });
}

engine::Ref<MJ::HunanSeat> GameTable::MakeSeat(int view) {
  return MJ::HunanSeat::Create<CMJPlayer0>(this, kSeatLook, view);
}

engine::Ref<MJ::BaseMJHuPanel> GameTable::MakeHuPanel(const MJ::TingDisplay::TingParam& param, bool modal) {
  return HuInfoPanel::create(param, modal);
}

void GameTable::OnGameEndMsg(plovex::MSG_YUEYANGMJ_GAMEEND& msg) {
  BeginGameEnd();
  const int kind = msg.endKind.value();
  PlayGameEndSndEffect(kind, GetPlayerByChairId(msg.winnerChair.value()));
  if (kind != plovex::kYueyangEndDrawn) {
    RevealChair(msg.winnerChair.value(), MJ::OffersOf(msg.winnerMelds), msg.winnerHand.bytes(),
                msg.winningTile.value());
  }
  YYMJGameEndData data;
  data.endKind = kind;
  data.laizi = wild_;
  data.bankerView = bankerView_;
  for (int i = 0; i < kViewCount; ++i) {
    data.nickNames[i] = seats_[i]->GetNickName();
  }
  const auto inViews = [](int v) { return v >= 0 && v < kViewCount; };
  for (int c = 0; c < kChairs; ++c) {
    const int v = CalcViewId(c);
    if (!inViews(v)) {
      continue;
    }
    data.score[v] = AtChair(msg.scoreByChair, c);
    data.extraValue[v] = AtChair(msg.reserved9ByChair, c);
    if (kind != plovex::kYueyangEndDrawn) {
      data.settlement[v] = AtChair(msg.settlementByChair, c);
    }
  }
  if (kind != plovex::kYueyangEndDrawn) {
    data.melds = MJ::OffersOf(msg.winnerMelds);
    data.hand = std::string(msg.winnerHand.bytes());
    data.huCard = msg.winningTile.value();
    data.fanTypes = MJ::IntsOf(msg.fanTypes);
    data.fanValues = MJ::ValuesFor(data.fanTypes, msg.fanCounts);
    data.dianpaoView = CalcViewId(msg.fromChair.value());
    data.winnerView = CalcViewId(msg.winnerChair.value());
  }
  ShowResult<GameEndPanel>(data);
}

}  // namespace YYMJ
