/*
 * Listens for the notices of the match services, keeps their contents in the table and shows them
 * as tips, panels and labels. In a knockout, the rules, score and stage notices fill the rule,
 * state and rank that later panels are built from, so a handler that needs the previous rank
 * builds its panel before storing the new one. Going out leads to a lose or award panel; playing
 * again from there signs up anew, and the next prompt then enters the match directly. Timed
 * matches and private rooms take shorter paths of their own. Panel callbacks hold the table weakly
 * and test it before use.
 */
#include <cstdint>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/system/clock.h"
#include "engine/system/user_default.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "match/arena_end_panel.h"
#include "match/kmatch_award.h"
#include "match/kmatch_rule_panel.h"
#include "match/kmatch_start.h"
#include "match/kmatch_status_panel.h"
#include "match/kmatch_tips.h"
#include "match/match_award.h"
#include "match/match_rule_panel.h"
#include "match/match_status_panel.h"
#include "match/screenshot_share.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "table/table_base.h"
#include "ui/screen_scale.h"
#include "ui/tip_dialog.h"
#include "ui/toast.h"
#include "ui/waiting_layer.h"
#include "util/clamp_to_int.h"
#include "util/singleton_object.h"
#include "util/string_format.h"

// How a table of a knockout match, a timed match or a private room turns the notices of those services into panels.

namespace {

constexpr char kWaitingTipBackground[] = "game/common/TableKMatch/matchTipBK.png";
constexpr char kWaitingTipStart[] = "game/common/TableKMatch/matchTip1.png";
constexpr char kWaitingTipNext[] = "game/common/TableKMatch/matchTip2.png";
constexpr float kWaitingTipNextDelay = 3.0f;

constexpr char kPlusSign[] = "game/common/TableKMatch/jia.png";
constexpr char kMinusSign[] = "game/common/TableKMatch/jian.png";
constexpr char kWinDigits[] = "game/common/TableKMatch/winNum.png";
constexpr char kLoseDigits[] = "game/common/TableKMatch/loseNum.png";
constexpr int kDigitWidth = 23;
constexpr int kDigitHeight = 31;
constexpr float kScoreRise = 45;
constexpr float kScoreRiseSeconds = 0.5f;
constexpr float kScoreStaySeconds = 3.0f;

constexpr char kSignUpTimeoutKey[] = "table.kmatchSignUpTimeout";
constexpr float kSignUpTimeout = 3.0f;
constexpr char kSigningUpText[] = "报名中，请稍候...";
constexpr char kSignUpTimeoutText[] = "报名超时了，请重试...";
constexpr char kSignUpNoGoldText[] = "您的随身金币不足，报名失败。";
constexpr char kSignUpNoMatchText[] = "报名失败, 未找到比赛场次。";
constexpr char kSignUpFailedFormat[] = "报名失败, ERRORCODE=%08x";
// The top bit is set, so the cast gives a negative int, the same value Signed() makes of the reply
// field.
constexpr int kSignUpNoGold = static_cast<int>(0x83031003);
constexpr int kSignUpNoMatch = static_cast<int>(0x83031b05);
constexpr char kShareFormat[] = "我在%s中荣获第%d名，还得到了系统奖品，小伙伴们都嫉妒死了！";

constexpr char kMatchRulesKeyFormat[] = "match_%d";
constexpr int kSecondsADay = 86400;
constexpr char kNoRankText[] = "比赛时间到，很抱歉您没有进入排名。\n请再接再厉！";
constexpr engine::Color3B kNoRankColour{255, 240, 190};
constexpr float kNoRankFontSize = 26;
constexpr float kNoRankRise = 100;
constexpr int kToastReleaseMode = 2;
constexpr float kNoRankSeconds = 2.0f;

constexpr char kArenaPanelKey[] = "table.arenaPanel";
constexpr float kArenaPanelDelay = 3.0f;
constexpr char kArenaFormat[] = "包厢：%d\n局数：%d/%d";
constexpr char kArenaFont[] = "arial";
constexpr float kArenaFontSize = 26;
constexpr engine::Color3B kArenaColour{255, 239, 193};
constexpr float kArenaLeft = 30;
constexpr float kArenaTop = 20;

constexpr int kLobbyService = 1003;

// Result codes travel unsigned. Read as int, a code with the top bit set, such as 0x83031003,
// turns negative, which is what the failure test relies on.
int Signed(const trivem::FixedNumberT<unsigned int>& field) {
  return static_cast<int>(field.value());
}

RoomList& Rooms() {
  return Tavik::SingletonObjectT<RoomList>::instance();
}

// The local calendar day of a time in seconds since 1970.
std::int64_t LocalDay(std::int64_t seconds) {
  const std::int64_t local = seconds + engine::Clock::UtcOffsetSeconds();
  // Rounds down on both sides of zero, where plain division would put the last day before 1970
  // into day 0. Local second -1 gives -((1 + 86399) / 86400) = -1, and -86401 gives -2. With an
  // offset of 28800, second 57599 is still day 0 and 57600 is day 1.
  return local >= 0 ? local / kSecondsADay : -((-local + kSecondsADay - 1) / kSecondsADay);
}

}  // namespace

