// The link key on the phone: the operator's setting, kept in a file of the pack beside "Agent.xml". Nothing in the
// library holds a key of its own, and the key is never written to the log.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace host::jni {

// The file in the pack's folder, and the length of the key it holds.
inline constexpr char kLinkKeyFile[] = "LinkKey.txt";
inline constexpr std::size_t kLinkKeyLength = 23;

// The key in the pack folder's file: exactly 23 printable ASCII characters, which one line end may follow. Nothing
// when the file is missing, cannot be read or holds anything else.
std::optional<std::string> ReadLinkKey(const std::string& packFolder);

// Hands the pack's key to the network manager. Without a key it logs one line and gives none, and the network
// manager then refuses to connect rather than speak unenciphered. Called before the network manager is made.
bool KeyTheLink(const std::string& packFolder);

}  // namespace host::jni
