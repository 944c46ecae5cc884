#include "table/table_base.h"

// The knockout hooks show nothing on a table of an ordinary room; the knockout panels plug in here.

void CTableBase::PumpKMatchWaiting() {}

void CTableBase::PumpKMatchWaitingNext() {}

engine::Vec2 CTableBase::GetKMatchScorePos(int) {
  return {};
}

void CTableBase::PumpKMatchLose(int) {}

void CTableBase::PumpKMatchAward(int) {}
