// The records the national mahjong services write alike beyond those of every mahjong service (play_records.h): the
// same fields under the same numbers. A game names each under its own record name, and the notices under its own
// opcodes.
#pragma once

#include "games/mahjong/play_records.h"
#include "wire/trivem.h"

namespace plovex {

// One fan of a winning hand.
struct NationalFan final : trivem::Message {
  trivem::StringField name;  // text, never a format
  trivem::VariantIntT<int> fan;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &NationalFan::name>,
        trivem::Field<2, &NationalFan::fan>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Flowers replaced.
template <unsigned int Opcode>
struct NationalFlowersNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::StringField hand;  // after the replacement; read for the local player only
  trivem::VariantIntT<int> flowers;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &NationalFlowersNotice::chair>,
        trivem::Field<2, &NationalFlowersNotice::hand>,
        trivem::Field<3, &NationalFlowersNotice::flowers>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
