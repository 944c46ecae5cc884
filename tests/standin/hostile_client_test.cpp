// Well-framed bodies with every opcode the server answers and random fields: whatever they decode to, the server
// stays up and goes on serving.
#include <random>

#include "protocol/scene.h"
#include "session/little_endian.h"
#include "standin_fixture.h"

namespace standin_test {
namespace {

using StandinHostileClientTest = StandinTest;

void AppendVarint(std::string& out, unsigned long long value) {
  do {
    const auto low = static_cast<unsigned char>(value & 0x7f);
    value >>= 7;
    out.push_back(static_cast<char>(value != 0 ? low | 0x80 : low));
  } while (value != 0);
}

// A few fields of random numbers, wire types and contents: often a valid record with odd values, sometimes not.
void AppendRandomFields(std::string& out, std::mt19937& random) {
  const int fields = static_cast<int>(random() % 6);
  for (int k = 0; k < fields; ++k) {
    const unsigned number = 1 + random() % 12;
    switch (random() % 4) {
      case 0:
        AppendVarint(out, number << 3);
        AppendVarint(out,
                     random() % 2 == 0 ? random() % 16 : (static_cast<unsigned long long>(random()) << 32) | random());
        break;
      case 1: {
        AppendVarint(out, number << 3 | 5);
        const unsigned value = random();
        out.append(reinterpret_cast<const char*>(&value), 4);
        break;
      }
      case 2: {
        AppendVarint(out, number << 3 | 2);
        const std::size_t length = random() % 24;
        AppendVarint(out, length);
        for (std::size_t b = 0; b < length; ++b) {
          out.push_back(static_cast<char>(random()));
        }
        break;
      }
      default:
        out.push_back(static_cast<char>(random()));
        break;
    }
  }
}

TEST_F(StandinHostileClientTest, RandomRecordsForEveryOpcodeLeaveTheServerServing) {
  auto client = LogIn("hostile");
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidDoudizhu;
  enter.grade = 1;
  ASSERT_TRUE(client->Send(standin::kLobbyPath, enter));
  ASSERT_TRUE(client->Expect<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>());
  ASSERT_TRUE(client->Send({5001, 1, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
  ASSERT_TRUE(client->WaitFor(plovex::MSG_TABLE_WELCOME_NOTIFY::kOpcode));

  const std::vector<unsigned> opcodes = server_->router().Opcodes();
  ASSERT_GT(opcodes.size(), 30u);
  std::mt19937 random(11);
  for (int round = 0; round < 600; ++round) {
    std::string body(4, '\0');
    netmsg::StoreLE32(body.data(), opcodes[random() % opcodes.size()]);
    AppendRandomFields(body, random);
    const netmsg::PROCPATH path{static_cast<int>(random() % 3) * 5001, 1, static_cast<int>(random() % 2)};
    ASSERT_TRUE(client->SendBody(path, body)) << "round " << round;
    if (round % 50 == 49) {
      client->Settle(2);
      client->Login("hostile");
    }
  }
  client->Settle();
  // Some of them decode and reach their handlers with whatever values they carry.
  EXPECT_LT(server_->droppedMessages(), 450) << server_->droppedMessages();

  unsigned userId = 0;
  auto fresh = LogIn("calm", &userId);
  EXPECT_NE(userId, 0u);
}

}  // namespace
}  // namespace standin_test