// One notice shared by all tables. It is static because the end panel opens seconds after the
// message was handled and is given a pointer to it.
plovex::MSG_ARENA_ROUND_ENDED_NOTIFY& CTableBase::ArenaNotify() {
  static plovex::MSG_ARENA_ROUND_ENDED_NOTIFY notify;
  return notify;
}

// The handlers capture a plain this, so their registration with host_ must not outlast the table.
void CTableBase::RegisterMatchHandlers() {
  using services::Listen;
  Listen<plovex::MSG_KMATCH_NOTIFY_RULES>(&host_, [this](auto& m) { OnKMatchNotifyRules(m); });
  Listen<plovex::MSG_KMATCH_NOTIFY_SCORE>(&host_, [this](auto& m) { OnKMatchNotifyScore(m); });
  Listen<plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN>(&host_, [this](auto& m) { OnKMatchNotifyStateBegin(m); });
  Listen<plovex::MSG_KMATCH_NOTIFY_BE_OUT>(&host_, [this](auto& m) { OnKMatchNotifyBeOut(m); });
  Listen<plovex::MSG_KMATCH_NOTIFY_SCORE_CHANGE>(&host_, [this](auto& m) { OnKMatchNotifyScoreChange(m); });
  Listen<plovex::MSG_KMATCH_NOTIFY_PROMPT>(&host_, [this](auto& m) { OnKMatchNotifyPrompt(m); });
  Listen<plovex::MSG_KMATCH_SIGNUP_REPLY>(&host_, [this](auto& m) { OnKMatchSignupReply(m); });
  Listen<plovex::MSG_MATCH_NOTIFY_RULES>(&host_, [this](auto& m) { OnMatchRules(m); });
  Listen<plovex::MSG_MATCH_NOTIFY_ROUND_END>(&host_, [this](auto& m) { OnMatchEnd(m); });
  Listen<plovex::MSG_ARENA_INFO_NOTIFY>(&host_, [this](auto& m) { OnArenaInfoNotify(m); });
  Listen<plovex::MSG_ARENA_SCORE_NOTIFY>(&host_, [this](auto& m) { OnArenaScoreNotify(m); });
  Listen<plovex::MSG_ARENA_ROUND_ENDED_NOTIFY>(&host_, [this](auto& m) { OnArenaRoundEndedNotify(m); });
}

// ---- Knockout waiting tips ----

void CTableBase::ShowKMatchWaitingTip(const char* picture, float delay) {
  // This test comes before the removal, so for other game types the call changes nothing at all.
  if (GetGameType() != 1) {
    return;
  }
  RemoveKMatchWaitingTip();
  auto background = engine::Sprite::Create(kWaitingTipBackground);
  if (!background) {
    return;
  }
  const engine::Size window = engine::Director::instance().WinSize();
  background->SetPosition(window.width / 2, window.height / 2);
  if (auto text = engine::Sprite::Create(picture)) {
    const engine::Size size = background->ContentSize();
    text->SetPosition(size.width / 2, size.height / 2);
    background->AddChild(text);
  }
  if (delay > 0) {
    // The tip is in place but hidden during the delay, so a stage that begins sooner removes it
    // unseen.
    background->RunAction(
        engine::Sequence::Create({engine::Hide::Create(), engine::Delay::Create(delay), engine::Show::Create()}));
  }
  AddChild(background, kPopupZOrder);
  kmatchWaitingTip_ = background.get();
}

