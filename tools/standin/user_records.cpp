/*
 * Copies one user's fields into fresh records without changing the user, so the flags, relief and
 * check-in records agree with each other as long as they are built from the same state.
 */
#include "standin/user_records.h"

namespace standin {

plovex::QVM_ROLE_BASEINFO BaseInfoOf(const User& user) {
  plovex::QVM_ROLE_BASEINFO info;
  info.name = user.name;
  info.sex = user.sex;
  info.headAddress = user.headAddress;
  return info;
}

plovex::QVM_COIN_COLLECTION CoinsOf(const User& user) {
  plovex::QVM_COIN_COLLECTION coins;
  coins.coins[plovex::kCoinGold] = user.gold;
  coins.coins[plovex::kCoinArenaCard] = user.arenaCards;
  return coins;
}

plovex::QVM_VIP VipOf(const User& user) {
  plovex::QVM_VIP vip;
  vip.level = user.vipLevel;
  return vip;
}

plovex::QVM_FLAGS FlagsOf(const User& user) {
  plovex::QVM_FLAGS flags;
  bool taskWaiting = false;
  for (const auto& [id, task] : user.tasks) {
    // One task that is ready and not yet done is enough to raise the flag.
    taskWaiting = taskWaiting || (task.ready && !task.done);
  }
  flags.taskRewardWaiting = taskWaiting;
  // Both conditions must hold: 4999 gold with one receipt left offers relief, 5000 gold or no
  // receipt left does not.
  flags.reliefAvailable = user.gold < kReliefGoldLimit && user.reliefLeft > 0;
  flags.signInPossible = !user.signedInToday;
  return flags;
}

plovex::QVM_GAME_STATE GameStateOf(const User& user) {
  plovex::QVM_GAME_STATE state;
  state.domainId = user.domainId;
  state.sceneId = user.sceneId;
  state.tableId = user.tableId;
  state.gameId = user.gameId;
  state.sceneCategory = user.sceneCategory;
  return state;
}

plovex::QVM_CHECKIN CheckinOf(const User& user) {
  plovex::QVM_CHECKIN checkin;
  // The user holds only today's sign-in, so the total is 1 after it and 0 before.
  checkin.totalDays = user.signedInToday ? 1 : 0;
  checkin.canSignToday = !user.signedInToday;
  checkin.goldToday = kSignInGold;
  checkin.goldTomorrow = kSignInGold;
  return checkin;
}

plovex::QVM_RELIEF ReliefOf(const User& user) {
  plovex::QVM_RELIEF relief;
  relief.receiptsPerDay = kReliefReceiptsPerDay;
  relief.receiptsLeft = user.reliefLeft;
  relief.goldPerReceipt = kReliefGold;
  return relief;
}

}  // namespace standin
