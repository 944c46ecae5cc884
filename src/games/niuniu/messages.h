// The records of the NiuNiu service (5002) between the table and the game server, all on the table path.
#pragma once

#include "games/banker/records.h"
#include "wire/trivem.h"

namespace NN {

// What a restore record says the hand is waiting for.
enum HandState : int {
  kStateGrabbing = 1,
  kStateBetting = 2,
  kStateDeclaring = 3,
};

}  // namespace NN

namespace plovex {

// The deal: the local player's cards, of which the first four are shown.
using MSG_NN_SENDCARD = games::DealRecord<50020010>;

// A player grabbed the banker, or passed.
struct MSG_NN_QIANG final : trivem::OpcodeMessage<50020011> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> multiple;  // 0 to 4; 0 passes
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_QIANG::chair>,
        trivem::Field<2, &MSG_NN_QIANG::multiple>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The banker is named, at once or after a roulette among the flagged chairs.
struct MSG_NN_BANKER final : trivem::OpcodeMessage<50020012> {
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> betValue;  // handed to every seat that bets; the seats ignore it
  trivem::VariantIntT<bool> roulette;
  trivem::StringField candidateByChair;  // a flag byte each: not 0 takes part in the roulette
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_BANKER::bankerChair>,
        trivem::Field<2, &MSG_NN_BANKER::betValue>,
        trivem::Field<3, &MSG_NN_BANKER::roulette>,
        trivem::Field<4, &MSG_NN_BANKER::candidateByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player bet against the banker.
struct MSG_NN_DOWNCHIP final : trivem::OpcodeMessage<50020013> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> bet;  // 5, 10, 15, 20 or 25
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_DOWNCHIP::chair>,
        trivem::Field<2, &MSG_NN_DOWNCHIP::bet>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Every bet is in: the local player's fifth card and the type of the whole hand.
struct MSG_NN_DOWNCHIP_FINISHED final : trivem::OpcodeMessage<50020014> {
  trivem::VariantIntT<int> handType;  // an NN_CARD_TYPE
  trivem::StringField cards;          // five card bytes
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_DOWNCHIP_FINISHED::handType>,
        trivem::Field<2, &MSG_NN_DOWNCHIP_FINISHED::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A declared hand is revealed.
struct MSG_NN_SHOWCARD final : trivem::OpcodeMessage<50020015> {
  trivem::VariantIntT<int> handType;
  trivem::VariantIntT<int> chair;
  trivem::StringField cards;  // display order: for a niu the three that make ten come first
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_SHOWCARD::handType>,
        trivem::Field<2, &MSG_NN_SHOWCARD::chair>,
        trivem::Field<3, &MSG_NN_SHOWCARD::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The settlement of the hand against the banker.
using MSG_NN_GAMEEND = games::SettlementRecord<50020016>;

using ShownCardsByChair = trivem::MapT<trivem::VariantIntT<int>, trivem::StringField>;

// The running hand, for the local player who returns to it.
struct MSG_NN_RECONNECT final : trivem::OpcodeMessage<50020017> {
  trivem::VariantIntT<int> state;  // a HandState
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> handType;  // the local player's
  trivem::StringField cards;          // the local player's five
  trivem::VectorT<trivem::VariantIntT<bool>> playingByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> grabbedByChair;
  trivem::StringField grabMultipleByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> betByChair;
  trivem::StringField betAmountByChair;  // each byte signed
  trivem::VectorT<trivem::VariantIntT<bool>> shownByChair;
  trivem::VectorT<trivem::VariantIntT<int>> shownTypeByChair;
  ShownCardsByChair shownCardsByChair;

