/*
 * Keeps a single share function in a function-local static, created on first use, for both
 * functions to reach.
 */
#include "match/screenshot_share.h"

namespace match {

namespace {

ScreenshotShare& Share() {
  static ScreenshotShare share;
  return share;
}

}  // namespace

void SetScreenshotShare(ScreenshotShare share) {
  Share() = std::move(share);
}

void ShareScreenshot(const std::string& text) {
  if (Share()) {
    Share()(text);
  }
}

}  // namespace match
