/*
 * Checks both directions of the session framing: FrameWriter turning a path and body into an
 * enciphered frame, and FrameReader turning a byte stream back into messages. Writer output is
 * deciphered with a second cipher and its header is examined field by field. Reader tests either
 * hand plain bytes to the static Parse or push an enciphered stream through StreamFeeder, which
 * carries unfinished bytes from one call to the next. Both ends must start from the same key state
 * and pass over the same bytes in the same order, or all that follows turns to noise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/frame_layout.h"
#include "session/frame_reader.h"
#include "session/frame_writer.h"
#include "session/session_manager.h"

#include "link_key.h"
#include "plain_frame.h"

namespace {

using netmsg::PROCPATH;
using session_test::CachedPath;
using session_test::FirstPath;
using session_test::PlainFrame;

// Each call gives a state at the start of the keystream, so two ciphers built from it begin in
// step.
Tavik::EncryptRC4State Keyed() {
  return session_test::LinkKeyState();
}

struct Delivered {
  PROCPATH path;
  std::string body;
  friend bool operator==(const Delivered&, const Delivered&) = default;
};

TEST(FrameWriter, CachesPathsInSlotsFromSevenDown) {
  netmsg::FrameWriter writer(Keyed());
  Tavik::EncryptRC4 peer(Keyed());
  const PROCPATH a{1, 2, 3}, b{4, 5, 6}, i{9, 9, 9};
  struct Case {
    PROCPATH path;
    int slot;
    bool pathTravels;
  };
  // The slot used longest ago is replaced. Frame 0 touches slot 0, so new paths take 7, 6, 5 and
  // on down, with slot 0 last. Frame 3 uses a again, which leaves b in slot 6 as the oldest once
  // all are filled: i takes 6, and b, now gone, comes back into 7 in place of a.
  const std::vector<Case> cases = {
      {{0, 0, 0}, 0, false},  // every slot starts with the zero path
      {a, 7, true},          {b, 6, true},          {a, 7, false},         {{10, 0, 0}, 5, true},
      {{11, 0, 0}, 4, true}, {{12, 0, 0}, 3, true}, {{13, 0, 0}, 2, true}, {{14, 0, 0}, 1, true},
      {{15, 0, 0}, 0, true}, {i, 6, true},  // b is now the least recently used
      {b, 7, true},                         // and then a
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    const std::string body = "body" + std::to_string(n);
    netmsg::SocketBuffer buffer;
    netmsg::SessionManager::PrepareSendBuffer(buffer, c.path, body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(writer.Write(buffer));
    EXPECT_EQ(buffer.pos, 0);
    // RC4 enciphers and deciphers alike, so Encode recovers the plain frame. The peer has to run
    // over each frame whole and in order to stay level with the writer.
    peer.Encode(buffer.data.data(), buffer.data.data(), buffer.size());
    const std::uint32_t header = netmsg::LoadLE32(buffer.data.data());
    const int pathBytes = c.pathTravels ? 12 : 0;
    SCOPED_TRACE("frame " + std::to_string(n));
    // The low 24 bits count all that follows the header. Frame 1 has a 12-byte path and the 5
    // bytes of "body1", so the length is 17 and the buffer holds 21.
    EXPECT_EQ(static_cast<int>(header & 0xFFFFFF), pathBytes + static_cast<int>(body.size()));
    EXPECT_EQ(buffer.size(), 4 + pathBytes + static_cast<int>(body.size()));
    EXPECT_EQ(static_cast<int>(header >> 24 & 7), c.slot);
    EXPECT_EQ((header & netmsg::kFirstPathFollows) != 0, c.pathTravels);
    EXPECT_EQ(static_cast<int>(header >> 28 & 7), c.slot);  // the second slot repeats the first
    EXPECT_EQ(header & netmsg::kSecondPathFollows, 0u);
    if (c.pathTravels) {
      EXPECT_EQ(netmsg::ReadProcPath(buffer.data.data() + 4), c.path);
    }
    EXPECT_EQ(std::string(buffer.data.data() + 4 + pathBytes, body.size()), body);
  }
}

TEST(FrameWriter, RefusesABodyTooLongForAFrame) {
  netmsg::FrameWriter writer(Keyed());
  netmsg::SocketBuffer buffer;
  netmsg::SessionManager::PrepareSendBuffer(buffer, {1, 1, 1}, netmsg::kMaxSendBody + 1);
  // A body one byte over the limit can be prepared but is refused on writing, whereas a negative
  // length already fails in preparation.
  EXPECT_FALSE(writer.Write(buffer));
  EXPECT_EQ(netmsg::SessionManager::PrepareSendBuffer(buffer, {1, 1, 1}, -1), nullptr);
}

// Parses plain bytes and returns the result, the bytes left and what was delivered.
struct ParseResult {
  int result;
  int remaining;
  std::vector<Delivered> delivered;
};

// The remaining count goes in as the size of the input and comes out as the number of bytes at the
// end that were not consumed. The bytes are taken by value because Parse works on a writable
// buffer.
ParseResult Parse(std::string bytes, netmsg::PathCache& slots) {
  ParseResult out{0, static_cast<int>(bytes.size()), {}};
  out.result = netmsg::FrameReader::Parse(bytes.data(), out.remaining, slots, [&](const PROCPATH& p, char* b, int n) {
    out.delivered.push_back({p, std::string(b, static_cast<std::size_t>(n))});
    return true;
  });
  return out;
}

TEST(FrameReader, ParsesLimitsAndPaths) {
  const PROCPATH p{7, 8, 9}, q{100, 200, 300};
  std::string lengthOnly(4, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    int result;
    int remaining;
    std::vector<Delivered> delivered;
  };
  auto header = [](std::uint32_t word) {
    std::string bytes(4, '\0');
    netmsg::StoreLE32(bytes.data(), word);
    return bytes;
  };
  // A length of 9999996 plus the 4 header bytes makes 10000000, the largest frame; one more is
  // refused from the header alone. An error leaves the bad frame unconsumed: 4 + 11 = 15 bytes
  // when the path lacks a byte, and 4 + 12 + 11 = 27 when the second path does. Of the last case's
  // third frame, 6 of 9 bytes are there, and they wait without an error.
  const std::vector<Case> cases = {
      {"longest frame waits for its bytes", header(9999996), 0, 4, {}},
      {"one byte more is refused", header(9999997), netmsg::kErrorFrameTooLong, 4, {}},
      {"path announced, 11 bytes",
       header(FirstPath(2) | 11) + std::string(11, 'x'),
       netmsg::kErrorFrameTooShort,
       15,
       {}},
      {"path and empty body", PlainFrame(FirstPath(2), {p}, ""), 0, 0, {{p, ""}}},
      {"unset slot gives the zero path", PlainFrame(CachedPath(3), {}, "abcd"), 0, 0, {{{0, 0, 0}, "abcd"}}},
      {"second path stored but not delivered",
       PlainFrame(FirstPath(1) | 4u << 28 | netmsg::kSecondPathFollows, {p, q}, "body") +
           PlainFrame(CachedPath(4), {}, "next") + PlainFrame(CachedPath(1), {}, "again"),
       0,
       0,
       {{p, "body"}, {q, "next"}, {p, "again"}}},
      {"second path announced, no room",
       PlainFrame(FirstPath(1) | netmsg::kSecondPathFollows, {p}, std::string(11, 'y')),
       netmsg::kErrorFrameTooShort,
       27,
       {}},
      {"two frames and half a third",
       PlainFrame(FirstPath(5), {p}, "one") + PlainFrame(CachedPath(5), {}, "two") +
           PlainFrame(CachedPath(5), {}, "three").substr(0, 6),
       0,
       6,
       {{p, "one"}, {p, "two"}}},
  };
  for (const Case& c : cases) {
    // A fresh table for each case keeps paths from one case out of the next; within a case, later
    // frames depend on what earlier ones stored.
    netmsg::PathCache slots;
    const ParseResult got = Parse(c.bytes, slots);
    EXPECT_EQ(got.result, c.result) << c.name;
    EXPECT_EQ(got.remaining, c.remaining) << c.name;
    EXPECT_EQ(got.delivered, c.delivered) << c.name;
  }
}

// Feeds an enciphered stream to a reader in pieces, keeping what the reader asks to keep as a socket does.
class StreamFeeder {
 public:
  StreamFeeder() : reader_(Keyed()) {}

  void Feed(const std::string& piece) {
    buffer_ += piece;
    // Receive works on buffer_ in place and returns how many bytes at its end it still needs.
    // Those go in front of the next piece just as it left them, and pending() must agree on their
    // number, since the reader counts on finding them there.
    const int keep =
        reader_.Receive(buffer_.data(), static_cast<int>(buffer_.size()), [this](const PROCPATH& p, char* b, int n) {
          delivered.push_back({p, std::string(b, static_cast<std::size_t>(n))});
          return true;
        });
    buffer_ = keep <= 0 ? std::string() : buffer_.substr(buffer_.size() - static_cast<std::size_t>(keep));
    EXPECT_EQ(reader_.pending(), std::max(keep, 0));
  }

  std::vector<Delivered> delivered;

 private:
  netmsg::FrameReader reader_;
  std::string buffer_;
};

// Advances the cipher by the length of the bytes, so calls must follow the order in which the
// pieces are fed.
std::string Encipher(Tavik::EncryptRC4& cipher, std::string bytes) {
  cipher.Encode(bytes.data(), bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

TEST(FrameReader, DeliversTheSameMessagesHoweverTheStreamIsSplit) {
  const PROCPATH p{1, 0, 0}, q{2, 0, 0};
  const std::string plain = PlainFrame(FirstPath(7), {p}, "first message") + PlainFrame(CachedPath(7), {}, "2") +
                            PlainFrame(FirstPath(6), {q}, "") + PlainFrame(CachedPath(6), {}, std::string(40, 'z'));
  const std::vector<Delivered> expected = {{p, "first message"}, {p, "2"}, {q, ""}, {q, std::string(40, 'z')}};
  Tavik::EncryptRC4 sender(Keyed());
  const std::string stream = Encipher(sender, plain);

  // Both ends are included, so an empty piece is fed first at split 0 and last at the full size.
  // Each split needs a new feeder, because the reader's cipher and path table carry on from what
  // they have seen.
  for (std::size_t split = 0; split <= stream.size(); ++split) {
    StreamFeeder feeder;
    feeder.Feed(stream.substr(0, split));
    feeder.Feed(stream.substr(split));
    EXPECT_EQ(feeder.delivered, expected) << "split at " << split;
  }
  StreamFeeder bytewise;
  // One byte at a time, headers and paths also arrive in parts, and each part has to be kept over
  // several calls.
  for (char byte : stream) {
    bytewise.Feed(std::string(1, byte));
  }
  EXPECT_EQ(bytewise.delivered, expected);
}

TEST(FrameReader, MalformedFrameDropsTheBufferButNotTheCipherPosition) {
  const PROCPATH p{3, 3, 3};
  Tavik::EncryptRC4 sender(Keyed());
  StreamFeeder feeder;
  std::string tooLong(4, '\0');
  netmsg::StoreLE32(tooLong.data(), 9999997);
  // The refused header and the 14 bytes behind it are dropped, but the sender's cipher has moved
  // over those 18 bytes as well. The next frame is readable only if the reader's cipher did the
  // same. It sends no path, so getting p back also shows that slot 0 outlived the error.
  feeder.Feed(Encipher(sender, PlainFrame(FirstPath(0), {p}, "kept") + tooLong + "trailing bytes"));
  feeder.Feed(Encipher(sender, PlainFrame(0, {}, "after")));
  const std::vector<Delivered> expected = {{p, "kept"}, {p, "after"}};
  EXPECT_EQ(feeder.delivered, expected);
}

TEST(FrameReader, StopsWhenTheReceiverGoesAway) {
  netmsg::FrameReader reader(Keyed());
  Tavik::EncryptRC4 sender(Keyed());
  std::string stream = Encipher(sender, PlainFrame(0, {}, "one!") + PlainFrame(0, {}, "two!") + "half");
  int deliveries = 0;
  const int keep = reader.Receive(stream.data(), static_cast<int>(stream.size()), [&](const PROCPATH&, char*, int) {
    ++deliveries;
    // Returning false tells the reader that its receiver is gone. It must stop there, leaving the
    // second frame undelivered, and ask to keep nothing although bytes remain.
    return false;
  });
  EXPECT_EQ(deliveries, 1);
  EXPECT_EQ(keep, 0);
}

}  // namespace
