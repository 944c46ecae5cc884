// The records of the army chess service (7001) between the table and the game server, all on the table path, and
// the checked readers of the point lists and layouts that they carry as bytes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/army_chess/rules/chess.h"
#include "wire/trivem.h"

namespace Kardombel {

// The client's layout: the piece byte of each layout point in the sender's own coordinates, 0 for an empty point.
struct MSG_KDB_READY_REQUEST final : trivem::OpcodeMessage<70010001> {
  trivem::StringField layout;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_READY_REQUEST::layout>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A chair's layout: the local player's own with ranks, the opponent's with hidden ranks.
struct MSG_KDB_READY_NOTIFY final : trivem::OpcodeMessage<70010002> {
  trivem::VariantIntT<int> chair;
  trivem::StringField layout;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_READY_NOTIFY::chair>,
        trivem::Field<2, &MSG_KDB_READY_NOTIFY::layout>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player's move: two bytes a point (column, row), start first and target last, in server coordinates.
struct MSG_KDB_MOVE_REQUEST final : trivem::OpcodeMessage<70010003> {
  trivem::StringField path;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_MOVE_REQUEST::path>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A move the server carried out, with its fight result (a MoveResult) and whose turn is next.
struct MSG_KDB_MOVE_NOTIFY final : trivem::OpcodeMessage<70010004> {
  trivem::VariantIntT<int> chair;  // the mover
  trivem::StringField path;        // as in the request
  trivem::VariantIntT<int> result;
  trivem::VariantIntT<int> nextChair;
  trivem::VariantIntT<int> seconds;  // for the next move
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_MOVE_NOTIFY::chair>,   trivem::Field<2, &MSG_KDB_MOVE_NOTIFY::path>,
        trivem::Field<3, &MSG_KDB_MOVE_NOTIFY::result>,  trivem::Field<4, &MSG_KDB_MOVE_NOTIFY::nextChair>,
        trivem::Field<5, &MSG_KDB_MOVE_NOTIFY::seconds>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A chair let its time run out; the turn passes.
struct MSG_KDB_MOVE_TIMEOUT final : trivem::OpcodeMessage<70010005> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> timeouts;  // so far, this one included
  trivem::VariantIntT<int> nextChair;
  trivem::VariantIntT<int> seconds;  // for the next move
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_MOVE_TIMEOUT::chair>,
        trivem::Field<2, &MSG_KDB_MOVE_TIMEOUT::timeouts>,
        trivem::Field<3, &MSG_KDB_MOVE_TIMEOUT::nextChair>,
        trivem::Field<4, &MSG_KDB_MOVE_TIMEOUT::seconds>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player asks the opponent for a draw.
struct MSG_KDB_DRAW_REQUEST final : trivem::OpcodeMessage<70010011> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// The opponent's answer to the local player's draw request.
struct MSG_KDB_DRAW_REPLY final : trivem::OpcodeMessage<70010012> {
  trivem::VariantIntT<bool> accepted;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_DRAW_REPLY::accepted>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The opponent asks the local player for a draw.
struct MSG_KDB_DRAW_ASK final : trivem::OpcodeMessage<70010013> {
  trivem::StringField name;  // of the player asking
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_DRAW_ASK::name>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player's answer to a draw question.
struct MSG_KDB_DRAW_ANSWER final : trivem::OpcodeMessage<70010014> {
  trivem::VariantIntT<bool> agree;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_DRAW_ANSWER::agree>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The local player gives up.
struct MSG_KDB_GIVEUP_REQUEST final : trivem::OpcodeMessage<70010015> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// Both layouts are in: the game begins.
struct MSG_KDB_NOTIFY_BEGIN final : trivem::OpcodeMessage<70010020> {
  trivem::VariantIntT<int> chair;    // to move first
  trivem::VariantIntT<int> seconds;  // for that move
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_NOTIFY_BEGIN::chair>,
        trivem::Field<2, &MSG_KDB_NOTIFY_BEGIN::seconds>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The end of a game, for the receiver.
struct MSG_KDB_NOTIFY_END final : trivem::OpcodeMessage<70010021> {
  trivem::VariantIntT<int> result;  // a GameResultKind: 1 win, 2 loss, 3 draw
  trivem::VariantIntT<int> reason;  // picks the stamp
  trivem::VariantIntT<int> kills;   // enemy pieces killed
  trivem::VariantIntT<int> losses;  // own pieces lost
  trivem::VariantIntT<int> score;   // change
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_NOTIFY_END::result>, trivem::Field<2, &MSG_KDB_NOTIFY_END::reason>,
        trivem::Field<3, &MSG_KDB_NOTIFY_END::kills>,  trivem::Field<4, &MSG_KDB_NOTIFY_END::losses>,
        trivem::Field<5, &MSG_KDB_NOTIFY_END::score>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An arm's leader fell, at a point in server coordinates.
struct MSG_KDB_NOTIFY_LEADER_DEAD final : trivem::OpcodeMessage<70010022> {
  trivem::VariantIntT<int> chair;  // that lost the leader
  trivem::VariantIntT<int> chess;  // the leader's piece byte
  trivem::VariantIntT<int> column;
  trivem::VariantIntT<int> row;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_NOTIFY_LEADER_DEAD::chair>,
        trivem::Field<2, &MSG_KDB_NOTIFY_LEADER_DEAD::chess>,
        trivem::Field<3, &MSG_KDB_NOTIFY_LEADER_DEAD::column>,
        trivem::Field<4, &MSG_KDB_NOTIFY_LEADER_DEAD::row>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One piece on the board of a running game, in server coordinates.
struct MSG_KDB_NOTIFY_GAME_STATES_ChessInfo final : trivem::Message {
  trivem::VariantIntT<int> chess;  // piece byte
  trivem::VariantIntT<int> column;
  trivem::VariantIntT<int> row;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_NOTIFY_GAME_STATES_ChessInfo::chess>,
        trivem::Field<2, &MSG_KDB_NOTIFY_GAME_STATES_ChessInfo::column>,
        trivem::Field<3, &MSG_KDB_NOTIFY_GAME_STATES_ChessInfo::row>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One chair of a running game.
struct MSG_KDB_NOTIFY_GAME_STATES_SeatInfo final : trivem::Message {
  trivem::VariantIntT<int> reserved1;
  trivem::VariantIntT<int> reserved2;
  trivem::StringField deadLeaders;  // byte j non-zero: the leader of arm j + 1 is dead
  trivem::VectorT<MSG_KDB_NOTIFY_GAME_STATES_ChessInfo> pieces;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_NOTIFY_GAME_STATES_SeatInfo::reserved1>,
        trivem::Field<2, &MSG_KDB_NOTIFY_GAME_STATES_SeatInfo::reserved2>,
        trivem::Field<3, &MSG_KDB_NOTIFY_GAME_STATES_SeatInfo::deadLeaders>,
        trivem::Field<4, &MSG_KDB_NOTIFY_GAME_STATES_SeatInfo::pieces>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A running game, for a player who comes back after a lost link.
struct MSG_KDB_NOTIFY_GAME_STATES final : trivem::OpcodeMessage<70010023> {
  trivem::VariantIntT<int> chair;    // to move
  trivem::VariantIntT<int> seconds;  // for that move
  trivem::VariantIntT<int> reserved3;
  trivem::VectorT<MSG_KDB_NOTIFY_GAME_STATES_SeatInfo> seats;  // in chair order
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_NOTIFY_GAME_STATES::chair>,
        trivem::Field<2, &MSG_KDB_NOTIFY_GAME_STATES::seconds>,
        trivem::Field<3, &MSG_KDB_NOTIFY_GAME_STATES::reserved3>,
        trivem::Field<4, &MSG_KDB_NOTIFY_GAME_STATES::seats>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A chair has gone a number of moves in a row without touching an enemy piece.
struct MSG_KDB_NOTIFY_NEED_FIGHT final : trivem::OpcodeMessage<70010024> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> moves;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_KDB_NOTIFY_NEED_FIGHT::chair>,
        trivem::Field<2, &MSG_KDB_NOTIFY_NEED_FIGHT::moves>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A point list read from its bytes: nothing for an odd length, fewer than two points or a point off the board.
std::optional<std::vector<SMALL_POINT>> ReadPath(std::string_view bytes);
// The bytes of a point list, column first.
std::string WritePath(std::span<const SMALL_POINT> path);

// A layout read from its bytes: nothing unless there are exactly 33. The piece bytes are not checked.
std::optional<Layout> ReadLayout(std::string_view bytes);
std::string WriteLayout(const Layout& layout);

// A point sent as two numbers, or nothing when it lies off the board.
std::optional<SMALL_POINT> ReadPoint(int column, int row);

}  // namespace Kardombel
