/*
 * Keeps a player's profile, daily gifts and tasks in the User record and answers the requests that
 * change them. A typical handler changes the record, replies on the request's path and then pushes
 * the changed parts with SendRoleData. Welcome has to run first for a new player, because it
 * creates the task entries that Progress and Claim look up. A task moves from counting to ready in
 * Progress and from ready to done in Claim, and a done task no longer changes.
 */
#include "standin/role_service.h"

#include <array>

#include "protocol/role.h"
#include "standin/result_codes.h"
#include "standin/standin_server.h"
#include "standin/user_records.h"

namespace standin {

namespace {

constexpr int kStartingGold = 100000;
constexpr int kStartingArenaCards = 10;
// Names the same task in the task table, in the shortcut list and in CountGame, so the three stay
// in step.
constexpr int kDailyGamesTask = 2;

struct TaskDefinition {
  int id;
  int sortValue;
  const char* title;
  const char* description;
  int rewardType;
  int rewardAmount;
  int needed;
  // What a new player starts with. The first task starts at 1 of 1, so its reward can be claimed
  // at once.
  int progress;
};

// Welcome files tasks under their id, so two rows with the same id would leave only the later one.
constexpr std::array<TaskDefinition, 4> kTasks = {{
    {1, 40, "每日登录", "今天登录一次游戏", plovex::kGoodsGold, 500, 1, 1},
    {kDailyGamesTask, 30, "完成五局", "今天完成五局游戏", plovex::kGoodsGold, 2000, 5, 0},
    {RoleService::kShareTask, 20, "分享游戏", "把游戏分享给好友", plovex::kGoodsGold, 500, 1, 0},
    {RoleService::kTableTask, 10, "对局任务", "完成三局对局", plovex::kGoodsVoucher, 100, 3, 0},
}};

// The tasks of the table's shortcut list.
constexpr std::array<int, 2> kShortcutTasks = {RoleService::kTableTask, kDailyGamesTask};

}  // namespace

RoleService::RoleService(StandinServer& server) : server_(server) {
  MessageRouter& router = server.router();

  // The host's profile, reported after login; no reply, only the changed base info.
  router.On<plovex::MSG_ROLE_CHANGE_PROPERTY_REQUEST>(
      [this](Request&, User& user, plovex::MSG_ROLE_CHANGE_PROPERTY_REQUEST& request) {
        user.name = request.name.str();
        user.headAddress = request.headAddress.str();
        // Any other value leaves the stored sex as it was; with no reply to this request, the base
        // info sent below shows the client what was kept.
        if (request.sex == plovex::kUserSexFemale || request.sex == plovex::kUserSexMale) {
          user.sex = request.sex;
        }
        server_.SendRoleData(user, {plovex::kRoleDataBaseInfo});
      });
  router.On<plovex::MSG_ROLE_CHANGE_HEAD_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_ROLE_CHANGE_HEAD_REQUEST& change) {
        user.headAddress = change.headAddress.str();
        plovex::MSG_ROLE_CHANGE_HEAD_REPLY reply;
        reply.headAddress = user.headAddress;
        request.link.Send(request.path, reply);
        server_.SendRoleData(user, {plovex::kRoleDataBaseInfo});
      });
  router.On<plovex::MSG_ROLE_CHANGE_NAME_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_ROLE_CHANGE_NAME_REQUEST& change) {
        user.name = change.name.str();
        plovex::MSG_ROLE_CHANGE_NAME_REPLY reply;
        reply.name = user.name;
        request.link.Send(request.path, reply);
        server_.SendRoleData(user, {plovex::kRoleDataBaseInfo});
      });
  router.On<plovex::MSG_ROLE_CHANGE_SEX_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_ROLE_CHANGE_SEX_REQUEST& change) {
        plovex::MSG_ROLE_CHANGE_SEX_REPLY reply;
        if (change.sex == plovex::kUserSexFemale || change.sex == plovex::kUserSexMale) {
          user.sex = change.sex;
        } else {
          reply.result = kResultWrongOption;
        }
        request.link.Send(request.path, reply);
        // Sent after a refusal too, so the client gets back the value that still holds.
        server_.SendRoleData(user, {plovex::kRoleDataBaseInfo});
      });

  router.On<plovex::MSG_ROLE_CARD_REQUEST>([this](Request& request, User&, plovex::MSG_ROLE_CARD_REQUEST& ask) {
    plovex::MSG_ROLE_CARD_REPLY reply;
    // Set before the lookup, so the card of a player who is not found still names the id asked
    // for.
    reply.card->userId = ask.userId;
    if (const User* player = server_.FindUser(ask.userId)) {
      reply.card->innings = player->gamesPlayed;
      reply.card->score = player->gamesPlayed * 10;
    }
    request.link.Send(request.path, reply);
  });

  router.On<plovex::MSG_ROLE_CHECKIN_DO_REQUEST>([this](Request& request, User& user, auto&) {
    plovex::MSG_ROLE_CHECKIN_DO_REPLY reply;
    // The flag is set together with the payment below, so a second request on the same flag is
    // refused and pays nothing.
    if (user.signedInToday) {
      reply.result = kResultAlreadyDone;
      request.link.Send(request.path, reply);
      return;
    }
    user.signedInToday = true;
    user.gold = ChangedGold(user.gold, kSignInGold);
    request.link.Send(request.path, reply);
    server_.SendRoleData(user, {plovex::kRoleDataCoins, plovex::kRoleDataFlags});
  });

  router.On<plovex::MSG_ROLE_RELIEF_RECEIVE_REQUEST>([this](Request& request, User& user, auto&) {
    plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY reply;
    // Gold exactly at the limit is already too much. When both conditions fail, the used-up
    // receipts are the reason given.
    if (user.reliefLeft <= 0 || user.gold >= kReliefGoldLimit) {
      reply.result = user.reliefLeft <= 0 ? kResultNoTurnLeft : kResultNotReady;
      reply.receiptsLeft = user.reliefLeft;
      request.link.Send(request.path, reply);
      return;
    }
    // Counted down before the reply is filled, so the client sees what is left after this receipt;
    // a refusal reports the count unchanged.
    --user.reliefLeft;
    user.gold = ChangedGold(user.gold, user.vipLevel > 0 ? 2 * kReliefGold : kReliefGold);
    reply.receiptsLeft = user.reliefLeft;
    request.link.Send(request.path, reply);
    server_.SendRoleData(user, {plovex::kRoleDataCoins, plovex::kRoleDataFlags});
  });

  router.On<plovex::MSG_ROLE_TASK_DETAIL_REQUEST>([](Request& request, User& user, auto&) {
    plovex::MSG_ROLE_TASK_DETAIL_REPLY reply;
    for (const auto& [id, task] : user.tasks) {
      reply.tasks->tasks[id] = task;
    }
    request.link.Send(request.path, reply);
  });

  router.On<plovex::MSG_ROLE_TASK_FINISH_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_ROLE_TASK_FINISH_REQUEST& finish) {
        plovex::MSG_ROLE_TASK_FINISH_REPLY reply;
        // The claim runs before the task is copied into the reply, so the copy shows the state
        // after it. For an unknown id only the refusal and the id are filled in.
        reply.result = Claim(user, finish.taskId);
        reply.taskId = finish.taskId;
        if (const auto task = user.tasks.find(finish.taskId); task != user.tasks.end()) {
          reply.task = task->second;
        }
        request.link.Send(request.path, reply);
        if (reply.result == 0) {
          server_.SendRoleData(user, {plovex::kRoleDataCoins, plovex::kRoleDataFlags});
        }
        // The table's task icon hears its task's new state, at a table or wherever the icon shows.
        if (user.tableId != 0 || finish.taskId == kTableTask) {
          PushTableTask(user);
        }
      });

  router.On<plovex::MSG_ROLE_TASK_PROGRESS_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_ROLE_TASK_PROGRESS_REQUEST& report) {
        plovex::MSG_ROLE_TASK_PROGRESS_REPLY reply;
        const auto task = user.tasks.find(report.taskId);
        // A negative report is refused because Progress adds the amount and would move the count
        // backwards.
        if (task == user.tasks.end() || report.progress < 0) {
          reply.result = kResultUnknownTask;
        } else {
          // The report is an amount to add, not a new total. Progress changes the entry in place,
          // so the iterator stays good and the reply carries the new count; for a done task it
          // succeeds and changes nothing.
          Progress(user, report.taskId, report.progress);
          reply.task = task->second;
        }
        request.link.Send(request.path, reply);
        if (reply.result == 0) {
          server_.SendRoleData(user, {plovex::kRoleDataFlags});
        }
      });

  router.On<plovex::MSG_ROLE_TASK_SC_DETAIL_REQUEST>([this](Request& request, User& user, auto&) {
    plovex::MSG_ROLE_TASK_SC_DETAIL_REPLY reply;
    reply.tasks = ShortcutTasks(user);
    request.link.Send(request.path, reply);
  });

  router.On<plovex::MSG_ROLE_TASK_SC_FINISH_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_ROLE_TASK_SC_FINISH_REQUEST& finish) {
        plovex::MSG_ROLE_TASK_SC_FINISH_REPLY reply;
        reply.result = Claim(user, finish.taskId);
        // Built after the claim, so the list already shows the task as done.
        reply.tasks = ShortcutTasks(user);
        request.link.Send(request.path, reply);
        server_.SendRoleData(user, {plovex::kRoleDataCoins, plovex::kRoleDataFlags});
      });
}

