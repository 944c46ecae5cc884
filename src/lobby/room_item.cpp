/*
 * Draws the three kinds of card in the room list and reports taps on them. Each init sets the
 * common size, then the background, then hangs texts and marks on that background, so the order
 * matters. The background is also the press picture, which makes everything on it shrink together.
 * Room and arena cards are fixed once built, apart from the recommended mark that the list
 * switches on, while match cards reread the catalogue in UpdateData. A tap passes the card's
 * stored ids to its callback, if one is set.
 */
#include "lobby/room_item.h"

#include <ctime>

#include "services/global_data_interface.h"
#include "services/room_list.h"
#include "ui/base_layer.h"
#include "util/clock.h"
#include "util/singleton_object.h"
#include "util/string_format.h"

namespace {

constexpr engine::Color3B kWhiteText{255, 255, 255};
constexpr engine::Color3B kBaseScoreText{255, 253, 2};
constexpr engine::Color3B kGoldRangeText{0, 70, 100};
constexpr engine::Color3B kMatchNameText{254, 254, 0};
constexpr engine::Color3B kBlackText{0, 0, 0};
constexpr float kTextSize = 24;
constexpr float kNameSize = 35;
constexpr int kWan = 10000;
constexpr long kDaySeconds = 86400;

// An amount below 10000 as it is, from 10000 on in whole 万.
std::string GoldAmount(int amount) {
  if (amount < kWan) {
    return Tavik::string_format2_t("%d%s", amount, "");
  }
  // Integer division drops the rest, so 15000 is shown as 1万.
  return Tavik::string_format2_t("%d%s", amount / kWan, "万");
}

// Numbers calendar days in local time. timezone counts seconds west of UTC and is set by tzset, so
// at UTC+8 it is -28800: second 57600 becomes 86400, the start of day 1.
long LocalDay(long seconds) {
  tzset();
  return (seconds - timezone) / kDaySeconds;
}

}  // namespace

bool CRoomItem::init() {
  SetContentSize({kWidth, kHeight});
  return true;
}

bool CRoomItem::SetBackground(const char* picture) {
  background_ = engine::Sprite::Create(picture);
  if (!background_) {
    // An empty sprite of the card's size stands in for a missing picture, because the texts and
    // marks need a parent.
    background_ = engine::Sprite::Create();
    background_->SetContentSize({kWidth, kHeight});
  }
  background_->SetPosition(kWidth / 2, kHeight / 2);
  background_->SetCascadeOpacityEnabled(true);
  AddChild(background_);
  SetPressPicture(background_);
  return true;
}

engine::Ref<engine::Label> CRoomItem::AddText(const std::string& text, float size, engine::Vec2 anchor,
                                              engine::Vec2 position, engine::Color3B color) {
  engine::Ref<engine::Label> label = engine::Label::Create(text, kFont, size);
  label->SetAnchorPoint(anchor);
  label->SetPosition(position);
  label->SetColor(color);
  background_->AddChild(label);
  return label;
}

// Null when the picture is missing, so callers check before showing or moving a mark.
engine::Ref<engine::Sprite> CRoomItem::AddMark(const char* picture, engine::Vec2 anchor, engine::Vec2 position) {
  engine::Ref<engine::Sprite> mark = engine::Sprite::Create(picture);
  if (mark) {
    mark->SetAnchorPoint(anchor);
    mark->SetPosition(position);
    background_->AddChild(mark);
  }
  return mark;
}

engine::Ref<CRoomItemNormal> CRoomItemNormal::create(const plovex::QVM_ROOM& room) {
  return ui::CreateInitialised<CRoomItemNormal>(room);
}

bool CRoomItemNormal::init(const plovex::QVM_ROOM& room) {
  gameId_ = room.gameId;
  grade_ = room.grade;
  CRoomItem::init();
  SetBackground(kBackground);
  AddText(room.name.str(), kNameSize, {0, 0}, {25, 67}, kWhiteText);
  // For this one game the card shows twice the stored base score: 500 reads as 1000.
  const int base = gameId_ == kDoubledBaseGame ? 2 * room.baseScore : static_cast<int>(room.baseScore);
  AddText(Tavik::string_format2_t("底分%d金币", base), kTextSize, {1, 0}, {415, 71}, kBaseScoreText);
  AddText(GetReqGoldText(room.minGold, room.maxGold), kTextSize, {0, 0}, {25, 28}, kGoldRangeText);
  recommended_ = AddMark(kRecommended, {1, 1}, {442, 123});
  if (recommended_) {
    // Hidden until the list picks this room for the player.
    recommended_->SetVisible(false);
  }
  return true;
}

std::string CRoomItemNormal::GetReqGoldText(int minimum, int maximum) {
  // A maximum of 0 means no upper limit, as in the list's own entry check. Limits of 5000 and
  // 200000 read as 5000-20万.
  if (maximum != 0) {
    return Tavik::string_format2_t("准入：%s-%s金币", GoldAmount(minimum).c_str(), GoldAmount(maximum).c_str());
  }
  return Tavik::string_format2_t("准入：%s金币以上", GoldAmount(minimum).c_str());
}

void CRoomItemNormal::onClick() {
  if (callback) {
    callback(gameId_, grade_);
  }
}

