// Task records as the role service sends them, for the task widgets' tests.
#pragma once

#include <string>

#include "protocol/data_records.h"

namespace ui_test {

inline plovex::QVM_TASK Task(int id, int type, int amount, int progress, int needed, bool ready = false,
                             bool done = false, const std::string& title = {}) {
  plovex::QVM_TASK task;
  task.id = id;
  task.title = title.empty() ? "任务" + std::to_string(id) : title;
  task.rewardType = type;
  task.rewardAmount = amount;
  task.progress = progress;
  task.progressNeeded = needed;
  task.ready = ready;
  task.done = done;
  return task;
}

}  // namespace ui_test
