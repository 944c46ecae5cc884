// The records of the Chinese chess service (7002) between the table and the game server, all on the table path.
#pragma once

#include "wire/trivem.h"

namespace CCHESS {

// Chairs are the server's seat numbers 0 and 1; this one names nobody.
inline constexpr int kNoChair = 255;

// What a request asks, in the request and answer notices.
enum RequestKind : int {
  kRequestGiveUp = 3,
  kRequestPeace = 4,
  kRequestGoBack = 5,
};

// What a reconnect has to restore.
enum ReconnectState : int {
  kReconnectNothing = 0,
  kReconnectChoosingColours = 2,
  kReconnectPlaying = 3,
};

// A move in an undo answer: [capture marker (-1 for none), captured stone id in the mover's numbering, x1, y1, x2,
// y2, mover chair], each a signed byte.
inline constexpr int kMoveRecordSize = 7;
// A stone in a reconnect: [type, x, y, id, dead (above 0), red (non-zero)], each a signed byte.
inline constexpr int kStoneRecordSize = 6;

// The stones are to be laid out: the host alone (chair 0) or both players seated.
struct MSG_CHESS_INITSTONE final : trivem::OpcodeMessage<70020010> {
  trivem::VariantIntT<int> chair;  // 0 the host alone, other values both seated, kNoChair ignored
  trivem::VariantIntT<int> board;  // board index 0-151
  trivem::StringField reserved3;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_INITSTONE::chair>,
        trivem::Field<2, &MSG_CHESS_INITSTONE::board>,
        trivem::Field<3, &MSG_CHESS_INITSTONE::reserved3>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Whose view receives the stones once the colours are chosen.
struct MSG_CHESS_SELECT final : trivem::OpcodeMessage<70020011> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> lay;  // lay the stones out
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_SELECT::chair>,
        trivem::Field<2, &MSG_CHESS_SELECT::lay>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The game begins; red moves first.
struct MSG_CHESS_GAMESTART final : trivem::OpcodeMessage<70020013> {
  trivem::VariantIntT<int> redChair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_GAMESTART::redChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Both players are seated and the colours are to be chosen.
struct MSG_CHESS_ALLREADY final : trivem::OpcodeMessage<70020014> {
  trivem::VariantIntT<int> chooserChair;  // 0 waits for the opponent; kNoChair ignored
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_ALLREADY::chooserChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A move the server accepted, in the mover's coordinates.
struct MSG_CHESS_MOVESTONE final : trivem::OpcodeMessage<70020015> {
  trivem::VariantIntT<bool> eat;  // the move captures
  trivem::VariantIntT<int> x1;
  trivem::VariantIntT<int> y1;
  trivem::VariantIntT<int> chair;      // the mover
  trivem::VariantIntT<int> nextChair;  // kNoChair when nobody moves next
  trivem::VariantIntT<int> x2;
  trivem::VariantIntT<int> y2;
  trivem::VariantIntT<bool> check;
  trivem::VariantIntT<bool> decisive;
  trivem::VariantIntT<bool> checkmate;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_MOVESTONE::eat>,       trivem::Field<2, &MSG_CHESS_MOVESTONE::x1>,
        trivem::Field<3, &MSG_CHESS_MOVESTONE::y1>,        trivem::Field<4, &MSG_CHESS_MOVESTONE::chair>,
        trivem::Field<5, &MSG_CHESS_MOVESTONE::nextChair>, trivem::Field<6, &MSG_CHESS_MOVESTONE::x2>,
        trivem::Field<7, &MSG_CHESS_MOVESTONE::y2>,        trivem::Field<8, &MSG_CHESS_MOVESTONE::check>,
        trivem::Field<9, &MSG_CHESS_MOVESTONE::decisive>,  trivem::Field<10, &MSG_CHESS_MOVESTONE::checkmate>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Texts by chair; the table does not listen to it.
struct MSG_CHESS_SHOWCARD final : trivem::OpcodeMessage<70020016> {
  trivem::MapT<trivem::VariantIntT<int>, trivem::StringField> textByChair;

