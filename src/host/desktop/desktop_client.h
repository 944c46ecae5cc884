// The desktop program once its options are read: folders, identity, host bridge, window, and the frame loop.
#pragma once

#include "host/desktop/options.h"

namespace host::desktop {

// The default pack: "pack" beside the program's own folder.
std::string DefaultPackFolder();

// Wires the desktop host into the client (folders, identity, host bridge and device, link key, server, voice
// decoding). A data folder that cannot be used or written is logged, and the client still runs: it then keeps nothing
// of this start, and plays under an identity of its own when it cannot keep one.
void SetUpDesktopHost(const DesktopOptions& options);

// Opens the window and runs frames until the director ends or the window closes; the process's exit code.
int RunDesktopClient(const DesktopOptions& options);

}  // namespace host::desktop
