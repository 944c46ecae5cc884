// The nested data records of the lobby and role services, and the small enumerations the client passes through.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// A game id; ids not listed here are passed through unchanged.
enum PID : int {
  kPidDoudizhu = 5001,
  kPidNiuniu = 5002,
  kPidTyg = 5003,
  kPidTrsx = 5004,
  kPidRunFast = 5006,
  kPidHoldem = 5008,
  kPidPinSanZhang = 5014,
  kPidTwoPlayerMahjong = 6001,
  kPidChangshaMahjong = 6004,
  kPidYueyangMahjong = 6005,
  kPidNationalMahjong = 6030,
  kPidArmyChess = 7001,
  kPidChineseChess = 7002,
  kPidFish = 7003,
};

// A room's grade within its game, as the catalogue gives it.
enum SceneGrade : int {};

// A group of games in the lobby.
enum GameKind : int {
  kGameKindMahjong = 1,
  kGameKindPoker = 2,
  kGameKindCasino = 9,
};

enum UserSex : int {
  kUserSexFemale = 1,
  kUserSexMale = 2,
};

// What a prize, a task reward or a dropped item consists of.
enum GoodsType : int {
  kGoodsGold = 1,
  kGoodsVoucher = 100,  // counted in hundredths of a voucher
  kGoodsRedPacket = 101,
  kGoodsMembershipDays = 102,
};

// The coin kinds of QVM_COIN_COLLECTION that the client reads.
enum CoinKind : int {
  kCoinGold = 1,
  kCoinArenaCard = 3,  // private-room cards
};

// The scene categories that are not ordinary rooms.
enum SceneCategory : int {
  kSceneKnockoutMatch = 9,
  kSceneTimedMatch = 10,
};

