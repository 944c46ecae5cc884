// The records of Pin San Zhang between the table and the game server, all on the table path.
#pragma once

#include "games/banker/records.h"
#include "wire/trivem.h"

namespace PSANZHANG {

// The hand's state in a restore record.
enum HandState : int {
  kStateDealt = 2,
  kStateBetting = 3,
};

// What a player does in turn.
enum Action : int {
  kActFold = 0,
  kActRaise = 1,
  kActCompare = 2,
  kActCall = 3,
};

// Which value a pot record changes.
enum PotChange : int {
  kPotTotal = 0,
  kPotRound = 1,
};

// What a seeing request asks.
enum SeeingKind : int {
  kSeeLook = 0,
  kSeeShow = 1,
};

using CardsByChair = trivem::MapT<trivem::VariantIntT<int>, trivem::StringField>;

// The banker of the hand.
using MSG_PSANZHANG_BANKER = games::BankerChairRecord<50140010>;

// The ante is paid and the cards dealt.
struct MSG_PSANZHANG_SENDCARD final : trivem::OpcodeMessage<50140011> {
  trivem::StringField cards;  // the local player's three
  trivem::StringField reserved2;
  trivem::VariantIntT<int> reserved3;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SENDCARD::cards>,
        trivem::Field<2, &MSG_PSANZHANG_SENDCARD::reserved2>,
        trivem::Field<3, &MSG_PSANZHANG_SENDCARD::reserved3>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Not listened to.
using MSG_PSANZHANG_MATCHINGCARD = games::UnreadBytesRecord<50140012>;

// A seat's cards are turned up.
struct MSG_PSANZHANG_SHOWCARD final : trivem::OpcodeMessage<50140013> {
  trivem::VariantIntT<int> cardType;  // the type to show, 1 to 7
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::StringField cards;  // three bytes
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SHOWCARD::cardType>,  trivem::Field<2, &MSG_PSANZHANG_SHOWCARD::chair>,
        trivem::Field<3, &MSG_PSANZHANG_SHOWCARD::reserved3>, trivem::Field<4, &MSG_PSANZHANG_SHOWCARD::reserved4>,
        trivem::Field<5, &MSG_PSANZHANG_SHOWCARD::cards>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Not listened to.
struct MSG_PSANZHANG_SHOWFINISH final : trivem::OpcodeMessage<50140014> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::StringField reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SHOWFINISH::reserved1>,
        trivem::Field<2, &MSG_PSANZHANG_SHOWFINISH::reserved2>,
        trivem::Field<3, &MSG_PSANZHANG_SHOWFINISH::reserved3>,
        trivem::Field<4, &MSG_PSANZHANG_SHOWFINISH::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The hand is over.
struct MSG_PSANZHANG_GAMEEND final : trivem::OpcodeMessage<50140015> {
  trivem::VariantIntT<int> winnerChair;
  trivem::StringField reserved2;
  trivem::StringField reserved3;
  CardsByChair reserved4;
  trivem::StringField reserved5;