engine::Ref<CRoomItemMatch> CRoomItemMatch::create(int game, const plovex::QVM_KMATCH_ROUND_LIST_Item& item) {
  return ui::CreateInitialised<CRoomItemMatch>(game, item);
}

bool CRoomItemMatch::init(int game, const plovex::QVM_KMATCH_ROUND_LIST_Item& item) {
  gameId_ = game;
  matchId_ = item.matchId;
  signed_ = Tavik::SingletonObjectT<RoomList>::instance().IsMatchIdSigned(matchId_);
  CRoomItem::init();
  SetBackground(kBackground);
  name_ = AddText(item.name.str(), kTextSize, {0, 0}, {25, 71}, kMatchNameText);
  count_ = AddText(Tavik::string_format2_t("%d", static_cast<int>(item.signedUp)), kTextSize, {1, 0.5f}, {415, 85},
                   kWhiteText);
  people_ = AddMark(kPeople, {1, 0.5f}, {0, 86});
  // The icon was created at x 0 and gets its real place only now that the count label has a width.
  PlacePeople();
  subtitle_ = AddText(item.subtitle.str(), kTextSize, {0, 0}, {25, 28}, kBlackText);
  rule_ = AddText(GetMatchRule(&item), kTextSize, {1, 0}, {415, 28}, kWhiteText);
  signedMark_ = AddMark(kSigned, {0.5f, 0.5f}, {kWidth / 2, kHeight / 2});
  if (signedMark_) {
    signedMark_->SetVisible(signed_);
  }
  hot_ = AddMark(kHot, {1, 1}, {442, 123});
  if (hot_) {
    hot_->SetVisible(item.hot);
  }
  return true;
}

void CRoomItemMatch::PlacePeople() {
  if (people_) {
    // The count is anchored at its right edge, so subtracting its width gives its left edge. With
    // a width of 36, the icon ends at 415 - 36 - 5 = 374.
    people_->SetPositionX(count_->PositionX() - count_->ContentSize().width - 5);
  }
}

std::string CRoomItemMatch::GetMatchRule(const plovex::QVM_KMATCH_ROUND_LIST_Item* item) {
  if (item == nullptr) {
    return {};
  }
  if (item->startRule == plovex::kKMatchStartWhenFull) {
    return Tavik::string_format2_t("满%d人开赛", static_cast<int>(item->playersNeeded));
  }
  if (item->startRule != plovex::kKMatchStartAtTime) {
    return {};
  }
  // Going through unsigned int reads the low 32 bits as unsigned, so with a 64-bit long the start
  // time cannot be negative.
  const auto start = static_cast<long>(static_cast<unsigned int>(item->startTime));
  // The device clock is converted to server time, the clock that today and tomorrow are judged by.
  const long now =
      IGlobalData::sharedGlobalData()->ChangeLocalToServerTime(static_cast<long>(Tavik::time_milliseconds() / 1000));
  const std::time_t startTime = start;
  std::tm local{};
  localtime_r(&startTime, &local);
  // Compares calendar days, not spans of 24 hours: at 23:50, a start at 00:10 is already 1 and
  // reads 明天. Days already past fall to the default and show the full date.
  switch (LocalDay(start) - LocalDay(now)) {
    case 0:
      return Tavik::string_format2_t("%02d:%02d", local.tm_hour, local.tm_min);
    case 1:
      return Tavik::string_format2_t("明天 %02d:%02d", local.tm_hour, local.tm_min);
    case 2:
      return Tavik::string_format2_t("后天 %02d:%02d", local.tm_hour, local.tm_min);
    default:
      return Tavik::string_format2_t("%d月%d日 %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min);
  }
}

void CRoomItemMatch::UpdateData() {
  RoomList& catalogue = Tavik::SingletonObjectT<RoomList>::instance();
  const bool now = catalogue.IsMatchIdSigned(matchId_);
  // Handled before the lookup, so the signed mark still follows a change when the catalogue no
  // longer lists the match.
  if (now != signed_) {
    signed_ = now;
    UpdateBtnStyle();
  }
  const plovex::QVM_KMATCH_ROUND_LIST_Item* item = catalogue.GetMatchInfoByMatchId(gameId_, matchId_);
  if (item == nullptr) {
    return;
  }
  count_->SetString(Tavik::string_format2_t("%d", static_cast<int>(item->signedUp)));
  // The new count may be wider or narrower, so the icon has to move with it.
  PlacePeople();
  // Worked out again each time because the wording depends on the current day: 明天 goes once the
  // day of the match arrives.
  rule_->SetString(GetMatchRule(item));
}

void CRoomItemMatch::UpdateBtnStyle() {
  if (signedMark_) {
    signedMark_->SetVisible(signed_);
  }
}

void CRoomItemMatch::onClick() {
  if (callback) {
    callback(gameId_, matchId_);
  }
}

engine::Ref<CRoomItemArena> CRoomItemArena::create(int game) {
  return ui::CreateInitialised<CRoomItemArena>(game);
}

bool CRoomItemArena::init(int game) {
  gameId_ = game;
  CRoomItem::init();
  // The arena card has no texts or marks; its background picture is all it shows.
  SetBackground(kBackground);
  return true;
}

void CRoomItemArena::onClick() {
  if (callback) {
    callback(gameId_);
  }
}