// Assigns and does not add: run on an existing player, it would put the name, gold, cards, relief
// receipts and tasks back to their starting values.
void RoleService::Welcome(User& user) const {
  user.name = "U" + std::to_string(user.id);
  user.gold = kStartingGold;
  user.arenaCards = kStartingArenaCards;
  user.reliefLeft = kReliefReceiptsPerDay;
  for (const TaskDefinition& definition : kTasks) {
    plovex::QVM_TASK task;
    task.id = definition.id;
    task.sortValue = definition.sortValue;
    task.title = definition.title;
    task.description = definition.description;
    task.rewardType = definition.rewardType;
    task.rewardAmount = definition.rewardAmount;
    task.progress = definition.progress;
    task.progressNeeded = definition.needed;
    // Worked out here as in Progress, because a task that starts complete may never pass through
    // Progress before it is claimed.
    task.ready = definition.progress >= definition.needed;
    user.tasks[definition.id] = std::move(task);
  }
}

void RoleService::PushTableTask(const User& user) {
  const auto task = user.tasks.find(kTableTask);
  if (task == user.tasks.end()) {
    return;
  }
  plovex::MSG_ROLE_TASK_ITEM_REPLY notice;
  notice.taskId = kTableTask;
  notice.task = task->second;
  // No request stands behind this notice, so it goes out on the service's own path.
  server_.SendTo(user, kRolePath, notice);
}

