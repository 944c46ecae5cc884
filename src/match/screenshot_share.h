// How the lobby, the tables and the match panels share a screenshot of the running scene with a text: plugged in at
// launch by whoever can draw one.
#pragma once

#include <functional>
#include <string>

namespace match {

using ScreenshotShare = std::function<void(const std::string& text)>;

// Replaces the share; an empty one makes sharing do nothing.
void SetScreenshotShare(ScreenshotShare share);
// Shares a screenshot with the text; nothing until a share is plugged in.
void ShareScreenshot(const std::string& text);

}  // namespace match