void CTableBase::RemoveKMatchWaitingTip() {
  if (engine::Node* tip = kmatchWaitingTip_.get()) {
    tip->RemoveFromParent();
  }
  // The tip may already have left the scene by itself, so the reference is cleared in either case.
  kmatchWaitingTip_.reset();
}

void CTableBase::PumpKMatchWaiting() {
  ShowKMatchWaitingTip(kWaitingTipStart, 0);
}

void CTableBase::PumpKMatchWaitingNext() {
  ShowKMatchWaitingTip(kWaitingTipNext, kWaitingTipNextDelay);
}

// ---- Knockout notices ----

void CTableBase::OnKMatchNotifyRules(plovex::MSG_KMATCH_NOTIFY_RULES& msg) {
  // A second rules notice replaces the prize table rather than adding to it.
  kmatchRule_ = match::ToKMatchRule(msg);
}

void CTableBase::OnKMatchNotifyScore(plovex::MSG_KMATCH_NOTIFY_SCORE& msg) {
  // The state takes the score whether or not the user sits here; only the gold display below needs
  // a player at this table.
  match::ApplyScore(kmatchState_, msg);
  if (CTablePlayer* player = GetTablePlayerById(msg.userId.value())) {
    player->SetMatchScore(msg.score.value());
    OnEventUserGoldUpdate(player);
  }
}

void CTableBase::OnKMatchNotifyScoreChange(plovex::MSG_KMATCH_NOTIFY_SCORE_CHANGE& msg) {
  CTablePlayer* player = GetTablePlayerById(msg.userId.value());
  if (player == nullptr) {
    return;
  }
  player->SetMatchScore(msg.score.value());
  OnEventUserGoldUpdate(player);
  const engine::Vec2 position = GetKMatchScorePos(player->GetViewId());

  const int change = msg.change.value();
  const bool gain = change > 0;
  auto sign = engine::Sprite::Create(gain ? kPlusSign : kMinusSign);
  // Widened before negating, because the lowest int has no positive counterpart: -2147483648
  // becomes 2147483648 here instead of overflowing.
  const long long magnitude = change < 0 ? -static_cast<long long>(change) : change;
  auto digits = engine::DigitLabel::Create(std::to_string(magnitude), gain ? kWinDigits : kLoseDigits, kDigitWidth,
                                           kDigitHeight, '0');
  auto box = engine::ColorLayer::Create({0, 0, 0, 0});
  box->SetCascadeOpacityEnabled(true);
  box->SetIgnoreAnchorPointForPosition(false);
  box->SetAnchorPoint({0.5f, 0.5f});
  float width = 0;
  if (sign) {
    sign->SetAnchorPoint({0, 0});
    sign->SetPosition(0, 0);
    box->AddChild(sign);
    width += sign->ContentSize().width;
  }
  if (digits) {
    digits->SetAnchorPoint({0, 0});
    // The sign takes the first cell, so the digits start at x = 23 even when the sign picture did
    // not load.
    digits->SetPosition(kDigitWidth, 0);
    box->AddChild(digits);
    width += digits->ContentSize().width;
  }
  // The size is known only after both children are measured. The centred anchor is taken from it,
  // so the box ends up centred on the score position.
  box->SetContentSize({width, static_cast<float>(kDigitHeight)});
  box->SetPosition(position);
  AddChild(box);
  // The box removes itself after 0.5 + 3 = 3.5 seconds, so the table keeps no reference to it.
  // Several changes in a row each get a box of their own.
  box->RunAction(engine::Sequence::Create({engine::MoveBy::Create(kScoreRiseSeconds, {0, kScoreRise}),
                                           engine::Delay::Create(kScoreStaySeconds), engine::RemoveNode::Create()}));
}

