// The records the Hunan mahjong games (Changsha and Yueyang) share field for field. Each game numbers them with its
// own opcodes and names them in its messages.h; the records whose fields differ stay with their game.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// A chair number that names nobody (written as a ten-byte varint).
inline constexpr int kHunanNoChair = -1;

// How a hand ended, as both games number it.
enum HunanEndKind : int {
  kHunanEndDrawn = 0,
  kHunanEndSelfDrawn = 1,
  kHunanEndOnDiscard = 2,
};

// One operation, offered or done.
struct HunanOperation final : trivem::Message {
  trivem::VariantIntT<int> code;  // an operation code
  trivem::VariantIntT<int> tile;  // the tile it is about; for a chow, the taken tile
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanOperation::code>,
        trivem::Field<2, &HunanOperation::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One ready-hand offer: what discarding a tile would leave.
struct HunanReadyOffer final : trivem::Message {
  trivem::VariantIntT<int> discardTile;
  trivem::StringField winningTiles;                                  // a tile byte each
  trivem::VectorT<trivem::VariantIntT<int>> fanByWinningTile;        // in the order of winningTiles
  trivem::VectorT<trivem::VariantIntT<int>> tilesLeftByWinningTile;  // in the order of winningTiles
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanReadyOffer::discardTile>,
        trivem::Field<2, &HunanReadyOffer::winningTiles>,
        trivem::Field<3, &HunanReadyOffer::fanByWinningTile>,
        trivem::Field<4, &HunanReadyOffer::tilesLeftByWinningTile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One chair's tiles for a returning player.
struct HunanChairTiles final : trivem::Message {
  trivem::StringField discards;  // oldest first
  trivem::VectorT<HunanOperation> melds;
  trivem::StringField hand;  // its length is the tile count; other chairs' bytes are not shown
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanChairTiles::discards>,
        trivem::Field<2, &HunanChairTiles::melds>,
        trivem::Field<3, &HunanChairTiles::hand>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A discard.
template <unsigned Opcode>
struct HunanDiscardNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;
  trivem::ObjectFieldT<HunanReadyOffer> ting;  // for the local player; no winning tiles means none
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanDiscardNotice::chair>,
        trivem::Field<2, &HunanDiscardNotice::tile>,
        trivem::Field<3, &HunanDiscardNotice::ting>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Operations offered to one player.
template <unsigned Opcode>
struct HunanOfferNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VectorT<HunanOperation> offers;
  trivem::VectorT<HunanReadyOffer> tings;  // used when an offer has the discard flag
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanOfferNotice::chair>,
        trivem::Field<2, &HunanOfferNotice::offers>,
        trivem::Field<3, &HunanOfferNotice::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An operation was done.
template <unsigned Opcode>
struct HunanOperationNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> fromChair;  // whose tile was taken; the operating chair for a self-drawn win
  trivem::VariantIntT<int> chair;      // the operating chair
  trivem::VariantIntT<int> code;       // 0 a pass
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanOperationNotice::fromChair>,
        trivem::Field<2, &HunanOperationNotice::chair>,
        trivem::Field<3, &HunanOperationNotice::code>,
        trivem::Field<4, &HunanOperationNotice::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The whole state of a hand, for a returning player.
template <unsigned Opcode>
struct HunanRestoreNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> bankerChair;  // kHunanNoChair for none
  trivem::VariantIntT<int> wildTile;     // kept by the table; a game without wild tiles shows nothing of it
  trivem::VariantIntT<int> shownTile;
  trivem::VariantIntT<int> wallCount;
  trivem::VectorT<trivem::VariantIntT<bool>> autoPlayByChair;
  trivem::VectorT<HunanChairTiles> cardsByChair;  // chair order
  trivem::VariantIntT<int> turnChair;             // the chair to act
  trivem::VariantIntT<bool> mustDiscard;          // true: offers are draw offers; false: operation offers
  trivem::VectorT<HunanOperation> offers;         // to the chair to act
  trivem::VectorT<HunanReadyOffer> tings;         // to the chair to act
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanRestoreNotice::bankerChair>,     trivem::Field<2, &HunanRestoreNotice::wildTile>,
        trivem::Field<3, &HunanRestoreNotice::shownTile>,       trivem::Field<4, &HunanRestoreNotice::wallCount>,
        trivem::Field<5, &HunanRestoreNotice::autoPlayByChair>, trivem::Field<6, &HunanRestoreNotice::cardsByChair>,
        trivem::Field<7, &HunanRestoreNotice::turnChair>,       trivem::Field<8, &HunanRestoreNotice::mustDiscard>,
        trivem::Field<9, &HunanRestoreNotice::offers>,          trivem::Field<10, &HunanRestoreNotice::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A chair turned auto-play on or off.
template <unsigned Opcode>
struct HunanAutoNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanAutoNotice::chair>,
        trivem::Field<2, &HunanAutoNotice::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Discards a hand tile.
template <unsigned Opcode>
struct HunanDiscardRequest final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanDiscardRequest::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A choice among offers: an operation code and its tile; a pass is code 0, tile 0.
template <unsigned Opcode>
struct HunanChoiceRequest final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> code;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanChoiceRequest::code>,
        trivem::Field<2, &HunanChoiceRequest::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Turns auto-play off (the client only ever sends false).
template <unsigned Opcode>
struct HunanAutoRequest final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanAutoRequest::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
