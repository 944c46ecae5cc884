// The records of the knockout-match service (1009): match lists, sign-up and the notices of a running match.
#pragma once

#include "protocol/timed_match.h"
#include "wire/trivem.h"

namespace plovex {

// How a knockout match starts.
enum KMatchStartRule : int {
  kKMatchStartWhenFull = 1,  // once the needed number of players have signed up
  kKMatchStartAtTime = 2,    // at the start time
};

// How the players of a stage are ranked and put out, in stage-begin notices.
enum KMatchSystem : int {
  kKMatchSystemKnockout = 1,    // "打立出局"
  kKMatchSystemSwiss = 2,       // "瑞士移位"; the only system with start and stage animations
  kKMatchSystemFixedGames = 3,  // "定局积分"
};

// Result codes of the sign-up and sign-off replies, read as signed values.
inline constexpr unsigned int kKMatchAlreadyStarted = 0x83031b01;
// The top bit is set in these codes, so read as a signed 32-bit number this one is -2096948477.
// The reply fields are unsigned and compare directly with the constants. The values are not a full
// run: nothing is defined here for 0x83031b02.
inline constexpr unsigned int kKMatchAlreadySignedUp = 0x83031b03;
inline constexpr unsigned int kKMatchNotSignedUp = 0x83031b04;
inline constexpr unsigned int kKMatchNotFound = 0x83031b05;

// One match in the lobby's room list.
struct QVM_KMATCH_ROUND_LIST_Item final : trivem::Message {
  // The key that ties this item to later messages: the state, sign-up and sign-off records carry
  // the same id.
  trivem::VariantIntT<int> matchId;
  trivem::VariantIntT<bool> hot;  // the room item shows its hot badge
  trivem::StringField name;
  // With 12 needed and signedUp at 9, three more sign-ups fill the match.
  trivem::VariantIntT<int> playersNeeded;        // to start, with kKMatchStartWhenFull
  // Unsigned, so subtracting a later time wraps: 100u - 101u is 4294967295. Compare the two times
  // before working out a countdown.
  trivem::FixedNumberT<unsigned int> startTime;  // with kKMatchStartAtTime; server seconds since 1970
  trivem::StringField subtitle;                  // a second line under the name
  // A snapshot from when the list was sent; the states reply and the sign-up and sign-off replies
  // carry newer counts.
  trivem::VariantIntT<int> signedUp;             // players signed up
  // Held as a plain int, so a value outside the enumeration can arrive and code that branches on
  // it needs a default.
  trivem::VariantIntT<int> startRule;            // a KMatchStartRule
  // Ties each member to its field number. The number identifies the member, not its place in the
  // struct, so members can be reordered freely, while a changed or reused number breaks the match
  // with the other side. A member left out of the table is unknown to the metadata. The other
  // records here follow the same pattern.
  trivem::Metadata GetMetadata() const override {
    // Holds pointers to members, not values, so one table serves all instances.
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_KMATCH_ROUND_LIST_Item::matchId>,
        trivem::Field<2, &QVM_KMATCH_ROUND_LIST_Item::hot>,
        trivem::Field<3, &QVM_KMATCH_ROUND_LIST_Item::name>,
        trivem::Field<4, &QVM_KMATCH_ROUND_LIST_Item::playersNeeded>,
        trivem::Field<5, &QVM_KMATCH_ROUND_LIST_Item::startTime>,
        trivem::Field<6, &QVM_KMATCH_ROUND_LIST_Item::subtitle>,
        trivem::Field<7, &QVM_KMATCH_ROUND_LIST_Item::signedUp>,
        trivem::Field<8, &QVM_KMATCH_ROUND_LIST_Item::startRule>,
    };
    // The table is static and outlives the call, even if the metadata refers back to it.
    return trivem::SortedFields(kFields);
  }
};

