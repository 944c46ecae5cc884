// The records of the table service (1007): who sits at a table, game begin and end, ready, and chat between seats.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// The state bits of a seated player; other bits are not read.
enum TablePlayerState : int {
  kTablePlayerOffline = 1 << 0,
  kTablePlayerReady = 1 << 9,
  kTablePlayerPlaying = 1 << 11,  // in the current game
};

// One seated player.
struct QVM_TABLE_PLAYER final : trivem::Message {
  trivem::VariantIntT<int> chair;
  trivem::FixedNumberT<unsigned int> userId;
  trivem::VariantIntT<int> state;  // TablePlayerState bits
  trivem::StringField nickname;
  trivem::VariantIntT<int> sex;  // a UserSex
  trivem::StringField headUrl;
  trivem::VariantIntT<int> level;
  trivem::VariantIntT<int> gold;
  trivem::VariantIntT<int> vipLevel;  // 0 is none
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_TABLE_PLAYER::chair>,    trivem::Field<2, &QVM_TABLE_PLAYER::userId>,
        trivem::Field<3, &QVM_TABLE_PLAYER::state>,    trivem::Field<4, &QVM_TABLE_PLAYER::nickname>,
        trivem::Field<5, &QVM_TABLE_PLAYER::sex>,      trivem::Field<6, &QVM_TABLE_PLAYER::headUrl>,
        trivem::Field<7, &QVM_TABLE_PLAYER::level>,    trivem::Field<8, &QVM_TABLE_PLAYER::gold>,
        trivem::Field<9, &QVM_TABLE_PLAYER::vipLevel>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player has been placed at a table.
struct MSG_TABLE_WELCOME_NOTIFY final : trivem::OpcodeMessage<10070001> {
  trivem::VariantIntT<int> tableId;
  trivem::VariantIntT<int> baseGold;
  trivem::VariantIntT<int> reserved3;  // kept beside table id and base gold
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::MapT<trivem::FixedNumberT<unsigned int>, QVM_TABLE_PLAYER> players;  // by user id
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_WELCOME_NOTIFY::tableId>,   trivem::Field<2, &MSG_TABLE_WELCOME_NOTIFY::baseGold>,
        trivem::Field<3, &MSG_TABLE_WELCOME_NOTIFY::reserved3>, trivem::Field<4, &MSG_TABLE_WELCOME_NOTIFY::reserved4>,
        trivem::Field<5, &MSG_TABLE_WELCOME_NOTIFY::reserved5>, trivem::Field<6, &MSG_TABLE_WELCOME_NOTIFY::players>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_PLAYER_ENTER_NOTIFY final : trivem::OpcodeMessage<10070002> {
  trivem::ObjectFieldT<QVM_TABLE_PLAYER> player;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_PLAYER_ENTER_NOTIFY::player>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_PLAYER_LEAVE_NOTIFY final : trivem::OpcodeMessage<10070003> {
  trivem::VariantIntT<int> chair;
  trivem::FixedNumberT<unsigned int> userId;
  trivem::FixedNumberT<unsigned int> reason;  // a result code
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_PLAYER_LEAVE_NOTIFY::chair>,
        trivem::Field<2, &MSG_TABLE_PLAYER_LEAVE_NOTIFY::userId>,
        trivem::Field<3, &MSG_TABLE_PLAYER_LEAVE_NOTIFY::reason>,
        trivem::Field<4, &MSG_TABLE_PLAYER_LEAVE_NOTIFY::reserved4>,
        trivem::Field<5, &MSG_TABLE_PLAYER_LEAVE_NOTIFY::reserved5>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Never decoded by the client.
struct MSG_TABLE_PLAYER_BREAK_NOTIFY final : trivem::OpcodeMessage<10070004> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_PLAYER_BREAK_NOTIFY::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Never decoded by the client.
struct MSG_TABLE_PLAYER_RESET_NOTIFY final : trivem::OpcodeMessage<10070005> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_PLAYER_RESET_NOTIFY::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The player at a chair gets a new user id, when the chair still holds userId.
struct MSG_TABLE_PLAYER_REPLACE_NOTIFY final : trivem::OpcodeMessage<10070006> {
  trivem::VariantIntT<int> chair;
  trivem::FixedNumberT<unsigned int> userId;
  trivem::FixedNumberT<unsigned int> newUserId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_PLAYER_REPLACE_NOTIFY::chair>,
        trivem::Field<2, &MSG_TABLE_PLAYER_REPLACE_NOTIFY::userId>,
        trivem::Field<3, &MSG_TABLE_PLAYER_REPLACE_NOTIFY::newUserId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_GAME_BEGIN_NOTIFY final : trivem::OpcodeMessage<10070007> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_TABLE_GAME_END_NOTIFY final : trivem::OpcodeMessage<10070008> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// Sitting down and standing up: the client neither sends nor decodes these.

struct MSG_TABLE_SIT_DOWN_REQUEST final : trivem::OpcodeMessage<10070010> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_SIT_DOWN_REQUEST::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_SIT_DOWN_REPLY final : trivem::OpcodeMessage<10070011> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_SIT_DOWN_REPLY::result>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_SIT_DOWN_NOTIFY final : trivem::OpcodeMessage<10070012> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_SIT_DOWN_NOTIFY::reserved1>,
        trivem::Field<2, &MSG_TABLE_SIT_DOWN_NOTIFY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_STAND_UP_REQUEST final : trivem::OpcodeMessage<10070013> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_TABLE_STAND_UP_REPLY final : trivem::OpcodeMessage<10070014> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_STAND_UP_REPLY::result>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_STAND_UP_NOTIFY final : trivem::OpcodeMessage<10070015> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_STAND_UP_NOTIFY::reserved1>,
        trivem::Field<2, &MSG_TABLE_STAND_UP_NOTIFY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_READY_REQUEST final : trivem::OpcodeMessage<10070021> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_TABLE_READY_NOTIFY final : trivem::OpcodeMessage<10070022> {
  trivem::VariantIntT<int> reserved1;
  trivem::FixedNumberT<unsigned int> userId;  // of the player who is ready
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_READY_NOTIFY::reserved1>,
        trivem::Field<2, &MSG_TABLE_READY_NOTIFY::userId>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Free text chat: the client neither sends nor handles it.
struct MSG_TABLE_CHAT_REQUEST final : trivem::OpcodeMessage<10070100> {
  trivem::StringField text;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_CHAT_REQUEST::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_CHAT_NOTIFY final : trivem::OpcodeMessage<10070101> {
  trivem::FixedNumberT<unsigned int> userId;
  trivem::StringField text;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_CHAT_NOTIFY::userId>,
        trivem::Field<2, &MSG_TABLE_CHAT_NOTIFY::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A quick phrase picked from the chat dialog's list.
struct MSG_TABLE_PHRASE_REQUEST final : trivem::OpcodeMessage<10070102> {
  trivem::VariantIntT<int> phraseId;
  trivem::StringField text;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_PHRASE_REQUEST::phraseId>,
        trivem::Field<2, &MSG_TABLE_PHRASE_REQUEST::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_PHRASE_NOTIFY final : trivem::OpcodeMessage<10070103> {
  trivem::FixedNumberT<unsigned int> userId;  // the speaker
  trivem::VariantIntT<int> phraseId;
  trivem::StringField text;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_PHRASE_NOTIFY::userId>,
        trivem::Field<2, &MSG_TABLE_PHRASE_NOTIFY::phraseId>,
        trivem::Field<3, &MSG_TABLE_PHRASE_NOTIFY::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Never sent by the client.
struct MSG_TABLE_EXPRESSION_REQUEST final : trivem::OpcodeMessage<10070104> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_EXPRESSION_REQUEST::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_EXPRESSION_NOTIFY final : trivem::OpcodeMessage<10070105> {
  trivem::FixedNumberT<unsigned int> userId;
  trivem::VariantIntT<int> expression;  // the emoticon number
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_EXPRESSION_NOTIFY::userId>,
        trivem::Field<2, &MSG_TABLE_EXPRESSION_NOTIFY::expression>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One voice packet: a 16-byte header of four little-endian 32-bit integers, then the recorded audio.
struct MSG_TABLE_SPEAK_REQUEST final : trivem::OpcodeMessage<10070106> {
  trivem::StringField packet;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_SPEAK_REQUEST::packet>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_TABLE_SPEAK_NOTIFY final : trivem::OpcodeMessage<10070107> {
  trivem::FixedNumberT<unsigned int> userId;  // the speaker; the packet carries it too
  trivem::StringField packet;                 // as sent in the speak request
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TABLE_SPEAK_NOTIFY::userId>,
        trivem::Field<2, &MSG_TABLE_SPEAK_NOTIFY::packet>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
