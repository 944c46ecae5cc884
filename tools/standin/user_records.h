// A user's data as the records the lobby and role services send: profile, coins, membership, flags, place.
#pragma once

#include "protocol/data_records.h"
#include "standin/user.h"

namespace standin {

plovex::QVM_ROLE_BASEINFO BaseInfoOf(const User& user);
// Both coin kinds, always: the client counts a missing kind as 0.
plovex::QVM_COIN_COLLECTION CoinsOf(const User& user);
plovex::QVM_VIP VipOf(const User& user);
plovex::QVM_FLAGS FlagsOf(const User& user);
plovex::QVM_GAME_STATE GameStateOf(const User& user);
plovex::QVM_CHECKIN CheckinOf(const User& user);
plovex::QVM_RELIEF ReliefOf(const User& user);

// Relief is offered while gold is below this.
inline constexpr int kReliefGoldLimit = 5000;
inline constexpr int kReliefReceiptsPerDay = 3;
inline constexpr int kReliefGold = 2000;
inline constexpr int kSignInGold = 1000;

}  // namespace standin
