// The records of TRSX between the table and the game server, all on the table path. They reuse the NiuNiu service's
// numbers with other meanings, and one number of the landlord game's service.
#pragma once

#include "games/banker/records.h"
#include "wire/trivem.h"

namespace TRSX {

// What a restore record says the hand is doing.
enum HandState : int {
  kStateArranging = 3,
  kStateShowing = 4,
};

}  // namespace TRSX

namespace plovex {

using CardsByChair = trivem::MapT<trivem::VariantIntT<int>, trivem::StringField>;

// The banker of the hand.
using MSG_TRSX_BANKER = games::BankerChairRecord<50020010>;

// The deal: the local player's six cards.
using MSG_TRSX_SENDCARD = games::DealRecord<50020011>;

// Arranging starts: the 20-second countdown.
using MSG_TRSX_MATCHINGCARD = games::UnreadBytesRecord<50020012>;

// One group of one seat is revealed.
struct MSG_TRSX_SHOWCARD final : trivem::OpcodeMessage<50020013> {
  trivem::VariantIntT<int> groupType;  // the seat's three-card type
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> group;  // 1 the single, 2 the pair, 3 the three cards
  trivem::VariantIntT<int> reserved4;
  trivem::StringField cards;  // six bytes in slot order
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TRSX_SHOWCARD::groupType>, trivem::Field<2, &MSG_TRSX_SHOWCARD::chair>,
        trivem::Field<3, &MSG_TRSX_SHOWCARD::group>,     trivem::Field<4, &MSG_TRSX_SHOWCARD::reserved4>,
        trivem::Field<5, &MSG_TRSX_SHOWCARD::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A chair has sent its arrangement.
struct MSG_TRSX_SHOWFINISH final : trivem::OpcodeMessage<50020014> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> show;  // only the local seat honours false
  trivem::StringField reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TRSX_SHOWFINISH::chair>,
        trivem::Field<2, &MSG_TRSX_SHOWFINISH::show>,
        trivem::Field<3, &MSG_TRSX_SHOWFINISH::reserved3>,
        trivem::Field<4, &MSG_TRSX_SHOWFINISH::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The settlement against the banker.
using MSG_TRSX_GAMEEND = games::SettlementRecord<50020015>;

// The running hand, for the local player who returns to it.
struct MSG_TRSX_RECONNECT final : trivem::OpcodeMessage<50020016> {
  trivem::VariantIntT<int> state;  // a HandState; others restore only who is in the hand
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> cardType;  // handed to the local seat when arranging resumes
  trivem::StringField cards;          // the local player's six
  trivem::VectorT<trivem::VariantIntT<bool>> playingByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> shownGroup1ByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> finishedByChair;
  trivem::VectorT<trivem::VariantIntT<int>> groupTypeByChair;
  CardsByChair cardsByChair;        // six bytes in slot order, while showing
  trivem::VariantIntT<int> leftMs;  // to arrange
  trivem::VariantIntT<int> reserved12;
  trivem::VectorT<trivem::VariantIntT<bool>> shownGroup2ByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> shownGroup3ByChair;
  trivem::VectorT<trivem::VariantIntT<int>> stage1ScoreByChair;
  trivem::VectorT<trivem::VariantIntT<int>> stage2ScoreByChair;
  trivem::VectorT<trivem::VariantIntT<int>> reserved17;

  MSG_TRSX_RECONNECT() = default;
  MSG_TRSX_RECONNECT(const MSG_TRSX_RECONNECT&) = default;
  MSG_TRSX_RECONNECT(MSG_TRSX_RECONNECT&&) = default;
  MSG_TRSX_RECONNECT& operator=(const MSG_TRSX_RECONNECT&) = default;
  MSG_TRSX_RECONNECT& operator=(MSG_TRSX_RECONNECT&&) = default;
  ~MSG_TRSX_RECONNECT() override = default;

  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TRSX_RECONNECT::state>,
        trivem::Field<2, &MSG_TRSX_RECONNECT::reserved2>,
        trivem::Field<3, &MSG_TRSX_RECONNECT::bankerChair>,
        trivem::Field<4, &MSG_TRSX_RECONNECT::cardType>,
        trivem::Field<5, &MSG_TRSX_RECONNECT::cards>,
        trivem::Field<6, &MSG_TRSX_RECONNECT::playingByChair>,
        trivem::Field<7, &MSG_TRSX_RECONNECT::shownGroup1ByChair>,
        trivem::Field<8, &MSG_TRSX_RECONNECT::finishedByChair>,
        trivem::Field<9, &MSG_TRSX_RECONNECT::groupTypeByChair>,
        trivem::Field<10, &MSG_TRSX_RECONNECT::cardsByChair>,
        trivem::Field<11, &MSG_TRSX_RECONNECT::leftMs>,
        trivem::Field<12, &MSG_TRSX_RECONNECT::reserved12>,
        trivem::Field<13, &MSG_TRSX_RECONNECT::shownGroup2ByChair>,
        trivem::Field<14, &MSG_TRSX_RECONNECT::shownGroup3ByChair>,
        trivem::Field<15, &MSG_TRSX_RECONNECT::stage1ScoreByChair>,
        trivem::Field<16, &MSG_TRSX_RECONNECT::stage2ScoreByChair>,
        trivem::Field<17, &MSG_TRSX_RECONNECT::reserved17>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The running hand without the local player's own cards, for a player who watches it.
struct MSG_TRSX_GAMESTATE final : trivem::OpcodeMessage<50020017> {
  trivem::VariantIntT<int> state;  // kStateShowing; any other is arranging
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> bankerChair;
  trivem::VectorT<trivem::VariantIntT<bool>> playingByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> shownGroup1ByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> finishedByChair;
  trivem::VectorT<trivem::VariantIntT<int>> groupTypeByChair;
  trivem::VariantIntT<int> reserved8;
  trivem::VectorT<trivem::VariantIntT<int>> reserved9;
  CardsByChair cardsByChair;  // six bytes in slot order, while showing
  trivem::VectorT<trivem::VariantIntT<bool>> shownGroup2ByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> shownGroup3ByChair;
  trivem::VectorT<trivem::VariantIntT<int>> stage1ScoreByChair;
  trivem::VectorT<trivem::VariantIntT<int>> stage2ScoreByChair;
  trivem::VectorT<trivem::VariantIntT<int>> reserved15;

