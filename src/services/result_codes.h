// Result codes of the network manager and the lobby service results it reads.
#pragma once

namespace services {

// Every code has its high bit set, so it reads as negative.
inline constexpr int kErrorNoLink = static_cast<int>(0x82340001u);       // no live connection, or it could not start
inline constexpr int kErrorNoServer = static_cast<int>(0x8234002eu);     // no server configured
inline constexpr int kErrorNotInDomain = static_cast<int>(0x83031804u);  // scene or table send outside a domain
inline constexpr int kErrorNotAtTable = static_cast<int>(0x83031805u);   // table send while at no table
// A logout reply's code when the account was logged in on another device.
inline constexpr unsigned int kLogoutLoggedInElsewhere = 0x83031802u;

}  // namespace services
