/*
 * Plugs the game's texts, pictures and switches into the Hunan table and handles the end of a hand
 * itself. The end record lists its numbers by chair while the panel wants them by view, so the
 * handler converts them before it shows the result.
 */
#include "games/yueyang/view/game_table.h"

#include "games/common/chair_list.h"
#include "games/yueyang/view/texts.h"

namespace YYMJ {

namespace {

using games::AtChair;

const MJ::HunanTableLook kTableLook = {
    .gameId = GameTable::kGameId,
    .title = kGameTitle,
    .rules = kRulesText,
    .shareText = kShareText,
    .matchNamePicture = "game/yymj/matchName.png",
    .seats = &kSeatLook,
    .endSheet = "game/yymj/GameEnd/yueyangjiesuan0.plist",
    .framesBeforeLeave = true,
    .passClearsMarks = true,
    .drawKeepsWallCount = false,
    .winNoticeCries = false,
    .voices = {.concealedKongSaysAngang = true, .replacementKongs = false},
};

}  // namespace

GameTable::GameTable() : HunanTableOf(kTableLook) {}

void GameTable::OnGameEndMsg(plovex::MSG_YUEYANGMJ_GAMEEND& msg) {
  BeginGameEnd();
  const int kind = msg.endKind.value();
  PlayGameEndSndEffect(kind, GetPlayerByChairId(msg.winnerChair.value()));
  if (kind != plovex::kYueyangEndDrawn) {
    RevealChair(msg.winnerChair.value(), MJ::OffersOf(msg.winnerMelds), msg.winnerHand.bytes(),
                msg.winningTile.value());
  }
  // A drawn hand keeps the defaults for the winner's part: no melds or fan types, winnerView -1
  // and zero settlements.
  YYMJGameEndData data;
  FillEndData(data, kind, msg.reserved9ByChair);
  ForEachChairView([&](int c, int v) {
    // Here c is the server's chair and v its view: if chair 2 is seen at view 0, entry 2 of the
    // record becomes score[0].
    data.score[v] = AtChair(msg.scoreByChair, c);
    if (kind != plovex::kYueyangEndDrawn) {
      data.settlement[v] = AtChair(msg.settlementByChair, c);
    }
  });
  if (kind != plovex::kYueyangEndDrawn) {
    data.melds = MJ::OffersOf(msg.winnerMelds);
    data.hand = std::string(msg.winnerHand.bytes());
    data.huCard = msg.winningTile.value();
    data.fanTypes = MJ::IntsOf(msg.fanTypes);
    data.fanValues = MJ::ValuesFor(data.fanTypes, msg.fanCounts);
    // On a self-drawn win fromChair is the winner's own chair, so both views come out equal, which
    // is how the panel knows to show the self-draw mark.
    data.dianpaoView = CalcViewId(msg.fromChair.value());
    data.winnerView = CalcViewId(msg.winnerChair.value());
  }
  ShowResult<GameEndPanel>(data);
}

}  // namespace YYMJ
