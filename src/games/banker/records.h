// The records that the banker games' services lay out alike, each over the game's own opcode: a game's messages.h
// names them under its record names, so that the fields and their numbers are written once.
#pragma once

#include "wire/trivem.h"

namespace games {

// The deal: two numbers not read and the local player's cards, a byte each.
template <unsigned int Opcode>
struct DealRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::StringField cards;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &DealRecord::reserved1>,
        trivem::Field<2, &DealRecord::reserved2>,
        trivem::Field<3, &DealRecord::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The banker of the hand; the other three fields are not read.
template <unsigned int Opcode>
struct BankerChairRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<bool> reserved3;
  trivem::StringField reserved4;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &BankerChairRecord::bankerChair>,
        trivem::Field<2, &BankerChairRecord::reserved2>,
        trivem::Field<3, &BankerChairRecord::reserved3>,
        trivem::Field<4, &BankerChairRecord::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The settlement of the hand against the banker: the score change of each chair.
template <unsigned int Opcode>
struct SettlementRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> bankerChair;
  trivem::VectorT<trivem::VariantIntT<int>> goldChangeByChair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &SettlementRecord::reserved1>,
        trivem::Field<2, &SettlementRecord::bankerChair>,
        trivem::Field<3, &SettlementRecord::goldChangeByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A record of one byte string that is not read.
template <unsigned int Opcode>
struct UnreadBytesRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::StringField reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &UnreadBytesRecord::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A request without fields, declared by a service and never sent.
template <unsigned int Opcode>
struct EmptyRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// The result of one group compared for one seat; there is no field 1.
template <unsigned int Opcode>
struct StageScoreRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> stage;  // 1, 2 or 3: the group compared
  trivem::VariantIntT<int> score;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<2, &StageScoreRecord::chair>,
        trivem::Field<3, &StageScoreRecord::stage>,
        trivem::Field<4, &StageScoreRecord::score>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A shown group's request, declared by a service and never sent: a chair, the cards and the group.
template <unsigned int Opcode>
struct GroupRequestRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::StringField cards;
  trivem::VariantIntT<int> group;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &GroupRequestRecord::chair>,
        trivem::Field<2, &GroupRequestRecord::cards>,
        trivem::Field<3, &GroupRequestRecord::group>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace games
