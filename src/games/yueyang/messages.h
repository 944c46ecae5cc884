// The records of the Yueyang mahjong service (6005) between the table and the game server, all on the table path.
#pragma once

#include "wire/trivem.h"

namespace plovex {

// A chair number that names nobody (written as a ten-byte varint).
inline constexpr int kYueyangNoChair = -1;

// How a hand ended.
enum YueyangEndKind : int {
  kYueyangEndDrawn = 0,
  kYueyangEndSelfDrawn = 1,
  kYueyangEndOnDiscard = 2,
};

// One operation, offered or done.
struct YUEYANGMJ_OPERATE final : trivem::Message {
  trivem::VariantIntT<int> code;  // an operation code
  trivem::VariantIntT<int> tile;  // the tile it is about; for a chow, the taken tile
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &YUEYANGMJ_OPERATE::code>,
        trivem::Field<2, &YUEYANGMJ_OPERATE::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One ready-hand offer: what discarding a tile would leave.
struct YUEYANGMJ_TING_PARAM final : trivem::Message {
  trivem::VariantIntT<int> discardTile;
  trivem::StringField winningTiles;                                  // a tile byte each
  trivem::VectorT<trivem::VariantIntT<int>> fanByWinningTile;        // in the order of winningTiles
  trivem::VectorT<trivem::VariantIntT<int>> tilesLeftByWinningTile;  // in the order of winningTiles
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &YUEYANGMJ_TING_PARAM::discardTile>,
        trivem::Field<2, &YUEYANGMJ_TING_PARAM::winningTiles>,
        trivem::Field<3, &YUEYANGMJ_TING_PARAM::fanByWinningTile>,
        trivem::Field<4, &YUEYANGMJ_TING_PARAM::tilesLeftByWinningTile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One chair's tiles for a returning player.
struct MSG_YUEYANGMJ_RECONNECT_USERCARD final : trivem::Message {
  trivem::StringField discards;  // oldest first
  trivem::VectorT<YUEYANGMJ_OPERATE> melds;
  trivem::StringField hand;  // its length is the tile count; other chairs' bytes are not shown
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_RECONNECT_USERCARD::discards>,
        trivem::Field<2, &MSG_YUEYANGMJ_RECONNECT_USERCARD::melds>,
        trivem::Field<3, &MSG_YUEYANGMJ_RECONNECT_USERCARD::hand>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A hand starts.
struct MSG_YUEYANGMJ_GAMESTART final : trivem::OpcodeMessage<60050010> {
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> reserved2;  // not read
  trivem::VariantIntT<int> reserved3;  // not read
  trivem::VariantIntT<int> reserved4;  // not read
  trivem::VariantIntT<int> wallCount;
  trivem::StringField hand;  // the local player's starting hand
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_GAMESTART::bankerChair>, trivem::Field<2, &MSG_YUEYANGMJ_GAMESTART::reserved2>,
        trivem::Field<3, &MSG_YUEYANGMJ_GAMESTART::reserved3>,   trivem::Field<4, &MSG_YUEYANGMJ_GAMESTART::reserved4>,
        trivem::Field<5, &MSG_YUEYANGMJ_GAMESTART::wallCount>,   trivem::Field<6, &MSG_YUEYANGMJ_GAMESTART::hand>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A discard.
struct MSG_YUEYANGMJ_PUSHCARD final : trivem::OpcodeMessage<60050011> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;
  trivem::ObjectFieldT<YUEYANGMJ_TING_PARAM> ting;  // for the local player; no winning tiles means none
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_PUSHCARD::chair>,
        trivem::Field<2, &MSG_YUEYANGMJ_PUSHCARD::tile>,
        trivem::Field<3, &MSG_YUEYANGMJ_PUSHCARD::ting>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A draw; the offers are field 4.
struct MSG_YUEYANGMJ_PICKCARD final : trivem::OpcodeMessage<60050012> {
  trivem::VariantIntT<int> wallCount;
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;                // 0 adds a face-down tile
  trivem::VectorT<YUEYANGMJ_OPERATE> offers;    // to the drawing player
  trivem::VectorT<YUEYANGMJ_TING_PARAM> tings;  // ready-hand offers to the drawing player
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_PICKCARD::wallCount>, trivem::Field<2, &MSG_YUEYANGMJ_PICKCARD::chair>,
        trivem::Field<3, &MSG_YUEYANGMJ_PICKCARD::tile>,      trivem::Field<4, &MSG_YUEYANGMJ_PICKCARD::offers>,
        trivem::Field<5, &MSG_YUEYANGMJ_PICKCARD::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Operations offered to one player.
struct MSG_YUEYANGMJ_OPERATE final : trivem::OpcodeMessage<60050013> {
  trivem::VariantIntT<int> chair;
  trivem::VectorT<YUEYANGMJ_OPERATE> offers;
  trivem::VectorT<YUEYANGMJ_TING_PARAM> tings;  // used when an offer has the discard flag
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_OPERATE::chair>,
        trivem::Field<2, &MSG_YUEYANGMJ_OPERATE::offers>,
        trivem::Field<3, &MSG_YUEYANGMJ_OPERATE::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

// An operation was done.
struct MSG_YUEYANGMJ_OPERATE_NOTIFY final : trivem::OpcodeMessage<60050014> {
  trivem::VariantIntT<int> fromChair;  // whose tile was taken; the operating chair for a self-drawn win
  trivem::VariantIntT<int> chair;      // the operating chair
  trivem::VariantIntT<int> code;       // 0 a pass
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_OPERATE_NOTIFY::fromChair>,
        trivem::Field<2, &MSG_YUEYANGMJ_OPERATE_NOTIFY::chair>,
        trivem::Field<3, &MSG_YUEYANGMJ_OPERATE_NOTIFY::code>,
        trivem::Field<4, &MSG_YUEYANGMJ_OPERATE_NOTIFY::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Hand over: one winner; per-chair lists hold four entries in chair order.
struct MSG_YUEYANGMJ_GAMEEND final : trivem::OpcodeMessage<60050015> {
  trivem::VariantIntT<int> endKind;    // YueyangEndKind
  trivem::VariantIntT<int> fromChair;  // gave the winning tile; the winner's own when self-drawn
  trivem::VariantIntT<int> winnerChair;
  trivem::VectorT<YUEYANGMJ_OPERATE> winnerMelds;
  trivem::StringField winnerHand;
  trivem::VariantIntT<int> winningTile;
  trivem::VectorT<trivem::VariantIntT<int>> fanTypes;
  trivem::VectorT<trivem::VariantIntT<int>> fanCounts;          // one per fan type, in the order of fanTypes
  trivem::VectorT<trivem::VariantIntT<int>> reserved9ByChair;   // carried, not shown
  trivem::VectorT<trivem::VariantIntT<int>> settlementByChair;  // used when the hand was won
  trivem::VectorT<trivem::VariantIntT<int>> scoreByChair;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_GAMEEND::endKind>,
        trivem::Field<2, &MSG_YUEYANGMJ_GAMEEND::fromChair>,
        trivem::Field<3, &MSG_YUEYANGMJ_GAMEEND::winnerChair>,
        trivem::Field<4, &MSG_YUEYANGMJ_GAMEEND::winnerMelds>,
        trivem::Field<5, &MSG_YUEYANGMJ_GAMEEND::winnerHand>,
        trivem::Field<6, &MSG_YUEYANGMJ_GAMEEND::winningTile>,
        trivem::Field<7, &MSG_YUEYANGMJ_GAMEEND::fanTypes>,
        trivem::Field<8, &MSG_YUEYANGMJ_GAMEEND::fanCounts>,
        trivem::Field<9, &MSG_YUEYANGMJ_GAMEEND::reserved9ByChair>,
        trivem::Field<10, &MSG_YUEYANGMJ_GAMEEND::settlementByChair>,
        trivem::Field<11, &MSG_YUEYANGMJ_GAMEEND::scoreByChair>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The whole state of a hand, for a returning player.
struct MSG_YUEYANGMJ_RECONNECT final : trivem::OpcodeMessage<60050016> {
  trivem::VariantIntT<int> bankerChair;  // kNoChair for none
  trivem::VariantIntT<int> wildTile;
  trivem::VariantIntT<int> shownTile;
  trivem::VariantIntT<int> wallCount;
  trivem::VectorT<trivem::VariantIntT<bool>> autoPlayByChair;
  trivem::VectorT<MSG_YUEYANGMJ_RECONNECT_USERCARD> cardsByChair;  // chair order
  trivem::VariantIntT<int> turnChair;                              // the chair to act
  trivem::VariantIntT<bool> mustDiscard;        // true: offers are draw offers; false: operation offers
  trivem::VectorT<YUEYANGMJ_OPERATE> offers;    // to the chair to act
  trivem::VectorT<YUEYANGMJ_TING_PARAM> tings;  // to the chair to act
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_RECONNECT::bankerChair>,
        trivem::Field<2, &MSG_YUEYANGMJ_RECONNECT::wildTile>,
        trivem::Field<3, &MSG_YUEYANGMJ_RECONNECT::shownTile>,
        trivem::Field<4, &MSG_YUEYANGMJ_RECONNECT::wallCount>,
        trivem::Field<5, &MSG_YUEYANGMJ_RECONNECT::autoPlayByChair>,
        trivem::Field<6, &MSG_YUEYANGMJ_RECONNECT::cardsByChair>,
        trivem::Field<7, &MSG_YUEYANGMJ_RECONNECT::turnChair>,
        trivem::Field<8, &MSG_YUEYANGMJ_RECONNECT::mustDiscard>,
        trivem::Field<9, &MSG_YUEYANGMJ_RECONNECT::offers>,
        trivem::Field<10, &MSG_YUEYANGMJ_RECONNECT::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A chair turned auto-play on or off.
struct MSG_YUEYANGMJ_AUTO final : trivem::OpcodeMessage<60050017> {
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_AUTO::chair>,
        trivem::Field<2, &MSG_YUEYANGMJ_AUTO::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Discards a hand tile.
struct MSG_YUEYANGMJ_PUSHCARD_REQUEST final : trivem::OpcodeMessage<60050050> {
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_PUSHCARD_REQUEST::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A choice among the offers of a draw or an operation; a pass is code 0, tile 0.
struct MSG_YUEYANGMJ_OPERATE_REQUEST final : trivem::OpcodeMessage<60050051> {
  trivem::VariantIntT<int> code;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_OPERATE_REQUEST::code>,
        trivem::Field<2, &MSG_YUEYANGMJ_OPERATE_REQUEST::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Turns auto-play off (the client only ever sends false).
struct MSG_YUEYANGMJ_AUTO_REQUEST final : trivem::OpcodeMessage<60050052> {
  trivem::VariantIntT<bool> on;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_AUTO_REQUEST::on>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A win request; the client never sends it and wins through the operation request.
struct MSG_YUEYANGMJ_HU_REQUEST final : trivem::OpcodeMessage<60050053> {
  trivem::VariantIntT<int> code;
  trivem::VariantIntT<int> tile;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_YUEYANGMJ_HU_REQUEST::code>,
        trivem::Field<2, &MSG_YUEYANGMJ_HU_REQUEST::tile>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace plovex
