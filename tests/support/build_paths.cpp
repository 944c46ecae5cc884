/*
 * Turns folder macros set at compile time into strings; an area is joined on with a slash, and no
 * folder is created.
 */
#include "support/build_paths.h"

namespace support {

std::string PackDir() {
  return TEAHOUSE_BUILD_PACK_DIR;
}

std::string ScreenshotDir() {
  return TEAHOUSE_BUILD_SCREENSHOT_DIR;
}

std::string ScreenshotDir(std::string_view area) {
  return ScreenshotDir() + "/" + std::string(area);
}

std::string SourceDir() {
  return TEAHOUSE_BUILD_SOURCE_DIR;
}

}  // namespace support
