/*
 * Shows one match as three pages inside content_, a layer that InitContent empties and fills again
 * from roundInfo_ on a page change, and on new data while the info page is up. Sign-up and
 * sign-off share SendRequest, which raises a waiting layer and a time-out; the reply ends both in
 * OnSignReply, updates the shared RoomList and then this dialog. For a match that starts at a set
 * time, a one-second timer refreshes the launch text and from time to time asks for round states,
 * whose reply also ends in UpdateDate.
 */
#include "match/kmatch_info.h"

#include <ctime>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "match/match_layout.h"
#include "match/match_texts.h"
#include "services/agent_interface.h"
#include "services/global_data_interface.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "ui/tip_dialog.h"
#include "ui/toast.h"
#include "util/clock.h"
#include "util/singleton_object.h"
#include "util/string_format.h"

namespace match {

namespace {

constexpr const char* kFont = "arial";
constexpr engine::Color3B kTitleColour{255, 42, 0};
constexpr engine::Color3B kValueColour{0, 139, 216};
constexpr engine::Color3B kInkColour{107, 31, 1};
// The service the round-states request goes to: the match-list service, not the knockout service.
constexpr int kMatchListService = 1014;

constexpr const char* kInfoBackground = "lobby/gameRoom/matchInfoBg.png";
constexpr const char* kPageBackground = "lobby/gameRoom/matchAwardBg.png";
constexpr const char* kAwardButton = "lobby/gameRoom/matchAward.png";
constexpr const char* kRuleButton = "lobby/gameRoom/matchRule.png";
constexpr const char* kBackButton = "lobby/gameRoom/matchInfoBack.png";
constexpr const char* kSignInButton = "lobby/gameRoom/matchSignIn.png";
constexpr const char* kSignOffButton = "lobby/gameRoom/matchSignOff.png";
constexpr engine::Vec2 kSignButtonOffset{199, -126};

constexpr const char* kLaunchTimer = "launch";
constexpr const char* kTimeoutTimer = "signTimeout";

// Seconds since 1970 on the client's replaceable clock.
long long Now() {
  return Tavik::time_milliseconds() / 1000;
}

// When the last round-states request of any dialog went out; 0 before the first pass that could send one.
long long& LastStatesRequest() {
  static long long last = 0;
  return last;
}

std::tm LocalTime(long long seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

RoomList& Rooms() {
  return Tavik::SingletonObjectT<RoomList>::instance();
}

}  // namespace

engine::Ref<CKMatchInfo> CKMatchInfo::create(const plovex::QVM_KMATCH_ROUND_INFO& info) {
  return ui::CreateInitialised<CKMatchInfo>(info);
}

CKMatchInfo::CKMatchInfo() {
  // The listeners capture this, so their life is tied to weakHost_, which the destructor unlinks.
  services::Listen<plovex::MSG_KMATCH_SIGNUP_REPLY>(
      &weakHost_, [this](plovex::MSG_KMATCH_SIGNUP_REPLY& reply) { OnKMatchSignupReply(reply); });
  services::Listen<plovex::MSG_KMATCH_SIGNOFF_REPLY>(
      &weakHost_, [this](plovex::MSG_KMATCH_SIGNOFF_REPLY& reply) { OnKMatchSignoffReply(reply); });
  services::Listen<plovex::MSG_KMATCH_ROUND_STATES_REPLY>(
      &weakHost_, [this](plovex::MSG_KMATCH_ROUND_STATES_REPLY& reply) { OnKMatchRoundStatesReply(reply); });
}

CKMatchInfo::~CKMatchInfo() {
  // Cut first, so that no reply can reach a half-destroyed dialog.
  weakHost_.Unlink();
  EndWaiting();
}

void CKMatchInfo::ResetStatesRequestTime() {
  LastStatesRequest() = 0;
}

bool CKMatchInfo::init(const plovex::QVM_KMATCH_ROUND_INFO& info) {
  roundInfo_ = info;
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  DimWindow(*this);
  AddDialogFrame(*this);
  // Holds the current page alone, so a rebuild leaves the dimming and the frame in place.
  content_ = engine::Layer::Create();
  AddChild(content_);
  InitContent();

  if (roundInfo_.startRule == plovex::kKMatchStartAtTime) {
    Schedule(
        kLaunchTimer, [this](float dt) { updateLaunchTimer(dt); }, 1.0f, kRepeatForever, 0);
  }
  return true;
}

void CKMatchInfo::OnExit() {
  EndWaiting();
  ui::KeyBackLayerT<ui::CBaseLayer>::OnExit();
}

void CKMatchInfo::SetPage(int page) {
  page_ = page;
  InitContent();
}

void CKMatchInfo::InitContent() {
  content_->RemoveAllChildren(true);
  // The page's widgets are gone, so the references to them are dropped too. On the award and rule
  // pages both stay null, which is how updateLaunchTimer knows to do nothing there.
  signButton_ = nullptr;
  launchLabel_ = nullptr;
  switch (page_) {
    case kPageInfo:
      InitInfo();
      break;
    case kPageAward:
      InitAward();
      break;
    case kPageRule:
      InitRule();
      break;
    default:
      break;
  }
}

// Places text at an offset from the window centre and puts it on the current page. The returned
// pointer does not own the label: it is meant for use while the page stands, and is null when the
// label could not be made.
engine::Label* CKMatchInfo::AddLabel(const std::string& text, engine::Vec2 offset, engine::Vec2 anchor, float size,
                                     engine::Color3B colour) {
  auto label =
      engine::Label::Create(text, kFont, size, {}, engine::TextAlignment::kLeft, engine::VerticalAlignment::kTop);
  if (!label) {
    return nullptr;
  }
  label->SetColor(colour);
  label->SetAnchorPoint(anchor);
  label->SetPosition(WindowCentre() + offset);
  content_->AddChild(label);
  return label.get();
}

void CKMatchInfo::InitInfo() {
  const engine::Vec2 centre = WindowCentre();
  if (auto board = engine::Sprite::Create(kInfoBackground)) {
    board->SetPosition(centre);
    content_->AddChild(board);
  }
  AddLabel(roundInfo_.name.str(), {0, 172}, {0.5f, 0.5f}, 36, kTitleColour);
  // Kept because the timer rewrites this text every second; the other labels change only when the
  // page is rebuilt.
  launchLabel_ = AddLabel(GetMatchLaunchType(), {183, 91}, {0, 0.5f}, 26, kValueColour);
  AddLabel(GetMatchEntryFee(), {183, 31}, {0, 0.5f}, 26, kValueColour);
  AddLabel(GetMatchSignedNumber(), {183, -28}, {0, 0.5f}, 26, kValueColour);

  struct PageButton {
    const char* picture;
    engine::Vec2 offset;
    int page;
  };
  for (const PageButton& entry :
       {PageButton{kAwardButton, {-171, 77}, kPageAward}, PageButton{kRuleButton, {-171, -12}, kPageRule}}) {
    if (auto button = ui::CButton::create(entry.picture)) {
      button->m_nPressStyle = 0;
      button->SetPosition(centre + entry.offset);
      // Copied because the list that entry refers to is gone when the click comes.
      const int page = entry.page;
      button->setButtonEvent(ui::CButton::kClicked, [this, page](ui::CButton::BtEvent) { SetPage(page); });
      content_->AddChild(button);
    }
  }
  CreateSignedBtn();
}

void CKMatchInfo::AddPageFrame() {
  const engine::Vec2 centre = WindowCentre();
  if (auto board = engine::Sprite::Create(kPageBackground)) {
    board->SetPosition(centre);
    content_->AddChild(board);
  }
  AddLabel(roundInfo_.name.str(), {0, 172}, {0.5f, 0.5f}, 36, kTitleColour);
  if (auto back = ui::CButton::create(kBackButton)) {
    back->m_nPressStyle = ui::CButton::kPressShrink;
    back->SetPosition(centre + engine::Vec2{-356, 180});
    back->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { SetPage(kPageInfo); });
    content_->AddChild(back);
  }
}

void CKMatchInfo::InitAward() {
  AddPageFrame();
  AddLabel(GetRankFromTo(), {-293, 120}, {0, 1}, 28, kInkColour);
  AddLabel(GetRankPrize(), {-144, 120}, {0, 1}, 28, kValueColour);
}

void CKMatchInfo::InitRule() {
  AddPageFrame();
  AddLabel(GetMatchRule(), {-293, 126}, {0, 1}, 28, kInkColour);
}

std::string CKMatchInfo::GetMatchLaunchType() const {
  switch (roundInfo_.startRule) {
    case plovex::kKMatchStartWhenFull:
      return Tavik::string_format2_t("满%d人开赛", roundInfo_.playersNeeded.value());
    case plovex::kKMatchStartAtTime:
      break;
    default:
      return {};
  }
  // The start time is read as the record's signed field.
  const long long start = static_cast<int>(roundInfo_.startTime.value());
  // Zero or less means there is no start to show: a raw value of 0xFFFFFFFF reads as -1 and ends
  // up here as well.
  if (start <= 0) {
    return "报名已结束";
  }
  // Sets the global timezone used below, which localtime_r need not do.
  tzset();
  // Converted so that start and now are measured on the same clock.
  const long long now = IGlobalData::sharedGlobalData()->ChangeLocalToServerTime(static_cast<long>(Now()));
  const std::tm parts = LocalTime(start);
  // timezone is seconds west of UTC, so subtracting it gives local seconds, and the division gives
  // a local day number. At UTC+8 it is -28800: a start of 57600 gives 86400 / 86400 = 1, while a
  // now of 57599 gives 86399 / 86400 = 0. The days differ, so the date is shown.
  if ((start - timezone) / 86400 != (now - timezone) / 86400) {
    return Tavik::string_format2_t("%d月%d日 %02d:%02d", parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min);
  }
  const long long left = start - now;
  if (left < 0) {
    return "报名已结束";
  }
  // On the same day, 179 seconds left shows as a count of seconds, 180 as the clock time, and 0
  // still counts as seconds.
  if (left < kCountdownSeconds) {
    return Tavik::string_format2_t("%d秒", static_cast<int>(left));
  }
  return Tavik::string_format2_t("%02d:%02d", parts.tm_hour, parts.tm_min);
}

std::string CKMatchInfo::GetMatchEntryFee() const {
  std::string fee;
  for (const plovex::QVM_MATCH_COIN& coin : roundInfo_.fee->coins) {
    fee += Tavik::string_format2_t("%d%s%s  ", coin.amount.value(), coin.unit.c_str(), coin.name.c_str());
  }
  // No coins means a free match; otherwise every coin has added its own text and two spaces.
  return fee.empty() ? "免费" : fee;
}

std::string CKMatchInfo::GetMatchSignedNumber() const {
  return Tavik::string_format2_t("%d人", roundInfo_.signedUp.value());
}

std::string CKMatchInfo::GetRankFromTo() const {
  return RankRangeLines(ToMatchAwards(*roundInfo_.awards));
}

std::string CKMatchInfo::GetRankPrize() const {
  return RankPrizeLines(ToMatchAwards(*roundInfo_.awards));
}

bool CKMatchInfo::IsMatchSigned() const {
  return Rooms().IsMatchIdSigned(roundInfo_.matchId);
}

void CKMatchInfo::CreateSignedBtn() {
  if (signButton_) {
    signButton_->RemoveFromParent(true);
    signButton_ = nullptr;
  }
  // The answer is fixed into both the picture and the click handler, so a change of sign-up state
  // needs a new button.
  const bool signedUp = IsMatchSigned();
  signButton_ = ui::CButton::create(signedUp ? kSignOffButton : kSignInButton);
  if (!signButton_) {
    return;
  }
  signButton_->m_nPressStyle = ui::CButton::kPressShrink;
  signButton_->SetPosition(WindowCentre() + kSignButtonOffset);
  signButton_->setButtonEvent(ui::CButton::kClicked, [this, signedUp](ui::CButton::BtEvent) {
    if (signedUp) {
      SendSignOff();
    } else {
      SendSignUp();
    }
  });
  content_->AddChild(signButton_);
  updateSignBtnEnable();
}

void CKMatchInfo::updateSignBtnEnable() {
  // A timed match with start 0 is closed for sign-up, as GetMatchLaunchType also says, so the
  // button is removed, not greyed. It comes back only when CreateSignedBtn runs again with a start
  // time set.
  if (signButton_ && roundInfo_.startRule == plovex::kKMatchStartAtTime && roundInfo_.startTime == 0u) {
    signButton_->RemoveFromParent(true);
    signButton_ = nullptr;
  }
}

bool CKMatchInfo::checkSignupFee() {
  const int gold = IUser::shareLocalUser()->getGold();
  for (const plovex::QVM_MATCH_COIN& coin : roundInfo_.fee->coins) {
    // Only gold is compared with the player's balance. A balance equal to the fee is enough: with
    // a fee of 500, 500 passes and 499 opens the question.
    if (coin.name == kGoldName && gold < coin.amount) {
      ui::CTipDialog::popupWithOKCancel(
          this, "您的随身金币不足以报名此比赛，\n是否进行快速充值？",
          [](ui::CTipDialog::EventType event) {
            // Going to pay does not resume the sign-up; the player has to press the button again.
            if (event == ui::CTipDialog::kEventOk) {
              IAgent::sharedAgent()->GoPay();
            }
          },
          0, 0);
      return false;
    }
  }
  return true;
}

void CKMatchInfo::SendRequest(const trivem::Message& request, const char* waitingText) {
  const int matchId = roundInfo_.matchId;
  INetManage::shareNetMgr()->Send(matchId, 0, 0, request);
  // At most one request is outstanding: a second one replaces the first's waiting layer and time-out.
  EndWaiting();
  if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
    auto waiting = ui::CWaitingLayer::create(waitingText);
    if (waiting) {
      scene->AddChild(waiting);
      waitingLayer_ = waiting;
    }
  }
  // The time-out ends the wait, not the request: the listeners stay, so a later reply is still
  // applied.
  ScheduleOnce(
      kTimeoutTimer, [this](float dt) { signTimeout(dt); }, kRequestTimeout);
}

