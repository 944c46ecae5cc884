// The records of the Yueyang mahjong service (6005) between the table and the game server, all on the table path.
#pragma once

#include "games/mahjong/hunan_messages.h"
#include "wire/trivem.h"

namespace plovex {

inline constexpr int kYueyangNoChair = kHunanNoChair;

// How a hand ended: the family's kinds.
using YueyangEndKind = HunanEndKind;
inline constexpr YueyangEndKind kYueyangEndDrawn = kHunanEndDrawn;
inline constexpr YueyangEndKind kYueyangEndSelfDrawn = kHunanEndSelfDrawn;
inline constexpr YueyangEndKind kYueyangEndOnDiscard = kHunanEndOnDiscard;

// The records the game shares with the Hunan family, under its own opcodes.
using YUEYANGMJ_OPERATE = MahjongOperation;
using YUEYANGMJ_TING_PARAM = MahjongReadyOffer;
using MSG_YUEYANGMJ_RECONNECT_USERCARD = HunanChairTiles;
// The start: the game has no wild tiles and reads neither the wild nor the shown tile.
using MSG_YUEYANGMJ_GAMESTART = HunanStartNotice<60050010>;
using MSG_YUEYANGMJ_PUSHCARD = MahjongDiscardNotice<60050011>;
using MSG_YUEYANGMJ_OPERATE = MahjongOfferNotice<60050013>;
using MSG_YUEYANGMJ_OPERATE_NOTIFY = MahjongOperationNotice<60050014>;
using MSG_YUEYANGMJ_RECONNECT = HunanRestoreNotice<60050016>;
using MSG_YUEYANGMJ_AUTO = MahjongAutoNotice<60050017>;
using MSG_YUEYANGMJ_PUSHCARD_REQUEST = MahjongDiscardRequest<60050050>;
using MSG_YUEYANGMJ_OPERATE_REQUEST = MahjongChoiceRequest<60050051>;
using MSG_YUEYANGMJ_AUTO_REQUEST = MahjongAutoRequest<60050052>;
// A win request; the client never sends it and wins through the operation request.
using MSG_YUEYANGMJ_HU_REQUEST = MahjongChoiceRequest<60050053>;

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

// The family's eight notices under this game's opcodes, as the Hunan table listens to them.
struct YueyangNotices {
  using GameStart = MSG_YUEYANGMJ_GAMESTART;
  using Discard = MSG_YUEYANGMJ_PUSHCARD;
  using Draw = MSG_YUEYANGMJ_PICKCARD;
  using Offer = MSG_YUEYANGMJ_OPERATE;
  using Notice = MSG_YUEYANGMJ_OPERATE_NOTIFY;
  using GameEnd = MSG_YUEYANGMJ_GAMEEND;
  using Restore = MSG_YUEYANGMJ_RECONNECT;
  using Auto = MSG_YUEYANGMJ_AUTO;
};

}  // namespace plovex
