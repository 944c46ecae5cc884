// The records of the Changsha mahjong service (6004) between the table and the game server, all on the table path.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// A chair number that names nobody (written as a ten-byte varint).
inline constexpr int kCsmjNoChair = -1;

// The operation codes whose meaning is this game's own.
enum CsmjOperation : int {
  kCsmjOpPass = 0,
  kCsmjOpHaidi = 256,         // take the last tile of the wall
  kCsmjOpBuExposed = 512,     // replacement kong of a discard
  kCsmjOpBuAdded = 1024,      // replacement kong added to the own pung
  kCsmjOpBuConcealed = 2048,  // concealed replacement kong
};

// How a hand ended.
enum CsmjEndKind : int {
  kCsmjEndDrawn = 0,
  kCsmjEndSelfDrawn = 1,
  kCsmjEndOnDiscard = 2,
  kCsmjEndSelfDrawnToo = 3,
};

// The opening-hand wins.
enum CsmjOpeningWinType : int {
  kCsmjBigFourJoys = 24,
  kCsmjSixSix = 25,
  kCsmjMissingSuit = 26,
  kCsmjNoTwoFiveEight = 27,
};

// One operation, offered or done.
struct CSMJ_OPERATE final : trivem::Message {
  trivem::VariantIntT<int> code;  // an operation code
  trivem::VariantIntT<int> tile;  // the tile it is about; for a chow, the taken tile
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &CSMJ_OPERATE::code>,
        trivem::Field<2, &CSMJ_OPERATE::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One ready-hand offer: what discarding a tile would leave.
struct CSMJ_TING_PARAM final : trivem::Message {
  trivem::VariantIntT<int> discardTile;
  trivem::StringField winningTiles;                                  // a tile byte each
  trivem::VectorT<trivem::VariantIntT<int>> fanByWinningTile;        // in the order of winningTiles
  trivem::VectorT<trivem::VariantIntT<int>> tilesLeftByWinningTile;  // in the order of winningTiles
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &CSMJ_TING_PARAM::discardTile>,
        trivem::Field<2, &CSMJ_TING_PARAM::winningTiles>,
        trivem::Field<3, &CSMJ_TING_PARAM::fanByWinningTile>,
        trivem::Field<4, &CSMJ_TING_PARAM::tilesLeftByWinningTile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One chair's tiles for a returning player.
struct MSG_CSMJ_RECONNECT_USERCARD final : trivem::Message {
  trivem::StringField discards;  // oldest first
  trivem::VectorT<CSMJ_OPERATE> melds;
  trivem::StringField hand;  // its length is the tile count; other chairs' bytes are not shown
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_RECONNECT_USERCARD::discards>,
        trivem::Field<2, &MSG_CSMJ_RECONNECT_USERCARD::melds>,
        trivem::Field<3, &MSG_CSMJ_RECONNECT_USERCARD::hand>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A hand starts.
struct MSG_CSMJ_GAMESTART final : trivem::OpcodeMessage<60040010> {
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> reserved2;  // kept, not used
  trivem::VariantIntT<int> wildTile;   // 0 for none
  trivem::VariantIntT<int> shownTile;  // shown beside the wild tile
  trivem::VariantIntT<int> wallCount;
  trivem::StringField hand;  // the local player's starting hand
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_GAMESTART::bankerChair>, trivem::Field<2, &MSG_CSMJ_GAMESTART::reserved2>,
        trivem::Field<3, &MSG_CSMJ_GAMESTART::wildTile>,    trivem::Field<4, &MSG_CSMJ_GAMESTART::shownTile>,
        trivem::Field<5, &MSG_CSMJ_GAMESTART::wallCount>,   trivem::Field<6, &MSG_CSMJ_GAMESTART::hand>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A discard.
struct MSG_CSMJ_PUSHCARD final : trivem::OpcodeMessage<60040011> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;
  trivem::ObjectFieldT<CSMJ_TING_PARAM> ting;  // for the local player; no winning tiles means none
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_PUSHCARD::chair>,
        trivem::Field<2, &MSG_CSMJ_PUSHCARD::tile>,
        trivem::Field<3, &MSG_CSMJ_PUSHCARD::ting>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A draw; there is no field 4.
struct MSG_CSMJ_PICKCARD final : trivem::OpcodeMessage<60040012> {
  trivem::VariantIntT<int> wallCount;
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;           // 0 adds a face-down tile
  trivem::VectorT<CSMJ_OPERATE> offers;    // to the drawing player
  trivem::VectorT<CSMJ_TING_PARAM> tings;  // ready-hand offers to the drawing player
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_PICKCARD::wallCount>, trivem::Field<2, &MSG_CSMJ_PICKCARD::chair>,
        trivem::Field<3, &MSG_CSMJ_PICKCARD::tile>,      trivem::Field<5, &MSG_CSMJ_PICKCARD::tings>,
        trivem::Field<6, &MSG_CSMJ_PICKCARD::offers>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Operations offered to one player.
struct MSG_CSMJ_OPERATE final : trivem::OpcodeMessage<60040013> {
  trivem::VariantIntT<int> chair;
  trivem::VectorT<CSMJ_OPERATE> offers;
  trivem::VectorT<CSMJ_TING_PARAM> tings;  // used when an offer has the discard flag
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_OPERATE::chair>,
        trivem::Field<2, &MSG_CSMJ_OPERATE::offers>,
        trivem::Field<3, &MSG_CSMJ_OPERATE::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An operation was done.
struct MSG_CSMJ_OPERATE_NOTIFY final : trivem::OpcodeMessage<60040014> {
  trivem::VariantIntT<int> fromChair;  // whose tile was taken; the operating chair for a self-drawn win
  trivem::VariantIntT<int> chair;      // the operating chair
  trivem::VariantIntT<int> code;       // 0 a pass
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_OPERATE_NOTIFY::fromChair>,
        trivem::Field<2, &MSG_CSMJ_OPERATE_NOTIFY::chair>,
        trivem::Field<3, &MSG_CSMJ_OPERATE_NOTIFY::code>,
        trivem::Field<4, &MSG_CSMJ_OPERATE_NOTIFY::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The hand is over; per-chair lists hold four entries in chair order.
struct MSG_CSMJ_GAMEEND final : trivem::OpcodeMessage<60040015> {
  trivem::VariantIntT<int> endKind;       // an EndKind
  trivem::VariantIntT<int> discardChair;  // who discarded the winning tile
  trivem::VectorT<trivem::VariantIntT<int>> winnerChairs;
  trivem::StringField handOfChair0;
  trivem::StringField handOfChair1;
  trivem::StringField handOfChair2;
  trivem::StringField handOfChair3;
  trivem::VariantIntT<int> winningTile;                        // 0 none
  trivem::VectorT<trivem::VariantIntT<int>> reserved9ByChair;  // kept in the result
  trivem::VectorT<trivem::VariantIntT<int>> scoreByChair;      // used when the hand was won
  trivem::VectorT<trivem::VariantIntT<int>> goldChangeByChair;
  trivem::VectorT<trivem::VariantIntT<int>> huCountByChair;  // small hu below 4, big hu from 4
  trivem::VectorT<CSMJ_OPERATE> meldsOfChair0;
  trivem::VectorT<CSMJ_OPERATE> meldsOfChair1;
  trivem::VectorT<CSMJ_OPERATE> meldsOfChair2;
  trivem::VectorT<CSMJ_OPERATE> meldsOfChair3;
  trivem::VectorT<trivem::VariantIntT<int>> fanTypesOfChair0;
  trivem::VectorT<trivem::VariantIntT<int>> fanTypesOfChair1;
  trivem::VectorT<trivem::VariantIntT<int>> fanTypesOfChair2;
  trivem::VectorT<trivem::VariantIntT<int>> fanTypesOfChair3;
  trivem::VectorT<trivem::VariantIntT<int>> fanValuesOfChair0;  // one per fan type
  trivem::VectorT<trivem::VariantIntT<int>> fanValuesOfChair1;  // one per fan type
  trivem::VectorT<trivem::VariantIntT<int>> fanValuesOfChair2;  // one per fan type
  trivem::VectorT<trivem::VariantIntT<int>> fanValuesOfChair3;  // one per fan type
  trivem::VariantIntT<int> birdChair;                           // where the bird landed
  trivem::VectorT<trivem::VariantIntT<int>> winKindByChair;     // 1 self-drawn
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_GAMEEND::endKind>,
        trivem::Field<2, &MSG_CSMJ_GAMEEND::discardChair>,
        trivem::Field<3, &MSG_CSMJ_GAMEEND::winnerChairs>,
        trivem::Field<4, &MSG_CSMJ_GAMEEND::handOfChair0>,
        trivem::Field<5, &MSG_CSMJ_GAMEEND::handOfChair1>,
        trivem::Field<6, &MSG_CSMJ_GAMEEND::handOfChair2>,
        trivem::Field<7, &MSG_CSMJ_GAMEEND::handOfChair3>,
        trivem::Field<8, &MSG_CSMJ_GAMEEND::winningTile>,
        trivem::Field<9, &MSG_CSMJ_GAMEEND::reserved9ByChair>,
        trivem::Field<10, &MSG_CSMJ_GAMEEND::scoreByChair>,
        trivem::Field<11, &MSG_CSMJ_GAMEEND::goldChangeByChair>,
        trivem::Field<12, &MSG_CSMJ_GAMEEND::huCountByChair>,
        trivem::Field<13, &MSG_CSMJ_GAMEEND::meldsOfChair0>,
        trivem::Field<14, &MSG_CSMJ_GAMEEND::meldsOfChair1>,
        trivem::Field<15, &MSG_CSMJ_GAMEEND::meldsOfChair2>,
        trivem::Field<16, &MSG_CSMJ_GAMEEND::meldsOfChair3>,
        trivem::Field<17, &MSG_CSMJ_GAMEEND::fanTypesOfChair0>,
        trivem::Field<18, &MSG_CSMJ_GAMEEND::fanTypesOfChair1>,
        trivem::Field<19, &MSG_CSMJ_GAMEEND::fanTypesOfChair2>,
        trivem::Field<20, &MSG_CSMJ_GAMEEND::fanTypesOfChair3>,
        trivem::Field<21, &MSG_CSMJ_GAMEEND::fanValuesOfChair0>,
        trivem::Field<22, &MSG_CSMJ_GAMEEND::fanValuesOfChair1>,
        trivem::Field<23, &MSG_CSMJ_GAMEEND::fanValuesOfChair2>,
        trivem::Field<24, &MSG_CSMJ_GAMEEND::fanValuesOfChair3>,
        trivem::Field<25, &MSG_CSMJ_GAMEEND::birdChair>,
        trivem::Field<26, &MSG_CSMJ_GAMEEND::winKindByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The whole state of a hand, for a returning player.
struct MSG_CSMJ_RECONNECT final : trivem::OpcodeMessage<60040016> {
  trivem::VariantIntT<int> bankerChair;  // kNoChair for none
  trivem::VariantIntT<int> wildTile;
  trivem::VariantIntT<int> shownTile;
  trivem::VariantIntT<int> wallCount;
  trivem::VectorT<trivem::VariantIntT<bool>> autoPlayByChair;
  trivem::VectorT<MSG_CSMJ_RECONNECT_USERCARD> cardsByChair;  // chair order
  trivem::VariantIntT<int> turnChair;                         // the chair to act
  trivem::VariantIntT<bool> mustDiscard;                      // true: offers are draw offers; false: operation offers
  trivem::VectorT<CSMJ_OPERATE> offers;                       // to the chair to act
  trivem::VectorT<CSMJ_TING_PARAM> tings;                     // to the chair to act
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_RECONNECT::bankerChair>,     trivem::Field<2, &MSG_CSMJ_RECONNECT::wildTile>,
        trivem::Field<3, &MSG_CSMJ_RECONNECT::shownTile>,       trivem::Field<4, &MSG_CSMJ_RECONNECT::wallCount>,
        trivem::Field<5, &MSG_CSMJ_RECONNECT::autoPlayByChair>, trivem::Field<6, &MSG_CSMJ_RECONNECT::cardsByChair>,
        trivem::Field<7, &MSG_CSMJ_RECONNECT::turnChair>,       trivem::Field<8, &MSG_CSMJ_RECONNECT::mustDiscard>,
        trivem::Field<9, &MSG_CSMJ_RECONNECT::offers>,          trivem::Field<10, &MSG_CSMJ_RECONNECT::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A chair turned auto-play on or off.
struct MSG_CSMJ_AUTO final : trivem::OpcodeMessage<60040017> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_AUTO::chair>,
        trivem::Field<2, &MSG_CSMJ_AUTO::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An opening-hand win is offered.
struct MSG_CSMJ_OPERATE_QISHOU final : trivem::OpcodeMessage<60040054> {
  trivem::VariantIntT<int> chair;
  trivem::VectorT<CSMJ_OPERATE> offers;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_OPERATE_QISHOU::chair>,
        trivem::Field<2, &MSG_CSMJ_OPERATE_QISHOU::offers>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The last tile of the wall is offered.
struct MSG_CSMJ_OPERATE_HAIDI final : trivem::OpcodeMessage<60040056> {
  trivem::VariantIntT<int> chair;
  trivem::VectorT<CSMJ_OPERATE> offers;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_OPERATE_HAIDI::chair>,
        trivem::Field<2, &MSG_CSMJ_OPERATE_HAIDI::offers>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The last tile is drawn.
struct MSG_CSMJ_PICKHAIDICARD final : trivem::OpcodeMessage<60040058> {
  trivem::VariantIntT<int> wallCount;
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;
  trivem::VariantIntT<int> reserved4;  // not used
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_PICKHAIDICARD::wallCount>,
        trivem::Field<2, &MSG_CSMJ_PICKHAIDICARD::chair>,
        trivem::Field<3, &MSG_CSMJ_PICKHAIDICARD::tile>,
        trivem::Field<4, &MSG_CSMJ_PICKHAIDICARD::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The last tile is discarded.
struct MSG_CSMJ_PUSHHAIDICARD final : trivem::OpcodeMessage<60040059> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_PUSHHAIDICARD::chair>,
        trivem::Field<2, &MSG_CSMJ_PUSHHAIDICARD::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The bird tile.
struct MSG_CSMJ_NIAOCARD final : trivem::OpcodeMessage<60040060> {
  trivem::VariantIntT<int> wallCount;
  trivem::VariantIntT<int> birdTile;
  trivem::VariantIntT<int> birdChair;                    // where the bird flies
  trivem::VariantIntT<int> reserved4;                    // not used
  trivem::VariantIntT<int> winningTile;                  // 0 none
  trivem::VectorT<trivem::VariantIntT<int>> openChairs;  // chairs whose hands are laid open
  trivem::VectorT<CSMJ_OPERATE> meldsOfChair0;
  trivem::VectorT<CSMJ_OPERATE> meldsOfChair1;
  trivem::VectorT<CSMJ_OPERATE> meldsOfChair2;
  trivem::VectorT<CSMJ_OPERATE> meldsOfChair3;
  trivem::StringField handOfChair0;
  trivem::StringField handOfChair1;
  trivem::StringField handOfChair2;
  trivem::StringField handOfChair3;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_NIAOCARD::wallCount>,     trivem::Field<2, &MSG_CSMJ_NIAOCARD::birdTile>,
        trivem::Field<3, &MSG_CSMJ_NIAOCARD::birdChair>,     trivem::Field<4, &MSG_CSMJ_NIAOCARD::reserved4>,
        trivem::Field<5, &MSG_CSMJ_NIAOCARD::winningTile>,   trivem::Field<6, &MSG_CSMJ_NIAOCARD::openChairs>,
        trivem::Field<7, &MSG_CSMJ_NIAOCARD::meldsOfChair0>, trivem::Field<8, &MSG_CSMJ_NIAOCARD::meldsOfChair1>,
        trivem::Field<9, &MSG_CSMJ_NIAOCARD::meldsOfChair2>, trivem::Field<10, &MSG_CSMJ_NIAOCARD::meldsOfChair3>,
        trivem::Field<11, &MSG_CSMJ_NIAOCARD::handOfChair0>, trivem::Field<12, &MSG_CSMJ_NIAOCARD::handOfChair1>,
        trivem::Field<13, &MSG_CSMJ_NIAOCARD::handOfChair2>, trivem::Field<14, &MSG_CSMJ_NIAOCARD::handOfChair3>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An opening-hand win is shown.
struct MSG_CSMJ_OPERATE_QISHOU_FANPAI final : trivem::OpcodeMessage<60040061> {
  trivem::VariantIntT<int> chair;                      // the winner
  trivem::StringField hand;                            // shown face up
  trivem::VectorT<trivem::VariantIntT<int>> winTypes;  // OpeningWinType values
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_OPERATE_QISHOU_FANPAI::chair>,
        trivem::Field<2, &MSG_CSMJ_OPERATE_QISHOU_FANPAI::hand>,
        trivem::Field<3, &MSG_CSMJ_OPERATE_QISHOU_FANPAI::winTypes>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Discards a hand tile.
struct MSG_CSMJ_PUSHCARD_REQUEST final : trivem::OpcodeMessage<60040050> {
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_PUSHCARD_REQUEST::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A choice among the offers of a draw or an operation; a pass is code 0, tile 0.
struct MSG_CSMJ_OPERATE_REQUEST final : trivem::OpcodeMessage<60040051> {
  trivem::VariantIntT<int> code;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_OPERATE_REQUEST::code>,
        trivem::Field<2, &MSG_CSMJ_OPERATE_REQUEST::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Turns auto-play off (the client only ever sends false).
struct MSG_CSMJ_AUTO_REQUEST final : trivem::OpcodeMessage<60040052> {
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_AUTO_REQUEST::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A win request; the client never sends it and wins through the operation request.
struct MSG_CSMJ_HU_REQUEST final : trivem::OpcodeMessage<60040053> {
  trivem::VariantIntT<int> code;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_HU_REQUEST::code>,
        trivem::Field<2, &MSG_CSMJ_HU_REQUEST::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A choice among opening-hand win offers.
struct MSG_CSMJ_OPERATE_QISHOU_REQUEST final : trivem::OpcodeMessage<60040055> {
  trivem::VariantIntT<int> code;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_OPERATE_QISHOU_REQUEST::code>,
        trivem::Field<2, &MSG_CSMJ_OPERATE_QISHOU_REQUEST::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A choice on the last-tile offer.
struct MSG_CSMJ_OPERATE_HAIDI_REQUEST final : trivem::OpcodeMessage<60040057> {
  trivem::VariantIntT<int> code;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CSMJ_OPERATE_HAIDI_REQUEST::code>,
        trivem::Field<2, &MSG_CSMJ_OPERATE_HAIDI_REQUEST::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