  MSG_CHESS_SHOWCARD() = default;
  MSG_CHESS_SHOWCARD(const MSG_CHESS_SHOWCARD&) = default;
  MSG_CHESS_SHOWCARD(MSG_CHESS_SHOWCARD&&) = default;
  MSG_CHESS_SHOWCARD& operator=(const MSG_CHESS_SHOWCARD&) = default;
  MSG_CHESS_SHOWCARD& operator=(MSG_CHESS_SHOWCARD&&) = default;
  ~MSG_CHESS_SHOWCARD() override = default;

  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_SHOWCARD::textByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The result of a game.
struct MSG_CHESS_GAMEEND final : trivem::OpcodeMessage<70020017> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> board;                          // board index of the game
  trivem::VectorT<trivem::VariantIntT<int>> scoreByChair;  // above 0 a win, 0 a draw, below 0 a loss
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_GAMEEND::reserved1>,
        trivem::Field<2, &MSG_CHESS_GAMEEND::board>,
        trivem::Field<3, &MSG_CHESS_GAMEEND::scoreByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A running game to restore after a reconnect.
struct MSG_CHESS_RECONNECT final : trivem::OpcodeMessage<70020018> {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> step;   // seconds left in the step, or of the colour choice
  trivem::VariantIntT<int> state;  // a ReconnectState
  trivem::VariantIntT<int> redChair;
  trivem::StringField boardBytes;  // a board, a signed byte a cell
  trivem::StringField reserved6;
  trivem::VariantIntT<int> chooserChair;
  trivem::VariantIntT<int> moverChair;
  trivem::VariantIntT<int> board;                          // board index
  trivem::VectorT<trivem::VariantIntT<int>> clockByChair;  // game-clock seconds left
  trivem::StringField stones;                              // kStoneRecordSize bytes a stone, dead ones too
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_RECONNECT::reserved1>,    trivem::Field<2, &MSG_CHESS_RECONNECT::step>,
        trivem::Field<3, &MSG_CHESS_RECONNECT::state>,        trivem::Field<4, &MSG_CHESS_RECONNECT::redChair>,
        trivem::Field<5, &MSG_CHESS_RECONNECT::boardBytes>,   trivem::Field<6, &MSG_CHESS_RECONNECT::reserved6>,
        trivem::Field<7, &MSG_CHESS_RECONNECT::chooserChair>, trivem::Field<8, &MSG_CHESS_RECONNECT::moverChair>,
        trivem::Field<9, &MSG_CHESS_RECONNECT::board>,        trivem::Field<10, &MSG_CHESS_RECONNECT::clockByChair>,
        trivem::Field<11, &MSG_CHESS_RECONNECT::stones>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The answer to an undo request.
struct MSG_CHESS_GOBACK final : trivem::OpcodeMessage<70020019> {
  trivem::VariantIntT<int> chair;  // the side that answered
  trivem::StringField moves;       // kMoveRecordSize bytes a move, the latest last
  trivem::VariantIntT<bool> agree;
  trivem::VariantIntT<bool> twoMoves;  // undo the last two moves
  trivem::VariantIntT<int> reserved5;
  trivem::VariantIntT<int> reserved6;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_GOBACK::chair>,     trivem::Field<2, &MSG_CHESS_GOBACK::moves>,
        trivem::Field<3, &MSG_CHESS_GOBACK::agree>,     trivem::Field<4, &MSG_CHESS_GOBACK::twoMoves>,
        trivem::Field<5, &MSG_CHESS_GOBACK::reserved5>, trivem::Field<6, &MSG_CHESS_GOBACK::reserved6>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The answer to a draw or resign request.
struct MSG_CHESS_PEACE_OR_GIVEUP final : trivem::OpcodeMessage<70020020> {
  trivem::VariantIntT<int> chair;  // the side that answered
  trivem::VariantIntT<bool> agree;
  trivem::VariantIntT<int> kind;  // a RequestKind
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_PEACE_OR_GIVEUP::chair>,
        trivem::Field<2, &MSG_CHESS_PEACE_OR_GIVEUP::agree>,
        trivem::Field<3, &MSG_CHESS_PEACE_OR_GIVEUP::kind>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A player asked for an undo, a draw or to resign.
struct MSG_CHESS_SHOW_MESSAGE final : trivem::OpcodeMessage<70020021> {
  trivem::VariantIntT<int> chair;  // the side that asked
  trivem::VariantIntT<int> kind;   // a RequestKind
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_SHOW_MESSAGE::chair>,
        trivem::Field<2, &MSG_CHESS_SHOW_MESSAGE::kind>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The colour the local player takes.
struct MSG_CHESS_SELECT_REQUEST final : trivem::OpcodeMessage<70020051> {
  trivem::VariantIntT<bool> red;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_SELECT_REQUEST::red>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A move of the local player, in the local view's numbering and coordinates.
struct MSG_CHESS_MOVESTONE_REQUEST final : trivem::OpcodeMessage<70020052> {
  trivem::VariantIntT<int> stoneId;
  trivem::VariantIntT<int> x;
  trivem::VariantIntT<int> y;
  trivem::VariantIntT<int> reserved4;  // never written
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CHESS_MOVESTONE_REQUEST::stoneId>,
        trivem::Field<2, &MSG_CHESS_MOVESTONE_REQUEST::x>,
        trivem::Field<3, &MSG_CHESS_MOVESTONE_REQUEST::y>,
        trivem::Field<4, &MSG_CHESS_MOVESTONE_REQUEST::reserved4>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Known to the server; the table never sends it.
struct MSG_CCHESS_START_REQUEST final : trivem::OpcodeMessage<70020053> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CCHESS_START_REQUEST::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The host's board, sent when it sits alone.
struct MSG_CCHESS_BOARDDATA_REQUEST final : trivem::OpcodeMessage<70020054> {
  trivem::StringField board;  // a board, a signed byte a cell; empty for a challenge
  trivem::VariantIntT<int> boardIndex;
  trivem::VariantIntT<bool> challenge;  // no board was chosen
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CCHESS_BOARDDATA_REQUEST::board>,
        trivem::Field<2, &MSG_CCHESS_BOARDDATA_REQUEST::boardIndex>,
        trivem::Field<3, &MSG_CCHESS_BOARDDATA_REQUEST::challenge>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Asks the opponent for an undo.
struct MSG_CCHESS_GOBACK_REQUEST final : trivem::OpcodeMessage<70020055> {
  trivem::StringField text;  // sent empty
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CCHESS_GOBACK_REQUEST::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Known to the server; resigning goes out as MSG_CCHESS_SELECT_GIVEUP_REQUEST.
struct MSG_CCHESS_GIVEUP_REQUEST final : trivem::OpcodeMessage<70020056> {
  trivem::StringField text;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CCHESS_GIVEUP_REQUEST::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Offers a draw.
struct MSG_CCHESS_PEACE_REQUEST final : trivem::OpcodeMessage<70020057> {
  trivem::StringField text;  // sent empty
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CCHESS_PEACE_REQUEST::text>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The answer to the opponent's undo request.
struct MSG_CCHESS_SELECT_GOBACK_REQUEST final : trivem::OpcodeMessage<70020058> {
  trivem::VariantIntT<bool> agree;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CCHESS_SELECT_GOBACK_REQUEST::agree>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The answer to a resign request; true also resigns the local player.
struct MSG_CCHESS_SELECT_GIVEUP_REQUEST final : trivem::OpcodeMessage<70020059> {
  trivem::VariantIntT<bool> agree;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CCHESS_SELECT_GIVEUP_REQUEST::agree>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The answer to the opponent's draw offer.
struct MSG_CCHESS_SELECT_PEACE_REQUEST final : trivem::OpcodeMessage<70020060> {
  trivem::VariantIntT<bool> agree;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_CCHESS_SELECT_PEACE_REQUEST::agree>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace CCHESS