  MSG_NN_RECONNECT() = default;
  MSG_NN_RECONNECT(const MSG_NN_RECONNECT&) = default;
  MSG_NN_RECONNECT(MSG_NN_RECONNECT&&) = default;
  MSG_NN_RECONNECT& operator=(const MSG_NN_RECONNECT&) = default;
  MSG_NN_RECONNECT& operator=(MSG_NN_RECONNECT&&) = default;
  ~MSG_NN_RECONNECT() override = default;

  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_RECONNECT::state>,
        trivem::Field<2, &MSG_NN_RECONNECT::reserved2>,
        trivem::Field<3, &MSG_NN_RECONNECT::bankerChair>,
        trivem::Field<4, &MSG_NN_RECONNECT::handType>,
        trivem::Field<5, &MSG_NN_RECONNECT::cards>,
        trivem::Field<6, &MSG_NN_RECONNECT::playingByChair>,
        trivem::Field<7, &MSG_NN_RECONNECT::grabbedByChair>,
        trivem::Field<8, &MSG_NN_RECONNECT::grabMultipleByChair>,
        trivem::Field<9, &MSG_NN_RECONNECT::betByChair>,
        trivem::Field<10, &MSG_NN_RECONNECT::betAmountByChair>,
        trivem::Field<11, &MSG_NN_RECONNECT::shownByChair>,
        trivem::Field<12, &MSG_NN_RECONNECT::shownTypeByChair>,
        trivem::Field<13, &MSG_NN_RECONNECT::shownCardsByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The running hand, for a player who watches it: the restore record without the local player's own hand.
struct MSG_NN_GAMESTATE final : trivem::OpcodeMessage<50020018> {
  trivem::VariantIntT<int> state;  // a HandState
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> bankerChair;
  trivem::VectorT<trivem::VariantIntT<bool>> playingByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> grabbedByChair;
  trivem::StringField grabMultipleByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> betByChair;
  trivem::StringField betAmountByChair;  // each byte signed
  trivem::VectorT<trivem::VariantIntT<bool>> shownByChair;
  trivem::VectorT<trivem::VariantIntT<int>> shownTypeByChair;
  ShownCardsByChair shownCardsByChair;

  MSG_NN_GAMESTATE() = default;
  MSG_NN_GAMESTATE(const MSG_NN_GAMESTATE&) = default;
  MSG_NN_GAMESTATE(MSG_NN_GAMESTATE&&) = default;
  MSG_NN_GAMESTATE& operator=(const MSG_NN_GAMESTATE&) = default;
  MSG_NN_GAMESTATE& operator=(MSG_NN_GAMESTATE&&) = default;
  ~MSG_NN_GAMESTATE() override = default;

  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_GAMESTATE::state>,
        trivem::Field<2, &MSG_NN_GAMESTATE::reserved2>,
        trivem::Field<3, &MSG_NN_GAMESTATE::bankerChair>,
        trivem::Field<4, &MSG_NN_GAMESTATE::playingByChair>,
        trivem::Field<5, &MSG_NN_GAMESTATE::grabbedByChair>,
        trivem::Field<6, &MSG_NN_GAMESTATE::grabMultipleByChair>,
        trivem::Field<7, &MSG_NN_GAMESTATE::betByChair>,
        trivem::Field<8, &MSG_NN_GAMESTATE::betAmountByChair>,
        trivem::Field<9, &MSG_NN_GAMESTATE::shownByChair>,
        trivem::Field<10, &MSG_NN_GAMESTATE::shownTypeByChair>,
        trivem::Field<11, &MSG_NN_GAMESTATE::shownCardsByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player grabs the banker with a multiple, or passes with 0.
struct MSG_NN_QIANG_REQUEST final : trivem::OpcodeMessage<50020050> {
  trivem::VariantIntT<int> multiple;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_QIANG_REQUEST::multiple>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player bets 5, 10, 15, 20 or 25.
struct MSG_NN_DOWNCHIP_REQUEST final : trivem::OpcodeMessage<50020051> {
  trivem::VariantIntT<int> bet;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_DOWNCHIP_REQUEST::bet>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player declares the hand.
struct MSG_NN_SHOWCARD_REQUEST final : trivem::OpcodeMessage<50020052> {
  trivem::VariantIntT<int> declaredType;  // 0 no niu, 1 a niu, or a special hand type
  trivem::StringField cards;              // five bytes: the three that make ten first; five zeros for no niu
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_NN_SHOWCARD_REQUEST::declaredType>,
        trivem::Field<2, &MSG_NN_SHOWCARD_REQUEST::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
