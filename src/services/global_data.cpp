#include "services/global_data.h"

#include <cstdint>
#include <string>

#include "engine/system/clock.h"
#include "engine/system/user_default.h"
#include "services/agent_interface.h"
#include "services/user_interface.h"

namespace {

constexpr const char* kQuickGameKey = "quickGame";
constexpr const char* kSigninKey = "Signin";
constexpr const char* kFemaleHead = "common/head.png";
constexpr const char* kMaleHead = "common/head_1.png";

std::string GameTimesKey(int game) {
  return "Game_" + std::to_string(game);
}

// Days since 1970 in the device's local time.
std::int64_t LocalDay(std::int64_t seconds) {
  const std::int64_t local = seconds + engine::Clock::UtcOffsetSeconds();
  return local >= 0 ? local / 86400 : (local - 86399) / 86400;
}

}  // namespace

IGlobalData* IGlobalData::sharedGlobalData() {
  static CGlobalData* data = nullptr;
  if (data == nullptr) {
    data = new CGlobalData();
  }
  return data;
}

CGlobalData::CGlobalData() {
  quickStartGame_ = static_cast<plovex::PID>(
      engine::UserDefault::instance().GetInt(kQuickGameKey, IAgent::sharedAgent()->GetDefaultPID()));
}

void CGlobalData::SetQuickStartRoom(plovex::PID game) {
  quickStartGame_ = game;
  auto& store = engine::UserDefault::instance();
  store.SetInt(kQuickGameKey, game);
  store.Flush();
}

void CGlobalData::IncreaseGameTimes(plovex::PID game) {
  auto& store = engine::UserDefault::instance();
  const std::string key = GameTimesKey(game);
  store.SetInt(key, store.GetInt(key, 0) + 1);
  store.Flush();
}

int CGlobalData::GetGameSort(plovex::PID game) {
  if (game == quickStartGame_) {
    return kQuickStartSort;
  }
  return engine::UserDefault::instance().GetInt(GameTimesKey(game), 0);
}

void CGlobalData::setServerTime(unsigned int serverTime) {
  serverTimeOffset_ = static_cast<int>(static_cast<std::int64_t>(serverTime) - engine::Clock::NowSeconds());
}

long CGlobalData::getServerTime() {
  return static_cast<long>(engine::Clock::NowSeconds()) + serverTimeOffset_;
}

std::string CGlobalData::GetDefaultHead() {
  return GetDefaultHead(static_cast<plovex::UserSex>(IUser::shareLocalUser()->getSex()));
}

std::string CGlobalData::GetDefaultHead(plovex::UserSex sex) {
  return sex == plovex::kUserSexFemale ? kFemaleHead : kMaleHead;
}

// NOLINTNEXTLINE(bugprone-reserved-identifier)
std::string CGlobalData::_GetDefaultHead(bool male) {
  return male ? kMaleHead : kFemaleHead;
}

bool CGlobalData::IsPumpSigninToday() {
  auto& store = engine::UserDefault::instance();
  const std::int64_t shown = store.GetInt(kSigninKey, 0);
  const std::int64_t now = engine::Clock::NowSeconds();
  if (LocalDay(shown) == LocalDay(now)) {
    return true;
  }
  store.SetInt(kSigninKey, static_cast<int>(now));
  store.Flush();
  return false;
}
