// The records that the shedding games' services write alike, field for field. Each game names them under its own
// opcodes in its messages.h; the records that differ stay there.
#pragma once

#include "wire/trivem.h"

namespace shedding {

// The cards each player still holds when a hand ends; the table keeps it until it shows them.
template <unsigned int Opcode>
struct ShownHandsRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::MapT<trivem::VariantIntT<int>, trivem::StringField> cardsByChair;

  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &ShownHandsRecord::cardsByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Auto-play was switched at a chair.
template <unsigned int Opcode>
struct AutoPlayRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &AutoPlayRecord::chair>,
        trivem::Field<2, &AutoPlayRecord::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player plays or passes.
template <unsigned int Opcode>
struct PlayRequestRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::StringField cards;  // the selected hand cards in hand order, then the dragged ones; empty to pass
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &PlayRequestRecord::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player leaves auto-play; the client never asks for it.
template <unsigned int Opcode>
struct AutoOffRequestRecord final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<bool> on;  // always false
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &AutoOffRequestRecord::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace shedding