// The player's base information.
struct QVM_ROLE_BASEINFO final : trivem::Message {
  trivem::StringField name;
  trivem::VariantIntT<int> sex;     // UserSex
  trivem::StringField headAddress;  // the head picture, fetched by the host
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::StringField reserved6;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_ROLE_BASEINFO::name>,        trivem::Field<2, &QVM_ROLE_BASEINFO::sex>,
        trivem::Field<3, &QVM_ROLE_BASEINFO::headAddress>, trivem::Field<4, &QVM_ROLE_BASEINFO::reserved4>,
        trivem::Field<5, &QVM_ROLE_BASEINFO::reserved5>,   trivem::Field<6, &QVM_ROLE_BASEINFO::reserved6>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The player's coins; a kind missing from the map counts as 0.
struct QVM_COIN_COLLECTION final : trivem::Message {
  trivem::MapT<trivem::VariantIntT<int>, trivem::VariantIntT<int>> coins;  // CoinKind -> amount
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_COIN_COLLECTION::coins>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The membership.
struct QVM_VIP final : trivem::Message {
  trivem::VariantIntT<int> level;             // 0 = none
  trivem::FixedNumberT<unsigned int> expiry;  // seconds since 1970
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_VIP::level>,
        trivem::Field<2, &QVM_VIP::expiry>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The lobby's tip flags.
struct QVM_FLAGS final : trivem::Message {
  trivem::VariantIntT<bool> firstChargeOpen;
  trivem::VariantIntT<bool> taskRewardWaiting;
  trivem::VariantIntT<bool> reliefAvailable;  // marked only while gold is below the relief limit
  trivem::VariantIntT<bool> signInPossible;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_FLAGS::firstChargeOpen>,
        trivem::Field<2, &QVM_FLAGS::taskRewardWaiting>,
        trivem::Field<3, &QVM_FLAGS::reliefAvailable>,
        trivem::Field<4, &QVM_FLAGS::signInPossible>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Card-game data of the scene just entered; the client reads none of it.
struct QVM_QIPAI final : trivem::Message {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::VariantIntT<int> reserved6;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_QIPAI::reserved1>, trivem::Field<2, &QVM_QIPAI::reserved2>,
        trivem::Field<3, &QVM_QIPAI::reserved3>, trivem::Field<4, &QVM_QIPAI::reserved4>,
        trivem::Field<5, &QVM_QIPAI::reserved5>, trivem::Field<6, &QVM_QIPAI::reserved6>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Where the player is.
struct QVM_GAME_STATE final : trivem::Message {
  trivem::VariantIntT<int> domainId;  // 0 = in no game room
  trivem::VariantIntT<int> sceneId;
  trivem::VariantIntT<int> tableId;  // 0 = not seated
  trivem::VariantIntT<int> gameId;
  trivem::VariantIntT<int> sceneCategory;  // SceneCategory, anything else an ordinary room
  trivem::VariantIntT<int> reserved6;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_GAME_STATE::domainId>,      trivem::Field<2, &QVM_GAME_STATE::sceneId>,
        trivem::Field<3, &QVM_GAME_STATE::tableId>,       trivem::Field<4, &QVM_GAME_STATE::gameId>,
        trivem::Field<5, &QVM_GAME_STATE::sceneCategory>, trivem::Field<6, &QVM_GAME_STATE::reserved6>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player's card.
struct QVM_ROLE_CARD final : trivem::Message {
  trivem::FixedNumberT<unsigned int> userId;
  trivem::StringField reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::StringField reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::VariantIntT<int> reserved6;
  trivem::VariantIntT<int> reserved7;
  trivem::VariantIntT<int> score;    // card-game score
  trivem::VariantIntT<int> innings;  // games played
  trivem::VariantIntT<int> wins;
  trivem::VariantIntT<int> losses;
  trivem::VariantIntT<int> draws;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_ROLE_CARD::userId>,    trivem::Field<2, &QVM_ROLE_CARD::reserved2>,
        trivem::Field<3, &QVM_ROLE_CARD::reserved3>, trivem::Field<4, &QVM_ROLE_CARD::reserved4>,
        trivem::Field<5, &QVM_ROLE_CARD::reserved5>, trivem::Field<6, &QVM_ROLE_CARD::reserved6>,
        trivem::Field<7, &QVM_ROLE_CARD::reserved7>, trivem::Field<8, &QVM_ROLE_CARD::score>,
        trivem::Field<9, &QVM_ROLE_CARD::innings>,   trivem::Field<10, &QVM_ROLE_CARD::wins>,
        trivem::Field<11, &QVM_ROLE_CARD::losses>,   trivem::Field<12, &QVM_ROLE_CARD::draws>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The daily sign-in.
struct QVM_CHECKIN final : trivem::Message {
  trivem::VariantIntT<int> totalDays;
  trivem::VariantIntT<bool> canSignToday;
  trivem::VariantIntT<int> goldToday;  // gold for signing in today
  trivem::VariantIntT<int> goldTomorrow;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_CHECKIN::totalDays>,
        trivem::Field<2, &QVM_CHECKIN::canSignToday>,
        trivem::Field<3, &QVM_CHECKIN::goldToday>,
        trivem::Field<4, &QVM_CHECKIN::goldTomorrow>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The relief fund.
struct QVM_RELIEF final : trivem::Message {
  trivem::VariantIntT<int> receiptsPerDay;
  trivem::VariantIntT<int> receiptsLeft;    // left today
  trivem::VariantIntT<int> goldPerReceipt;  // a member receives twice this
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_RELIEF::receiptsPerDay>,
        trivem::Field<2, &QVM_RELIEF::receiptsLeft>,
        trivem::Field<3, &QVM_RELIEF::goldPerReceipt>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One task.
struct QVM_TASK final : trivem::Message {
  trivem::VariantIntT<int> id;         // 10 the share task, 11 the table's task icon
  trivem::VariantIntT<int> sortValue;  // larger first within a group
  trivem::StringField title;
  trivem::StringField description;
  trivem::VariantIntT<int> rewardType;    // GoodsType
  trivem::VariantIntT<int> rewardAmount;  // in that type's unit
  trivem::StringField reserved7;
  trivem::VariantIntT<bool> done;   // the reward has been taken
  trivem::VariantIntT<bool> ready;  // the reward is ready to be taken
  trivem::VariantIntT<int> progress;
  trivem::VariantIntT<int> progressNeeded;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_TASK::id>,
        trivem::Field<2, &QVM_TASK::sortValue>,
        trivem::Field<3, &QVM_TASK::title>,
        trivem::Field<4, &QVM_TASK::description>,
        trivem::Field<5, &QVM_TASK::rewardType>,
        trivem::Field<6, &QVM_TASK::rewardAmount>,
        trivem::Field<7, &QVM_TASK::reserved7>,
        trivem::Field<8, &QVM_TASK::done>,
        trivem::Field<9, &QVM_TASK::ready>,
        trivem::Field<10, &QVM_TASK::progress>,
        trivem::Field<11, &QVM_TASK::progressNeeded>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The player's tasks.
struct QVM_TASK_LIST final : trivem::Message {
  trivem::MapT<trivem::VariantIntT<int>, QVM_TASK> tasks;  // task id -> task
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_TASK_LIST::tasks>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The profile of the scene just entered.
struct QVM_SCENE_PROFILE final : trivem::Message {
  trivem::VariantIntT<int> gameId;  // the game whose table opens
  trivem::StringField reserved2;
  trivem::VariantIntT<int> sceneCategory;  // as QVM_GAME_STATE
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> tableBase;  // the table's base gold
  trivem::VariantIntT<int> reserved6;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_SCENE_PROFILE::gameId>,        trivem::Field<2, &QVM_SCENE_PROFILE::reserved2>,
        trivem::Field<3, &QVM_SCENE_PROFILE::sceneCategory>, trivem::Field<4, &QVM_SCENE_PROFILE::reserved4>,
        trivem::Field<5, &QVM_SCENE_PROFILE::tableBase>,     trivem::Field<6, &QVM_SCENE_PROFILE::reserved6>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One room of the catalogue; game id and grade identify it.
struct QVM_ROOM final : trivem::Message {
  trivem::VariantIntT<int> gameId;  // PID
  trivem::StringField name;
  trivem::VariantIntT<int> reserved3;
  trivem::VariantIntT<int> grade;      // SceneGrade
  trivem::VariantIntT<int> baseScore;  // in gold
  trivem::VariantIntT<int> minGold;    // to enter
  trivem::VariantIntT<int> maxGold;    // to enter; 0 = no maximum
  trivem::VariantIntT<int> gameKind;   // GameKind
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_ROOM::gameId>,    trivem::Field<2, &QVM_ROOM::name>,
        trivem::Field<3, &QVM_ROOM::reserved3>, trivem::Field<4, &QVM_ROOM::grade>,
        trivem::Field<5, &QVM_ROOM::baseScore>, trivem::Field<6, &QVM_ROOM::minGold>,
        trivem::Field<7, &QVM_ROOM::maxGold>,   trivem::Field<8, &QVM_ROOM::gameKind>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The room catalogue, in the server's order.
struct QVM_ROOM_LIST final : trivem::Message {
  trivem::VectorT<QVM_ROOM> rooms;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_ROOM_LIST::rooms>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One prize of the lottery wheel or one login-day gift.
struct QVM_GOODS_ITEM final : trivem::Message {
  trivem::VariantIntT<int> type;       // GoodsType
  trivem::VariantIntT<int> amount;     // in that type's unit
  trivem::VariantIntT<int> loginDays;  // the count of consecutive login days a day gift belongs to
  trivem::VariantIntT<bool> bigPrize;
  trivem::VariantIntT<int> picture;  // number of the prize picture
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_GOODS_ITEM::type>,      trivem::Field<2, &QVM_GOODS_ITEM::amount>,
        trivem::Field<3, &QVM_GOODS_ITEM::loginDays>, trivem::Field<4, &QVM_GOODS_ITEM::bigPrize>,
        trivem::Field<5, &QVM_GOODS_ITEM::picture>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct QVM_GOODS_LIST final : trivem::Message {
  trivem::VectorT<QVM_GOODS_ITEM> items;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_GOODS_LIST::items>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