// Both tasks are advanced before anything is sent, so the notice and the role data carry the new
// counts.
void RoleService::CountGame(User& user) {
  ++user.gamesPlayed;
  Progress(user, kDailyGamesTask, 1);
  Progress(user, kTableTask, 1);
  PushTableTask(user);
  server_.SendRoleData(user, {plovex::kRoleDataFlags});
}

void RoleService::Progress(User& user, int taskId, int amount) {
  const auto found = user.tasks.find(taskId);
  // Without the check for done, a further game would find the count full and mark a claimed task
  // ready again.
  if (found == user.tasks.end() || found->second.done) {
    return;
  }
  plovex::QVM_TASK& task = found->second;
  const int needed = task.progressNeeded;
  const int progress = task.progress;
  // Compares the amount with what is still missing instead of adding first, so a huge report
  // cannot overflow. At 3 of 5, an amount of 1 gives 4, and 2 or anything larger gives 5.
  task.progress = amount >= needed - progress ? needed : progress + amount;
  task.ready = task.progress >= needed;
}

unsigned RoleService::Claim(User& user, int taskId) {
  const auto found = user.tasks.find(taskId);
  if (found == user.tasks.end()) {
    return kResultUnknownTask;
  }
  plovex::QVM_TASK& task = found->second;
  // Checked before ready, because a claim clears ready; in the other order a second claim would be
  // told the task is not ready yet.
  if (task.done) {
    return kResultAlreadyDone;
  }
  if (!task.ready) {
    return kResultNotReady;
  }
  task.done = true;
  task.ready = false;
  if (task.rewardType == plovex::kGoodsGold) {
    user.gold = ChangedGold(user.gold, task.rewardAmount);
  }
  return 0;
}

plovex::QVM_TASK_LIST RoleService::ShortcutTasks(const User& user) const {
  plovex::QVM_TASK_LIST list;
  for (const int id : kShortcutTasks) {
    // A shortcut task the player does not have is left out of the list.
    if (const auto task = user.tasks.find(id); task != user.tasks.end()) {
      list.tasks[id] = task->second;
    }
  }
  return list;
}

}  // namespace standin
