// The records of the fishing service (5050) between the table and the game server, all on the table path.
#pragma once

#include "wire/trivem.h"

namespace Fish {

// Seats are the server's chairs 0-3.
inline constexpr int kSeatCount = 4;
// The kind number of the bomb, beside the ordinary kinds.
inline constexpr int kBombKind = 100;

// Bits of MSG_FISH_NOTIFY_ADD_FISH_FishItem::flags.
enum AddFishFlag : int {
  kMirrorX = 1,  // x mirrored about the centre
  kMirrorY = 2,  // y mirrored about the centre
};

// True for a server seat that indexes the four seat records.
constexpr bool IsSeat(int seat) {
  return seat >= 0 && seat < kSeatCount;
}

// How many bullets one shot of this cannon size shows: one below 50, two from 50, three from 500.
int BulletsForCannonSize(int cannonSize);

// Requests, replies and notices come in triples; the client acts on the notices, its own shots included.

struct MSG_FISH_ADJUST_PAO_REQUEST final : trivem::OpcodeMessage<50500001> {
  trivem::VariantIntT<int> size;  // the requested cannon size
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_ADJUST_PAO_REQUEST::size>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Not read by the client.
struct MSG_FISH_ADJUST_PAO_REPLY final : trivem::OpcodeMessage<50500002> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_ADJUST_PAO_REPLY::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_FISH_ADJUST_PAO_NOTIFY final : trivem::OpcodeMessage<50500003> {
  trivem::VariantIntT<int> seat;
  trivem::VariantIntT<int> size;  // the seat's new cannon size
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_ADJUST_PAO_NOTIFY::seat>,
        trivem::Field<2, &MSG_FISH_ADJUST_PAO_NOTIFY::size>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_FISH_FIRE_REQUEST final : trivem::OpcodeMessage<50500004> {
  trivem::ZigZagVariantIntT<int> angle;  // whole degrees, 0 straight ahead from the own edge, positive to the right
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_FIRE_REQUEST::angle>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Not read by the client.
struct MSG_FISH_FIRE_REPLY final : trivem::OpcodeMessage<50500005> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_FIRE_REPLY::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_FISH_FIRE_NOTIFY final : trivem::OpcodeMessage<50500006> {
  trivem::VariantIntT<int> seat;  // who fired
  trivem::ZigZagVariantIntT<int> angle;
  trivem::VariantIntT<int> size;  // cannon size of the shot; BulletsForCannonSize gives its look
  trivem::VariantIntT<int> bulletId;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_FIRE_NOTIFY::seat>,
        trivem::Field<2, &MSG_FISH_FIRE_NOTIFY::angle>,
        trivem::Field<3, &MSG_FISH_FIRE_NOTIFY::size>,
        trivem::Field<4, &MSG_FISH_FIRE_NOTIFY::bulletId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_FISH_CAPTURE_REQUEST final : trivem::OpcodeMessage<50500007> {
  trivem::VariantIntT<int> bulletId;
  trivem::VariantIntT<int> fishId;     // the fish the bullet hit
  trivem::VariantIntT<int> reserved3;  // always 0
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_CAPTURE_REQUEST::bulletId>,
        trivem::Field<2, &MSG_FISH_CAPTURE_REQUEST::fishId>,
        trivem::Field<3, &MSG_FISH_CAPTURE_REQUEST::reserved3>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Not read by the client.
struct MSG_FISH_CAPTURE_REPLY final : trivem::OpcodeMessage<50500008> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_CAPTURE_REPLY::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One fish of a capture.
struct MSG_FISH_CAPTURE_NOTIFY_FishItem final : trivem::Message {
  trivem::VariantIntT<int> fishId;
  trivem::VariantIntT<int> kind;
  trivem::VariantIntT<int> gold;  // gained for this fish
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_CAPTURE_NOTIFY_FishItem::fishId>,
        trivem::Field<2, &MSG_FISH_CAPTURE_NOTIFY_FishItem::kind>,
        trivem::Field<3, &MSG_FISH_CAPTURE_NOTIFY_FishItem::gold>,
    };
    return trivem::SortedFields(kFields);
  }
};

// A bullet's end: the fish it caught, none for a miss.
struct MSG_FISH_CAPTURE_NOTIFY final : trivem::OpcodeMessage<50500009> {
  trivem::VariantIntT<int> seat;
  trivem::VariantIntT<int> bulletId;
  trivem::VariantIntT<int> gold;        // gained in all
  trivem::VariantIntT<int> multiplier;  // of the catch
  trivem::VectorT<MSG_FISH_CAPTURE_NOTIFY_FishItem> fish;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_CAPTURE_NOTIFY::seat>, trivem::Field<2, &MSG_FISH_CAPTURE_NOTIFY::bulletId>,
        trivem::Field<3, &MSG_FISH_CAPTURE_NOTIFY::gold>, trivem::Field<4, &MSG_FISH_CAPTURE_NOTIFY::multiplier>,
        trivem::Field<5, &MSG_FISH_CAPTURE_NOTIFY::fish>,
    };
    return trivem::SortedFields(kFields);
  }
  // A catch above 39 times that gained gold shows the bonus tray.
  bool ShowsBonusTray() const { return multiplier > 39 && gold > 0; }
  // A catch above 99 times shakes the screen.
  bool ShakesScreen() const { return multiplier > 99; }
};

struct MSG_FISH_LOCK_REPORT final : trivem::OpcodeMessage<50500010> {
  trivem::VariantIntT<int> fishId;  // 0 releases the lock
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_LOCK_REPORT::fishId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_FISH_LOCK_NOTIFY final : trivem::OpcodeMessage<50500011> {
  trivem::VariantIntT<int> seat;
  trivem::VariantIntT<int> fishId;  // 0 none
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_LOCK_NOTIFY::seat>,
        trivem::Field<2, &MSG_FISH_LOCK_NOTIFY::fishId>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_FISH_KIND_LIST_REQUEST final : trivem::OpcodeMessage<50500012> {
  trivem::Metadata GetMetadata() const override { return {}; }
};

// One kind of the kinds dialog.
struct MSG_FISH_KIND_LIST_REPLY_FishItem final : trivem::Message {
  trivem::VariantIntT<int> kind;   // kBombKind for the bomb
  trivem::VariantIntT<int> value;  // the number the dialog shows
  trivem::VariantIntT<int> reserved3;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_KIND_LIST_REPLY_FishItem::kind>,
        trivem::Field<2, &MSG_FISH_KIND_LIST_REPLY_FishItem::value>,
        trivem::Field<3, &MSG_FISH_KIND_LIST_REPLY_FishItem::reserved3>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_FISH_KIND_LIST_REPLY final : trivem::OpcodeMessage<50500013> {
  trivem::VectorT<MSG_FISH_KIND_LIST_REPLY_FishItem> kinds;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_KIND_LIST_REPLY::kinds>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One seat's cannon and lock in the game welcome.
struct MSG_FISH_NOTIFY_WELCOME_SeatItem final : trivem::Message {
  trivem::VariantIntT<int> size;    // cannon size
  trivem::VariantIntT<int> fishId;  // locked fish, 0 none
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_NOTIFY_WELCOME_SeatItem::size>,
        trivem::Field<2, &MSG_FISH_NOTIFY_WELCOME_SeatItem::fishId>,
    };
    return trivem::SortedFields(kFields);
  }
};

// The game's state at the table, after the table welcome.
struct MSG_FISH_NOTIFY_WELCOME final : trivem::OpcodeMessage<50500101> {
  trivem::VariantIntT<int> stage;
  trivem::VectorT<trivem::VariantIntT<int>> sizes;  // the cannon sizes to choose from, ascending
  trivem::MapT<trivem::VariantIntT<int>, MSG_FISH_NOTIFY_WELCOME_SeatItem> seats;  // by seat
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_NOTIFY_WELCOME::stage>,
        trivem::Field<2, &MSG_FISH_NOTIFY_WELCOME::sizes>,
        trivem::Field<3, &MSG_FISH_NOTIFY_WELCOME::seats>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_FISH_NOTIFY_STAGE_CHANGED final : trivem::OpcodeMessage<50500102> {
  trivem::VariantIntT<int> stage;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_NOTIFY_STAGE_CHANGED::stage>,
    };
    return trivem::SortedFields(kFields);
  }
};

// One fish put on a track.
struct MSG_FISH_NOTIFY_ADD_FISH_FishItem final : trivem::Message {
  trivem::VariantIntT<int> fishId;  // unique on the table
  trivem::VariantIntT<int> kind;    // picture set
  trivem::VariantIntT<int> variant;
  trivem::VariantIntT<int> value;  // for the coin flight when caught
  trivem::VariantIntT<int> reserved5;
  trivem::VariantIntT<int> trackId;
  trivem::VariantIntT<int> delay;  // track steps before it starts
  trivem::VariantIntT<int> speed;  // track steps a second
  trivem::VariantIntT<int> reserved9;
  trivem::VariantIntT<int> flags;        // AddFishFlag bits
  trivem::ZigZagVariantIntT<int> dx;     // added to each track point
  trivem::ZigZagVariantIntT<int> dy;     // added to each track point
  trivem::ZigZagVariantIntT<int> angle;  // turn of the track about the centre, degrees
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::fishId>,
        trivem::Field<2, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::kind>,
        trivem::Field<3, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::variant>,
        trivem::Field<4, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::value>,
        trivem::Field<5, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::reserved5>,
        trivem::Field<6, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::trackId>,
        trivem::Field<7, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::delay>,
        trivem::Field<8, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::speed>,
        trivem::Field<9, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::reserved9>,
        trivem::Field<10, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::flags>,
        trivem::Field<11, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::dx>,
        trivem::Field<12, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::dy>,
        trivem::Field<13, &MSG_FISH_NOTIFY_ADD_FISH_FishItem::angle>,
    };
    return trivem::SortedFields(kFields);
  }
};

struct MSG_FISH_NOTIFY_ADD_FISH final : trivem::OpcodeMessage<50500103> {
  trivem::VectorT<MSG_FISH_NOTIFY_ADD_FISH_FishItem> fish;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_NOTIFY_ADD_FISH::fish>,
    };
    return trivem::SortedFields(kFields);
  }
};

// Defined by the service; neither sent nor read by the client.
struct MSG_FISH_REPORT_MOVE_OUT final : trivem::OpcodeMessage<50500104> {
  trivem::VariantIntT<int> reserved1;
  trivem::Metadata GetMetadata() const override {
    static constexpr trivem::FieldTable kFields{
        trivem::Field<1, &MSG_FISH_REPORT_MOVE_OUT::reserved1>,
    };
    return trivem::SortedFields(kFields);
  }
};

}  // namespace Fish
