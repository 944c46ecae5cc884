// Opens a web address in the desktop's browser, without a shell: only http and https addresses, as one argument.
#pragma once

#include <string>

namespace host::desktop {

// True for an http:// or https:// address without control characters or spaces.
bool IsWebAddress(const std::string& url);
// Starts the desktop's opener on the address; false when the address is refused or the opener cannot start.
bool OpenWebAddress(const std::string& url);

}  // namespace host::desktop
