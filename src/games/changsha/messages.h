// The records of the Changsha mahjong service (6004) between the table and the game server, all on the table path.
#pragma once

#include "games/mahjong/hunan_messages.h"
#include "wire/trivem.h"

namespace plovex {

inline constexpr int kCsmjNoChair = kHunanNoChair;

// The operation codes whose meaning is this game's own.
enum CsmjOperation : int {
  kCsmjOpPass = 0,
  kCsmjOpHaidi = 256,         // take the last tile of the wall
  kCsmjOpBuExposed = 512,     // replacement kong of a discard
  kCsmjOpBuAdded = 1024,      // replacement kong added to the own pung
  kCsmjOpBuConcealed = 2048,  // concealed replacement kong
};

// How a hand ended: the family's kinds and one more self-drawn win.
enum CsmjEndKind : int {
  kCsmjEndDrawn = kHunanEndDrawn,
  kCsmjEndSelfDrawn = kHunanEndSelfDrawn,
  kCsmjEndOnDiscard = kHunanEndOnDiscard,
  kCsmjEndSelfDrawnToo = 3,
};

// The opening-hand wins.
enum CsmjOpeningWinType : int {
  kCsmjBigFourJoys = 24,
  kCsmjSixSix = 25,
  kCsmjMissingSuit = 26,
  kCsmjNoTwoFiveEight = 27,
};

// The records the game shares with the Hunan family, under its own opcodes.
using CSMJ_OPERATE = MahjongOperation;
using CSMJ_TING_PARAM = MahjongReadyOffer;
using MSG_CSMJ_RECONNECT_USERCARD = HunanChairTiles;
using MSG_CSMJ_GAMESTART = HunanStartNotice<60040010>;
using MSG_CSMJ_PUSHCARD = MahjongDiscardNotice<60040011>;
using MSG_CSMJ_OPERATE = MahjongOfferNotice<60040013>;
using MSG_CSMJ_OPERATE_NOTIFY = MahjongOperationNotice<60040014>;
using MSG_CSMJ_RECONNECT = HunanRestoreNotice<60040016>;
using MSG_CSMJ_AUTO = MahjongAutoNotice<60040017>;
using MSG_CSMJ_PUSHCARD_REQUEST = MahjongDiscardRequest<60040050>;
using MSG_CSMJ_OPERATE_REQUEST = MahjongChoiceRequest<60040051>;
using MSG_CSMJ_AUTO_REQUEST = MahjongAutoRequest<60040052>;
// A win request; the client never sends it and wins through the operation request.
using MSG_CSMJ_HU_REQUEST = MahjongChoiceRequest<60040053>;
// Choices among opening-hand win offers and on the last-tile offer.
using MSG_CSMJ_OPERATE_QISHOU_REQUEST = MahjongChoiceRequest<60040055>;
using MSG_CSMJ_OPERATE_HAIDI_REQUEST = MahjongChoiceRequest<60040057>;

// Offers of a phase only this game has: an opening-hand win, or the last tile of the wall.
template <unsigned Opcode>
struct CsmjPhaseOffer final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> chair;
  trivem::VectorT<CSMJ_OPERATE> offers;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &CsmjPhaseOffer::chair>,
        trivem::Field<2, &CsmjPhaseOffer::offers>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_CSMJ_OPERATE_QISHOU = CsmjPhaseOffer<60040054>;
using MSG_CSMJ_OPERATE_HAIDI = CsmjPhaseOffer<60040056>;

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

// The family's eight notices under this game's opcodes, as the Hunan table listens to them.
struct CsmjNotices {
  using GameStart = MSG_CSMJ_GAMESTART;
  using Discard = MSG_CSMJ_PUSHCARD;
  using Draw = MSG_CSMJ_PICKCARD;
  using Offer = MSG_CSMJ_OPERATE;
  using Notice = MSG_CSMJ_OPERATE_NOTIFY;
  using GameEnd = MSG_CSMJ_GAMEEND;
  using Restore = MSG_CSMJ_RECONNECT;
  using Auto = MSG_CSMJ_AUTO;
};

}  // namespace plovex
