/*
 * Reads the link key from the pack folder, checks its length and characters, and hands it to the
 * network manager, or logs an error when there is none.
 */
#include "host/jni/link_key.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/system/log.h"
#include "services/net_manage_interface.h"

namespace host::jni {
namespace {

// A key file is tiny: reading stops past this many bytes, so a wrong file named so is not read whole.
constexpr std::size_t kReadLimit = 64;

void Wipe(std::string& text) {
  std::fill(text.begin(), text.end(), '\0');
}

// Bytes from 0x80 up fail whether char is signed or not: they are either negative or above 0x7E.
bool Printable(char c) {
  return c >= 0x20 && c <= 0x7E;
}

}  // namespace

std::optional<std::string> ReadLinkKey(const std::string& packFolder) {
  if (packFolder.empty()) {
    return std::nullopt;
  }
  std::ifstream file(std::filesystem::path(packFolder) / kLinkKeyFile, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  // One byte over the limit is enough: a longer file gives 65 bytes, which cannot shrink to 23.
  std::string text(kReadLimit + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A short file sets the stream's fail state, so the count of bytes read decides, not the state.
  text.resize(static_cast<std::size_t>(file.gcount()));
  // Just one line end goes: 23 characters and "\r\n" are 25 bytes and pass, while a second "\n"
  // leaves 24 and fails.
  if (text.ends_with("\r\n")) {
    text.resize(text.size() - 2);
  } else if (text.ends_with('\n')) {
    text.pop_back();
  }
  if (text.size() != kLinkKeyLength || !std::all_of(text.begin(), text.end(), Printable)) {
    Wipe(text);
    return std::nullopt;
  }
  return text;
}

bool KeyTheLink(const std::string& packFolder) {
  std::optional<std::string> key = ReadLinkKey(packFolder);
  if (!key) {
    engine::LogWrite(engine::LogPriority::kError, "teahouse",
                     "the pack's %s must hold the %zu-character link key: the client connects to no server",
                     kLinkKeyFile, kLinkKeyLength);
    return false;
  }
  // The hand-over must come before the wipe, or the manager would be given 23 NULs.
  INetManage::SetLinkKey(*key);
  Wipe(*key);
  return true;
}

}  // namespace host::jni