  MSG_PSANZHANG_GAMEEND() = default;
  MSG_PSANZHANG_GAMEEND(const MSG_PSANZHANG_GAMEEND&) = default;
  MSG_PSANZHANG_GAMEEND(MSG_PSANZHANG_GAMEEND&&) = default;
  MSG_PSANZHANG_GAMEEND& operator=(const MSG_PSANZHANG_GAMEEND&) = default;
  MSG_PSANZHANG_GAMEEND& operator=(MSG_PSANZHANG_GAMEEND&&) = default;
  ~MSG_PSANZHANG_GAMEEND() override = default;

  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_GAMEEND::winnerChair>, trivem::Field<2, &MSG_PSANZHANG_GAMEEND::reserved2>,
        trivem::Field<3, &MSG_PSANZHANG_GAMEEND::reserved3>,   trivem::Field<4, &MSG_PSANZHANG_GAMEEND::reserved4>,
        trivem::Field<5, &MSG_PSANZHANG_GAMEEND::reserved5>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The running hand as a snapshot of the table: the local player who returns to it and a player who comes to watch it
// get the same nineteen fields.
template <unsigned int Opcode>
struct TableSnapshot final : trivem::OpcodeMessage<Opcode> {
  trivem::VariantIntT<int> state;     // a HandState
  trivem::VariantIntT<int> chipUnit;  // the ante
  trivem::VariantIntT<int> bankerChair;
  trivem::VectorT<trivem::VariantIntT<bool>> playingByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> foldedByChair;
  trivem::VectorT<trivem::VariantIntT<bool>> lostByChair;  // lost a comparison
  trivem::VectorT<trivem::VariantIntT<int>> reserved7;
  CardsByChair cardsByChair;         // three bytes each
  trivem::VariantIntT<int> lastBet;  // as the last bettor paid it
  trivem::VariantIntT<int> turnChair;
  trivem::VariantIntT<int> reserved11;
  trivem::VariantIntT<int> secondsLeft;                    // of the current turn
  trivem::VectorT<trivem::VariantIntT<int>> chipsByChair;  // put into the pot
  trivem::VectorT<trivem::VariantIntT<bool>> lookedByChair;
  trivem::VariantIntT<int> round;
  trivem::VariantIntT<int> total;                             // chips on the table
  trivem::VariantIntT<bool> lastLooked;                       // the last bettor had looked
  trivem::VectorT<trivem::VariantIntT<bool>> autoByChair;     // the client calls by itself
  trivem::VectorT<trivem::VariantIntT<bool>> noRaiseByChair;  // only fold and compare

  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &TableSnapshot::state>,           trivem::Field<2, &TableSnapshot::chipUnit>,
        trivem::Field<3, &TableSnapshot::bankerChair>,     trivem::Field<4, &TableSnapshot::playingByChair>,
        trivem::Field<5, &TableSnapshot::foldedByChair>,   trivem::Field<6, &TableSnapshot::lostByChair>,
        trivem::Field<7, &TableSnapshot::reserved7>,       trivem::Field<8, &TableSnapshot::cardsByChair>,
        trivem::Field<9, &TableSnapshot::lastBet>,         trivem::Field<10, &TableSnapshot::turnChair>,
        trivem::Field<11, &TableSnapshot::reserved11>,     trivem::Field<12, &TableSnapshot::secondsLeft>,
        trivem::Field<13, &TableSnapshot::chipsByChair>,   trivem::Field<14, &TableSnapshot::lookedByChair>,
        trivem::Field<15, &TableSnapshot::round>,          trivem::Field<16, &TableSnapshot::total>,
        trivem::Field<17, &TableSnapshot::lastLooked>,     trivem::Field<18, &TableSnapshot::autoByChair>,
        trivem::Field<19, &TableSnapshot::noRaiseByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The running hand, for the local player who returns to it.
using MSG_PSANZHANG_RECONNECT = TableSnapshot<50140016>;

// The running hand, for a player who comes to watch it.
using MSG_PSANZHANG_GAMESTATE = TableSnapshot<50140017>;

// The score changes of the hand.
struct MSG_PSANZHANG_GREAT final : trivem::OpcodeMessage<50140018> {
  trivem::VariantIntT<int> reserved1;
  trivem::VectorT<trivem::VariantIntT<int>> scoreByChair;

