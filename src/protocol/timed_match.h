// The records of the timed-match service (1008): daily score matches, their prizes and the rank list.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// One item of a fee or a prize.
struct QVM_MATCH_COIN final : trivem::Message {
  // Amounts are read together with this text, so code that scales or compares amounts has to look
  // at the name first.
  trivem::StringField name;  // "金币" is gold; "栩栩券" vouchers, counted in hundredths in prizes
  trivem::StringField unit;  // shown between the amount and the name
  // The scale depends on the name and on where the item stands: in a prize, 250 under the voucher
  // name means 2.50 vouchers, while 250 under the gold name means 250 gold.
  trivem::VariantIntT<int> amount;
  trivem::VariantIntT<int> reserved4;  // copied with the item, not shown
  trivem::VariantIntT<int> reserved5;  // copied with the item, not shown
  // Pairs each member with a field number through a pointer to member, so a new member stays out
  // of the table until it gets an entry here. The pairing rests on the entry, not on the order of
  // declaration: moving a member changes nothing, while swapping the numbers 4 and 5, both of the
  // same type, would still compile and exchange the two values. The table is static, so it
  // outlives the call that returns the Metadata.
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_MATCH_COIN::name>,      trivem::Field<2, &QVM_MATCH_COIN::unit>,
        trivem::Field<3, &QVM_MATCH_COIN::amount>,    trivem::Field<4, &QVM_MATCH_COIN::reserved4>,
        trivem::Field<5, &QVM_MATCH_COIN::reserved5>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Wraps the items in a message of its own, so that QVM_MATCH_AWARD and MSG_MATCH_NOTIFY_ROUND_END
// can each hold a whole list as one object field. A prize of 500 gold and 2 vouchers is two
// entries, with the amounts 500 and 200.
struct QVM_MATCH_COIN_LIST final : trivem::Message {
  trivem::VectorT<QVM_MATCH_COIN> coins;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_MATCH_COIN_LIST::coins>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One prize, for the ranks firstRank to lastRank.
struct QVM_MATCH_AWARD final : trivem::Message {
  // Both ends belong to the range: 1 to 1 is a prize for the first place alone, and 4 to 10 covers
  // seven ranks.
  trivem::VariantIntT<int> firstRank;
  trivem::VariantIntT<int> lastRank;
  trivem::ObjectFieldT<QVM_MATCH_COIN_LIST> coins;  // what the prize consists of
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_MATCH_AWARD::firstRank>,
        trivem::Field<2, &QVM_MATCH_AWARD::lastRank>,
        trivem::Field<3, &QVM_MATCH_AWARD::coins>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The list itself does not keep the rank ranges sorted, disjoint or free of gaps, so a search for
// the prize of a rank has to compare it with both bounds of an award and be ready to find none.
struct QVM_MATCH_AWARD_LIST final : trivem::Message {
  trivem::VectorT<QVM_MATCH_AWARD> awards;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_MATCH_AWARD_LIST::awards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One daily playing period, in minutes after midnight.
struct QVM_MATCH_PERIOD final : trivem::Message {
  // Hours times 60 plus minutes: a period from 19:30 to 21:00 is 1170 to 1260. No date or time
  // zone travels with the two numbers.
  trivem::VariantIntT<int> startMinute;
  trivem::VariantIntT<int> endMinute;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_MATCH_PERIOD::startMinute>,
        trivem::Field<2, &QVM_MATCH_PERIOD::endMinute>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A day with a noon and an evening period has two elements, for example 720 to 780 and 1170 to
// 1260.
struct QVM_MATCH_PERIOD_LIST final : trivem::Message {
  trivem::VectorT<QVM_MATCH_PERIOD> periods;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_MATCH_PERIOD_LIST::periods>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The timed match as a whole.
struct QVM_MATCH_PROFILE final : trivem::Message {
  // The digit in a reserved name is the member's field number, here and in the other records. The
  // same name in two records therefore shows an equal number, not a shared meaning.
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<bool> closed;  // no running match and no waiting time is shown
  trivem::VariantIntT<int> reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> rankedPlayers;
  // Counted in minutes, whereas QVM_MATCH_PERSONAL_STATE::secondsLeft counts seconds, so the two
  // need converting before they are compared: 15 here equals 900 there.
  trivem::VariantIntT<int> matchMinutes;  // length of one match
  trivem::FixedNumberT<unsigned int> reserved7;
  trivem::FixedNumberT<unsigned int> reserved8;
  trivem::ObjectFieldT<QVM_MATCH_PERIOD_LIST> periods;
  // A single prize item lies four steps down: this list, one QVM_MATCH_AWARD, its
  // QVM_MATCH_COIN_LIST, then the QVM_MATCH_COIN.
  trivem::ObjectFieldT<QVM_MATCH_AWARD_LIST> awards;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_MATCH_PROFILE::reserved1>,     trivem::Field<2, &QVM_MATCH_PROFILE::closed>,
        trivem::Field<3, &QVM_MATCH_PROFILE::reserved3>,     trivem::Field<4, &QVM_MATCH_PROFILE::reserved4>,
        trivem::Field<5, &QVM_MATCH_PROFILE::rankedPlayers>, trivem::Field<6, &QVM_MATCH_PROFILE::matchMinutes>,
        trivem::Field<7, &QVM_MATCH_PROFILE::reserved7>,     trivem::Field<8, &QVM_MATCH_PROFILE::reserved8>,
        trivem::Field<9, &QVM_MATCH_PROFILE::periods>,       trivem::Field<10, &QVM_MATCH_PROFILE::awards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player's standing.
struct QVM_MATCH_PERSONAL_STATE final : trivem::Message {
  trivem::VariantIntT<int> score;
  trivem::VariantIntT<int> rank;
  trivem::VariantIntT<int> reserved3;    // copied with the standing, not shown
  // A snapshot: nothing in the record counts it down, so a running display has to do that between
  // messages. 125 means 2 minutes 5 seconds, and 0 and negative values alike mean that no match
  // runs.
  trivem::VariantIntT<int> secondsLeft;  // in the running match; below 1 when none runs
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_MATCH_PERSONAL_STATE::score>,
        trivem::Field<2, &QVM_MATCH_PERSONAL_STATE::rank>,
        trivem::Field<3, &QVM_MATCH_PERSONAL_STATE::reserved3>,
        trivem::Field<4, &QVM_MATCH_PERSONAL_STATE::secondsLeft>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Holds any number of profiles for MSG_MATCH_PROFILE_LIST_NOTIFY, whereas MSG_MATCH_NOTIFY_RULES
// brings exactly one profile field.
struct QVM_MATCH_ORG final : trivem::Message {
  trivem::VectorT<QVM_MATCH_PROFILE> profiles;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &QVM_MATCH_ORG::profiles>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One row of the rank list.
struct MSG_MATCH_RANK_REPLY_ITEM final : trivem::Message {
  trivem::FixedNumberT<unsigned int> reserved1;
  trivem::StringField name;
  // The row states its own rank, so a reader need not derive it from the row's index in
  // MSG_MATCH_RANK_REPLY::rows.
  trivem::VariantIntT<int> rank;
  trivem::VariantIntT<int> score;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_RANK_REPLY_ITEM::reserved1>,
        trivem::Field<2, &MSG_MATCH_RANK_REPLY_ITEM::name>,
        trivem::Field<3, &MSG_MATCH_RANK_REPLY_ITEM::rank>,
        trivem::Field<4, &MSG_MATCH_RANK_REPLY_ITEM::score>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The match's profile and the player's standing, at the table.
struct MSG_MATCH_NOTIFY_RULES final : trivem::OpcodeMessage<10080001> {
  // Of the four notifications at the table, this one alone brings the profile. Whoever needs the
  // match length, the periods or the prize table later has to keep it from here.
  trivem::ObjectFieldT<QVM_MATCH_PROFILE> profile;
  trivem::ObjectFieldT<QVM_MATCH_PERSONAL_STATE> state;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_NOTIFY_RULES::profile>,
        trivem::Field<2, &MSG_MATCH_NOTIFY_RULES::state>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The opcode is the service number times 10000 plus a message number: 1008 * 10000 + 2. The
// message carries the standing itself, not a difference, so a score of 150 after one of 120 means
// 150, not 270.
struct MSG_MATCH_NOTIFY_SCORE final : trivem::OpcodeMessage<10080002> {
  trivem::ObjectFieldT<QVM_MATCH_PERSONAL_STATE> state;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_NOTIFY_SCORE::state>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Has the same layout as MSG_MATCH_NOTIFY_SCORE, one state under number 1, so only the opcode
// tells the two apart.
struct MSG_MATCH_NOTIFY_ROUND_BEGIN final : trivem::OpcodeMessage<10080003> {
  trivem::ObjectFieldT<QVM_MATCH_PERSONAL_STATE> state;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_NOTIFY_ROUND_BEGIN::state>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_MATCH_NOTIFY_ROUND_END final : trivem::OpcodeMessage<10080004> {
  trivem::ObjectFieldT<QVM_MATCH_PERSONAL_STATE> state;
  // The items alone, without a rank range as in QVM_MATCH_AWARD, since the player's rank already
  // comes in state. An empty list means that nothing was won and is no error.
  trivem::ObjectFieldT<QVM_MATCH_COIN_LIST> prizes;  // empty outside the prize ranks
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_NOTIFY_ROUND_END::state>,
        trivem::Field<2, &MSG_MATCH_NOTIFY_ROUND_END::prizes>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Without fields, the opcode is the whole request: it cannot choose a page, a row count or a
// match.
struct MSG_MATCH_RANK_REQUEST final : trivem::OpcodeMessage<10080010> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_MATCH_RANK_REPLY final : trivem::OpcodeMessage<10080011> {
  trivem::VectorT<MSG_MATCH_RANK_REPLY_ITEM> rows;  // in server order
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_RANK_REPLY::rows>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The profile messages: match administration, which the client neither sends nor handles.

struct MSG_MATCH_PROFILE_LIST_REQUEST final : trivem::OpcodeMessage<10080100> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// In the administration group a request has an even opcode and its answer the next odd one, here
// 10080100 and 10080101. This answer carries no result number, unlike the create, delete and
// change replies.
struct MSG_MATCH_PROFILE_LIST_NOTIFY final : trivem::OpcodeMessage<10080101> {
  trivem::ObjectFieldT<QVM_MATCH_ORG> org;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_PROFILE_LIST_NOTIFY::org>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Has room for one number and no profile; the contents of a profile travel in
// MSG_MATCH_PROFILE_CHANGE_REQUEST.
struct MSG_MATCH_PROFILE_CREATE_REQUEST final : trivem::OpcodeMessage<10080102> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_PROFILE_CREATE_REQUEST::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_MATCH_PROFILE_CREATE_REPLY final : trivem::OpcodeMessage<10080103> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_PROFILE_CREATE_REPLY::result>,
        trivem::Field<2, &MSG_MATCH_PROFILE_CREATE_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_MATCH_PROFILE_DELETE_REQUEST final : trivem::OpcodeMessage<10080104> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_PROFILE_DELETE_REQUEST::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Matches MSG_MATCH_PROFILE_CREATE_REPLY in members and numbers, so a receiver has to go by the
// opcode to know which request was answered.
struct MSG_MATCH_PROFILE_DELETE_REPLY final : trivem::OpcodeMessage<10080105> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_PROFILE_DELETE_REPLY::result>,
        trivem::Field<2, &MSG_MATCH_PROFILE_DELETE_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Carries a whole QVM_MATCH_PROFILE with its nested periods and awards, and no separate list of
// the members that changed.
struct MSG_MATCH_PROFILE_CHANGE_REQUEST final : trivem::OpcodeMessage<10080106> {
  trivem::VariantIntT<int> reserved1;
  trivem::ObjectFieldT<QVM_MATCH_PROFILE> profile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_PROFILE_CHANGE_REQUEST::reserved1>,
        trivem::Field<2, &MSG_MATCH_PROFILE_CHANGE_REQUEST::profile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Reports a result without returning the profile, which only the request and the change
// notification carry.
struct MSG_MATCH_PROFILE_CHANGE_REPLY final : trivem::OpcodeMessage<10080107> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_PROFILE_CHANGE_REPLY::result>,
        trivem::Field<2, &MSG_MATCH_PROFILE_CHANGE_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Shares its layout with MSG_MATCH_PROFILE_CHANGE_REQUEST, so a change to one table usually
// concerns the other as well.
struct MSG_MATCH_PROFILE_CHANGE_NOTIFY final : trivem::OpcodeMessage<10080108> {
  trivem::VariantIntT<int> reserved1;
  trivem::ObjectFieldT<QVM_MATCH_PROFILE> profile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_MATCH_PROFILE_CHANGE_NOTIFY::reserved1>,
        trivem::Field<2, &MSG_MATCH_PROFILE_CHANGE_NOTIFY::profile>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
