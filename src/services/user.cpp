/*
 * Keeps the local user's state, filled from protocol records by the setters. Gold and VIP level
 * pass through pending copies, so a lock can hold back the displayed values until unlockGold
 * publishes the latest ones. The head picture arrives separately: setBaseinfo stores its address,
 * and the agent's event later supplies the local file through OnHeadCallback.
 */
#include "services/user.h"

#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "services/agent_interface.h"
#include "services/event_ids.h"
#include "services/screen.h"
#include "util/string_format.h"

IUser* IUser::shareLocalUser() {
  static CUser* user = nullptr;
  if (user == nullptr) {
    user = new CUser();
  }
  return user;
}

CUser::CUser() {
  headListener_ = IAgent::sharedAgent()->AddListener(
      services::kEventHeadFetched,
      [this](int, int, long long a, long long) {
        const auto* head = reinterpret_cast<const services::HeadPictureFetched*>(a);
        if (head != nullptr) {
          OnHeadCallback(head->id.c_str(), head->path.c_str());
        }
      },
      nullptr, 0);
}

CUser::~CUser() {
  // The callback captures this and has no host, so it is removed by hand.
  IAgent::sharedAgent()->RemoveListener(headListener_);
}

std::string CUser::getVipExpireText() {
  int year = 0;
  int month = 0;
  int day = 0;
  if (const auto local = engine::Clock::LocalTime(vipExpiry_)) {
    // The C library counts years from 1900 and months from 0, so 124, 0 and 5 give "2024-01-05".
    // If the conversion fails, the zeros give "0-00-00".
    year = local->tm_year + 1900;
    month = local->tm_mon + 1;
    day = local->tm_mday;
  }
  return Tavik::string_format2_t<char>("%d-%02d-%02d", year, month, day);
}

void CUser::unlockGold() {
  goldLocked_ = false;
  gold_ = pendingGold_;
  vipLevel_ = pendingVipLevel_;
}

void CUser::setSignInfo(unsigned short totalDays, unsigned short todayGold, unsigned short tomorrowGold, bool canSign) {
  totalSignDays_ = totalDays;
  todaySignGold_ = todayGold;
  tomorrowSignGold_ = tomorrowGold;
  canSign_ = canSign;
}

void CUser::setGold(int gold) {
  // Recorded even while locked: with 100 shown, setGold(150) leaves 100 in gold_ until unlockGold
  // copies the 150.
  pendingGold_ = gold;
  if (!goldLocked_) {
    gold_ = gold;
  }
}

void CUser::setVip(unsigned char level, unsigned int expiry) {
  pendingVipLevel_ = level;
  if (!goldLocked_) {
    vipLevel_ = level;
  }
  // The expiry is not held back by the lock, so it can change before the level it came with.
  vipExpiry_ = expiry;
}

void CUser::setBaseinfo(const plovex::QVM_ROLE_BASEINFO& info) {
  setSex(static_cast<plovex::UserSex>(info.sex.value()));
  name_ = info.name.str();
  faceAddr_ = info.headAddress.str();
  // The old file belongs to the previous picture, so the path stays empty until OnHeadCallback
  // accepts a new one.
  faceLocalAddr_.clear();
}

void CUser::setCoinCollection(const plovex::QVM_COIN_COLLECTION& coins) {
  const auto amount = [&coins](int kind) {
    const auto found = coins.coins.find(kind);
    // A kind absent from the collection counts as 0, so a partial collection would zero the
    // missing balance.
    return found != coins.coins.end() ? found->second.value() : 0;
  };
  setGold(amount(plovex::kCoinGold));
  setArenaCard(amount(plovex::kCoinArenaCard));
}

void CUser::setVipInfo(const plovex::QVM_VIP& vip) {
  setVip(static_cast<unsigned char>(vip.level.value()), vip.expiry.value());
}

void CUser::setSuccourInfo(const plovex::QVM_RELIEF& relief) {
  reliefMax_ = static_cast<std::uint8_t>(relief.receiptsPerDay.value());
  reliefLeft_ = static_cast<std::uint8_t>(relief.receiptsLeft.value());
  reliefAmount_ = relief.goldPerReceipt.value();
  reliefDoubledAmount_ = 2 * relief.goldPerReceipt.value();
}

void CUser::getSuccourInfo(int& maxCount, int& leftCount, int& amount, int& doubledAmount) const {
  maxCount = reliefMax_;
  leftCount = reliefLeft_;
  amount = reliefAmount_;
  doubledAmount = reliefDoubledAmount_;
}

void CUser::updateOneTask(int taskId, plovex::QVM_TASK& task) {
  if (task.id.value() == taskId) {
    tasks_.tasks[taskId] = task;
  } else {
    // A record carrying another id means the task is dropped; erasing one that is not held does
    // nothing.
    tasks_.tasks.erase(taskId);
  }
}

void CUser::setTipFlags(const plovex::QVM_FLAGS& flags) {
  tipFlags_.firstChargeOpen = flags.firstChargeOpen.value();
  tipFlags_.taskRewardWaiting = flags.taskRewardWaiting.value();
  tipFlags_.reliefAvailable = flags.reliefAvailable.value();
  tipFlags_.signInPossible = flags.signInPossible.value();
}

void CUser::OnHeadCallback(const char* id, const char* path) {
  // Comparing with the current address discards a late result for a picture the user has since
  // changed.
  if (!exists_ || id == nullptr || path == nullptr || faceAddr_ != id) {
    return;
  }
  engine::Log("IUSER asyn get user head callback %s - %s", id, path);
  // A file that does not load leaves faceLocalAddr_ as it was.
  if (!services::Screen().LoadsAsImage(path)) {
    engine::Log("IUSER asyn get user head failed!!! - %s", path);
    return;
  }
  engine::Log("IUSER asyn get user head success - %s", path);
  faceLocalAddr_ = path;
}