// Seats 1 to 3 follow the window size, while seat 0 is fixed. In a 1280 x 720 window seat 1 gets
// (1227, 505), seat 2 (927, 660) and seat 3 (53, 505). An unknown seat gets the origin.
engine::Vec2 CTableBase::GetKMatchScorePos(int viewSeat) {
  const engine::Size window = engine::Director::instance().WinSize();
  switch (viewSeat) {
    case 0:
      return {53, 185};
    case 1:
      return {window.width - 53, window.height / 2 + 145};
    case 2:
      return {window.width / 2 + 287, window.height - 60};
    case 3:
      return {53, window.height / 2 + 145};
    default:
      return {0, 0};
  }
}

void CTableBase::OnKMatchNotifyStateBegin(plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN& msg) {
  RemoveKMatchWaitingTip();
  // The state must be updated first, since the tips below are built from it.
  match::ApplyStageBegin(kmatchState_, msg);
  if (msg.system.value() == plovex::kKMatchSystemSwiss) {
    if (msg.stage.value() == 1) {
      if (auto start = match::CKMatchStart::create()) {
        AddChild(start, kPopupZOrder);
      }
    } else if (auto won = match::CKMatchTipWin::create(kmatchState_, kmatchRank_)) {
      engine::WeakRef<CTableBase> self(this);
      // Stages count from 1, so with three stages, stage 3 is the last. It is worked out here
      // because the message cannot be relied on once the tip calls back.
      const bool last = msg.stage.value() == static_cast<int>(msg.stages.size());
      // Closing the win tip opens the next one: the final's start tip for the last stage,
      // otherwise the next-stage tip, which only closes itself. The win tip is removed even when
      // the table is gone.
      won->setCallback([self, last](engine::Node* tip) {
        if (tip != nullptr) {
          tip->RemoveFromParent();
        }
        if (!self) {
          return;
        }
        if (last) {
          if (auto final = match::CKMatchFinalStart::create(self->kmatchState_)) {
            self->AddChild(final, kPopupZOrder);
          }
        } else if (auto next = match::CKMatchTipNext::create(self->kmatchState_)) {
          next->setCallback([](engine::Node* shown) {
            if (shown != nullptr) {
              shown->RemoveFromParent();
            }
          });
          self->AddChild(next, kPopupZOrder);
        }
      });
      AddChild(won, kPopupZOrder);
    }
  }
  // Stored last, because the win tip above is built with the rank from before this stage. Systems
  // other than Swiss show no tip but still update the rank.
  kmatchRank_ = msg.rank.value();
}

// Stores the prizes before opening a panel, because the award reads them from the table. First
// place goes straight to the award; any other rank sees the lose tip first.
void CTableBase::OnKMatchNotifyBeOut(plovex::MSG_KMATCH_NOTIFY_BE_OUT& msg) {
  RemoveKMatchWaitingTip();
  knockoutMode_ = false;
  kmatchPrizes_ = match::ToMatchCoins(*msg.prizes);
  const int rank = msg.rank.value();
  if (rank == 1) {
    PumpKMatchAward(1);
  } else {
    PumpKMatchLose(rank);
  }
  // Stored after the panel is built, so the lose tip receives both the new and the previous rank.
  // Someone who was 12th and goes out 9th gives it 9 and 12; the award opened later from its
  // callback then reads 9.
  kmatchRank_ = rank;
}

// Shows the lose tip and acts on its events. Leaving and sharing keep the tip on screen, while
// playing again removes it before signing up.
void CTableBase::PumpKMatchLose(int rank) {
  auto tip = match::CKMatchTipLose::create(kmatchState_, rank, kmatchRank_);
  if (!tip) {
    return;
  }
  engine::WeakRef<CTableBase> self(this);
  tip->setCallback([self](match::CKMatchTipLose::Event event, engine::Node* shown) {
    if (!self) {
      return;
    }
    switch (event) {
      case match::CKMatchTipLose::kReturn:
        self->SendLeaveSceneRequest();
        break;
      case match::CKMatchTipLose::kShare:
        self->KMatchShare();
        break;
      case match::CKMatchTipLose::kPlayAgain:
        if (shown != nullptr) {
          shown->RemoveFromParent();
        }
        self->SendKMatchSignUp();
        break;
      case match::CKMatchTipLose::kShown:
        // With prizes, the award takes the tip's place as soon as the tip has been shown. Without
        // prizes, the tip stays and its own buttons lead on.
        if (!self->kmatchPrizes_.empty()) {
          self->PumpKMatchAward(self->kmatchRank_);
          if (shown != nullptr) {
            shown->RemoveFromParent();
          }
        }
        break;
    }
  });
  AddChild(tip, kPopupZOrder);
}

