// The messages of the role service (1013): profile changes, player cards, sign-in, relief and tasks.
#pragma once

#include "protocol/data_records.h"
#include "wire/trivem.h"

namespace plovex {

struct MSG_ROLE_CHANGE_HEAD_REQUEST final : trivem::OpcodeMessage<10130000> {
  trivem::StringField headAddress;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CHANGE_HEAD_REQUEST::headAddress>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_CHANGE_HEAD_REPLY final : trivem::OpcodeMessage<10130001> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::StringField headAddress;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CHANGE_HEAD_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_CHANGE_HEAD_REPLY::headAddress>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_CHANGE_NAME_REQUEST final : trivem::OpcodeMessage<10130002> {
  trivem::StringField name;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CHANGE_NAME_REQUEST::name>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_CHANGE_NAME_REPLY final : trivem::OpcodeMessage<10130003> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::StringField name;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CHANGE_NAME_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_CHANGE_NAME_REPLY::name>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_CHANGE_SEX_REQUEST final : trivem::OpcodeMessage<10130004> {
  trivem::VariantIntT<int> sex;  // UserSex
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CHANGE_SEX_REQUEST::sex>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_CHANGE_SEX_REPLY final : trivem::OpcodeMessage<10130005> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CHANGE_SEX_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_CHANGE_SEX_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Name, head and sex at once, from the host's values.
struct MSG_ROLE_CHANGE_PROPERTY_REQUEST final : trivem::OpcodeMessage<10130006> {
  trivem::StringField name;
  trivem::StringField headAddress;
  trivem::VariantIntT<int> sex;  // UserSex
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CHANGE_PROPERTY_REQUEST::name>,
        trivem::Field<2, &MSG_ROLE_CHANGE_PROPERTY_REQUEST::headAddress>,
        trivem::Field<3, &MSG_ROLE_CHANGE_PROPERTY_REQUEST::sex>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_CHANGE_PROPERTY_REPLY final : trivem::OpcodeMessage<10130007> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::StringField name;
  trivem::StringField headAddress;
  trivem::VariantIntT<int> sex;  // UserSex
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CHANGE_PROPERTY_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_CHANGE_PROPERTY_REPLY::name>,
        trivem::Field<3, &MSG_ROLE_CHANGE_PROPERTY_REPLY::headAddress>,
        trivem::Field<4, &MSG_ROLE_CHANGE_PROPERTY_REPLY::sex>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Asks for the card of a seated player.
struct MSG_ROLE_CARD_REQUEST final : trivem::OpcodeMessage<10130008> {
  trivem::FixedNumberT<unsigned int> userId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CARD_REQUEST::userId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_CARD_REPLY final : trivem::OpcodeMessage<10130009> {
  trivem::FixedNumberT<unsigned int> result;  // negative = ignored
  trivem::ObjectFieldT<QVM_ROLE_CARD> card;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CARD_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_CARD_REPLY::card>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_CHECKIN_DO_REQUEST final : trivem::OpcodeMessage<10130050> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// The sign-in is done; it arrives unasked.
struct MSG_ROLE_CHECKIN_DO_REPLY final : trivem::OpcodeMessage<10130051> {
  trivem::FixedNumberT<unsigned int> result;  // negative = ignored
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_CHECKIN_DO_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_CHECKIN_DO_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_RELIEF_RECEIVE_REQUEST final : trivem::OpcodeMessage<10130055> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_ROLE_RELIEF_RECEIVE_REPLY final : trivem::OpcodeMessage<10130056> {
  trivem::FixedNumberT<unsigned int> result;  // negative = ignored
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> receiptsLeft;  // left today
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_RELIEF_RECEIVE_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_RELIEF_RECEIVE_REPLY::reserved2>,
        trivem::Field<3, &MSG_ROLE_RELIEF_RECEIVE_REPLY::receiptsLeft>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_TASK_DETAIL_REQUEST final : trivem::OpcodeMessage<10130100> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_ROLE_TASK_DETAIL_REPLY final : trivem::OpcodeMessage<10130101> {
  trivem::ObjectFieldT<QVM_TASK_LIST> tasks;  // all the player's tasks
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_DETAIL_REPLY::tasks>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Takes a task's reward.
struct MSG_ROLE_TASK_FINISH_REQUEST final : trivem::OpcodeMessage<10130102> {
  trivem::VariantIntT<int> taskId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_FINISH_REQUEST::taskId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_TASK_FINISH_REPLY final : trivem::OpcodeMessage<10130103> {
  trivem::FixedNumberT<unsigned int> result;  // negative = ignored
  trivem::VariantIntT<int> taskId;
  trivem::ObjectFieldT<QVM_TASK> task;  // its new state
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_FINISH_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_TASK_FINISH_REPLY::taskId>,
        trivem::Field<3, &MSG_ROLE_TASK_FINISH_REPLY::task>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Reports progress of a task; the client reports only the share task.
struct MSG_ROLE_TASK_PROGRESS_REQUEST final : trivem::OpcodeMessage<10130104> {
  trivem::VariantIntT<int> taskId;
  trivem::VariantIntT<int> progress;  // made since the last report
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_PROGRESS_REQUEST::taskId>,
        trivem::Field<2, &MSG_ROLE_TASK_PROGRESS_REQUEST::progress>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_TASK_PROGRESS_REPLY final : trivem::OpcodeMessage<10130105> {
  trivem::FixedNumberT<unsigned int> result;  // negative = ignored
  trivem::ObjectFieldT<QVM_TASK> task;        // its new state
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_PROGRESS_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_TASK_PROGRESS_REPLY::task>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_TASK_ITEM_REQUEST final : trivem::OpcodeMessage<10130106> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_ITEM_REQUEST::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The state of one task; it arrives unasked.
struct MSG_ROLE_TASK_ITEM_REPLY final : trivem::OpcodeMessage<10130107> {
  trivem::FixedNumberT<unsigned int> result;  // negative = ignored
  trivem::VariantIntT<int> taskId;
  trivem::ObjectFieldT<QVM_TASK> task;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_ITEM_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_TASK_ITEM_REPLY::taskId>,
        trivem::Field<3, &MSG_ROLE_TASK_ITEM_REPLY::task>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Asks for the tasks of the table's shortcut list.
struct MSG_ROLE_TASK_SC_DETAIL_REQUEST final : trivem::OpcodeMessage<10130110> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_ROLE_TASK_SC_DETAIL_REPLY final : trivem::OpcodeMessage<10130111> {
  trivem::ObjectFieldT<QVM_TASK_LIST> tasks;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_SC_DETAIL_REPLY::tasks>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_TASK_SC_FINISH_REQUEST final : trivem::OpcodeMessage<10130112> {
  trivem::VariantIntT<int> taskId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_SC_FINISH_REQUEST::taskId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_ROLE_TASK_SC_FINISH_REPLY final : trivem::OpcodeMessage<10130113> {
  trivem::FixedNumberT<unsigned int> result;  // negative: the attempt failed
  trivem::ObjectFieldT<QVM_TASK_LIST> tasks;  // the shortcut list after the attempt, whatever the result
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_ROLE_TASK_SC_FINISH_REPLY::result>,
        trivem::Field<2, &MSG_ROLE_TASK_SC_FINISH_REPLY::tasks>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
