// The records of the national mahjong service (6030) between the four-seat table and the game server, all on the
// table path.
#pragma once

#include "games/mahjong/national_records.h"
#include "wire/trivem.h"

namespace plovex {

// A chair number that names nobody (written as a ten-byte varint).
inline constexpr int kGbmjNoChair = -1;

// How a hand ended.
enum GbmjEndKind : int {
  kGbmjEndDrawn = 0,
  kGbmjEndOnDiscard = 1,
  kGbmjEndSelfDrawn = 2,
};

using GBMJ_OPERATE = MahjongOperation;
using GBMJ_TING_PARAM = MahjongReadyOffer;
using GBMJ_FAN = NationalFan;

// One chair's tiles for a returning player.
struct MSG_GBMJ_RECONNECT_USERCARD final : trivem::Message {
  trivem::StringField discards;  // oldest first
  trivem::VectorT<GBMJ_OPERATE> melds;
  trivem::StringField hand;  // another chair's only counts
  trivem::VariantIntT<int> flowers;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GBMJ_RECONNECT_USERCARD::discards>,
        trivem::Field<2, &MSG_GBMJ_RECONNECT_USERCARD::melds>,
        trivem::Field<3, &MSG_GBMJ_RECONNECT_USERCARD::hand>,
        trivem::Field<4, &MSG_GBMJ_RECONNECT_USERCARD::flowers>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A hand starts.
struct MSG_GBMJ_GAMESTART final : trivem::OpcodeMessage<60300010> {
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> wallCount;
  trivem::StringField hand;            // the local player's
  trivem::VariantIntT<int> roundWind;  // 0 east to 3 north
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GBMJ_GAMESTART::bankerChair>,
        trivem::Field<2, &MSG_GBMJ_GAMESTART::wallCount>,
        trivem::Field<3, &MSG_GBMJ_GAMESTART::hand>,
        trivem::Field<4, &MSG_GBMJ_GAMESTART::roundWind>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_GBMJ_PUSHCARD = MahjongDiscardNotice<60300011>;

// A draw.
struct MSG_GBMJ_PICKCARD final : trivem::OpcodeMessage<60300012> {
  trivem::VariantIntT<int> wallCount;  // after the draw
  trivem::VariantIntT<int> chair;
  trivem::VariantIntT<int> tile;     // 0 adds a face-down tile
  trivem::VariantIntT<int> flowers;  // laid aside before this draw
  trivem::VectorT<GBMJ_OPERATE> offers;
  trivem::VectorT<GBMJ_TING_PARAM> tings;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GBMJ_PICKCARD::wallCount>, trivem::Field<2, &MSG_GBMJ_PICKCARD::chair>,
        trivem::Field<3, &MSG_GBMJ_PICKCARD::tile>,      trivem::Field<4, &MSG_GBMJ_PICKCARD::flowers>,
        trivem::Field<5, &MSG_GBMJ_PICKCARD::offers>,    trivem::Field<6, &MSG_GBMJ_PICKCARD::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_GBMJ_OPERATE = MahjongOfferNotice<60300013>;

using MSG_GBMJ_OPERATE_NOTIFY = MahjongOperationNotice<60300014>;

// The hand ends.
struct MSG_GBMJ_GAMEEND final : trivem::OpcodeMessage<60300015> {
  trivem::VariantIntT<int> endKind;  // a GbmjEndKind
  trivem::VariantIntT<int> bankerChair;
  trivem::VariantIntT<int> winnerChair;     // -1 after a drawn game
  trivem::VariantIntT<int> discarderChair;  // on a discard win
  trivem::VectorT<GBMJ_OPERATE> winnerMelds;
  trivem::StringField winnerHand;  // without the winning tile
  trivem::VariantIntT<int> winningTile;
  trivem::VectorT<trivem::VariantIntT<int>> goldByChair;   // won (positive) or lost
  trivem::VectorT<trivem::VariantIntT<int>> scoreByChair;  // won (positive) or lost
  trivem::VectorT<GBMJ_FAN> fans;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GBMJ_GAMEEND::endKind>,      trivem::Field<2, &MSG_GBMJ_GAMEEND::bankerChair>,
        trivem::Field<3, &MSG_GBMJ_GAMEEND::winnerChair>,  trivem::Field<4, &MSG_GBMJ_GAMEEND::discarderChair>,
        trivem::Field<5, &MSG_GBMJ_GAMEEND::winnerMelds>,  trivem::Field<6, &MSG_GBMJ_GAMEEND::winnerHand>,
        trivem::Field<7, &MSG_GBMJ_GAMEEND::winningTile>,  trivem::Field<8, &MSG_GBMJ_GAMEEND::goldByChair>,
        trivem::Field<9, &MSG_GBMJ_GAMEEND::scoreByChair>, trivem::Field<10, &MSG_GBMJ_GAMEEND::fans>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The state of a running hand for a returning player.
struct MSG_GBMJ_RECONNECT final : trivem::OpcodeMessage<60300016> {
  trivem::VariantIntT<int> bankerChair;  // -1 none yet
  trivem::VariantIntT<int> roundWind;
  trivem::VariantIntT<int> wallCount;
  trivem::VectorT<trivem::VariantIntT<bool>> autoPlayByChair;
  trivem::VectorT<MSG_GBMJ_RECONNECT_USERCARD> cardsByChair;
  trivem::VariantIntT<int> turnChair;
  trivem::VariantIntT<bool> mustDiscard;  // the own-draw turn; false: a response to a discard
  trivem::VectorT<GBMJ_OPERATE> offers;
  trivem::VectorT<GBMJ_TING_PARAM> tings;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_GBMJ_RECONNECT::bankerChair>,  trivem::Field<2, &MSG_GBMJ_RECONNECT::roundWind>,
        trivem::Field<3, &MSG_GBMJ_RECONNECT::wallCount>,    trivem::Field<4, &MSG_GBMJ_RECONNECT::autoPlayByChair>,
        trivem::Field<5, &MSG_GBMJ_RECONNECT::cardsByChair>, trivem::Field<6, &MSG_GBMJ_RECONNECT::turnChair>,
        trivem::Field<7, &MSG_GBMJ_RECONNECT::mustDiscard>,  trivem::Field<8, &MSG_GBMJ_RECONNECT::offers>,
        trivem::Field<9, &MSG_GBMJ_RECONNECT::tings>,
    };
    return trivem::SortedFields(kFields);
  }
};

using MSG_GBMJ_AUTO = MahjongAutoNotice<60300017>;

// Flowers replaced.
using MSG_GBMJ_BUHUA = NationalFlowersNotice<60300018>;

using MSG_GBMJ_PUSHCARD_REQUEST = MahjongDiscardRequest<60300050>;
using MSG_GBMJ_OPERATE_REQUEST = MahjongChoiceRequest<60300051>;
using MSG_GBMJ_AUTO_REQUEST = MahjongAutoRequest<60300052>;

// Declared by the service and never sent: a win goes as the operation request with code 128.
using MSG_GBMJ_HU_REQUEST = MahjongChoiceRequest<60300053>;

}  // namespace plovex