// Builds the award from the stored rules and prizes, so both must be up to date before the call.
// It is reached directly for first place and through the lose tip for other ranks.
void CTableBase::PumpKMatchAward(int rank) {
  auto award = match::CKMatchAward::create(kmatchRule_, kmatchPrizes_, rank);
  if (!award) {
    return;
  }
  engine::WeakRef<CTableBase> self(this);
  award->setCallback([self](match::CKMatchAward::Event event, engine::Node* shown) {
    if (!self) {
      return;
    }
    switch (event) {
      case match::CKMatchAward::kReturn:
        self->SendLeaveSceneRequest();
        break;
      case match::CKMatchAward::kShare:
        self->KMatchShare();
        break;
      case match::CKMatchAward::kPlayAgain:
        if (shown != nullptr) {
          shown->RemoveFromParent();
        }
        self->SendKMatchSignUp();
        break;
    }
  });
  AddChild(award, kPopupZOrder);
}

void CTableBase::KMatchShare() {
  // The match name is the server's text: it fills a field of our format, never the format itself.
  match::ShareScreenshot(Tavik::string_format2_t(kShareFormat, kmatchRule_.name.c_str(), kmatchRank_));
}

// ---- Signing up again and invitations ----

void CTableBase::SendKMatchSignUp() {
  // The user's domain id serves as the match id here, and OnKMatchNotifyPrompt compares the two in
  // the same way.
  const int matchId = IUser::shareLocalUser()->getDomainId();
  plovex::MSG_KMATCH_SIGNUP_REQUEST request;
  request.matchId = matchId;
  INetManage::shareNetMgr()->Send(matchId, 0, 0, request);
  // The one waiting layer of the table: a matching spinner still up takes the sign-up text.
  ShowWaitingLayer(kSigningUpText);
  // The reply unschedules this by its key; without that, the timeout message would still appear
  // after an answered sign-up.
  ScheduleOnce(
      kSignUpTimeoutKey, [this](float dt) { OnKMatchSignUpTimeout(dt); }, kSignUpTimeout);
  // Makes the next prompt enter its match at once instead of offering it as an invitation.
  reSignedUp_ = true;
}

// Only ends the waiting layer and tells the player. A reply that comes later is still handled as
// usual.
void CTableBase::OnKMatchSignUpTimeout(float) {
  OnReleasePeizhuoTip();
  ui::CTipDialog::popupWithOK(this, kSignUpTimeoutText, nullptr, kPopupZOrder, 0);
}

void CTableBase::OnKMatchSignupReply(plovex::MSG_KMATCH_SIGNUP_REPLY& msg) {
  // The waiting layer and the timer go before the result is looked at, so neither outlives an
  // answered sign-up.
  OnReleasePeizhuoTip();
  Unschedule(kSignUpTimeoutKey);
  const int result = Signed(msg.result);
  if (result < 0) {
    std::string text;
    if (result == kSignUpNoGold) {
      text = kSignUpNoGoldText;
    } else if (result == kSignUpNoMatch) {
      text = kSignUpNoMatchText;
    } else {
      // Turned back to unsigned for the hexadecimal format, so the player sees the code as it was
      // sent, for example 83031b06.
      text = Tavik::string_format2_t(kSignUpFailedFormat, static_cast<unsigned>(result));
    }
    engine::WeakRef<CTableBase> self(this);
    ui::CTipDialog::popupWithOK(
        this, text,
        [self](ui::CTipDialog::EventType) {
          if (self) {
            self->SendLeaveSceneRequest();
          }
        },
        0, 0);
    return;
  }
  // The room list records the sign-up here, and the prompt for the match takes it out again.
  Rooms().MatchSignup(static_cast<int>(gameId_), msg.matchId.value(), static_cast<int>(msg.startTime.value()),
                      msg.signedUp.value());
  PumpKMatchWaiting();
}