struct QVM_KMATCH_ROUND_LIST final : trivem::Message {
  // A position in this list says nothing about the match; look items up by matchId.
  trivem::VectorT<QVM_KMATCH_ROUND_LIST_Item> items;  // in server order
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_KMATCH_ROUND_LIST::items>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One match's details, for the sign-up dialog.
struct QVM_KMATCH_ROUND_INFO final : trivem::Message {
  // The reply that carries this record has no id of its own, so this one tells which match the
  // details belong to.
  trivem::VariantIntT<int> matchId;
  trivem::VariantIntT<bool> reserved2;  // copied by the dialog, not shown
  trivem::StringField name;
  trivem::StringField rules;  // shown unchanged
  trivem::VariantIntT<int> gameId;
  // Decides which of the next two fields matters: playersNeeded for a match that starts when full,
  // startTime for one that starts at a set time.
  trivem::VariantIntT<int> startRule;  // a KMatchStartRule
  trivem::VariantIntT<int> playersNeeded;
  // Test for 0 before formatting, or a closed match would show a time in 1970.
  trivem::FixedNumberT<unsigned int> startTime;   // 0 when sign-up has closed
  // The same list type carries the prizes in MSG_KMATCH_NOTIFY_BE_OUT, so a change to it reaches
  // both messages.
  trivem::ObjectFieldT<QVM_MATCH_COIN_LIST> fee;  // empty when free
  // Also the type of the awards in MSG_KMATCH_NOTIFY_RULES, so the sign-up dialog and the match
  // table can read prizes the same way.
  trivem::ObjectFieldT<QVM_MATCH_AWARD_LIST> awards;
  trivem::VariantIntT<int> signedUp;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_KMATCH_ROUND_INFO::matchId>,       trivem::Field<2, &QVM_KMATCH_ROUND_INFO::reserved2>,
        trivem::Field<3, &QVM_KMATCH_ROUND_INFO::name>,          trivem::Field<4, &QVM_KMATCH_ROUND_INFO::rules>,
        trivem::Field<5, &QVM_KMATCH_ROUND_INFO::gameId>,        trivem::Field<6, &QVM_KMATCH_ROUND_INFO::startRule>,
        trivem::Field<7, &QVM_KMATCH_ROUND_INFO::playersNeeded>, trivem::Field<8, &QVM_KMATCH_ROUND_INFO::startTime>,
        trivem::Field<9, &QVM_KMATCH_ROUND_INFO::fee>,           trivem::Field<10, &QVM_KMATCH_ROUND_INFO::awards>,
        trivem::Field<11, &QVM_KMATCH_ROUND_INFO::signedUp>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The live state of one match.
struct MSG_KMATCH_ROUND_STATES_REPLY_Item final : trivem::Message {
  // The three members repeat matchId, startTime and signedUp of QVM_KMATCH_ROUND_LIST_Item, but
  // under the numbers 1, 2 and 3 where the item has 1, 5 and 7. The two records therefore can't
  // stand in for each other on the wire.
  trivem::VariantIntT<int> matchId;
  // The same clock and unit as the list item's startTime, so it can replace that value directly.
  trivem::FixedNumberT<unsigned int> startTime;
  trivem::VariantIntT<int> signedUp;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_ROUND_STATES_REPLY_Item::matchId>,
        trivem::Field<2, &MSG_KMATCH_ROUND_STATES_REPLY_Item::startTime>,
        trivem::Field<3, &MSG_KMATCH_ROUND_STATES_REPLY_Item::signedUp>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The records of match administration, which the client never uses.

struct QVM_KMATCH_LAUNCH final : trivem::Message {
  // The reserved names carry their field numbers, which makes a missing or doubled number easy to
  // spot.
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> reserved5;
  // The only fixed-width number of the record. The type is part of the format, so it must not be
  // changed to match its neighbours, even though the value goes unused.
  trivem::FixedNumberT<unsigned int> reserved6;
  // Takes number 7, which is why the reserved names go from 6 to 8.
  trivem::ObjectFieldT<QVM_MATCH_PERIOD> period;
  trivem::VariantIntT<int> reserved8;
  trivem::VariantIntT<int> reserved9;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_KMATCH_LAUNCH::reserved1>, trivem::Field<2, &QVM_KMATCH_LAUNCH::reserved2>,
        trivem::Field<3, &QVM_KMATCH_LAUNCH::reserved3>, trivem::Field<4, &QVM_KMATCH_LAUNCH::reserved4>,
        trivem::Field<5, &QVM_KMATCH_LAUNCH::reserved5>, trivem::Field<6, &QVM_KMATCH_LAUNCH::reserved6>,
        trivem::Field<7, &QVM_KMATCH_LAUNCH::period>,    trivem::Field<8, &QVM_KMATCH_LAUNCH::reserved8>,
        trivem::Field<9, &QVM_KMATCH_LAUNCH::reserved9>,
    };
    return trivem::SortedFields(kFields);
  }
};

// There is no field 8.
struct QVM_KMATCH_RULE final : trivem::Message {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::VariantIntT<int> reserved6;
  trivem::VariantIntT<int> reserved7;
  // Follows reserved7 directly because number 8 is skipped. Closing the gap would shift this
  // member and those after it to numbers the other side does not expect.
  trivem::VariantIntT<int> reserved9;
  trivem::VariantIntT<int> reserved10;
  trivem::VariantIntT<int> reserved11;
  trivem::VariantIntT<int> reserved12;
  // The one repeated member of the record; the others are single integers.
  trivem::VectorT<trivem::VariantIntT<int>> reserved13;
  trivem::VariantIntT<int> reserved14;
  trivem::VariantIntT<int> reserved15;
  trivem::VariantIntT<int> reserved16;
  trivem::VariantIntT<int> reserved17;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_KMATCH_RULE::reserved1>,   trivem::Field<2, &QVM_KMATCH_RULE::reserved2>,
        trivem::Field<3, &QVM_KMATCH_RULE::reserved3>,   trivem::Field<4, &QVM_KMATCH_RULE::reserved4>,
        trivem::Field<5, &QVM_KMATCH_RULE::reserved5>,   trivem::Field<6, &QVM_KMATCH_RULE::reserved6>,
        trivem::Field<7, &QVM_KMATCH_RULE::reserved7>,   trivem::Field<9, &QVM_KMATCH_RULE::reserved9>,
        trivem::Field<10, &QVM_KMATCH_RULE::reserved10>, trivem::Field<11, &QVM_KMATCH_RULE::reserved11>,
        trivem::Field<12, &QVM_KMATCH_RULE::reserved12>, trivem::Field<13, &QVM_KMATCH_RULE::reserved13>,
        trivem::Field<14, &QVM_KMATCH_RULE::reserved14>, trivem::Field<15, &QVM_KMATCH_RULE::reserved15>,
        trivem::Field<16, &QVM_KMATCH_RULE::reserved16>, trivem::Field<17, &QVM_KMATCH_RULE::reserved17>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct QVM_KMATCH_PROFILE final : trivem::Message {
  // The profile gathers the launch and rule records above with the shared coin and award lists, so
  // those types have to be complete before this point.
  trivem::VariantIntT<int> reserved1;
  // This member and the next are booleans among integers; keep the types as they are, since they
  // describe the format.
  trivem::VariantIntT<bool> reserved2;
  trivem::VariantIntT<bool> reserved3;
  trivem::StringField reserved4;
  trivem::StringField reserved5;
  trivem::VariantIntT<int> reserved6;
  trivem::VariantIntT<int> reserved7;
  trivem::VariantIntT<int> reserved8;
  trivem::VariantIntT<int> reserved9;
  trivem::VariantIntT<int> reserved10;
  // One launch record nested whole under number 11, with its own field numbers starting again from
  // 1.
  trivem::ObjectFieldT<QVM_KMATCH_LAUNCH> launch;
  // The rule record is used twice, here and in the next member. Only the numbers 12 and 13 tell
  // the two apart, so swapping them would go unnoticed by the compiler.
  trivem::ObjectFieldT<QVM_KMATCH_RULE> reserved12;
  trivem::ObjectFieldT<QVM_KMATCH_RULE> reserved13;
  // A coin list, where the award list that follows has a type of its own; the two can't be
  // exchanged.
  trivem::ObjectFieldT<QVM_MATCH_COIN_LIST> reserved14;
  trivem::ObjectFieldT<QVM_MATCH_AWARD_LIST> awards;
  trivem::VariantIntT<int> reserved16;
  trivem::VariantIntT<int> reserved17;
  trivem::VariantIntT<int> reserved18;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_KMATCH_PROFILE::reserved1>,   trivem::Field<2, &QVM_KMATCH_PROFILE::reserved2>,
        trivem::Field<3, &QVM_KMATCH_PROFILE::reserved3>,   trivem::Field<4, &QVM_KMATCH_PROFILE::reserved4>,
        trivem::Field<5, &QVM_KMATCH_PROFILE::reserved5>,   trivem::Field<6, &QVM_KMATCH_PROFILE::reserved6>,
        trivem::Field<7, &QVM_KMATCH_PROFILE::reserved7>,   trivem::Field<8, &QVM_KMATCH_PROFILE::reserved8>,
        trivem::Field<9, &QVM_KMATCH_PROFILE::reserved9>,   trivem::Field<10, &QVM_KMATCH_PROFILE::reserved10>,
        trivem::Field<11, &QVM_KMATCH_PROFILE::launch>,     trivem::Field<12, &QVM_KMATCH_PROFILE::reserved12>,
        trivem::Field<13, &QVM_KMATCH_PROFILE::reserved13>, trivem::Field<14, &QVM_KMATCH_PROFILE::reserved14>,
        trivem::Field<15, &QVM_KMATCH_PROFILE::awards>,     trivem::Field<16, &QVM_KMATCH_PROFILE::reserved16>,
        trivem::Field<17, &QVM_KMATCH_PROFILE::reserved17>, trivem::Field<18, &QVM_KMATCH_PROFILE::reserved18>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct QVM_KMATCH_ORG final : trivem::Message {
  // Each profile brings its own launch, rules, coins and awards, so this list is the top of the
  // nested administration records.
  trivem::VectorT<QVM_KMATCH_PROFILE> profiles;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_KMATCH_ORG::profiles>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The profile messages, which the client neither sends nor handles.

struct MSG_KMATCH_PROFILE_LIST_REQUEST final : trivem::OpcodeMessage<10090000> {
  // No members, so the metadata is empty and the opcode alone is the message.
  trivem::Metadata GetMetadata() const override { return {}; }
};

// An opcode is the service number followed by four digits for the message: 10090001 is service
// 1009, message 1. A duplicate opcode would make two messages indistinguishable on arrival.
struct MSG_KMATCH_PROFILE_LIST_NOTIFY final : trivem::OpcodeMessage<10090001> {
  trivem::ObjectFieldT<QVM_KMATCH_ORG> org;
  // A map from integers to strings that stands beside the profiles, not inside them.
  trivem::MapT<trivem::VariantIntT<int>, trivem::StringField> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_PROFILE_LIST_NOTIFY::org>,
        trivem::Field<2, &MSG_KMATCH_PROFILE_LIST_NOTIFY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// From here each request is followed by its reply at the next opcode: 10090002 and 10090003 to
// create, then 4 and 5 to delete, 6 and 7 to change.
struct MSG_KMATCH_PROFILE_CREATE_REQUEST final : trivem::OpcodeMessage<10090002> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_PROFILE_CREATE_REQUEST::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_PROFILE_CREATE_REPLY final : trivem::OpcodeMessage<10090003> {
  // Fixed-width and unsigned, as in the other replies of this service that report a result.
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_PROFILE_CREATE_REPLY::result>,
        trivem::Field<2, &MSG_KMATCH_PROFILE_CREATE_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_PROFILE_DELETE_REQUEST final : trivem::OpcodeMessage<10090004> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_PROFILE_DELETE_REQUEST::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_PROFILE_DELETE_REPLY final : trivem::OpcodeMessage<10090005> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_PROFILE_DELETE_REPLY::result>,
        trivem::Field<2, &MSG_KMATCH_PROFILE_DELETE_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_PROFILE_CHANGE_REQUEST final : trivem::OpcodeMessage<10090006> {
  trivem::VariantIntT<int> reserved1;
  // Carries a whole profile, not a set of differences.
  trivem::ObjectFieldT<QVM_KMATCH_PROFILE> profile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_PROFILE_CHANGE_REQUEST::reserved1>,
        trivem::Field<2, &MSG_KMATCH_PROFILE_CHANGE_REQUEST::profile>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_PROFILE_CHANGE_REPLY final : trivem::OpcodeMessage<10090007> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_PROFILE_CHANGE_REPLY::result>,
        trivem::Field<2, &MSG_KMATCH_PROFILE_CHANGE_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_PROFILE_CHANGE_NOTIFY final : trivem::OpcodeMessage<10090008> {
  // The members and numbers equal those of MSG_KMATCH_PROFILE_CHANGE_REQUEST, so only the opcode
  // tells a notice from a request. Change the two together if they are to stay alike.
  trivem::VariantIntT<int> reserved1;
  trivem::ObjectFieldT<QVM_KMATCH_PROFILE> profile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_PROFILE_CHANGE_NOTIFY::reserved1>,
        trivem::Field<2, &MSG_KMATCH_PROFILE_CHANGE_NOTIFY::profile>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_PROFILE_TICKET_NOTIFY final : trivem::OpcodeMessage<10090009> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_PROFILE_TICKET_NOTIFY::reserved1>,
        trivem::Field<2, &MSG_KMATCH_PROFILE_TICKET_NOTIFY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The lobby's match list, details and sign-up; sent on (0, 0, 1014) or on (match id, 0, 0).

struct MSG_KMATCH_ROUND_LIST_REQUEST final : trivem::OpcodeMessage<10090101> {
  // The id of a game, not of a match; the info, sign-up and sign-off requests take a match id
  // instead, and the compiler can't tell the two integers apart.
  trivem::VariantIntT<int> gameId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_ROUND_LIST_REQUEST::gameId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_ROUND_LIST_REPLY final : trivem::OpcodeMessage<10090102> {
  // Repeats the requested game, so a reply that arrives after the player has moved to another game
  // can be recognised.
  trivem::VariantIntT<int> gameId;
  // The items sit one level down, in a list record of their own, whereas the states reply holds
  // its vector directly.
  trivem::ObjectFieldT<QVM_KMATCH_ROUND_LIST> rounds;  // that game's matches
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_ROUND_LIST_REPLY::gameId>,
        trivem::Field<2, &MSG_KMATCH_ROUND_LIST_REPLY::rounds>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_ROUND_INFO_REQUEST final : trivem::OpcodeMessage<10090103> {
  trivem::VariantIntT<int> matchId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_ROUND_INFO_REQUEST::matchId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_ROUND_INFO_REPLY final : trivem::OpcodeMessage<10090104> {
  // There is no result code beside the details, so this reply by itself gives no reason for a
  // failure.
  trivem::ObjectFieldT<QVM_KMATCH_ROUND_INFO> info;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_ROUND_INFO_REPLY::info>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_ROUND_STATES_REQUEST final : trivem::OpcodeMessage<10090105> {
  // Asks by game, so one request refreshes the states of all its matches instead of one request
  // for each row.
  trivem::VariantIntT<int> gameId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_ROUND_STATES_REQUEST::gameId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_ROUND_STATES_REPLY final : trivem::OpcodeMessage<10090106> {
  // Check it against the list on screen before applying the states, as they belong to this game
  // alone.
  trivem::VariantIntT<int> gameId;
  // Join these to the list items by matchId, not by index: nothing here promises the same order or
  // the same set of matches as the earlier list.
  trivem::VectorT<MSG_KMATCH_ROUND_STATES_REPLY_Item> states;  // one a match of that game
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_ROUND_STATES_REPLY::gameId>,
        trivem::Field<2, &MSG_KMATCH_ROUND_STATES_REPLY::states>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_SIGNUP_REQUEST final : trivem::OpcodeMessage<10090107> {
  trivem::VariantIntT<int> matchId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_SIGNUP_REQUEST::matchId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_SIGNUP_REPLY final : trivem::OpcodeMessage<10090108> {
  // Compare it with the kKMatch result codes as an unsigned value. Printed as a signed number,
  // those codes come out negative.
  trivem::FixedNumberT<unsigned int> result;
  // The result codes name no match, so this id is what links the outcome to a row or dialog.
  trivem::VariantIntT<int> matchId;
  // Together with signedUp this gives the same facts as a state item, enough to refresh the match
  // without another states request.
  trivem::FixedNumberT<unsigned int> startTime;
  trivem::VariantIntT<int> signedUp;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_SIGNUP_REPLY::result>,
        trivem::Field<2, &MSG_KMATCH_SIGNUP_REPLY::matchId>,
        trivem::Field<3, &MSG_KMATCH_SIGNUP_REPLY::startTime>,
        trivem::Field<4, &MSG_KMATCH_SIGNUP_REPLY::signedUp>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_SIGNOFF_REQUEST final : trivem::OpcodeMessage<10090109> {
  trivem::VariantIntT<int> matchId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_SIGNOFF_REQUEST::matchId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_SIGNOFF_REPLY final : trivem::OpcodeMessage<10090110> {
  // The layout is that of the sign-up reply, number for number, so shared code can read both. The
  // opcode alone tells signing up from signing off, and the two results need different messages to
  // the player.
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> matchId;
  trivem::FixedNumberT<unsigned int> startTime;
  trivem::VariantIntT<int> signedUp;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_SIGNOFF_REPLY::result>,
        trivem::Field<2, &MSG_KMATCH_SIGNOFF_REPLY::matchId>,
        trivem::Field<3, &MSG_KMATCH_SIGNOFF_REPLY::startTime>,
        trivem::Field<4, &MSG_KMATCH_SIGNOFF_REPLY::signedUp>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The matches the player is signed up for.
struct MSG_KMATCH_NOTIFY_SIGNED final : trivem::OpcodeMessage<10090111> {
  // Ids only: names and start times have to come from the list or info records. An empty list
  // means that the player is signed up for nothing.
  trivem::VectorT<trivem::VariantIntT<int>> matchIds;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_NOTIFY_SIGNED::matchIds>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A signed-up match starts: the invitation.
struct MSG_KMATCH_NOTIFY_PROMPT final : trivem::OpcodeMessage<10090112> {
  // The match the invitation is for, the same id that the sign-up used.
  trivem::VariantIntT<int> matchId;
  trivem::StringField text;
  trivem::FixedNumberT<unsigned int> reserved3;
  trivem::VariantIntT<int> reserved4;
  // Carried along because a notice answers no request, so there is no earlier message of the
  // exchange to take the game from.
  trivem::VariantIntT<int> gameId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_NOTIFY_PROMPT::matchId>,   trivem::Field<2, &MSG_KMATCH_NOTIFY_PROMPT::text>,
        trivem::Field<3, &MSG_KMATCH_NOTIFY_PROMPT::reserved3>, trivem::Field<4, &MSG_KMATCH_NOTIFY_PROMPT::reserved4>,
        trivem::Field<5, &MSG_KMATCH_NOTIFY_PROMPT::gameId>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The notices at the match table.

struct MSG_KMATCH_NOTIFY_RULES final : trivem::OpcodeMessage<10090171> {
  trivem::StringField name;
  trivem::VariantIntT<int> reserved2;  // kept with the rules
  trivem::ObjectFieldT<QVM_MATCH_AWARD_LIST> awards;
  // The stage time left comes in seconds elsewhere: a limit of 10 here corresponds to 600 there,
  // so convert before comparing.
  trivem::VariantIntT<int> timeLimit;  // minutes
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_NOTIFY_RULES::name>,
        trivem::Field<2, &MSG_KMATCH_NOTIFY_RULES::reserved2>,
        trivem::Field<3, &MSG_KMATCH_NOTIFY_RULES::awards>,
        trivem::Field<4, &MSG_KMATCH_NOTIFY_RULES::timeLimit>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_NOTIFY_SCORE final : trivem::OpcodeMessage<10090172> {
  // Zigzag encoding keeps small negative numbers short, with -1 stored as 1 and 1 as 2. Scores can
  // fall below zero, and reading this member as a plain integer would turn 1 into 2.
  trivem::ZigZagVariantIntT<int> score;
  trivem::VariantIntT<int> rank;
  // Counts up to gamesPerStage of the stage-begin notice: with 3 games a stage, the value 3 is the
  // last game, not one past it.
  trivem::VariantIntT<int> game;  // current game within the stage, from 1
  // Says whose score this is; compare it with the player's own id before showing the score as
  // theirs.
  trivem::FixedNumberT<unsigned int> userId;
  trivem::VariantIntT<int> secondScore;  // shown as a plain number by the fishing game
  // A duration, not a point in time like startTime, so it counts from the notice's arrival and
  // needs no clock shared with the server.
  trivem::VariantIntT<int> secondsLeft;  // in the stage
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_NOTIFY_SCORE::score>,
        trivem::Field<2, &MSG_KMATCH_NOTIFY_SCORE::rank>,
        trivem::Field<3, &MSG_KMATCH_NOTIFY_SCORE::game>,
        trivem::Field<4, &MSG_KMATCH_NOTIFY_SCORE::userId>,
        trivem::Field<5, &MSG_KMATCH_NOTIFY_SCORE::secondScore>,
        trivem::Field<6, &MSG_KMATCH_NOTIFY_SCORE::secondsLeft>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_NOTIFY_STAGE_BEGIN final : trivem::OpcodeMessage<10090173> {
  // Waiting has two values, so a test for 1 alone would miss 0.
  trivem::VariantIntT<int> phase;   // 0 or 1 waiting, 2 preliminary, 3 waiting for the final, 4 final, 5 ended
  // Selects the start and stage animations too, so a value outside the enumeration should play
  // none.
  trivem::VariantIntT<int> system;  // a KMatchSystem
  // For example 12, 6, 3 for a match that goes from twelve players to six and then three. These
  // are the sizes that CreateStageLadder draws, one node each.
  trivem::VectorT<trivem::VariantIntT<int>> stages;  // the players of each stage, in order
  // CreateStageLadder counts its focus from 0, so subtract 1: stage 2 of 12, 6, 3 is index 1, the
  // stage of six. Check the range before indexing stages, as the list can be empty.
  trivem::VariantIntT<int> stage;                    // current stage, from 1
  // The total that the running game number in MSG_KMATCH_NOTIFY_SCORE is read against.
  trivem::VariantIntT<int> gamesPerStage;
  trivem::VariantIntT<int> reserved6;  // kept with the state
  trivem::VariantIntT<int> reserved7;  // kept with the state
  trivem::VariantIntT<int> rankedPlayers;
  trivem::VariantIntT<int> rank;
  // Zigzag, as in the score notices; the encoding has to agree with the sender, so don't turn it
  // into the plain type used around it.
  trivem::ZigZagVariantIntT<int> score;
  // MSG_KMATCH_NOTIFY_SCORE sends this value too, so whichever notice came last holds the current
  // time.
  trivem::VariantIntT<int> secondsLeft;  // in the stage
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::phase>,
        trivem::Field<2, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::system>,
        trivem::Field<3, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::stages>,
        trivem::Field<4, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::stage>,
        trivem::Field<5, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::gamesPerStage>,
        trivem::Field<6, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::reserved6>,
        trivem::Field<7, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::reserved7>,
        trivem::Field<8, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::rankedPlayers>,
        trivem::Field<9, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::rank>,
        trivem::Field<10, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::score>,
        trivem::Field<11, &MSG_KMATCH_NOTIFY_STAGE_BEGIN::secondsLeft>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The player is out, or has won with rank 1.
struct MSG_KMATCH_NOTIFY_BE_OUT final : trivem::OpcodeMessage<10090174> {
  // One message serves both losing and winning, so read the rank before choosing a text.
  trivem::VariantIntT<int> rank;
  // May hold nothing for a player who goes out without a prize, so the display has to cope with an
  // empty list.
  trivem::ObjectFieldT<QVM_MATCH_COIN_LIST> prizes;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_NOTIFY_BE_OUT::rank>,
        trivem::Field<2, &MSG_KMATCH_NOTIFY_BE_OUT::prizes>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_KMATCH_NOTIFY_SCORE_CHANGE final : trivem::OpcodeMessage<10090175> {
  trivem::FixedNumberT<unsigned int> userId;
  // Signed, since a score can drop: with 10 before and -3 here, the next member is 7.
  trivem::ZigZagVariantIntT<int> change;
  // Store this value instead of adding the change to a kept score, which would count it twice if a
  // score notice had already brought the new total.
  trivem::ZigZagVariantIntT<int> score;  // the new score
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_NOTIFY_SCORE_CHANGE::userId>,
        trivem::Field<2, &MSG_KMATCH_NOTIFY_SCORE_CHANGE::change>,
        trivem::Field<3, &MSG_KMATCH_NOTIFY_SCORE_CHANGE::score>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Neither sent nor handled by the client.
struct MSG_KMATCH_POST_READY final : trivem::OpcodeMessage<10090180> {
  // Like the profile list request, it has no members and is told apart by its opcode alone.
  trivem::Metadata GetMetadata() const override { return {}; }
};

// Neither sent nor handled by the client.
struct MSG_KMATCH_REPORT_SIGNED_STATES final : trivem::OpcodeMessage<10090200> {
  // Pairs of integers, unlike the integer-to-string map of the profile list notice.
  trivem::MapT<trivem::VariantIntT<int>, trivem::VariantIntT<int>> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KMATCH_REPORT_SIGNED_STATES::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
