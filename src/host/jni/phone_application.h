// The client's life on the phone: started by the renderer's first native init, then driven frame by frame, paused and
// resumed by the renderer's thread.
#pragma once

#include <string>

namespace host::jni {

// The folder of the pack, searched for every resource, and the player's writable folder (created when missing).
void SetFolders(const std::string& pack, const std::string& data);

// The renderer's drawing surface exists. The first call starts the client: the link key from the pack, the phone's
// host bridge and device, the drawing context the renderer made current, the frame of (width, height) and the
// application delegate's launch.
// A later call (the surface made again while the process lived) changes nothing.
void StartApplication(int width, int height);
bool IsApplicationStarted();

// One frame of the client, timed by the director's clock; nothing before the start or once the director ended.
void RenderFrame();

// One finger on the surface, in the surface's pixels with y down, and the back key; nothing before the start.
enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };
void Touch(TouchPhase phase, float x, float y);
void BackKey();

// The host's activity paused or resumed: the application delegate's background and foreground notifications.
void PauseApplication();
void ResumeApplication();

}  // namespace host::jni