void CTableBase::SendEnterMatchRequest(int matchId, int gameId) {
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST request;
  request.domainId = matchId;
  request.gameId = gameId;
  INetManage::shareNetMgr()->Send(kLobbyService, request);
}

void CTableBase::OnKMatchNotifyPrompt(plovex::MSG_KMATCH_NOTIFY_PROMPT& msg) {
  const int matchId = msg.matchId.value();
  const int gameId = msg.gameId.value();
  // The sign-up counts as used once the prompt arrives, whichever way the rest of this handler
  // goes.
  Rooms().MatchSignoff(gameId, matchId);
  // Must come before the domain test below. A repeated sign-up is sent with the user's domain id
  // as its match id, so its prompt would match that test and be ignored.
  if (reSignedUp_) {
    reSignedUp_ = false;
    knockoutMode_ = true;
    SendEnterMatchRequest(matchId, gameId);
    return;
  }
  // An invitation to the match the user is already in has nothing to offer.
  if (IUser::shareLocalUser()->getDomainId() == matchId) {
    return;
  }
  // All invitations share one stack, created for the first of them; later prompts only add an item
  // to it.
  if (!tipMatch_) {
    auto stack = match::CKMatchTipMatch::create();
    if (!stack) {
      return;
    }
    engine::WeakRef<CTableBase> self(this);
    stack->setEnterCallback([self](int match, int game) {
      if (self) {
        self->SendEnterMatchRequest(match, game);
      }
    });
    AddChild(stack, kPopupZOrder);
    tipMatch_ = stack.get();
  }
  tipMatch_->TipItem(msg.text.str(), matchId, gameId);
}

// ---- Status panels ----

match::CKMatchStatusPanel* CTableBase::CreateKMatchPanel(engine::Vec2 position, const char* background) {
  auto panel = match::CKMatchStatusPanel::create(background);
  if (!panel) {
    return nullptr;
  }
  panel->SetPosition(position);
  engine::WeakRef<CTableBase> self(this);
  // The rules panel is built when the player asks for it, so it shows the rules and state of that
  // moment, including notices received after this panel was made.
  panel->setRulesCallback([self] {
    if (!self) {
      return;
    }
    if (auto rules = match::CKMatchRulePanel::create(self->kmatchRule_, self->kmatchState_)) {
      self->AddChild(rules, kPopupZOrder);
    }
  });
  AddChild(panel);
  return panel.get();
}

match::CMatchStatusPanel* CTableBase::CreateMatchPanel(engine::Vec2 position, const match::MatchResData& data) {
  // Kept for the award panel in OnMatchEnd, and stored even when the status panel cannot be
  // created.
  matchNamePicture_ = data.matchNamePicture;
  auto panel = match::CMatchStatusPanel::create();
  if (!panel) {
    return nullptr;
  }
  panel->SetScale(ui::ScreenScale());
  panel->SetPosition(position);
  engine::WeakRef<CTableBase> self(this);
  panel->setRuleCallback([self](const match::MATCH_PROFILE& profile) {
    if (!self) {
      return;
    }
    if (auto rules = match::CMatchRulePanel::create(profile)) {
      self->AddChild(rules, kPopupZOrder);
    }
  });
  AddChild(panel);
  return panel.get();
}

// ---- Timed match ----

void CTableBase::OnMatchRules(plovex::MSG_MATCH_NOTIFY_RULES& msg) {
  // The key contains the game id, so each game keeps its own day of last showing.
  const std::string key = Tavik::string_format2_t(kMatchRulesKeyFormat, static_cast<int>(gameId_));
  engine::UserDefault& store = engine::UserDefault::instance();
  const std::int64_t stored = store.GetInt(key, 0);
  const std::int64_t now = engine::Clock::NowSeconds();
  // Compares calendar days, not elapsed time: shown at 23:50 local time, the rules appear again at
  // 00:10. With nothing stored the time is 0, a day in 1970, so the first notice passes.
  if (LocalDay(stored) == LocalDay(now)) {
    return;
  }
  // Written before the panel is created, so further notices on the same day return above even if
  // no panel could be made.
  store.SetInt(key, static_cast<int>(now));
  store.Flush();
  if (auto rules = match::CMatchRulePanel::create(match::ToMatchProfile(*msg.profile))) {
    AddChild(rules, kPopupZOrder);
  }
}

