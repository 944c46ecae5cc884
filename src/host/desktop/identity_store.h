// The desktop's stable identity: a random id made on the first start and kept in the data folder, readable by its
// owner only, since it is the login's only credential.
#pragma once

#include <string>

namespace host::desktop {

// The identity file's name in the data folder.
inline constexpr char kIdentityFile[] = "identity";
// Characters of a fresh identity (hexadecimal digits).
inline constexpr std::size_t kIdentityLength = 32;

// The id kept in the folder, made and stored first when there is none or it is unusable; empty when no id could be
// kept (it would change at every start). The file gets mode 0600 whatever the umask.
std::string LoadOrCreateIdentity(const std::string& folder);

// A fresh random id of kIdentityLength hexadecimal digits.
std::string NewIdentity();

}  // namespace host::desktop
