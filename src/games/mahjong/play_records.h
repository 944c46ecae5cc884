// The records of play that every mahjong service lays out alike, field for field and number for number: an operation,
// a ready-hand offer, the discard, offer, operation and auto-play notices and the discard, choice and auto-play
// requests. Each game names them in its messages.h under its own record names and opcodes; the records whose fields
// differ stay with their family or game.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// One operation, offered or done, or a meld.
struct MahjongOperation final : trivem::Message {
  trivem::VariantIntT<int> code;  // an operation code
  trivem::VariantIntT<int> tile;  // the tile it is about; for a chow, the taken tile
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MahjongOperation::code>,
        trivem::Field<2, &MahjongOperation::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One ready-hand offer: what discarding a tile would leave.
struct MahjongReadyOffer final : trivem::Message {
  trivem::VariantIntT<int> discardTile;
  trivem::StringField winningTiles;                                  // a tile byte each; empty: not ready
  trivem::VectorT<trivem::VariantIntT<int>> fanByWinningTile;        // in the order of winningTiles
  trivem::VectorT<trivem::VariantIntT<int>> tilesLeftByWinningTile;  // in the order of winningTiles
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MahjongReadyOffer::discardTile>,
        trivem::Field<2, &MahjongReadyOffer::winningTiles>,
        trivem::Field<3, &MahjongReadyOffer::fanByWinningTile>,
        trivem::Field<4, &MahjongReadyOffer::tilesLeftByWinningTile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A discard.
template <unsigned Opcode>
struct MahjongDiscardNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;
  trivem::ObjectFieldT<MahjongReadyOffer> ting;  // for the local discarder; no winning tiles means none
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MahjongDiscardNotice::chair>,
        trivem::Field<2, &MahjongDiscardNotice::tile>,
        trivem::Field<3, &MahjongDiscardNotice::ting>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Operations offered to one player; a chair that is no seat names nobody.
template <unsigned Opcode>
struct MahjongOfferNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VectorT<MahjongOperation> offers;
  trivem::VectorT<MahjongReadyOffer> tings;  // used when an offer has the discard flag
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MahjongOfferNotice::chair>,
        trivem::Field<2, &MahjongOfferNotice::offers>,
        trivem::Field<3, &MahjongOfferNotice::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An operation was done.
template <unsigned Opcode>
struct MahjongOperationNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> fromChair;  // whose tile was taken; the operating chair for a self-drawn win
  trivem::VariantIntT<int> chair;      // the operating chair
  trivem::VariantIntT<int> code;       // 0 a pass
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MahjongOperationNotice::fromChair>,
        trivem::Field<2, &MahjongOperationNotice::chair>,
        trivem::Field<3, &MahjongOperationNotice::code>,
        trivem::Field<4, &MahjongOperationNotice::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A chair turned auto-play on or off.
template <unsigned Opcode>
struct MahjongAutoNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MahjongAutoNotice::chair>,
        trivem::Field<2, &MahjongAutoNotice::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Discards a hand tile.
template <unsigned Opcode>
struct MahjongDiscardRequest final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MahjongDiscardRequest::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An operation code and its tile: the choice among offers (a pass is code 0, tile 0), and the win requests the
// services declare.
template <unsigned Opcode>
struct MahjongChoiceRequest final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> code;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MahjongChoiceRequest::code>,
        trivem::Field<2, &MahjongChoiceRequest::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Turns auto-play off (the client only ever sends false).
template <unsigned Opcode>
struct MahjongAutoRequest final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MahjongAutoRequest::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
