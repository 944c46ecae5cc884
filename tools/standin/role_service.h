// The role service (1013): profile changes, player cards, sign-in, relief and tasks.
#pragma once

#include "protocol/data_records.h"

namespace standin {

class StandinServer;
struct User;

class RoleService {
 public:
  // The share task, reported by the client, and the task of the table's task icon.
  static constexpr int kShareTask = 10;
  static constexpr int kTableTask = 11;

  explicit RoleService(StandinServer& server);

  // What a new player starts with.
  void Welcome(User& user) const;
  // Pushes the table task's state (10130107); the task icon never asks for it.
  void PushTableTask(const User& user);
  // A game the user played to its end counts for the game tasks.
  void CountGame(User& user);

 private:
  void Progress(User& user, int taskId, int amount);
  // Takes a ready task's reward; 0 or a refusal.
  unsigned Claim(User& user, int taskId);
  plovex::QVM_TASK_LIST ShortcutTasks(const User& user) const;

  StandinServer& server_;
};

}  // namespace standin
