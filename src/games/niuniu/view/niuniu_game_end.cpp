// The settlement of a hand: the local player's win or lose animation, the coins between the banker and the others,
// the rising scores and the end buttons.
#include "engine/action/interval_actions.h"
#include "engine/layout/armature.h"
#include "games/common/coin_flight.h"
#include "games/common/score_text.h"
#include "games/common/screen.h"
#include "games/niuniu/view/niuniu_game.h"
#include "games/niuniu/view/sounds.h"
#include "games/niuniu/view/texts.h"
#include "match/screenshot_share.h"
#include "table/table_environment.h"

namespace NN {

namespace {

constexpr char kCoinPicture[] = "game/niuniu/game_head_goldIcon.png";
constexpr games::ScoreTextLook kScoreLook{
    "game/niuniu/gameend/jia.png",
    "game/niuniu/gameend/jian.png",
    "game/niuniu/gameend/winNum.png",
    "game/niuniu/gameend/loseNum.png",
};
constexpr games::EndButtonLook kEndButtonLook{
    "game/niuniu/start.png",
    "game/niuniu/changeTable.png",
    "game/niuniu/share.png",
};
constexpr float kScoreRise = 40;
constexpr float kScoreRiseSeconds = 1;
constexpr int kEndButtonsZ = 1;

}  // namespace

float CNiuNiuGame::DoGameEndAni(bool localWins) {
  auto animation = engine::Armature::Create(localWins ? "winAnimation" : "loseAnimation");
  const float s = games::S();
  const engine::Size w = games::Win();
  animation->SetPosition(w.width / 2, w.height / 2 + 30 * s);
  animation->SetScale(s);
  effectLayer_->AddChild(animation);
  animation->Play("playAnimation", 0);
  return kEndAnimationSeconds;
}

float CNiuNiuGame::DoLoseGold(float startTime, const std::vector<int>& deltas, int bankerChair) {
  const CNiuNiuPlayer* banker = SeatOfChair(bankerChair);
  bool flew = false;
  for (int chair = 0; banker != nullptr && chair < static_cast<int>(deltas.size()); ++chair) {
    const CNiuNiuPlayer* loser = SeatOfChair(chair);
    if (chair == bankerChair || loser == nullptr || deltas[static_cast<std::size_t>(chair)] >= 0) {
      continue;
    }
    games::FlyCoins(*effectLayer_, kCoinPicture, loser->GetWinLoseGoldPos(), banker->GetWinLoseGoldPos(), kLoseCoins,
                    startTime);
    flew = true;
  }
  if (!flew) {
    return startTime;
  }
  After(startTime, [this] { PlayGoldSnd(); });
  return startTime + kCoinRoundSeconds;
}

float CNiuNiuGame::DoWinGold(float startTime, const std::vector<int>& deltas, int bankerChair) {
  const CNiuNiuPlayer* banker = SeatOfChair(bankerChair);
  bool flew = false;
  for (int chair = 0; banker != nullptr && chair < static_cast<int>(deltas.size()); ++chair) {
    const CNiuNiuPlayer* winner = SeatOfChair(chair);
    if (chair == bankerChair || winner == nullptr || deltas[static_cast<std::size_t>(chair)] <= 0) {
      continue;
    }
    games::FlyCoins(*effectLayer_, kCoinPicture, banker->GetWinLoseGoldPos(), winner->GetWinLoseGoldPos(), kWinCoins,
                    startTime);
    flew = true;
  }
  if (!flew) {
    return startTime;
  }
  After(startTime, [this] { PlayGoldSnd(); });
  return startTime + kCoinRoundSeconds;
}

void CNiuNiuGame::DoGameEndGoldText(const std::vector<int>& deltas) {
  const float s = games::S();
  for (int chair = 0; chair < static_cast<int>(deltas.size()); ++chair) {
    const CNiuNiuPlayer* at = SeatOfChair(chair);
    if (at == nullptr || !at->IsUserExist() || !at->IsGaming()) {
      continue;
    }
    auto text = games::CreateScoreText(deltas[static_cast<std::size_t>(chair)], kScoreLook);
    text->SetScale(s);
    text->SetPosition(at->GetWinLoseGoldPos());
    effectLayer_->AddChild(text);
    text->RunAction(engine::MoveBy::Create(kScoreRiseSeconds, {0, kScoreRise * s}));
  }
}

void CNiuNiuGame::PlayGoldSnd() {
  PlaySound(kCoinsSound);
}

void CNiuNiuGame::OnGameEndStart() {
  if (endButtons_) {
    endButtons_->RemoveFromParent();
  }
  endButtons_ = games::CEndButtons::create(
      kEndButtonLook, {[this] { OnStartClick(); }, [this] { OnChangeTableClick(); }, [this] { OnShareClick(); }});
  const float s = games::S();
  const engine::Size w = games::Win();
  endButtons_->SetPosition(w.width / 2, w.height / 2 - 100 * s);
  AddChild(endButtons_, kEndButtonsZ);
  for (const auto& seat : seats_) {
    seat->OnGameEnd();
  }
}

void CNiuNiuGame::OnStartClick() {
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  if (endButtons_) {
    endButtons_->RemoveFromParent();
    endButtons_ = nullptr;
  }
  ClearLayers();
  if (IsLocalPlayerOnTable()) {
    SendReadyRequest();
  } else {
    SendPeizhuoRequest();
  }
}

void CNiuNiuGame::OnChangeTableClick() {
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  if (endButtons_) {
    endButtons_->RemoveFromParent();
    endButtons_ = nullptr;
  }
  ClearLayers();
  SendChangeTableRequest();
}

void CNiuNiuGame::OnShareClick() {
  match::ShareScreenshot(kShareText);
}

}  // namespace NN
