// The records of the scene service (1006): table matching and leaving a table while staying in the room.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// Result code of a refused table matching: the player already sits at a table.
inline constexpr unsigned int kSceneAlreadySeated = 0x83031807;

struct MSG_SCENE_PEIZHUO_JOIN_REQUEST final : trivem::OpcodeMessage<10060001> {
  trivem::VariantIntT<int> mode;  // the table base asks for 0
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_SCENE_PEIZHUO_JOIN_REQUEST::mode>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_SCENE_PEIZHUO_JOIN_REPLY final : trivem::OpcodeMessage<10060002> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_SCENE_PEIZHUO_JOIN_REPLY::result>,
        trivem::Field<2, &MSG_SCENE_PEIZHUO_JOIN_REPLY::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_SCENE_PEIZHUO_QUIT_REQUEST final : trivem::OpcodeMessage<10060003> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_SCENE_PEIZHUO_QUIT_REPLY final : trivem::OpcodeMessage<10060004> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_SCENE_PEIZHUO_QUIT_REPLY::result>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The server gave up matching the player.
struct MSG_SCENE_PEIZHUO_ABORT_NOTIFY final : trivem::OpcodeMessage<10060005> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_SCENE_PEIZHUO_ABORT_NOTIFY::result>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Never built by the client.
struct MSG_SCENE_TABLE_ENTER_REQUEST final : trivem::OpcodeMessage<10060020> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::StringField reserved4;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_SCENE_TABLE_ENTER_REQUEST::reserved1>,
        trivem::Field<2, &MSG_SCENE_TABLE_ENTER_REQUEST::reserved2>,
        trivem::Field<3, &MSG_SCENE_TABLE_ENTER_REQUEST::reserved3>,
        trivem::Field<4, &MSG_SCENE_TABLE_ENTER_REQUEST::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Never decoded by the client.
struct MSG_SCENE_TABLE_ENTER_REPLY final : trivem::OpcodeMessage<10060021> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_SCENE_TABLE_ENTER_REPLY::result>,
        trivem::Field<2, &MSG_SCENE_TABLE_ENTER_REPLY::reserved2>,
        trivem::Field<3, &MSG_SCENE_TABLE_ENTER_REPLY::reserved3>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Leave the table and stay in the room.
struct MSG_SCENE_TABLE_LEAVE_REQUEST final : trivem::OpcodeMessage<10060022> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

struct MSG_SCENE_TABLE_LEAVE_REPLY final : trivem::OpcodeMessage<10060023> {
  trivem::FixedNumberT<unsigned int> result;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_SCENE_TABLE_LEAVE_REPLY::result>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
