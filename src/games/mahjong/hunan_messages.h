// The records the Hunan mahjong games (Changsha and Yueyang) share field for field beyond those of every mahjong
// service (play_records.h). Each game numbers them with its own opcodes and names them in its messages.h; the
// records whose fields differ stay with their game.
#pragma once

#include "games/mahjong/play_records.h"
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

// One chair's tiles for a returning player.
struct HunanChairTiles final : trivem::Message {
  trivem::StringField discards;  // oldest first
  trivem::VectorT<MahjongOperation> melds;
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

// A hand starts.
template <unsigned Opcode>
struct HunanStartNotice final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> reserved2;  // kept, not used
  trivem::VariantIntT<int> wildTile;   // 0 for none; a game without wild tiles does not read it
  trivem::VariantIntT<int> shownTile;  // shown beside the wild tile
  trivem::VariantIntT<int> wallCount;
  trivem::StringField hand;  // the local player's starting hand
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &HunanStartNotice::bankerChair>, trivem::Field<2, &HunanStartNotice::reserved2>,
        trivem::Field<3, &HunanStartNotice::wildTile>,    trivem::Field<4, &HunanStartNotice::shownTile>,
        trivem::Field<5, &HunanStartNotice::wallCount>,   trivem::Field<6, &HunanStartNotice::hand>,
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
  trivem::VectorT<MahjongOperation> offers;       // to the chair to act
  trivem::VectorT<MahjongReadyOffer> tings;       // to the chair to act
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

}  // namespace plovex
