// The records of the private-room service (1017): room options, creation, the player's rooms and the table's scores.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// The domain of every private room: the path of each private-room request and the domain of entering one.
inline constexpr int kArenaDomainId = 10000001;

// One length option of a private room.
struct QMV_ARENA_CARD_ROUND final : trivem::Message {
  trivem::VariantIntT<int> cardCost;  // in arena cards; identifies the option in a create request
  trivem::VariantIntT<int> hands;     // how many hands the room plays
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QMV_ARENA_CARD_ROUND::cardCost>,
        trivem::Field<2, &QMV_ARENA_CARD_ROUND::hands>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A game's private-room options.
struct QMV_ARENA_SETTING final : trivem::Message {
  trivem::VariantIntT<bool> open;                   // private rooms are open for this game
  trivem::VectorT<trivem::VariantIntT<int>> modes;  // 1 points, 2 gold
  trivem::VectorT<QMV_ARENA_CARD_ROUND> lengths;
  trivem::VectorT<trivem::VariantIntT<int>> baseGolds;  // offered while the gold mode is chosen
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QMV_ARENA_SETTING::open>,
        trivem::Field<2, &QMV_ARENA_SETTING::modes>,
        trivem::Field<3, &QMV_ARENA_SETTING::lengths>,
        trivem::Field<4, &QMV_ARENA_SETTING::baseGolds>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One private room.
struct QMV_ARENA_INFO final : trivem::Message {
  trivem::VariantIntT<int> roomNumber;  // six digits
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> gameId;
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::VariantIntT<int> reserved6;
  trivem::VariantIntT<int> handsLeft;  // still to play
  trivem::VariantIntT<int> handsTotal;
  trivem::VariantIntT<int> reserved9;
  trivem::FixedNumberT<unsigned int> reserved10;
  trivem::StringField reserved11;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QMV_ARENA_INFO::roomNumber>,  trivem::Field<2, &QMV_ARENA_INFO::reserved2>,
        trivem::Field<3, &QMV_ARENA_INFO::gameId>,      trivem::Field<4, &QMV_ARENA_INFO::reserved4>,
        trivem::Field<5, &QMV_ARENA_INFO::reserved5>,   trivem::Field<6, &QMV_ARENA_INFO::reserved6>,
        trivem::Field<7, &QMV_ARENA_INFO::handsLeft>,   trivem::Field<8, &QMV_ARENA_INFO::handsTotal>,
        trivem::Field<9, &QMV_ARENA_INFO::reserved9>,   trivem::Field<10, &QMV_ARENA_INFO::reserved10>,
        trivem::Field<11, &QMV_ARENA_INFO::reserved11>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One player's score in a private room.
struct QMV_ARENA_GAMBLER_INFO final : trivem::Message {
  trivem::StringField name;
  trivem::ZigZagVariantIntT<int> score;  // may be negative
  trivem::VariantIntT<int> reserved3;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QMV_ARENA_GAMBLER_INFO::name>,
        trivem::Field<2, &QMV_ARENA_GAMBLER_INFO::score>,
        trivem::Field<3, &QMV_ARENA_GAMBLER_INFO::reserved3>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ARENA_CREATE_NOTIFY final : trivem::OpcodeMessage<10170001> {
  trivem::ObjectFieldT<QMV_ARENA_INFO> room;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_CREATE_NOTIFY::room>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ARENA_DELETE_NOTIFY final : trivem::OpcodeMessage<10170002> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_DELETE_NOTIFY::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ARENA_LIST_NOTIFY final : trivem::OpcodeMessage<10170003> {
  trivem::VectorT<QMV_ARENA_INFO> rooms;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_LIST_NOTIFY::rooms>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Creates a private room with the chosen options.
struct MSG_ARENA_CREATE_REQUEST final : trivem::OpcodeMessage<10170101> {
  trivem::VariantIntT<int> gameId;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::VariantIntT<int> cardCost;  // the chosen length option, by its price
  trivem::VariantIntT<int> mode;      // 1 points, 2 gold
  trivem::VariantIntT<int> baseGold;  // sent whatever the mode
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_CREATE_REQUEST::gameId>,    trivem::Field<2, &MSG_ARENA_CREATE_REQUEST::reserved2>,
        trivem::Field<3, &MSG_ARENA_CREATE_REQUEST::reserved3>, trivem::Field<4, &MSG_ARENA_CREATE_REQUEST::cardCost>,
        trivem::Field<5, &MSG_ARENA_CREATE_REQUEST::mode>,      trivem::Field<6, &MSG_ARENA_CREATE_REQUEST::baseGold>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ARENA_CREATE_REPLY final : trivem::OpcodeMessage<10170102> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> roomNumber;  // of the room created
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_CREATE_REPLY::result>,
        trivem::Field<3, &MSG_ARENA_CREATE_REPLY::roomNumber>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ARENA_RECHARGE_REQUEST final : trivem::OpcodeMessage<10170103> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_RECHARGE_REQUEST::reserved1>,
        trivem::Field<2, &MSG_ARENA_RECHARGE_REQUEST::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ARENA_RECHARGE_REPLY final : trivem::OpcodeMessage<10170104> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_RECHARGE_REPLY::result>,
        trivem::Field<2, &MSG_ARENA_RECHARGE_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Asks for a game's private-room options.
struct MSG_ARENA_SETTING_REQUEST final : trivem::OpcodeMessage<10170105> {
  trivem::VariantIntT<int> gameId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_SETTING_REQUEST::gameId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ARENA_SETTING_REPLY final : trivem::OpcodeMessage<10170106> {
  trivem::FixedNumberT<unsigned int> result;  // negative = ignored
  trivem::VariantIntT<int> gameId;
  trivem::ObjectFieldT<QMV_ARENA_SETTING> setting;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_SETTING_REPLY::result>,
        trivem::Field<2, &MSG_ARENA_SETTING_REPLY::gameId>,
        trivem::Field<3, &MSG_ARENA_SETTING_REPLY::setting>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Asks for the player's private rooms.
struct MSG_ARENA_LIST_REQUEST final : trivem::OpcodeMessage<10170107> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_ARENA_LIST_REPLY final : trivem::OpcodeMessage<10170108> {
  trivem::VectorT<QMV_ARENA_INFO> rooms;  // in order
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_LIST_REPLY::rooms>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The room the player sits in.
struct MSG_ARENA_INFO_NOTIFY final : trivem::OpcodeMessage<10170201> {
  trivem::ObjectFieldT<QMV_ARENA_INFO> room;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_INFO_NOTIFY::room>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ARENA_EXPIRED_NOTIFY final : trivem::OpcodeMessage<10170202> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// The room has played its last hand.
struct MSG_ARENA_ROUND_ENDED_NOTIFY final : trivem::OpcodeMessage<10170203> {
  trivem::VectorT<QMV_ARENA_GAMBLER_INFO> scores;  // the final scores
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_ROUND_ENDED_NOTIFY::scores>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ARENA_SCORE_NOTIFY final : trivem::OpcodeMessage<10170204> {
  trivem::VariantIntT<int> handsLeft;  // still to play
  trivem::VariantIntT<int> handsTotal;
  trivem::VectorT<QMV_ARENA_GAMBLER_INFO> scores;  // so far
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ARENA_SCORE_NOTIFY::handsLeft>,
        trivem::Field<2, &MSG_ARENA_SCORE_NOTIFY::handsTotal>,
        trivem::Field<3, &MSG_ARENA_SCORE_NOTIFY::scores>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
