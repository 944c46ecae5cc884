// The records the national mahjong services write alike: the same fields under the same numbers. A game names each
// under its own record name, and the notices and requests under its own opcodes.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// One operation or meld.
struct NationalOperation final : trivem::Message {
  trivem::VariantIntT<int> code;  // an operation code
  trivem::VariantIntT<int> tile;  // the tile it is about; for a chow, the taken tile
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &NationalOperation::code>,
        trivem::Field<2, &NationalOperation::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One ready-hand option: what discarding a tile would leave.
struct NationalTingParam final : trivem::Message {
  trivem::VariantIntT<int> discardTile;
  trivem::StringField winningTiles;                                  // a tile byte each; empty: not ready
  trivem::VectorT<trivem::VariantIntT<int>> fanByWinningTile;        // in the order of winningTiles
  trivem::VectorT<trivem::VariantIntT<int>> tilesLeftByWinningTile;  // in the order of winningTiles
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &NationalTingParam::discardTile>,
        trivem::Field<2, &NationalTingParam::winningTiles>,
        trivem::Field<3, &NationalTingParam::fanByWinningTile>,
        trivem::Field<4, &NationalTingParam::tilesLeftByWinningTile>,
    };
    return trivem::SortedFields(kFields);
  }
};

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

// A discard.
template <unsigned int Opcode>
struct NationalDiscardNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;
  trivem::ObjectFieldT<NationalTingParam> ting;  // for the local discarder; no winning tiles when not ready
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &NationalDiscardNotice::chair>,
        trivem::Field<2, &NationalDiscardNotice::tile>,
        trivem::Field<3, &NationalDiscardNotice::ting>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An operation was made.
template <unsigned int Opcode>
struct NationalOperationNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> fromChair;  // whose discard was taken
  trivem::VariantIntT<int> chair;      // who acted
  trivem::VariantIntT<int> code;       // 0 a pass
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &NationalOperationNotice::fromChair>,
        trivem::Field<2, &NationalOperationNotice::chair>,
        trivem::Field<3, &NationalOperationNotice::code>,
        trivem::Field<4, &NationalOperationNotice::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Automatic play switched.
template <unsigned int Opcode>
struct NationalAutoNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &NationalAutoNotice::chair>,
        trivem::Field<2, &NationalAutoNotice::on>,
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

// An operation code and its tile, as the chosen offer (code 0 passes, 128 takes a win) and as the win request the
// services declare.
template <unsigned int Opcode>
struct NationalOperationRequest final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> code;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &NationalOperationRequest::code>,
        trivem::Field<2, &NationalOperationRequest::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Automatic play; the client only ever asks to leave it.
template <unsigned int Opcode>
struct NationalAutoRequest final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &NationalAutoRequest::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