  MSG_TRSX_GAMESTATE() = default;
  MSG_TRSX_GAMESTATE(const MSG_TRSX_GAMESTATE&) = default;
  MSG_TRSX_GAMESTATE(MSG_TRSX_GAMESTATE&&) = default;
  MSG_TRSX_GAMESTATE& operator=(const MSG_TRSX_GAMESTATE&) = default;
  MSG_TRSX_GAMESTATE& operator=(MSG_TRSX_GAMESTATE&&) = default;
  ~MSG_TRSX_GAMESTATE() override = default;

  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TRSX_GAMESTATE::state>,
        trivem::Field<2, &MSG_TRSX_GAMESTATE::reserved2>,
        trivem::Field<3, &MSG_TRSX_GAMESTATE::bankerChair>,
        trivem::Field<4, &MSG_TRSX_GAMESTATE::playingByChair>,
        trivem::Field<5, &MSG_TRSX_GAMESTATE::shownGroup1ByChair>,
        trivem::Field<6, &MSG_TRSX_GAMESTATE::finishedByChair>,
        trivem::Field<7, &MSG_TRSX_GAMESTATE::groupTypeByChair>,
        trivem::Field<8, &MSG_TRSX_GAMESTATE::reserved8>,
        trivem::Field<9, &MSG_TRSX_GAMESTATE::reserved9>,
        trivem::Field<10, &MSG_TRSX_GAMESTATE::cardsByChair>,
        trivem::Field<11, &MSG_TRSX_GAMESTATE::shownGroup2ByChair>,
        trivem::Field<12, &MSG_TRSX_GAMESTATE::shownGroup3ByChair>,
        trivem::Field<13, &MSG_TRSX_GAMESTATE::stage1ScoreByChair>,
        trivem::Field<14, &MSG_TRSX_GAMESTATE::stage2ScoreByChair>,
        trivem::Field<15, &MSG_TRSX_GAMESTATE::reserved15>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The result of one group for one seat; there is no field 1.
using MSG_TRSX_SHOWSTAGESCORE = games::StageScoreRecord<50020019>;

// A value for each seat, shown rising above it (a number of the landlord game's service).
struct MSG_TRSX_GREAT final : trivem::OpcodeMessage<50010018> {
  trivem::VariantIntT<int> reserved1;
  trivem::VectorT<trivem::VariantIntT<int>> valueByChair;  // a rising score above each seat in the hand
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TRSX_GREAT::reserved1>,
        trivem::Field<6, &MSG_TRSX_GREAT::valueByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Declared by the service and never sent.
using MSG_TRSX_SENDCARD_REQUEST = games::EmptyRecord<50020050>;

// Declared by the service and never sent.
using MSG_TRSX_MATCHING_REQUEST = games::EmptyRecord<50020051>;

// Declared by the service and never sent.
using MSG_TRSX_SHOWCARD_REQUEST = games::GroupRequestRecord<50020052>;

// The local player's arrangement, sent once a hand.
struct MSG_TRSX_SHOWFINISH_REQUEST final : trivem::OpcodeMessage<50020053> {
  trivem::VariantIntT<int> chair;      // the local player's
  trivem::VariantIntT<bool> finished;  // always true
  trivem::StringField cards;           // six bytes in slot order
  trivem::VariantIntT<int> groupType;  // of slots 3 to 5
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_TRSX_SHOWFINISH_REQUEST::chair>,
        trivem::Field<2, &MSG_TRSX_SHOWFINISH_REQUEST::finished>,
        trivem::Field<3, &MSG_TRSX_SHOWFINISH_REQUEST::cards>,
        trivem::Field<4, &MSG_TRSX_SHOWFINISH_REQUEST::groupType>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
