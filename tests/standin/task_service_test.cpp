// The tasks of the table's chest and task icon, as the stand-in serves them.
#include "protocol/role.h"
#include "standin/role_service.h"
#include "standin_fixture.h"

namespace standin_test {
namespace {

class StandinTaskTest : public StandinTest {};

TEST_F(StandinTaskTest, ChestClaimAnswersWithTheNewListThenCoinsAndFlags) {
  unsigned id = 0;
  auto client = LogIn("chest", &id);
  ASSERT_TRUE(client->Send(standin::kRolePath, plovex::MSG_ROLE_TASK_SC_DETAIL_REQUEST()));
  auto detail = client->Expect<plovex::MSG_ROLE_TASK_SC_DETAIL_REPLY>();
  ASSERT_TRUE(detail);
  ASSERT_EQ(detail->tasks->tasks.size(), 2u);
  EXPECT_GT(detail->tasks->tasks.find(standin::RoleService::kTableTask)->second.progressNeeded, 0);

  // Refused (not ready): the list all the same, and the coins and flags.
  plovex::MSG_ROLE_TASK_SC_FINISH_REQUEST claim;
  // The same claim is sent twice: first while task 2 is unfinished, then after the record has been
  // made ready.
  claim.taskId = 2;
  ASSERT_TRUE(client->Send(standin::kRolePath, claim));
  auto refused = client->Expect<plovex::MSG_ROLE_TASK_SC_FINISH_REPLY>();
  ASSERT_TRUE(refused);
  EXPECT_LT(refused->result.AsSigned(), 0);
  EXPECT_EQ(refused->tasks->tasks.size(), 2u);
  // Taking the refusal's notice here leaves the next one read to be the notice of the successful
  // claim.
  EXPECT_TRUE(client->Expect<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>());

  standin::User* user = server_->FindUser(id);
  user->tasks[2].progress = 5;
  user->tasks[2].ready = true;
  // Copied before the claim, because user points at the live record that the claim changes.
  const int gold = user->gold;
  ASSERT_TRUE(client->Send(standin::kRolePath, claim));
  auto taken = client->Expect<plovex::MSG_ROLE_TASK_SC_FINISH_REPLY>();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->result.AsSigned(), 0);
  EXPECT_TRUE(taken->tasks->tasks.find(2)->second.done);
  auto notice = client->Expect<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>();
  ASSERT_TRUE(notice);
  EXPECT_NE(notice->dataByKind.find(plovex::kRoleDataCoins), notice->dataByKind.end());
  EXPECT_NE(notice->dataByKind.find(plovex::kRoleDataFlags), notice->dataByKind.end());
  EXPECT_EQ(server_->FindUser(id)->gold, gold + 2000);
}

TEST_F(StandinTaskTest, TheTableTaskIsPushedOnAskAndAfterItsClaim) {
  unsigned id = 0;
  auto client = LogIn("icon", &id);
  standin::User* user = server_->FindUser(id);
  // Called on the server directly, so the push comes without a request from the client.
  server_->role().PushTableTask(*user);
  auto pushed = client->Expect<plovex::MSG_ROLE_TASK_ITEM_REPLY>();
  ASSERT_TRUE(pushed);
  EXPECT_EQ(pushed->taskId, standin::RoleService::kTableTask);
  EXPECT_EQ(pushed->task->id, standin::RoleService::kTableTask);
  EXPECT_GT(pushed->task->progressNeeded, 0);
  EXPECT_FALSE(pushed->task->ready);

  user->tasks[standin::RoleService::kTableTask].progress = user->tasks[standin::RoleService::kTableTask].progressNeeded;
  user->tasks[standin::RoleService::kTableTask].ready = true;
  plovex::MSG_ROLE_TASK_FINISH_REQUEST claim;
  claim.taskId = standin::RoleService::kTableTask;
  ASSERT_TRUE(client->Send(standin::kRolePath, claim));
  auto reply = client->Expect<plovex::MSG_ROLE_TASK_FINISH_REPLY>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->result.AsSigned(), 0);
  // The reply carries the result; the task's done state comes in this second push after it.
  auto after = client->Expect<plovex::MSG_ROLE_TASK_ITEM_REPLY>();
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->task->done);
}

}  // namespace
}  // namespace standin_test
