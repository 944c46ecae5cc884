// Voice messages as AMR narrow-band files: 8 kHz mono speech to the file format and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::desktop {

inline constexpr int kAmrSampleRate = 8000;
inline constexpr int kAmrFrameSamples = 160;  // 20 ms
inline constexpr char kAmrMagic[] = "#!AMR\n";

// The whole file: the magic line and one 12.2 kbit/s frame a 20 ms; a short last frame is padded with silence.
std::string EncodeAmr(const std::vector<int16_t>& samples);
// The samples of a whole file; nothing when it does not start with the magic line or a frame is cut off or unknown.
std::optional<std::vector<int16_t>> DecodeAmr(std::string_view file);

}  // namespace host::desktop
