// Feeds a running Dou Di Zhu table arbitrary messages: any opcode of the table's, the matches', the private room's
// and the game's, with any bytes, in any order, with time passing between them. The table must keep running.
//
// Input: one byte of set-up (scene category, local chair, whether the table starts seated), then commands:
//   0xFF n        let n frames of 1/30 s pass
//   0xFE o o o o  a message with this opcode (little-endian), followed by its body as below
//   k             a message with the k-th opcode of the list
// A message is followed by a length byte and that many body bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/doudizhu/view/lord_game.h"
#include "games/doudizhu/view/lord_player0.h"
#include "protocol/table.h"
#include "services/agent_base.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "util/serializer.h"

namespace {

constexpr auto kOpcodes =
    std::to_array<unsigned>({// Lobby and scene replies a table hears.
                             10030010, 10030011, 10030012, 10030013, 10030030, 10030031, 10030032, 10030033, 10030035,
                             10030100, 10030101, 10030110, 10030111, 10030112, 10030113, 10060001, 10060002, 10060003,
                             10060004, 10060005, 10060020, 10060021, 10060022, 10060023,
                             // The table.
                             10070001, 10070002, 10070003, 10070004, 10070005, 10070006, 10070007, 10070008, 10070010,
                             10070011, 10070012, 10070013, 10070014, 10070015, 10070021, 10070022, 10070100, 10070101,
                             10070102, 10070103, 10070104, 10070105, 10070106, 10070107,
                             // Timed matches.
                             10080001, 10080002, 10080003, 10080004, 10080010, 10080011,
                             // Knockout matches.
                             10090101, 10090102, 10090103, 10090104, 10090105, 10090106, 10090107, 10090108, 10090109,
                             10090110, 10090111, 10090112, 10090171, 10090172, 10090173, 10090174, 10090175, 10090180,
                             // Private rooms.
                             10170001, 10170002, 10170003, 10170201, 10170202, 10170203, 10170204,
                             // Dou Di Zhu.
                             50010010, 50010011, 50010013, 50010014, 50010016, 50010017, 50010018, 50010019, 50010051,
                             50010052, 50010053, 50010054, 10130009});

constexpr std::array<int, 4> kCategories = {0, 9, 10, 1};
constexpr unsigned kLocalUser = 500;
constexpr netmsg::PROCPATH kTablePath{5001, 1, 7};

class FuzzAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

engine::testing::TestHost& Host() {
  static engine::testing::TestHost* host = [] {
    const auto root = std::filesystem::temp_directory_path() / "teahouse_fuzz_doudizhu";
    std::filesystem::create_directories(root);
    engine::FileUtils::instance().SetWritablePath(root.string() + "/");
    // The pack of the default build when it has been painted; without it the widgets are built without pictures.
    engine::FileUtils::instance().SetSearchPaths({TEAHOUSE_DEFAULT_PACK_DIR});
    INetManage::SetLinkKey("abcdefghijklmnopqrstuvw");
    IAgent::InstallSharedAgent(new FuzzAgent());
    return new engine::testing::TestHost({1024, 768});
  }();
  return *host;
}

void Deliver(unsigned opcode, const std::uint8_t* body, std::size_t size) {
  std::string bytes(4 + size, '\0');
  for (int i = 0; i < 4; ++i) {
    bytes[static_cast<std::size_t>(i)] = static_cast<char>((opcode >> (8 * i)) & 0xFF);
  }
  if (size > 0) {
    std::copy(body, body + size, bytes.begin() + 4);
  }
  INetManage::shareNetMgr()->DispatchReceived(kTablePath, bytes);
}

// Three players, the local one on the chair, so that the game's notices find seats.
void Seat(int localChair) {
  plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
  welcome.tableId = 7;
  welcome.baseGold = 20;
  for (int chair = 0; chair < 3; ++chair) {
    plovex::QVM_TABLE_PLAYER player;
    const unsigned id = chair == localChair ? kLocalUser : 600 + static_cast<unsigned>(chair);
    player.userId = id;
    player.chair = chair;
    player.nickname = "P" + std::to_string(id);
    player.gold = 1000;
    welcome.players[id] = player;
  }
  Tavik::Serializer out;
  if (!welcome.SerializeWithSR(out)) {
    std::abort();
  }
  INetManage::shareNetMgr()->DispatchReceived(
      kTablePath, std::string_view(reinterpret_cast<const char*>(out.begin()), static_cast<std::size_t>(out.offset())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) {
    return 0;
  }
  engine::testing::TestHost& host = Host();
  const std::uint8_t setup = data[0];
  IUser* user = IUser::shareLocalUser();
  user->setId(kLocalUser);
  user->setDomainId(3);
  user->setSceneId(1);
  user->setTableId((setup & 0x20) != 0 ? 0 : 7);
  user->setSceneCategory(kCategories[setup & 0x3]);
  // What the table sends goes nowhere.
  DDZ::CLordPlayer0::SetRequestSink([](const trivem::MessageWithOpcode&) {});

  engine::Scene* scene = host.RunScene();
  auto table = DDZ::CLordGame::create();
  if (!table) {
    std::abort();
  }
  scene->AddChild(table);
  host.Step(1);
  if ((setup & 0x10) == 0) {
    Seat((setup >> 2) % 3);
  }

  std::size_t at = 1;
  while (at < size) {
    const std::uint8_t command = data[at++];
    if (command == 0xFF) {
      const int frames = at < size ? data[at++] : 0;
      host.Step(frames, 1.0f / 30);
      continue;
    }
    unsigned opcode = kOpcodes[command % kOpcodes.size()];
    if (command == 0xFE) {
      if (size - at < 4) {
        break;
      }
      opcode = static_cast<unsigned>(data[at]) | static_cast<unsigned>(data[at + 1]) << 8 |
               static_cast<unsigned>(data[at + 2]) << 16 | static_cast<unsigned>(data[at + 3]) << 24;
      at += 4;
    }
    const std::size_t length = at < size ? data[at++] : 0;
    const std::size_t taken = length < size - at ? length : size - at;
    Deliver(opcode, data + at, taken);
    at += taken;
    host.Step(1, 1.0f / 30);
  }
  // The table leaves the stage, as when the scene changes, and time goes on for whatever it left behind.
  table->RemoveFromParent();
  table = nullptr;
  host.Step(200, 1.0f / 30);
  DDZ::CLordPlayer0::SetRequestSink(nullptr);
  return 0;
}
