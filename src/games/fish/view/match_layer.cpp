/*
 * Rebuilds the match display from MyKmatch whenever a match-state event arrives, and runs its own
 * one-second countdown between notices. Score and rank are redrawn on each event made during a
 * match, while the seconds pass through a tolerance check first. Event and frame tick meet in
 * updateCountdown(int), which redraws the clock digits and the end text. The labels are children
 * of the board, but the end text hangs on the layer itself and has to be removed separately.
 */
#include "games/fish/view/match_layer.h"

#include <cstdlib>

#include "engine/system/clock.h"
#include "games/fish/view/dlg_match_award.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/my_kmatch.h"
#include "games/fish/view/table_area.h"
#include "games/fish/view/texts.h"
#include "table/table_base.h"
#include "util/string_format.h"

namespace Fish {

namespace {

constexpr char kBoardFrame[] = "match_score.png";
constexpr char kEndTextFrame[] = "match_end_text.png";
constexpr char kCountdownDigits[] = "game/fish/img/match_cd_num.png";
constexpr char kEndDigits[] = "game/fish/img/match_end_num.png";
constexpr engine::Color3B kBoardTextColour{59, 232, 167};
constexpr float kBoardFontSize = 22;
constexpr int kAwardZOrder = 13;

// The anchor is the middle of the left edge, so a longer number grows to the right and its start
// stays at the given point.
engine::Ref<engine::Label> BoardLabel(const std::string& text, engine::Vec2 at) {
  auto label = engine::Label::Create(text, "arial", kBoardFontSize);
  label->SetColor(kBoardTextColour);
  label->SetAnchorPoint({0, 0.5f});
  label->SetPosition(at);
  return label;
}

}  // namespace

engine::Ref<MatchLayer> MatchLayer::create(CTableBase* table) {
  auto layer = engine::MakeRef<MatchLayer>(table);
  layer->ScheduleUpdate();
  table->AddChild(layer, kZOrder);
  return layer;
}

MatchLayer::MatchLayer(CTableBase* table) : table_(table) {
  // Starting from the current second keeps the first frame from taking a second off at once.
  lastSecond_ = engine::Clock::NowSeconds();
  ListenEvent(host_, kEventMatchState, [this](int, int, long long, long long) { onStateChanged(); });
  ListenEvent(host_, kEventMatchBeOut, [this](int, int, long long a, long long) { onBeOut(a); });
}

void MatchLayer::onStateChanged() {
  // A stage or score notice that comes before the rules finds inMatch() false and ends in clear().
  if (MyKmatch::instance().inMatch()) {
    updateLayer();
  } else {
    clear();
  }
}

void MatchLayer::onBeOut(long long noticeAddress) {
  const auto* notice = RecordOf<plovex::MSG_KMATCH_NOTIFY_BE_OUT>(noticeAddress);
  if (notice == nullptr) {
    return;
  }
  removeEndText();
  DlgMatchAward::createAndShow(table_, kAwardZOrder, notice->rank, *notice->prizes);
}

void MatchLayer::clear() {
  removeEndText();
  if (board_) {
    board_->RemoveFromParent();
  }
  // The labels leave the screen with the board. Their references are dropped too, so that the next
  // updateLayer() builds a new board with new labels.
  board_ = nullptr;
  scoreLabel_ = nullptr;
  rankLabel_ = nullptr;
  countdownLabel_ = nullptr;
}

void MatchLayer::createTopBoard() {
  board_ = engine::Sprite::CreateWithFrameName(kBoardFrame);
  // Without the frame an empty sprite stands in, because updateScore() adds its labels to board_
  // without a null check.
  if (!board_) {
    board_ = engine::Sprite::Create();
  }
  const engine::Size size = TableArea();
  board_->SetAnchorPoint({0.5f, 1});
  board_->SetPosition(TableCentre().x, size.height - 2);
  AddChild(board_);
}

void MatchLayer::updateLayer() {
  if (!board_) {
    createTopBoard();
  }
  updateScore();
  updateCountdown();
}

void MatchLayer::updateScore() {
  const MyKmatch& match = MyKmatch::instance();
  if (scoreLabel_) {
    scoreLabel_->RemoveFromParent();
  }
  if (rankLabel_) {
    rankLabel_->RemoveFromParent();
  }
  scoreLabel_ = BoardLabel(std::to_string(match.score()), {145, 121});
  rankLabel_ = BoardLabel(Tavik::string_format2_t("%d/%d", match.rank(), match.players()), {145, 80});
  board_->AddChild(scoreLabel_);
  board_->AddChild(rankLabel_);
}

void MatchLayer::updateCountdown() {
  const int seconds = MyKmatch::instance().secondsLeft();
  // With 60 counted here, a notice of 59 changes nothing, while 58 is taken over and drawn. The
  // subtraction is done in long long so that it cannot overflow int.
  if (std::abs(static_cast<long long>(countdown_) - seconds) >= 2) {
    countdown_ = seconds;
    updateCountdown(countdown_);
  }
}

void MatchLayer::Update(float) {
  const std::int64_t now = engine::Clock::NowSeconds();
  // Frames within the same clock second stop here, so the count drops by at most one per second.
  if (now == lastSecond_) {
    return;
  }
  lastSecond_ = now;
  const MyKmatch& match = MyKmatch::instance();
  if (match.inMatch() && match.stageRunning() && countdown_ > 0) {
    --countdown_;
    updateCountdown(countdown_);
  }
}

void MatchLayer::updateCountdown(int seconds) {
  if (!board_) {
    return;
  }
  if (countdownLabel_) {
    countdownLabel_->RemoveFromParent();
  }
  countdownLabel_ = engine::DigitLabel::Create(CountdownText(seconds), kCountdownDigits, 14, 28, '0');
  if (countdownLabel_) {
    countdownLabel_->SetAnchorPoint({0.5f, 0.5f});
    countdownLabel_->SetPosition(199, 24);
    board_->AddChild(countdownLabel_);
  }
  // The end text is made anew on each call: at 31 seconds there is none, at 30 it appears, and at
  // 29 it is replaced with new digits.
  removeEndText();
  if (seconds > kEndSeconds) {
    return;
  }
  auto text = engine::Sprite::CreateWithFrameName(kEndTextFrame);
  if (!text) {
    return;
  }
  text->SetPosition(TableCentre());
  if (auto digits = engine::DigitLabel::Create(std::to_string(seconds), kEndDigits, 24, 35, '0')) {
    digits->SetAnchorPoint({0.5f, 0.5f});
    digits->SetPosition(text->ContentSize().width / 2, 40);
    text->AddChild(digits);
  }
  AddChild(text);
  endText_ = text;
}

void MatchLayer::removeEndText() {
  if (endText_) {
    endText_->RemoveFromParent();
  }
  endText_ = nullptr;
}

}  // namespace Fish