  MSG_PSANZHANG_GREAT() = default;
  MSG_PSANZHANG_GREAT(const MSG_PSANZHANG_GREAT&) = default;
  MSG_PSANZHANG_GREAT(MSG_PSANZHANG_GREAT&&) = default;
  MSG_PSANZHANG_GREAT& operator=(const MSG_PSANZHANG_GREAT&) = default;
  MSG_PSANZHANG_GREAT& operator=(MSG_PSANZHANG_GREAT&&) = default;
  ~MSG_PSANZHANG_GREAT() override = default;

  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_GREAT::reserved1>,
        trivem::Field<6, &MSG_PSANZHANG_GREAT::scoreByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Not listened to; it has no field 1.
using MSG_PSANZHANG_SHOWSTAGESCORE = games::StageScoreRecord<50140019>;

// Whose turn it is and what the last bet was.
struct MSG_PSANZHANG_SELECTACT final : trivem::OpcodeMessage<50140020> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> reserved2;
  trivem::VariantIntT<int> round;
  trivem::VariantIntT<int> lastBet;  // as the last bettor paid it
  trivem::VariantIntT<bool> lastLooked;
  trivem::VariantIntT<bool> autoAct;  // the client acts by itself for the local player
  trivem::VariantIntT<bool> noRaise;  // only fold and compare
  trivem::VariantIntT<bool> reserved8;
  trivem::VariantIntT<bool> reserved9;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SELECTACT::chair>,      trivem::Field<2, &MSG_PSANZHANG_SELECTACT::reserved2>,
        trivem::Field<3, &MSG_PSANZHANG_SELECTACT::round>,      trivem::Field<4, &MSG_PSANZHANG_SELECTACT::lastBet>,
        trivem::Field<5, &MSG_PSANZHANG_SELECTACT::lastLooked>, trivem::Field<6, &MSG_PSANZHANG_SELECTACT::autoAct>,
        trivem::Field<7, &MSG_PSANZHANG_SELECTACT::noRaise>,    trivem::Field<8, &MSG_PSANZHANG_SELECTACT::reserved8>,
        trivem::Field<9, &MSG_PSANZHANG_SELECTACT::reserved9>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player has acted.
struct MSG_PSANZHANG_SUREACT final : trivem::OpcodeMessage<50140021> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> action;  // an Action
  trivem::VariantIntT<bool> looked;
  trivem::VariantIntT<int> amount;  // paid
  trivem::VariantIntT<int> reserved5;
  trivem::VariantIntT<int> nextChair;  // whose turn is next
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SUREACT::chair>,     trivem::Field<2, &MSG_PSANZHANG_SUREACT::action>,
        trivem::Field<3, &MSG_PSANZHANG_SUREACT::looked>,    trivem::Field<4, &MSG_PSANZHANG_SUREACT::amount>,
        trivem::Field<5, &MSG_PSANZHANG_SUREACT::reserved5>, trivem::Field<6, &MSG_PSANZHANG_SUREACT::nextChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The chairs the local player may compare with.
struct MSG_PSANZHANG_COMPUSER final : trivem::OpcodeMessage<50140022> {
  trivem::StringField chairs;             // a byte each
  trivem::VariantIntT<int> compareValue;  // returned in the compare request
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_COMPUSER::chairs>,
        trivem::Field<2, &MSG_PSANZHANG_COMPUSER::compareValue>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A comparison's result.
struct MSG_PSANZHANG_SHOWRESULT final : trivem::OpcodeMessage<50140023> {
  trivem::VariantIntT<int> askerChair;
  trivem::VariantIntT<int> otherChair;
  trivem::VariantIntT<bool> askerWins;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SHOWRESULT::askerChair>,
        trivem::Field<2, &MSG_PSANZHANG_SHOWRESULT::otherChair>,
        trivem::Field<3, &MSG_PSANZHANG_SHOWRESULT::askerWins>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The pot or the round.
struct MSG_PSANZHANG_SHOWRALLCHIP final : trivem::OpcodeMessage<50140024> {
  trivem::VariantIntT<int> total;
  trivem::VariantIntT<int> which;  // a PotChange
  trivem::VariantIntT<int> round;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SHOWRALLCHIP::total>,
        trivem::Field<2, &MSG_PSANZHANG_SHOWRALLCHIP::which>,
        trivem::Field<3, &MSG_PSANZHANG_SHOWRALLCHIP::round>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player looked at his cards.
struct MSG_PSANZHANG_SHOWSEEING final : trivem::OpcodeMessage<50140025> {
  trivem::VariantIntT<int> seeing;  // 0 when he looked
  trivem::VariantIntT<int> chair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SHOWSEEING::seeing>,
        trivem::Field<2, &MSG_PSANZHANG_SHOWSEEING::chair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player folded out of turn.
struct MSG_PSANZHANG_SHOWFOLD final : trivem::OpcodeMessage<50140026> {
  trivem::VariantIntT<int> chair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SHOWFOLD::chair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Never sent.
using MSG_PSANZHANG_SENDCARD_REQUEST = games::EmptyRecord<50140050>;

// Never sent.
using MSG_PSANZHANG_MATCHING_REQUEST = games::EmptyRecord<50140051>;

// Never sent.
using MSG_PSANZHANG_SHOWCARD_REQUEST = games::GroupRequestRecord<50140052>;

// Never sent.
struct MSG_PSANZHANG_SHOWFINISH_REQUEST final : trivem::OpcodeMessage<50140053> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::StringField reserved3;
  trivem::VariantIntT<int> reserved4;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SHOWFINISH_REQUEST::reserved1>,
        trivem::Field<2, &MSG_PSANZHANG_SHOWFINISH_REQUEST::reserved2>,
        trivem::Field<3, &MSG_PSANZHANG_SHOWFINISH_REQUEST::reserved3>,
        trivem::Field<4, &MSG_PSANZHANG_SHOWFINISH_REQUEST::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player acts in turn.
struct MSG_PSANZHANG_SUREACT_REQUEST final : trivem::OpcodeMessage<50140054> {
  trivem::VariantIntT<int> reserved1;  // always 0
  trivem::VariantIntT<int> action;     // an Action
  trivem::VariantIntT<bool> looked;
  trivem::VariantIntT<int> amount;  // -1 for a fold
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SUREACT_REQUEST::reserved1>,
        trivem::Field<2, &MSG_PSANZHANG_SUREACT_REQUEST::action>,
        trivem::Field<3, &MSG_PSANZHANG_SUREACT_REQUEST::looked>,
        trivem::Field<4, &MSG_PSANZHANG_SUREACT_REQUEST::amount>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The comparison target chosen.
struct MSG_PSANZHANG_COMPAER_REQUEST final : trivem::OpcodeMessage<50140055> {
  trivem::VariantIntT<int> compareValue;  // as COMPUSER gave it
  trivem::VariantIntT<int> chair;         // the target
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_COMPAER_REQUEST::compareValue>,
        trivem::Field<2, &MSG_PSANZHANG_COMPAER_REQUEST::chair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A comparison's animation has ended.
struct MSG_PSANZHANG_CMPEND_REQUEST final : trivem::OpcodeMessage<50140056> {
  trivem::VariantIntT<int> askerChair;
  trivem::VariantIntT<int> loserChair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_CMPEND_REQUEST::askerChair>,
        trivem::Field<2, &MSG_PSANZHANG_CMPEND_REQUEST::loserChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Look at the cards, or show them to the table.
struct MSG_PSANZHANG_SHOWSEEING_REQUEST final : trivem::OpcodeMessage<50140057> {
  trivem::VariantIntT<int> kind;       // a SeeingKind
  trivem::VariantIntT<int> reserved2;  // always 0
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SHOWSEEING_REQUEST::kind>,
        trivem::Field<2, &MSG_PSANZHANG_SHOWSEEING_REQUEST::reserved2>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Fold out of turn.
struct MSG_PSANZHANG_SHOWFOLD_REQUEST final : trivem::OpcodeMessage<50140058> {
  trivem::VariantIntT<int> reserved1;  // always 0
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_SHOWFOLD_REQUEST::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Automatic calling switched.
struct MSG_PSANZHANG_AUTO_REQUEST final : trivem::OpcodeMessage<50140059> {
  trivem::VariantIntT<int> reserved1;  // always 0
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_PSANZHANG_AUTO_REQUEST::reserved1>,
        trivem::Field<2, &MSG_PSANZHANG_AUTO_REQUEST::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace PSANZHANG
