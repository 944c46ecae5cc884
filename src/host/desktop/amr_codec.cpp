/*
 * Turns 16-bit samples into AMR bytes and back with the opencore-amrnb codec. Both directions go
 * 160 samples at a time through one codec state kept for the whole call, because a frame is coded
 * relative to the ones before it. Encoding pads a short end, while decoding gives up the whole
 * file at the first bad frame.
 */
#include "host/desktop/amr_codec.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <array>
#include <memory>

namespace host::desktop {
namespace {

// sizeof counts the closing zero too: 7 - 1 leaves the 6 bytes that belong in the file.
constexpr std::size_t kMagicLength = sizeof kAmrMagic - 1;
// Speech bytes after the one header byte, by the header's frame type; types 9 to 14 are not used, 15 is no data.
constexpr std::array<int, 16> kFrameBytes = {12, 13, 15, 17, 19, 20, 26, 31, 5, -1, -1, -1, -1, -1, -1, 0};

struct EncoderDeleter {
  void operator()(void* state) const { Encoder_Interface_exit(state); }
};
struct DecoderDeleter {
  void operator()(void* state) const { Decoder_Interface_exit(state); }
};

}  // namespace

std::string EncodeAmr(const std::vector<int16_t>& samples) {
  std::string file(kAmrMagic, kMagicLength);
  const std::unique_ptr<void, EncoderDeleter> encoder(Encoder_Interface_init(0));
  // The result is then the magic line alone, which DecodeAmr reads as a recording without samples.
  if (!encoder) {
    return file;
  }
  std::array<short, kAmrFrameSamples> frame{};
  std::array<unsigned char, 64> out{};
  for (std::size_t start = 0; start < samples.size(); start += kAmrFrameSamples) {
    // Clearing the frame first is what pads the end: 200 samples give one full frame, then 40
    // samples followed by 120 zeros.
    frame.fill(0);
    const std::size_t count = std::min<std::size_t>(kAmrFrameSamples, samples.size() - start);
    std::copy_n(samples.begin() + static_cast<long>(start), count, frame.begin());
    const int bytes = Encoder_Interface_Encode(encoder.get(), MR122, frame.data(), out.data(), 0);
    if (bytes > 0) {
      file.append(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(bytes));
    }
  }
  return file;
}

std::optional<std::vector<int16_t>> DecodeAmr(std::string_view file) {
  if (file.substr(0, kMagicLength) != std::string_view(kAmrMagic, kMagicLength)) {
    return std::nullopt;
  }
  const std::unique_ptr<void, DecoderDeleter> decoder(Decoder_Interface_init());
  if (!decoder) {
    return std::nullopt;
  }
  std::vector<int16_t> samples;
  std::array<short, kAmrFrameSamples> frame{};
  std::array<unsigned char, 64> in{};
  std::size_t at = kMagicLength;
  while (at < file.size()) {
    // The type sits in bits 3 to 6 of the header byte: 0x3c gives 7, so 31 speech bytes follow and
    // the frame takes 32.
    const auto type = (static_cast<unsigned char>(file[at]) >> 3) & 0x0f;
    const int bytes = kFrameBytes[type];
    // Checked before the copy, so that a cut-off frame is never read past the end of the file.
    if (bytes < 0 || at + 1 + static_cast<std::size_t>(bytes) > file.size()) {
      return std::nullopt;
    }
    in.fill(0);
    std::copy_n(file.begin() + static_cast<long>(at), 1 + bytes, in.begin());
    Decoder_Interface_Decode(decoder.get(), in.data(), frame.data(), 0);
    samples.insert(samples.end(), frame.begin(), frame.end());
    at += 1 + static_cast<std::size_t>(bytes);
  }
  return samples;
}

}  // namespace host::desktop