void CKMatchInfo::SendSignUp() {
  // Checked before sending, so a refused player leaves no request and no waiting layer behind.
  if (!checkSignupFee()) {
    return;
  }
  plovex::MSG_KMATCH_SIGNUP_REQUEST request;
  request.matchId = roundInfo_.matchId.value();
  SendRequest(request, "正在报名，请稍候...");
}

void CKMatchInfo::SendSignOff() {
  plovex::MSG_KMATCH_SIGNOFF_REQUEST request;
  request.matchId = roundInfo_.matchId.value();
  SendRequest(request, "正在退赛，请稍候...");
}

void CKMatchInfo::EndWaiting() {
  // Null when nothing is waiting or the layer has already gone, so a repeated call does nothing.
  if (ui::CWaitingLayer* waiting = waitingLayer_.get()) {
    waiting->RemoveFromParent(true);
  }
  waitingLayer_.reset();
}

void CKMatchInfo::signTimeout(float) {
  EndWaiting();
  ui::CTipDialog::popupWithOK(
      this, "请求超时了，请重试...", [](ui::CTipDialog::EventType) {}, 0, 0);
}

void CKMatchInfo::OnSignReply(int result, int matchId, int startTime, int signedCount, bool signUp) {
  Unschedule(kTimeoutTimer);
  EndWaiting();
  // Failures are negative, and their codes are compared as the same 32 bits unsigned: -1 becomes
  // 0xFFFFFFFF.
  const unsigned code = static_cast<unsigned>(result);
  const unsigned silent = signUp ? plovex::kKMatchAlreadySignedUp : plovex::kKMatchNotSignedUp;
  // A sign-up for a match already signed up, or a sign-off from one not signed up, has reached the
  // wanted state: RoomList and the dialog are updated, but no toast appears.
  if (result >= 0 || code == silent) {
    if (signUp) {
      Rooms().MatchSignup(roundInfo_.gameId, matchId, startTime, signedCount);
    } else {
      Rooms().MatchSignoff(roundInfo_.gameId, matchId, startTime, signedCount);
    }
    // Must follow the RoomList change, because the rebuilt page asks RoomList which button to
    // show.
    UpdateDate(matchId, startTime, signedCount);
    if (result >= 0) {
      if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
        ui::CToast::makeText(scene, signUp ? "报名成功" : "退赛成功", {}, WindowCentre(), engine::kWhite, 26, 0,
                             ui::CToast::kFadeRising, 0.5f);
      }
    }
    return;
  }
  const char* prefix = signUp ? "报名失败" : "退赛失败";
  std::string text;
  if (code == plovex::kKMatchNotFound) {
    text = Tavik::string_format2_t("%s, 未找到比赛场次。", prefix);
  } else if (code == plovex::kKMatchAlreadyStarted) {
    text = Tavik::string_format2_t("%s, 比赛已经开始。", prefix);
  } else {
    text = Tavik::string_format2_t("%s, ERRORCODE=%08x", prefix, code);
  }
  ui::CTipDialog::popupWithOK(
      this, text, [](ui::CTipDialog::EventType) {}, 0, 0);
}

