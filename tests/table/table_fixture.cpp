/*
 * Prepares process-wide state once for the whole run and everything else anew for each test. A
 * global environment sets the file paths and the link key and installs one shared agent before the
 * first test. The fixture then puts the fake environment and screen in place and resets the shared
 * local user, and MakeTable() adds a probe table to its scene. The free functions build the
 * notices that tests hand to that table.
 */
#include "table_fixture.h"
#include "support/build_paths.h"

#include <memory>

#include "engine/scratch_folder.h"
#include "engine/system/file_utils.h"
#include "services/net_manage_interface.h"
#include "services/screen.h"
#include "services/user_interface.h"

namespace table_test {

namespace {

TableAgent* agent = nullptr;

class TableEnvironmentSetUp final : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<engine_test::ScratchFolder>("table_test");
    engine::FileUtils::instance().SetWritablePath(folder_->path().string() + "/");
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    INetManage::SetLinkKey("abcdefghijklmnopqrstuvw");
    agent = new TableAgent();
    IAgent::InstallSharedAgent(agent);
  }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<engine_test::ScratchFolder> folder_;
};

// Registration happens while the program's globals are initialised, before the tests run.
// GoogleTest owns the object from then on, so it must not be deleted here.
const ::testing::Environment* const kSetUp = ::testing::AddGlobalTestEnvironment(new TableEnvironmentSetUp);

}  // namespace

// The pointer is set in SetUp(), so this may be called only once the test run has begun, not from
// the initialiser of a global.
TableAgent& Agent() {
  return *agent;
}

// Name, picture and gold follow from the id, so players can be told apart: user 10 becomes "P10"
// with picture "10" and 1010 gold.
plovex::QVM_TABLE_PLAYER Player(unsigned userId, int chair, int state) {
  plovex::QVM_TABLE_PLAYER player;
  player.userId = userId;
  player.chair = chair;
  player.state = state;
  player.nickname = "P" + std::to_string(userId);
  player.sex = 2;
  player.headUrl = std::to_string(userId);
  player.level = 3;
  player.gold = 1000 + static_cast<int>(userId);
  player.vipLevel = 0;
  return player;
}

plovex::MSG_TABLE_WELCOME_NOTIFY Welcome(const std::vector<plovex::QVM_TABLE_PLAYER>& players, int baseGold) {
  plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
  welcome.tableId = 7;
  welcome.baseGold = baseGold;
  welcome.reserved3 = 3;
  for (const auto& player : players) {
    // Players are keyed by user id, so a repeated id keeps only the last entry.
    welcome.players[player.userId.value()] = player;
  }
  return welcome;
}

plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY Enter(const plovex::QVM_TABLE_PLAYER& player) {
  plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY notice;
  *notice.player = player;
  return notice;
}

TableTest::TableTest()
    : host_({1024, 768}),
      environment_(std::make_shared<FakeEnvironment>()),
      screen_(std::make_shared<services_test::FakeScreen>()) {
  scene_ = host_.RunScene();
  SetTableEnvironment(environment_);
  services::SetScreen(screen_);
  // The local user outlives a test. Setting these fields each time undoes what an earlier test
  // changed, such as scene category 9 or table id 0.
  IUser* user = IUser::shareLocalUser();
  user->setId(kLocalId);
  user->setSceneCategory(1);
  user->setSceneTableBase(20);
  user->setDomainId(3);
  user->setTableId(7);
  user->setGameId(static_cast<int>(ProbeTable::kGameId));
}

// The table leaves the stage while the fakes are still installed, because leaving calls the
// environment to cancel the chat and stop the music. The pointer is null if no table was made or
// the test has already dropped it.
TableTest::~TableTest() {
  if (table_) {
    table_->RemoveFromParent();
    table_ = nullptr;
  }
  SetTableEnvironment(nullptr);
  services::SetScreen(nullptr);
}

// A further call makes the fixture hold the new table; the earlier one is not taken off the scene.
// The log is emptied after the first step, so a test starts without the lines of entering.
ProbeTable& TableTest::MakeTable(plovex::PID gameId, int chairs) {
  table_ = engine::MakeRef<ProbeTable>();
  table_->init(gameId, chairs);
  scene_->AddChild(table_);
  host_.Step(1);
  table_->Take();
  return *table_;
}

}  // namespace table_test
