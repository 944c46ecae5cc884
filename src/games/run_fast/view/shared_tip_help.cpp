/*
 * Keeps one helper, made at first use; a reset replaces the object, so references taken earlier
 * must not be kept.
 */
#include "games/run_fast/view/shared_tip_help.h"

#include <memory>

namespace PaoDeKuai {

namespace {

std::unique_ptr<CTipHelp>& Instance() {
  static std::unique_ptr<CTipHelp> instance = std::make_unique<CTipHelp>();
  return instance;
}

}  // namespace

CTipHelp& SharedTipHelp() {
  return *Instance();
}

void ResetSharedTipHelp() {
  Instance() = std::make_unique<CTipHelp>();
}

}  // namespace PaoDeKuai