void CTableBase::OnMatchEnd(plovex::MSG_MATCH_NOTIFY_ROUND_END& msg) {
  const std::vector<match::MATCH_COIN> prizes = match::ToMatchCoins(*msg.prizes);
  // The prizes decide the outcome: with at least one the award opens, with none the player is told
  // that no rank was reached.
  if (!prizes.empty()) {
    const match::MATCH_PERSONAL_STATE standing = match::ToPersonalState(*msg.state, IUser::shareLocalUser()->getName());
    if (auto award = match::CMatchAward::create(static_cast<int>(gameId_), matchNamePicture_, standing, prizes)) {
      AddChild(award, kPopupZOrder);
    }
    return;
  }
  const engine::Size window = engine::Director::instance().WinSize();
  // The vertical axis points up, so the subtraction puts the text below the centre: at scale 1 in
  // a window 720 high, at 260.
  ui::CToast::makeText(this, kNoRankText, {}, {window.width / 2, window.height / 2 - kNoRankRise * ui::ScreenScale()},
                       kNoRankColour, kNoRankFontSize, 0, kToastReleaseMode, kNoRankSeconds);
}

// ---- Private room ----

void CTableBase::SetArenaText(int gamesLeft, int gamesInAll) {
  // Without a label there is nothing to update, so a score notice that precedes the first info
  // notice has no effect. The running game counts as left: with 8 in all, 8 left shows game 1 and
  // 3 left shows game 6.
  if (engine::Label* label = arenaLabel_.get()) {
    // The server's counts may be anything: the game shown is worked out wide and kept within what the text shows.
    const int shown = Tavik::ClampToInt(static_cast<long long>(gamesInAll) - gamesLeft + 1);
    label->SetString(Tavik::string_format2_t(kArenaFormat, IUser::shareLocalUser()->getSceneId(), shown, gamesInAll));
  }
}

void CTableBase::OnArenaInfoNotify(plovex::MSG_ARENA_INFO_NOTIFY& msg) {
  // The label is created once, at the first info notice; later ones change only its text.
  if (!arenaLabel_) {
    auto label = engine::Label::Create("", kArenaFont, kArenaFontSize, {}, engine::TextAlignment::kLeft);
    if (!label) {
      return;
    }
    label->SetColor(kArenaColour);
    // Anchored at its top left corner, so the two lines grow downwards from 20 below the window's
    // upper edge.
    label->SetAnchorPoint({0, 1});
    label->SetPosition(kArenaLeft, engine::Director::instance().WinSize().height - kArenaTop);
    AddChild(label);
    arenaLabel_ = label.get();
  }
  SetArenaText(msg.room->handsLeft.value(), msg.room->handsTotal.value());
}

void CTableBase::OnArenaScoreNotify(plovex::MSG_ARENA_SCORE_NOTIFY& msg) {
  SetArenaText(msg.handsLeft.value(), msg.handsTotal.value());
}

void CTableBase::OnArenaRoundEndedNotify(plovex::MSG_ARENA_ROUND_ENDED_NOTIFY& msg) {
  // Only the scores are kept, and they must be stored now, because the panel opens after the
  // delay, when this message can no longer be used.
  ArenaNotify().scores = msg.scores;
  ScheduleOnce(
      kArenaPanelKey, [this](float dt) { PumpArenaPanel(dt); }, kArenaPanelDelay);
}

void CTableBase::PumpArenaPanel(float) {
  // The panel gets a pointer, not a copy, so the notice has to live as long as the panel does.
  auto panel = match::CArenaEndPanel::create(&ArenaNotify());
  if (!panel) {
    return;
  }
  engine::WeakRef<CTableBase> self(this);
  panel->setCallback([self](int button) {
    // Sharing needs no table and works even after it has gone; returning does need it and is
    // skipped then.
    if (button == match::CArenaEndPanel::kShare) {
      match::ShareScreenshot("");
    } else if (button == match::CArenaEndPanel::kReturn && self) {
      self->_sendLeaveScene();
    }
  });
  AddChild(panel, kPopupZOrder);
}
