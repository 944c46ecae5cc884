// The stand-in's link: keystreams, the echo, lost links, and bytes from a client that no handler expects.
#include <random>

#include "protocol/lobby.h"
#include "session/frame_layout.h"
#include "session/little_endian.h"
#include "standin/link_service.h"
#include "standin_fixture.h"
#include "support/raw_link.h"

namespace standin_test {
namespace {

constexpr netmsg::PROCPATH kEchoPath{0, 0, 1032};

std::string Echo(unsigned opcode, unsigned long long stamp, std::size_t size = 12) {
  std::string body(size, '\0');
  netmsg::StoreLE32(body.data(), opcode);
  if (size >= 12) {
    netmsg::StoreLE64(body.data() + 4, stamp);
  }
  return body;
}

std::string Encoded(const trivem::MessageWithOpcode& message) {
  std::string body(static_cast<std::size_t>(message.GetSerializedSize()), '\0');
  message.Serialize(reinterpret_cast<unsigned char*>(body.data()));
  return body;
}

using StandinLinkTest = StandinTest;

TEST_F(StandinLinkTest, EchoComesBackWithTheSameEightBytesBeforeAnyLogin) {
  support::RawLink link(*server_, kKey);
  ASSERT_TRUE(link.connected());
  link.SendFrame(kEchoPath, Echo(standin::LinkService::kEchoRequest, 0x0123456789abcdefULL));
  const auto reply = link.WaitFor(standin::LinkService::kEchoReply);
  ASSERT_TRUE(reply);
  EXPECT_EQ(*reply, Echo(standin::LinkService::kEchoReply, 0x0123456789abcdefULL));

  // An echo of another length is no echo: dropped, and the link stays.
  link.SendFrame(kEchoPath, Echo(standin::LinkService::kEchoRequest, 1, 13));
  link.SendFrame(kEchoPath, Echo(standin::LinkService::kEchoRequest, 2));
  const auto second = link.WaitFor(standin::LinkService::kEchoReply);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, Echo(standin::LinkService::kEchoReply, 2));
  EXPECT_EQ(server_->droppedMessages(), 1);
}

TEST_F(StandinLinkTest, TheClientSessionMeasuresItsRoundTripOnTheEcho) {
  auto client = Connect();
  // The session sends its first echo by itself; the delay level rises above 0 only once the echo came back.
  for (int pass = 0; pass < support::StandinClient::kPasses && client->session().GetDelayLevel() == 0; ++pass) {
    client->Settle(1);
  }
  EXPECT_GT(client->session().GetDelayLevel(), 0);
}

TEST_F(StandinLinkTest, MalformedFramesAndRecordsAreDroppedAndTheLinkGoesOn) {
  support::RawLink link(*server_, kKey);
  // A header that announces a path the frame has no room for.
  std::string shortFrame(4 + 11, '\0');
  netmsg::StoreLE32(shortFrame.data(), 11u | netmsg::kFirstPathFollows);
  link.SendEnciphered(shortFrame);
  // A frame longer than any frame may be.
  std::string hugeHeader(4, '\0');
  netmsg::StoreLE32(hugeHeader.data(), 0x00FFFFFFu);
  link.SendEnciphered(hugeHeader);
  // A body shorter than an opcode, a login whose record is cut short, an opcode nobody knows.
  link.SendFrame(standin::kLobbyPath, "ab");
  link.SendFrame(standin::kLobbyPath, Encoded(plovex::MSG_LOBBY_LOGIN_REQUEST()) + "\x42\x7f");
  link.SendFrame(standin::kLobbyPath, Echo(12345678, 0, 4));
  // A request that needs a login, before one.
  link.SendFrame(standin::kLobbyPath, Encoded(plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST()));

  link.SendFrame(kEchoPath, Echo(standin::LinkService::kEchoRequest, 9));
  EXPECT_TRUE(link.WaitFor(standin::LinkService::kEchoReply));
  EXPECT_FALSE(link.ClosedByServer(2));
  EXPECT_GE(server_->droppedMessages(), 4);
}

TEST_F(StandinLinkTest, RandomBytesLeaveTheServerRunning) {
  std::mt19937 random(3);
  for (int round = 0; round < 20; ++round) {
    support::RawLink link(*server_, kKey);
    std::string noise(1 + random() % 3000, '\0');
    for (char& c : noise) {
      c = static_cast<char>(random());
    }
    if (round % 2 == 0) {
      link.SendRaw(noise);
    } else {
      link.SendEnciphered(noise);
    }
    server_->Poll(0);
  }
  unsigned userId = 0;
  auto client = LogIn("after-the-noise", &userId);
  EXPECT_NE(userId, 0u);
}

TEST_F(StandinLinkTest, EachConnectionHasItsOwnKeystreamsAndUser) {
  unsigned first = 0;
  unsigned second = 0;
  auto one = LogIn("player-one", &first);
  auto two = LogIn("player-two", &second);
  EXPECT_NE(first, second);
  EXPECT_NE(one->connectionId(), two->connectionId());

  // Past each login's greeting, a message scripted to one client reaches that client alone.
  ASSERT_TRUE(one->Expect<plovex::MSG_LOBBY_ANNOUNCE_NOTIFY>());
  ASSERT_TRUE(two->Expect<plovex::MSG_LOBBY_ANNOUNCE_NOTIFY>());
  plovex::MSG_LOBBY_ANNOUNCE_NOTIFY notice;
  notice.text = "只给一号";
  ASSERT_TRUE(server_->ScriptToUser(first, standin::kLobbyPath, notice));
  const auto scripted = one->Expect<plovex::MSG_LOBBY_ANNOUNCE_NOTIFY>();
  ASSERT_TRUE(scripted);
  EXPECT_EQ(scripted->text.str(), "只给一号");
  EXPECT_FALSE(two->Received(plovex::MSG_LOBBY_ANNOUNCE_NOTIFY::kOpcode));
}

TEST_F(StandinLinkTest, ACutLinkIsLostForTheClientAndTheUserGoesOffline) {
  unsigned userId = 0;
  auto client = LogIn("cut-me", &userId);
  server_->Cut(client->connectionId());
  EXPECT_TRUE(client->WaitDisconnected());
  EXPECT_EQ(server_->users().at(userId).connection, 0);
  EXPECT_TRUE(server_->ConnectionIds().empty());

  // The same identity comes back as the same user.
  unsigned again = 0;
  auto back = LogIn("cut-me", &again);
  EXPECT_EQ(again, userId);
}

TEST_F(StandinLinkTest, AClientThatHangsUpIsForgotten) {
  { auto client = LogIn("leaving"); }
  for (int pass = 0; pass < support::StandinClient::kPasses && !server_->ConnectionIds().empty(); ++pass) {
    server_->Poll(support::StandinClient::kPassMs);
  }
  EXPECT_TRUE(server_->ConnectionIds().empty());
}

}  // namespace
}  // namespace standin_test
