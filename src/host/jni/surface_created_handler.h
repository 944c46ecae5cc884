// What the renderer's native init starts once the drawing surface exists: the application, unless a test puts its
// own handler in.
#pragma once

#include <functional>

namespace host::jni {

// Runs on the renderer's thread, which is the client's main thread, with the surface's width and height, at every
// native init; the handler itself tells the first one from a surface made again. With none set, native init only
// logs.
using SurfaceCreatedHandler = std::function<void(int width, int height)>;

void SetSurfaceCreatedHandler(SurfaceCreatedHandler handler);
SurfaceCreatedHandler GetSurfaceCreatedHandler();

}  // namespace host::jni
