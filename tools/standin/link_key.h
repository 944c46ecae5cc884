// The link key that keys both cipher directions of every connection, checked as it comes from the environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

// The environment variable that carries the key; there is no built-in key.
inline constexpr const char* kLinkKeyVariable = "TEAHOUSE_SESSION_KEY";
inline constexpr std::size_t kLinkKeyLength = 23;

// The key when it is exactly 23 printable ASCII characters without spaces, else nothing.
std::optional<std::string> CheckLinkKey(std::string_view text);

}  // namespace standin
