// The messages of the lobby service (1003): login, entering and leaving scenes, pushed data, broadcasts, the wheel.
#pragma once

#include "protocol/data_records.h"
#include "wire/trivem.h"

namespace plovex {

// The data kinds of a role-data notice and the record each value holds.
enum RoleDataKind : int {
  kRoleDataBaseInfo = 1,  // QVM_ROLE_BASEINFO
  kRoleDataCoins = 2,     // QVM_COIN_COLLECTION
  kRoleDataVip = 4,       // QVM_VIP
  kRoleDataFlags = 256,   // QVM_FLAGS
};

struct MSG_LOBBY_LOGIN_REQUEST final : trivem::OpcodeMessage<10030001> {
  trivem::VariantIntT<int> appId;
  trivem::VariantIntT<int> clientCategory;
  trivem::VariantIntT<int> partnerId;
  trivem::VariantIntT<int> buildVersion;
  trivem::VariantIntT<int> configVersion;  // of the stored configuration text
  trivem::StringField reserved6;
  trivem::StringField reserved7;
  trivem::StringField userSn;
  trivem::StringField deviceId;
  trivem::VariantIntT<int> reserved10;
  trivem::VariantIntT<int> expectedServerId;
  trivem::StringField operatorAccount;  // the user's account on the operator's platform
  trivem::VariantIntT<int> promoterId;
  trivem::VariantIntT<int> provinceId;
  trivem::VariantIntT<int> regionId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_LOGIN_REQUEST::appId>,
        trivem::Field<2, &MSG_LOBBY_LOGIN_REQUEST::clientCategory>,
        trivem::Field<3, &MSG_LOBBY_LOGIN_REQUEST::partnerId>,
        trivem::Field<4, &MSG_LOBBY_LOGIN_REQUEST::buildVersion>,
        trivem::Field<5, &MSG_LOBBY_LOGIN_REQUEST::configVersion>,
        trivem::Field<6, &MSG_LOBBY_LOGIN_REQUEST::reserved6>,
        trivem::Field<7, &MSG_LOBBY_LOGIN_REQUEST::reserved7>,
        trivem::Field<8, &MSG_LOBBY_LOGIN_REQUEST::userSn>,
        trivem::Field<9, &MSG_LOBBY_LOGIN_REQUEST::deviceId>,
        trivem::Field<10, &MSG_LOBBY_LOGIN_REQUEST::reserved10>,
        trivem::Field<11, &MSG_LOBBY_LOGIN_REQUEST::expectedServerId>,
        trivem::Field<12, &MSG_LOBBY_LOGIN_REQUEST::operatorAccount>,
        trivem::Field<13, &MSG_LOBBY_LOGIN_REQUEST::promoterId>,
        trivem::Field<14, &MSG_LOBBY_LOGIN_REQUEST::provinceId>,
        trivem::Field<15, &MSG_LOBBY_LOGIN_REQUEST::regionId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_LOBBY_LOGIN_REPLY final : trivem::OpcodeMessage<10030002> {
  trivem::FixedNumberT<unsigned int> result;  // negative = login refused
  trivem::StringField reason;                 // of a refusal
  trivem::FixedNumberT<unsigned int> userId;
  trivem::StringField reserved4;
  trivem::StringField reserved5;
  trivem::FixedNumberT<unsigned int> serverTime;  // seconds since 1970
  trivem::ObjectFieldT<QVM_ROLE_BASEINFO> baseInfo;
  trivem::ObjectFieldT<QVM_COIN_COLLECTION> coins;
  trivem::ObjectFieldT<QVM_VIP> vip;
  trivem::ObjectFieldT<QVM_GAME_STATE> gameState;  // where the user is now
  trivem::ObjectFieldT<QVM_ROOM_LIST> rooms;       // the room catalogue
  trivem::ObjectFieldT<QVM_CHECKIN> checkin;
  trivem::ObjectFieldT<QVM_RELIEF> relief;
  trivem::ObjectFieldT<QVM_FLAGS> flags;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_LOGIN_REPLY::result>,    trivem::Field<2, &MSG_LOBBY_LOGIN_REPLY::reason>,
        trivem::Field<3, &MSG_LOBBY_LOGIN_REPLY::userId>,    trivem::Field<4, &MSG_LOBBY_LOGIN_REPLY::reserved4>,
        trivem::Field<5, &MSG_LOBBY_LOGIN_REPLY::reserved5>, trivem::Field<6, &MSG_LOBBY_LOGIN_REPLY::serverTime>,
        trivem::Field<10, &MSG_LOBBY_LOGIN_REPLY::baseInfo>, trivem::Field<11, &MSG_LOBBY_LOGIN_REPLY::coins>,
        trivem::Field<12, &MSG_LOBBY_LOGIN_REPLY::vip>,      trivem::Field<15, &MSG_LOBBY_LOGIN_REPLY::gameState>,
        trivem::Field<16, &MSG_LOBBY_LOGIN_REPLY::rooms>,    trivem::Field<17, &MSG_LOBBY_LOGIN_REPLY::checkin>,
        trivem::Field<18, &MSG_LOBBY_LOGIN_REPLY::relief>,   trivem::Field<19, &MSG_LOBBY_LOGIN_REPLY::flags>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_LOBBY_LOGOUT_REQUEST final : trivem::OpcodeMessage<10030003> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_LOBBY_LOGOUT_REPLY final : trivem::OpcodeMessage<10030004> {
  trivem::FixedNumberT<unsigned int> result;  // the client is logged out whatever its value
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_LOGOUT_REPLY::result>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Asks to be placed in a game room: a catalogue room by game, grade and base score; a private room or a knockout
// match by its domain.
struct MSG_LOBBY_ENTER_SCENE_REQUEST final : trivem::OpcodeMessage<10030010> {
  trivem::VariantIntT<int> domainId;    // the private-room domain or a match id; 0 for a catalogue room
  trivem::VariantIntT<int> roomNumber;  // of a private room, six digits
  trivem::VariantIntT<int> gameId;      // PID
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> grade;      // SceneGrade
  trivem::VariantIntT<int> baseScore;  // the room's, 0 when the catalogue lacks the room
  trivem::VariantIntT<int> reserved7;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_ENTER_SCENE_REQUEST::domainId>,
        trivem::Field<2, &MSG_LOBBY_ENTER_SCENE_REQUEST::roomNumber>,
        trivem::Field<3, &MSG_LOBBY_ENTER_SCENE_REQUEST::gameId>,
        trivem::Field<4, &MSG_LOBBY_ENTER_SCENE_REQUEST::reserved4>,
        trivem::Field<5, &MSG_LOBBY_ENTER_SCENE_REQUEST::grade>,
        trivem::Field<6, &MSG_LOBBY_ENTER_SCENE_REQUEST::baseScore>,
        trivem::Field<7, &MSG_LOBBY_ENTER_SCENE_REQUEST::reserved7>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_LOBBY_ENTER_SCENE_REPLY final : trivem::OpcodeMessage<10030011> {
  trivem::FixedNumberT<unsigned int> result;  // negative = refused
  trivem::StringField reason;                 // of a refusal
  trivem::VariantIntT<int> domainId;          // the user is now in
  trivem::VariantIntT<int> sceneId;
  trivem::VariantIntT<int> tableId;  // 0 when not yet seated
  trivem::ObjectFieldT<QVM_SCENE_PROFILE> profile;
  trivem::ObjectFieldT<QVM_QIPAI> reserved7;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_ENTER_SCENE_REPLY::result>,
        trivem::Field<2, &MSG_LOBBY_ENTER_SCENE_REPLY::reason>,
        trivem::Field<3, &MSG_LOBBY_ENTER_SCENE_REPLY::domainId>,
        trivem::Field<4, &MSG_LOBBY_ENTER_SCENE_REPLY::sceneId>,
        trivem::Field<5, &MSG_LOBBY_ENTER_SCENE_REPLY::tableId>,
        trivem::Field<6, &MSG_LOBBY_ENTER_SCENE_REPLY::profile>,
        trivem::Field<7, &MSG_LOBBY_ENTER_SCENE_REPLY::reserved7>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_LOBBY_LEAVE_SCENE_REQUEST final : trivem::OpcodeMessage<10030012> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_LOBBY_LEAVE_SCENE_REPLY final : trivem::OpcodeMessage<10030013> {
  trivem::FixedNumberT<unsigned int> result;  // negative = refused
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_LEAVE_SCENE_REPLY::result>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A change of a player's data: each value holds the encoded fields of its kind's record, decoded in a second step.
struct MSG_LOBBY_ROLE_DATA_NOTIFY final : trivem::OpcodeMessage<10030030> {
  trivem::FixedNumberT<unsigned int> userId;                               // 0 = the local user
  trivem::MapT<trivem::VariantIntT<int>, trivem::StringField> dataByKind;  // RoleDataKind -> encoded record
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_ROLE_DATA_NOTIFY::userId>,
        trivem::Field<3, &MSG_LOBBY_ROLE_DATA_NOTIFY::dataByKind>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_LOBBY_CONFIG_NOTIFY final : trivem::OpcodeMessage<10030031> {
  trivem::VariantIntT<int> reserved1;
  trivem::StringField configText;  // the complete configuration file, stored byte for byte
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_CONFIG_NOTIFY::reserved1>,
        trivem::Field<2, &MSG_LOBBY_CONFIG_NOTIFY::configText>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A plain announcement.
struct MSG_LOBBY_ANNOUNCE_NOTIFY final : trivem::OpcodeMessage<10030032> {
  trivem::StringField text;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_ANNOUNCE_NOTIFY::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A notice shown in a dialog.
struct MSG_LOBBY_NOTICE_NOTIFY final : trivem::OpcodeMessage<10030033> {
  trivem::StringField text;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_NOTICE_NOTIFY::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An announcement in rich-text markup.
struct MSG_LOBBY_ANNOUNCE_NOTIFY2 final : trivem::OpcodeMessage<10030034> {
  trivem::StringField markup;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_ANNOUNCE_NOTIFY2::markup>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A prize dropped on the player.
struct MSG_LOBBY_DROP_COIN_NOTIFY final : trivem::OpcodeMessage<10030035> {
  trivem::VariantIntT<int> goodsType;  // GoodsType
  trivem::VariantIntT<int> amount;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_DROP_COIN_NOTIFY::goodsType>,
        trivem::Field<2, &MSG_LOBBY_DROP_COIN_NOTIFY::amount>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A broadcast to send; the client never sends one.
struct MSG_LOBBY_TRUMPET_REQUEST final : trivem::OpcodeMessage<10030100> {
  trivem::StringField text;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_TRUMPET_REQUEST::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_LOBBY_TRUMPET_REPLY final : trivem::OpcodeMessage<10030101> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_TRUMPET_REPLY::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player's broadcast.
struct MSG_LOBBY_TRUMPET_NOTIFY final : trivem::OpcodeMessage<10030102> {
  trivem::FixedNumberT<unsigned int> senderId;  // kept with the queued item, not shown
  trivem::StringField senderName;
  trivem::StringField text;
  trivem::VariantIntT<int> extra;  // kept with the queued item, not shown
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_TRUMPET_NOTIFY::senderId>,
        trivem::Field<2, &MSG_LOBBY_TRUMPET_NOTIFY::senderName>,
        trivem::Field<3, &MSG_LOBBY_TRUMPET_NOTIFY::text>,
        trivem::Field<4, &MSG_LOBBY_TRUMPET_NOTIFY::extra>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_LOBBY_ROULETTE_DETAIL_REQUEST final : trivem::OpcodeMessage<10030110> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// The lottery wheel's content and the player's state.
struct MSG_LOBBY_ROULETTE_DETAIL_REPLY final : trivem::OpcodeMessage<10030111> {
  trivem::VariantIntT<int> loginDays;             // consecutive login days
  trivem::VariantIntT<int> turnState;             // 0 a free turn, 1 a member's turn, 2 only a paid turn remains
  trivem::VariantIntT<int> paidTurnsOffered;      // 1 = turns paid in gold are offered
  trivem::VariantIntT<int> paidTurnCost;          // in gold
  trivem::ObjectFieldT<QVM_GOODS_LIST> prizes;    // one a slot; the first 12 are used
  trivem::ObjectFieldT<QVM_GOODS_LIST> dayGifts;  // the first 5 are used, each with its day count
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_ROULETTE_DETAIL_REPLY::loginDays>,
        trivem::Field<2, &MSG_LOBBY_ROULETTE_DETAIL_REPLY::turnState>,
        trivem::Field<3, &MSG_LOBBY_ROULETTE_DETAIL_REPLY::paidTurnsOffered>,
        trivem::Field<4, &MSG_LOBBY_ROULETTE_DETAIL_REPLY::paidTurnCost>,
        trivem::Field<5, &MSG_LOBBY_ROULETTE_DETAIL_REPLY::prizes>,
        trivem::Field<6, &MSG_LOBBY_ROULETTE_DETAIL_REPLY::dayGifts>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_LOBBY_ROULETTE_TURN_REQUEST final : trivem::OpcodeMessage<10030112> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_LOBBY_ROULETTE_TURN_REPLY final : trivem::OpcodeMessage<10030113> {
  trivem::FixedNumberT<unsigned int> result;  // negative = no turn
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::ObjectFieldT<QVM_GOODS_LIST> prizesWon;  // the first names the slot the wheel stops on
  trivem::VariantIntT<int> turnState;              // after this turn
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LOBBY_ROULETTE_TURN_REPLY::result>,
        trivem::Field<2, &MSG_LOBBY_ROULETTE_TURN_REPLY::reserved2>,
        trivem::Field<3, &MSG_LOBBY_ROULETTE_TURN_REPLY::reserved3>,
        trivem::Field<4, &MSG_LOBBY_ROULETTE_TURN_REPLY::prizesWon>,
        trivem::Field<5, &MSG_LOBBY_ROULETTE_TURN_REPLY::turnState>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
