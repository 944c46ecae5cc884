// The records of the run-fast game between the table and the game server, all on the table path. They take the
// numbers of service 5001 (server notices from 10, requests from 50) with run-fast's own meanings.
#pragma once

#include "games/shedding/records.h"
#include "wire/trivem.h"

namespace PaoDeKuai {

// Chairs are the server's seat numbers 0-2; this one names nobody.
inline constexpr int kNoChair = 255;
// A GAMEEND status byte that leaves a chair unmarked; any other puts the shut-out mark on it.
inline constexpr int kNotShutOut = 4;
// GAMESTART's first-hand value: the opening play must hold the three of spades.
inline constexpr int kFirstHand = 1;

// The deal: the local player's sixteen cards.
struct MSG_HUNANRUN_SENDCARD final : trivem::OpcodeMessage<50010010> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> starterChair;  // when the local player's, the client answers START_REQUEST
  trivem::StringField cards;              // a card byte each
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_HUNANRUN_SENDCARD::reserved1>,
        trivem::Field<2, &MSG_HUNANRUN_SENDCARD::starterChair>,
        trivem::Field<3, &MSG_HUNANRUN_SENDCARD::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The hand starts: who leads, and whether the lead must hold the three of spades.
struct MSG_HUNANRUN_GAMESTART final : trivem::OpcodeMessage<50010013> {
  trivem::VariantIntT<int> leaderChair;
  trivem::VariantIntT<int> firstHand;  // kFirstHand, or no rule
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_HUNANRUN_GAMESTART::leaderChair>,
        trivem::Field<7, &MSG_HUNANRUN_GAMESTART::firstHand>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A play or a pass.
struct MSG_HUNANRUN_PUSHCARD final : trivem::OpcodeMessage<50010014> {
  trivem::VariantIntT<bool> clearFirst;  // every seat removes its shown play and call sign first
  trivem::VariantIntT<bool> freeLead;    // the next player leads anything
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> nextChair;  // kNoChair when none
  trivem::VariantIntT<int> reserved5;
  trivem::StringField cards;  // empty for a pass
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_HUNANRUN_PUSHCARD::clearFirst>, trivem::Field<2, &MSG_HUNANRUN_PUSHCARD::freeLead>,
        trivem::Field<3, &MSG_HUNANRUN_PUSHCARD::chair>,      trivem::Field<4, &MSG_HUNANRUN_PUSHCARD::nextChair>,
        trivem::Field<5, &MSG_HUNANRUN_PUSHCARD::reserved5>,  trivem::Field<6, &MSG_HUNANRUN_PUSHCARD::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_HUNANRUN_SHOWCARD = shedding::ShownHandsRecord<50010016>;

// The result of a hand.
struct MSG_HUNANRUN_GAMEEND final : trivem::OpcodeMessage<50010017> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> payAllChair;  // kNoChair when none
  trivem::VariantIntT<int> reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::VectorT<trivem::VariantIntT<int>> goldChangeByChair;
  trivem::StringField statusByChair;  // a byte each; kNotShutOut leaves the chair unmarked
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_HUNANRUN_GAMEEND::reserved1>,
        trivem::Field<2, &MSG_HUNANRUN_GAMEEND::payAllChair>,
        trivem::Field<3, &MSG_HUNANRUN_GAMEEND::reserved3>,
        trivem::Field<4, &MSG_HUNANRUN_GAMEEND::reserved4>,
        trivem::Field<5, &MSG_HUNANRUN_GAMEEND::reserved5>,
        trivem::Field<6, &MSG_HUNANRUN_GAMEEND::goldChangeByChair>,
        trivem::Field<7, &MSG_HUNANRUN_GAMEEND::statusByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A bomb is paid at once: three gold changes, element k shown at view k.
struct MSG_HUNANRUN_BOOM final : trivem::OpcodeMessage<50010020> {
  trivem::VariantIntT<int> reserved1;
  trivem::VectorT<trivem::VariantIntT<int>> goldChangeByView;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_HUNANRUN_BOOM::reserved1>,
        trivem::Field<6, &MSG_HUNANRUN_BOOM::goldChangeByView>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_HUNANRUN_AUTO = shedding::AutoPlayRecord<50010019>;

// States of a hand that a reconnect restores; others restore the hands only.
enum ReconnectState : int {
  kReconnectNothing = 0,
  kReconnectPlaying = 3,
};

// The state of a running hand, for a player who returns.
struct MSG_HUNANRUN_RECONNECT final : trivem::OpcodeMessage<50010018> {
  trivem::VariantIntT<int> baseScore;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> state;  // a ReconnectState
  trivem::VariantIntT<int> reserved4;
  trivem::VectorT<trivem::VariantIntT<bool>> autoPlayByChair;
  trivem::StringField cardCountByChair;  // a byte each
  trivem::StringField cards;             // the local player's
  trivem::VariantIntT<bool> freeLead;
  trivem::StringField lastPlay;  // empty when none
  trivem::VariantIntT<int> reserved10;
  trivem::VariantIntT<int> reserved11;
  trivem::VariantIntT<int> lastPlayChair;
  trivem::VariantIntT<int> turnChair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_HUNANRUN_RECONNECT::baseScore>,
        trivem::Field<2, &MSG_HUNANRUN_RECONNECT::reserved2>,
        trivem::Field<3, &MSG_HUNANRUN_RECONNECT::state>,
        trivem::Field<4, &MSG_HUNANRUN_RECONNECT::reserved4>,
        trivem::Field<5, &MSG_HUNANRUN_RECONNECT::autoPlayByChair>,
        trivem::Field<6, &MSG_HUNANRUN_RECONNECT::cardCountByChair>,
        trivem::Field<7, &MSG_HUNANRUN_RECONNECT::cards>,
        trivem::Field<8, &MSG_HUNANRUN_RECONNECT::freeLead>,
        trivem::Field<9, &MSG_HUNANRUN_RECONNECT::lastPlay>,
        trivem::Field<10, &MSG_HUNANRUN_RECONNECT::reserved10>,
        trivem::Field<11, &MSG_HUNANRUN_RECONNECT::reserved11>,
        trivem::Field<12, &MSG_HUNANRUN_RECONNECT::lastPlayChair>,
        trivem::Field<13, &MSG_HUNANRUN_RECONNECT::turnChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The hand may start: sent by the chair a deal names.
struct MSG_HUNANRUN_START_REQUEST final : trivem::OpcodeMessage<50010051> {
  trivem::VariantIntT<bool> start;  // always true
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_HUNANRUN_START_REQUEST::start>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_HUNANRUN_PUSHCARD_REQUEST = shedding::PlayRequestRecord<50010052>;
using MSG_HUNANRUN_AUTO_REQUEST = shedding::AutoOffRequestRecord<50010053>;

}  // namespace PaoDeKuai
