// Where this build keeps what the tests read and write: the default pack, the screenshot folders, the source tree.
// Only build_paths.cpp is compiled with the build's own folders, so every other test file compiles to the same
// object in any checkout and a clone in another folder finds it in the compile cache.
#pragma once

#include <string>
#include <string_view>

namespace support {

// The default pack, painted at build time.
std::string PackDir();
// The folder that screenshots go to; with a name, the folder of one test area's screenshots.
std::string ScreenshotDir();
std::string ScreenshotDir(std::string_view area);
// The checked-out source tree.
std::string SourceDir();

}  // namespace support
