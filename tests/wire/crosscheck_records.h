// The cross-check schema (crosscheck.proto) as records of the record encoding, shared by the tests and the fuzzer.
#pragma once

#include "wire/trivem.h"

namespace crosscheck {

struct Leaf final : trivem::Message {
  trivem::ZigZagVariantIntT<int> value;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &Leaf::value>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct Inner final : trivem::Message {
  trivem::VariantIntT<int> number;
  trivem::StringField text;
  trivem::ObjectFieldT<Leaf> leaf;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &Inner::number>,
        trivem::Field<2, &Inner::text>,
        trivem::Field<3, &Inner::leaf>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Carried as a message body, so its bytes start with the opcode.
struct Sample final : trivem::OpcodeMessage<99990001> {
  trivem::VariantIntT<int> plain;
  trivem::ZigZagVariantIntT<int> zigzag;
  trivem::VariantIntT<bool> flag;
  trivem::FixedNumberT<unsigned int> fixed;
  trivem::StringField text;
  trivem::ObjectFieldT<Inner> inner;
  trivem::VectorT<trivem::VariantIntT<int>> numbers;
  trivem::VectorT<trivem::VariantIntT<bool>> flags;
  trivem::VectorT<Inner> records;
  trivem::MapT<trivem::VariantIntT<int>, trivem::VariantIntT<int>> counts;
  trivem::MapT<trivem::VariantIntT<int>, trivem::StringField> names;
  trivem::MapT<trivem::VariantIntT<int>, Inner> byNumber;
  trivem::MapT<trivem::FixedNumberT<unsigned int>, Inner> byId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &Sample::plain>,   trivem::Field<2, &Sample::zigzag>, trivem::Field<3, &Sample::flag>,
        trivem::Field<4, &Sample::fixed>,   trivem::Field<5, &Sample::text>,   trivem::Field<6, &Sample::inner>,
        trivem::Field<7, &Sample::numbers>, trivem::Field<8, &Sample::flags>,  trivem::Field<9, &Sample::records>,
        trivem::Field<10, &Sample::counts>, trivem::Field<11, &Sample::names>, trivem::Field<12, &Sample::byNumber>,
        trivem::Field<13, &Sample::byId>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace crosscheck
