#include "protocol/lobby.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "record_bytes.h"

namespace {

using protocol_test::Body;
using protocol_test::Bytes;
using protocol_test::Decode;
using protocol_test::DecodeValue;
using protocol_test::Encode;

// The room catalogue and the lottery wheel keep copies; the wheel keeps moved replies.
static_assert(std::is_copy_assignable_v<plovex::QVM_ROOM>);
static_assert(std::is_copy_assignable_v<plovex::QVM_GOODS_ITEM>);
static_assert(std::is_move_assignable_v<plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY>);

TEST(LobbyRecords, RequestsWithoutFieldsAreTheOpcodeAlone) {
  EXPECT_EQ(Encode(plovex::MSG_LOBBY_LOGOUT_REQUEST()), (Bytes{0xb3, 0x0b, 0x99, 0x00}));
  EXPECT_EQ(Encode(plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST()), (Bytes{0xbc, 0x0b, 0x99, 0x00}));
  EXPECT_EQ(Encode(plovex::MSG_LOBBY_ROULETTE_DETAIL_REQUEST()), (Bytes{0x1e, 0x0c, 0x99, 0x00}));
  EXPECT_EQ(Encode(plovex::MSG_LOBBY_ROULETTE_TURN_REQUEST()), (Bytes{0x20, 0x0c, 0x99, 0x00}));
}

TEST(LobbyRecords, EnterSceneRequestCarriesOnlyTheFieldsOfItsCase) {
  struct Case {
    const char* what;
    int domainId, roomNumber, gameId, grade, baseScore;
    Bytes fields;
  };
  const Case cases[] = {
      {"catalogue room whose grade the catalogue lacks", 0, 0, 5001, 3, 0, {0x18, 0x89, 0x27, 0x28, 0x03}},
      {"catalogue room", 0, 0, 6004, 1, 100, {0x18, 0xf4, 0x2e, 0x28, 0x01, 0x30, 0x64}},
      {"private room by number", 10000001, 123456, 0, 0, 0, {0x08, 0x81, 0xad, 0xe2, 0x04, 0x10, 0xc0, 0xc4, 0x07}},
      {"knockout invitation", 42, 0, 5001, 0, 0, {0x08, 0x2a, 0x18, 0x89, 0x27}},
  };
  for (const Case& c : cases) {
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST request;
    request.domainId = c.domainId;
    request.roomNumber = c.roomNumber;
    request.gameId = c.gameId;
    request.grade = c.grade;
    request.baseScore = c.baseScore;
    EXPECT_EQ(Encode(request), Body(10030010, c.fields)) << c.what;
  }
}

TEST(LobbyRecords, LoginRequestWithEveryFieldFilled) {
  plovex::MSG_LOBBY_LOGIN_REQUEST request;
  request.appId = 1;
  request.clientCategory = 2;
  request.partnerId = 3;
  request.buildVersion = 104;
  request.configVersion = 5;
  request.reserved6 = "a";
  request.reserved7 = "b";
  request.userSn = "sn";
  request.deviceId = "d";
  request.reserved10 = -1;
  request.expectedServerId = 11;
  request.operatorAccount = "k";
  request.promoterId = 13;
  request.provinceId = 14;
  request.regionId = 300;
  const Bytes body =
      Body(10030001, {0x08, 0x01, 0x10, 0x02, 0x18, 0x03, 0x20, 0x68, 0x28, 0x05, 0x32, 0x01, 'a',  0x3a, 0x01, 'b',
                      0x42, 0x02, 's',  'n',  0x4a, 0x01, 'd',  0x50, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                      0xff, 0x01, 0x58, 0x0b, 0x62, 0x01, 'k',  0x68, 0x0d, 0x70, 0x0e, 0x78, 0xac, 0x02});
  EXPECT_EQ(Encode(request), body);

  plovex::MSG_LOBBY_LOGIN_REQUEST back;
  ASSERT_TRUE(Decode(back, body));
  EXPECT_EQ(back.appId, 1);
  EXPECT_EQ(back.clientCategory, 2);
  EXPECT_EQ(back.partnerId, 3);
  EXPECT_EQ(back.buildVersion, 104);
  EXPECT_EQ(back.configVersion, 5);
  EXPECT_EQ(back.reserved6, "a");
  EXPECT_EQ(back.reserved7, "b");
  EXPECT_EQ(back.userSn, "sn");
  EXPECT_EQ(back.deviceId, "d");
  EXPECT_EQ(back.reserved10, -1);
  EXPECT_EQ(back.expectedServerId, 11);
  EXPECT_EQ(back.operatorAccount, "k");
  EXPECT_EQ(back.promoterId, 13);
  EXPECT_EQ(back.provinceId, 14);
  EXPECT_EQ(back.regionId, 300);
}

// A successful login reply as a server sends it, every nested record present.
const Bytes kLoginReply = Body(
    10030002, {
                  0x1d, 0x39, 0x30, 0x00, 0x00,                                                  // 3 user id 12345
                  0x22, 0x01, 'x',                                                               // 4
                  0x35, 0x00, 0xf1, 0x53, 0x65,                                                  // 6 server time
                  0x52, 0x0a, 0x0a, 0x03, 'T',  'e',  'a',  0x10, 0x02, 0x1a, 0x01, 'h',         // 10 base information
                  0x5a, 0x0d, 0x0a, 0x05, 0x08, 0x01, 0x10, 0x88, 0x27,                          // 11 coins: gold 5000,
                  0x0a, 0x04, 0x08, 0x03, 0x10, 0x02,                                            //    arena cards 2
                  0x62, 0x07, 0x08, 0x03, 0x15, 0x78, 0x56, 0x34, 0x12,                          // 12 membership
                  0x7a, 0x09, 0x08, 0x07, 0x10, 0x08, 0x20, 0x89, 0x27, 0x28, 0x09,              // 15 game state
                  0x82, 0x01, 0x23,                                                              // 16 catalogue
                  0x0a, 0x14, 0x08, 0x89, 0x27, 0x12, 0x06, 0xe5, 0x88, 0x9d, 0xe7, 0xba, 0xa7,  // room 5001 "初级"
                  0x20, 0x01, 0x28, 0x64, 0x30, 0xe8, 0x07, 0x40, 0x02,  //    grade 1, base 100, min 1000
                  0x0a, 0x0b, 0x08, 0xf4, 0x2e, 0x20, 0x02, 0x38, 0xa0, 0x8d, 0x06, 0x40, 0x01,  // room 6004
                  0x8a, 0x01, 0x0a, 0x08, 0x05, 0x10, 0x01, 0x18, 0xc8, 0x01, 0x20, 0xac, 0x02,  // 17 sign-in
                  0x92, 0x01, 0x07, 0x08, 0x03, 0x10, 0x02, 0x18, 0xd0, 0x0f,                    // 18 relief
                  0x9a, 0x01, 0x04, 0x08, 0x01, 0x20, 0x01,                                      // 19 flags 1 and 4
              });

TEST(LobbyRecords, LoginReplyFromKnownBytes) {
  plovex::MSG_LOBBY_LOGIN_REPLY reply;
  ASSERT_TRUE(Decode(reply, kLoginReply));
  EXPECT_EQ(reply.result, 0u);
  EXPECT_EQ(reply.userId, 12345u);
  EXPECT_EQ(reply.reserved4, "x");
  EXPECT_EQ(reply.serverTime, 0x6553f100u);
  EXPECT_EQ(reply.baseInfo->name, "Tea");
  EXPECT_EQ(reply.baseInfo->sex, plovex::kUserSexMale);
  EXPECT_EQ(reply.baseInfo->headAddress, "h");
  EXPECT_EQ(reply.coins->coins.size(), 2u);
  EXPECT_EQ(reply.coins->coins[plovex::kCoinGold], 5000);
  EXPECT_EQ(reply.coins->coins[plovex::kCoinArenaCard], 2);
  EXPECT_EQ(reply.vip->level, 3);
  EXPECT_EQ(reply.vip->expiry, 0x12345678u);
  EXPECT_EQ(reply.gameState->domainId, 7);
  EXPECT_EQ(reply.gameState->sceneId, 8);
  EXPECT_EQ(reply.gameState->tableId, 0);
  EXPECT_EQ(reply.gameState->gameId, plovex::kPidDoudizhu);
  EXPECT_EQ(reply.gameState->sceneCategory, plovex::kSceneKnockoutMatch);
  ASSERT_EQ(reply.rooms->rooms.size(), 2u);
  const plovex::QVM_ROOM& first = reply.rooms->rooms[0];
  EXPECT_EQ(first.gameId, 5001);
  EXPECT_EQ(first.name, "初级");
  EXPECT_EQ(first.grade, 1);
  EXPECT_EQ(first.baseScore, 100);
  EXPECT_EQ(first.minGold, 1000);
  EXPECT_EQ(first.maxGold, 0);
  EXPECT_EQ(first.gameKind, plovex::kGameKindPoker);
  const plovex::QVM_ROOM& second = reply.rooms->rooms[1];
  EXPECT_EQ(second.gameId, plovex::kPidChangshaMahjong);
  EXPECT_EQ(second.grade, 2);
  EXPECT_EQ(second.maxGold, 100000);
  EXPECT_EQ(second.gameKind, plovex::kGameKindMahjong);
  EXPECT_EQ(reply.checkin->totalDays, 5);
  EXPECT_TRUE(reply.checkin->canSignToday);
  EXPECT_EQ(reply.checkin->goldToday, 200);
  EXPECT_EQ(reply.checkin->goldTomorrow, 300);
  EXPECT_EQ(reply.relief->receiptsPerDay, 3);
  EXPECT_EQ(reply.relief->receiptsLeft, 2);
  EXPECT_EQ(reply.relief->goldPerReceipt, 2000);
  EXPECT_TRUE(reply.flags->firstChargeOpen);
  EXPECT_FALSE(reply.flags->taskRewardWaiting);
  EXPECT_FALSE(reply.flags->reliefAvailable);
  EXPECT_TRUE(reply.flags->signInPossible);

  // Ascending fields and canonical values: the record writes the same bytes again.
  EXPECT_EQ(Encode(reply), kLoginReply);
}

TEST(LobbyRecords, RefusedLoginCarriesANegativeResultAndItsReason) {
  plovex::MSG_LOBBY_LOGIN_REPLY reply;
  ASSERT_TRUE(Decode(reply, Body(10030002, {0x0d, 0x05, 0x1b, 0x03, 0x83, 0x12, 0x02, 'n', 'o'})));
  EXPECT_LT(reply.result.AsSigned(), 0);
  EXPECT_EQ(reply.reason, "no");
  EXPECT_TRUE(reply.rooms->rooms.empty());
}

TEST(LobbyRecords, RoleDataValuesDecodeInASecondStepAsTheirKindsRecord) {
  const Bytes body = Body(10030030, {
                                        0x0d, 0x39, 0x30, 0x00, 0x00,  // user id 12345
                                        0x1a, 0x0a, 0x08, 0x01, 0x12, 0x06, 0x0a, 0x02, 'N',  'o',  0x10,
                                        0x01, 0x1a, 0x05, 0x08, 0x80, 0x02, 0x12, 0x00,  // kind 256, empty
                                        0x1a, 0x0a, 0x08, 0x02, 0x12, 0x06, 0x0a, 0x04, 0x08, 0x01, 0x10,
                                        0x07, 0x1a, 0x07, 0x08, 0x04, 0x12, 0x03, 0x0a, 0x05, 'a',  // kind 4, truncated
                                    });
  plovex::MSG_LOBBY_ROLE_DATA_NOTIFY notice;
  ASSERT_TRUE(Decode(notice, body));
  EXPECT_EQ(notice.userId, 12345u);

  std::vector<int> kinds;
  for (const auto& [kind, value] : notice.dataByKind) {
    kinds.push_back(kind);
  }
  EXPECT_EQ(kinds, (std::vector<int>{plovex::kRoleDataBaseInfo, plovex::kRoleDataCoins, plovex::kRoleDataVip,
                                     plovex::kRoleDataFlags}));

  plovex::QVM_ROLE_BASEINFO baseInfo;
  ASSERT_TRUE(DecodeValue(baseInfo, notice.dataByKind[plovex::kRoleDataBaseInfo]));
  EXPECT_EQ(baseInfo.name, "No");
  EXPECT_EQ(baseInfo.sex, plovex::kUserSexFemale);

  // Only gold is present: the arena cards count as 0.
  plovex::QVM_COIN_COLLECTION coins;
  ASSERT_TRUE(DecodeValue(coins, notice.dataByKind[plovex::kRoleDataCoins]));
  EXPECT_EQ(coins.coins[plovex::kCoinGold], 7);
  EXPECT_FALSE(coins.coins.contains(plovex::kCoinArenaCard));

  plovex::QVM_VIP vip;
  EXPECT_FALSE(DecodeValue(vip, notice.dataByKind[plovex::kRoleDataVip]));

  // An empty value is a record of four false flags.
  EXPECT_TRUE(notice.dataByKind[plovex::kRoleDataFlags].empty());
  plovex::QVM_FLAGS flags;
  ASSERT_TRUE(DecodeValue(flags, notice.dataByKind[plovex::kRoleDataFlags]));
  EXPECT_TRUE(flags.IsEmpty());
}

TEST(LobbyRecords, WheelRepliesFromKnownBytes) {
  plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY detail;
  ASSERT_TRUE(Decode(detail, Body(10030111, {0x08, 0x03, 0x10, 0x02, 0x18, 0x01, 0x20, 0xf4, 0x03,  // days, state,
                                             0x2a, 0x0d, 0x0a, 0x09, 0x08, 0x01, 0x10, 0x88, 0x27,  // paid, cost 500
                                             0x20, 0x01, 0x28, 0x04, 0x0a, 0x00,                    // two prizes,
                                             0x32, 0x04, 0x0a, 0x02, 0x18, 0x05})));                // one day gift
  EXPECT_EQ(detail.loginDays, 3);
  EXPECT_EQ(detail.turnState, 2);
  EXPECT_EQ(detail.paidTurnsOffered, 1);
  EXPECT_EQ(detail.paidTurnCost, 500);
  ASSERT_EQ(detail.prizes->items.size(), 2u);
  EXPECT_EQ(detail.prizes->items[0].type, plovex::kGoodsGold);
  EXPECT_EQ(detail.prizes->items[0].amount, 5000);
  EXPECT_TRUE(detail.prizes->items[0].bigPrize);
  EXPECT_EQ(detail.prizes->items[0].picture, 4);
  EXPECT_TRUE(detail.prizes->items[1].IsEmpty());
  ASSERT_EQ(detail.dayGifts->items.size(), 1u);
  EXPECT_EQ(detail.dayGifts->items[0].loginDays, 5);

  plovex::MSG_LOBBY_ROULETTE_TURN_REPLY turn;
  ASSERT_TRUE(Decode(turn, Body(10030113, {0x22, 0x06, 0x0a, 0x04, 0x08, 0x64, 0x10, 0x0a, 0x28, 0x01})));
  ASSERT_EQ(turn.prizesWon->items.size(), 1u);
  EXPECT_EQ(turn.prizesWon->items[0].type, plovex::kGoodsVoucher);
  EXPECT_EQ(turn.prizesWon->items[0].amount, 10);
  EXPECT_EQ(turn.turnState, 1);
}

}  // namespace