void CKMatchInfo::OnKMatchSignupReply(plovex::MSG_KMATCH_SIGNUP_REPLY& reply) {
  OnSignReply(static_cast<int>(reply.result.value()), reply.matchId, static_cast<int>(reply.startTime.value()),
              reply.signedUp, true);
}

void CKMatchInfo::OnKMatchSignoffReply(plovex::MSG_KMATCH_SIGNOFF_REPLY& reply) {
  OnSignReply(static_cast<int>(reply.result.value()), reply.matchId, static_cast<int>(reply.startTime.value()),
              reply.signedUp, false);
}

void CKMatchInfo::UpdateDate(int matchId, int startTime, int signedCount) {
  if (matchId != roundInfo_.matchId) {
    return;
  }
  roundInfo_.signedUp = signedCount;
  roundInfo_.startTime = static_cast<unsigned>(startTime);
  // On the other pages only the record changes; going back to the info page builds it from the new
  // values.
  if (page_ == kPageInfo) {
    InitContent();
  }
}

void CKMatchInfo::OnKMatchRoundStatesReply(plovex::MSG_KMATCH_ROUND_STATES_REPLY& reply) {
  if (reply.gameId != roundInfo_.gameId) {
    return;
  }
  // Only this match's last state counts: the panel is built again once, however often the list names the match.
  const plovex::MSG_KMATCH_ROUND_STATES_REPLY_Item* last = nullptr;
  for (const auto& item : reply.states) {
    if (item.matchId == roundInfo_.matchId) {
      last = &item;
    }
  }
  if (last != nullptr) {
    UpdateDate(last->matchId, static_cast<int>(last->startTime.value()), last->signedUp);
  }
}

void CKMatchInfo::updateLaunchTimer(float) {
  if (!launchLabel_) {
    return;
  }
  launchLabel_->SetString(GetMatchLaunchType());
  updateSignBtnEnable();
  // Once the start is 0, this dialog asks for no more states.
  if (roundInfo_.startTime == 0u) {
    return;
  }
  const long long now = Now();
  // The first pass only notes the time: if it runs at 1000, the passes up to 1009 send nothing,
  // and the one at 1010 sends the request and notes 1010. As the time is shared, two open dialogs
  // do not double the requests.
  if (LastStatesRequest() == 0) {
    LastStatesRequest() = now;
  }
  if (now - LastStatesRequest() >= kStatesInterval) {
    plovex::MSG_KMATCH_ROUND_STATES_REQUEST request;
    request.gameId = roundInfo_.gameId.value();
    INetManage::shareNetMgr()->Send(kMatchListService, request);
    LastStatesRequest() = now;
  }
}

}  // namespace match
