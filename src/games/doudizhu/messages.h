// The records of the Dou Di Zhu service (5001) between the table and the game server, all on the table path.
#pragma once

#include "games/shedding/records.h"
#include "wire/trivem.h"

namespace DDZ {

// Chairs are the server's seat numbers 0-2; this one names nobody.
inline constexpr int kNoChair = 255;

// What a player is offered or has made while the landlord is chosen.
enum CallKind : int {
  kCallLord = 1,
  kGrabLord = 16,
};

// The deal: the local player's cards.
struct MSG_LORD_SENDCARD final : trivem::OpcodeMessage<50010010> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> firstCallerChair;  // kNoChair when none
  trivem::StringField cards;                  // a card byte each
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LORD_SENDCARD::reserved1>,
        trivem::Field<2, &MSG_LORD_SENDCARD::firstCallerChair>,
        trivem::Field<3, &MSG_LORD_SENDCARD::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player answered a call or grab offer.
struct MSG_LORD_CALL final : trivem::OpcodeMessage<50010011> {
  trivem::VariantIntT<int> callKind;  // a CallKind
  trivem::VariantIntT<int> multiple;
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> accepted;     // called or grabbed; false when declined
  trivem::VariantIntT<int> nextCallKind;  // offered to the next player
  trivem::VariantIntT<int> nextChair;     // a chair without a seat means nobody
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LORD_CALL::callKind>,     trivem::Field<2, &MSG_LORD_CALL::multiple>,
        trivem::Field<3, &MSG_LORD_CALL::chair>,        trivem::Field<4, &MSG_LORD_CALL::accepted>,
        trivem::Field<5, &MSG_LORD_CALL::nextCallKind>, trivem::Field<6, &MSG_LORD_CALL::nextChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The landlord is decided and takes the bottom cards.
struct MSG_LORD_GAMESTART final : trivem::OpcodeMessage<50010013> {
  trivem::VariantIntT<int> landlordChair;
  trivem::StringField bottomCards;
  trivem::VariantIntT<int> bottomType;   // badge 1-7; other values show none
  trivem::VariantIntT<int> missionType;  // 1-18
  trivem::VariantIntT<int> missionMultiple;
  trivem::VariantIntT<int> missionCardValue;  // the mission's own numbering, not a card value
  trivem::VariantIntT<int> multiple;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LORD_GAMESTART::landlordChair>,   trivem::Field<2, &MSG_LORD_GAMESTART::bottomCards>,
        trivem::Field<3, &MSG_LORD_GAMESTART::bottomType>,      trivem::Field<4, &MSG_LORD_GAMESTART::missionType>,
        trivem::Field<5, &MSG_LORD_GAMESTART::missionMultiple>, trivem::Field<6, &MSG_LORD_GAMESTART::missionCardValue>,
        trivem::Field<7, &MSG_LORD_GAMESTART::multiple>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A play or a pass.
struct MSG_LORD_PUSHCARD final : trivem::OpcodeMessage<50010014> {
  trivem::VariantIntT<bool> clearFirst;  // every seat removes its shown play and call sign first
  trivem::VariantIntT<bool> freeLead;    // the next player may lead anything and cannot pass
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> nextChair;  // kNoChair when none
  trivem::VariantIntT<int> multiple;
  trivem::StringField cards;             // empty for a pass
  trivem::VariantIntT<bool> cannotBeat;  // the next player has nothing that beats this play
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LORD_PUSHCARD::clearFirst>, trivem::Field<2, &MSG_LORD_PUSHCARD::freeLead>,
        trivem::Field<3, &MSG_LORD_PUSHCARD::chair>,      trivem::Field<4, &MSG_LORD_PUSHCARD::nextChair>,
        trivem::Field<5, &MSG_LORD_PUSHCARD::multiple>,   trivem::Field<6, &MSG_LORD_PUSHCARD::cards>,
        trivem::Field<7, &MSG_LORD_PUSHCARD::cannotBeat>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_LORD_SHOWCARD = shedding::ShownHandsRecord<50010016>;

// The result of a hand.
struct MSG_LORD_GAMEEND final : trivem::OpcodeMessage<50010017> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::VariantIntT<int> reserved5;
  trivem::VariantIntT<int> reserved6;
  trivem::VariantIntT<int> reserved7;
  trivem::VariantIntT<int> multiple;
  trivem::VectorT<trivem::VariantIntT<int>> goldChangeByChair;
  trivem::VariantIntT<int> spring;  // a SpringKind
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LORD_GAMEEND::reserved1>,         trivem::Field<2, &MSG_LORD_GAMEEND::reserved2>,
        trivem::Field<3, &MSG_LORD_GAMEEND::reserved3>,         trivem::Field<4, &MSG_LORD_GAMEEND::reserved4>,
        trivem::Field<5, &MSG_LORD_GAMEEND::reserved5>,         trivem::Field<6, &MSG_LORD_GAMEEND::reserved6>,
        trivem::Field<7, &MSG_LORD_GAMEEND::reserved7>,         trivem::Field<8, &MSG_LORD_GAMEEND::multiple>,
        trivem::Field<9, &MSG_LORD_GAMEEND::goldChangeByChair>, trivem::Field<10, &MSG_LORD_GAMEEND::spring>,
    };
    return trivem::SortedFields(kFields);
  }
};

enum SpringKind : int {
  kSpring = 1,
  kAntiSpring = 2,
};

// Both calling states are restored alike; what tells them apart is the server's.
enum ReconnectState : int {
  kReconnectNothing = 0,
  kReconnectCalling = 1,
  kReconnectCalling2 = 2,
  kReconnectPlaying = 3,
};

// The state of a hand in progress, for a player who returns; there is no field 11.
struct MSG_LORD_RECONNECT final : trivem::OpcodeMessage<50010018> {
  trivem::VariantIntT<int> baseScore;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> state;  // a ReconnectState
  trivem::VariantIntT<int> landlordChair;
  trivem::VectorT<trivem::VariantIntT<bool>> autoPlayByChair;
  trivem::StringField cardCountByChair;  // a byte each
  trivem::StringField cards;             // the local player's
  trivem::VariantIntT<int> reserved8;
  trivem::VariantIntT<int> callKind;  // offered to the player whose turn it is
  trivem::VariantIntT<bool> freeLead;
  trivem::StringField lastPlay;  // empty when none
  trivem::StringField bottomCards;
  trivem::VariantIntT<int> bottomType;
  trivem::VariantIntT<int> reserved15;
  trivem::VariantIntT<int> reserved16;
  trivem::VariantIntT<int> reserved17;
  trivem::VariantIntT<int> multiple;
  trivem::VariantIntT<int> lastPlayChair;
  trivem::VariantIntT<int> turnChair;  // kNoChair when none
  trivem::VariantIntT<int> missionType;
  trivem::VariantIntT<int> missionMultiple;
  trivem::VariantIntT<int> missionCardValue;
  trivem::VariantIntT<int> missionState;  // a MissionResult; other values still open
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LORD_RECONNECT::baseScore>,
        trivem::Field<2, &MSG_LORD_RECONNECT::reserved2>,
        trivem::Field<3, &MSG_LORD_RECONNECT::state>,
        trivem::Field<4, &MSG_LORD_RECONNECT::landlordChair>,
        trivem::Field<5, &MSG_LORD_RECONNECT::autoPlayByChair>,
        trivem::Field<6, &MSG_LORD_RECONNECT::cardCountByChair>,
        trivem::Field<7, &MSG_LORD_RECONNECT::cards>,
        trivem::Field<8, &MSG_LORD_RECONNECT::reserved8>,
        trivem::Field<9, &MSG_LORD_RECONNECT::callKind>,
        trivem::Field<10, &MSG_LORD_RECONNECT::freeLead>,
        trivem::Field<12, &MSG_LORD_RECONNECT::lastPlay>,
        trivem::Field<13, &MSG_LORD_RECONNECT::bottomCards>,
        trivem::Field<14, &MSG_LORD_RECONNECT::bottomType>,
        trivem::Field<15, &MSG_LORD_RECONNECT::reserved15>,
        trivem::Field<16, &MSG_LORD_RECONNECT::reserved16>,
        trivem::Field<17, &MSG_LORD_RECONNECT::reserved17>,
        trivem::Field<18, &MSG_LORD_RECONNECT::multiple>,
        trivem::Field<19, &MSG_LORD_RECONNECT::lastPlayChair>,
        trivem::Field<20, &MSG_LORD_RECONNECT::turnChair>,
        trivem::Field<21, &MSG_LORD_RECONNECT::missionType>,
        trivem::Field<22, &MSG_LORD_RECONNECT::missionMultiple>,
        trivem::Field<23, &MSG_LORD_RECONNECT::missionCardValue>,
        trivem::Field<24, &MSG_LORD_RECONNECT::missionState>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_LORD_AUTO = shedding::AutoPlayRecord<50010019>;

enum MissionResult : int {
  kMissionFailed = 1,
  kMissionCompleted = 2,
};

// The local player answers a call or grab offer.
struct MSG_LORD_CALL_REQUEST final : trivem::OpcodeMessage<50010051> {
  trivem::VariantIntT<bool> accept;  // call or grab; false declines
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LORD_CALL_REQUEST::accept>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_LORD_PUSHCARD_REQUEST = shedding::PlayRequestRecord<50010052>;
using MSG_LORD_AUTO_REQUEST = shedding::AutoOffRequestRecord<50010053>;

// The mission of the hand was decided.
struct MSG_LORD_CHECK_TASK final : trivem::OpcodeMessage<50010054> {
  trivem::VariantIntT<int> result;  // a MissionResult; other values are ignored
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_LORD_CHECK_TASK::result>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace DDZ
