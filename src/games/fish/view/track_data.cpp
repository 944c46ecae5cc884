#include "games/fish/view/track_data.h"

#include <cctype>
#include <charconv>

#include "engine/system/file_utils.h"
#include "ui/ui_assert.h"
#include "util/string_format.h"

namespace Fish {

std::map<int, std::shared_ptr<const TrackData>> TrackData::_trackDatas;

namespace {

// Matches a line against a pattern of literal characters and "%d" numbers, as scanf does: blanks before a number
// are skipped, a number out of the int range does not match. Returns how many numbers were read before the first
// mismatch.
int ScanInts(std::string_view line, std::string_view pattern, int* out) {
  int count = 0;
  std::size_t at = 0;
  for (std::size_t p = 0; p < pattern.size(); ++p) {
    if (pattern.substr(p, 2) == "%d") {
      while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) {
        ++at;
      }
      // from_chars reads a '-' but not a '+'.
      if (at + 1 < line.size() && line[at] == '+' && line[at + 1] != '-') {
        ++at;
      }
      int value = 0;
      const auto result = std::from_chars(line.data() + at, line.data() + line.size(), value);
      if (result.ec != std::errc()) {
        return count;
      }
      out[count++] = value;
      at = static_cast<std::size_t>(result.ptr - line.data());
      ++p;
      continue;
    }
    if (at >= line.size() || line[at] != pattern[p]) {
      return count;
    }
    ++at;
  }
  return count;
}

}  // namespace

std::string TrackData::fileName(int trackId) {
  return Tavik::string_format2_t("game/fish/track/%d.dat", trackId);
}

TrackData TrackData::parse(int trackId, std::string_view text) {
  TrackData track;
  track.trackId = trackId;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (lineNumber == 1 || lineNumber == 3) {
      continue;
    }
    if (lineNumber == 2) {
      int numbers[3] = {};
      const bool whole = ScanInts(line, "%d,%d,%d", numbers) == 3;
      UI_ASSERT(whole);
      track.flagBit0 = (numbers[0] & 1) != 0;
      track.flagBit1 = (numbers[0] & 2) != 0;
      track.numberA = numbers[1];
      track.numberB = numbers[2];
      UI_ASSERT((track.numberA == 0) == (track.numberB == 0));
      continue;
    }
    int numbers[4] = {};
    if (ScanInts(line, "(%d,%d,%d,%d)", numbers) != 4) {
      UI_ASSERT(false);
      continue;
    }
    track.points.push_back(TrackPoint{static_cast<float>(numbers[0]) * kPlayWidth / kFileWidth,
                                      static_cast<float>(numbers[1]) * kPlayHeight / kFileHeight, numbers[2]});
  }
  track.points.shrink_to_fit();
  UI_ASSERT(!track.points.empty());
  return track;
}

std::shared_ptr<const TrackData> TrackData::find(int trackId) {
  auto cached = _trackDatas.find(trackId);
  if (cached == _trackDatas.end()) {
    const auto text = engine::FileUtils::instance().ReadAll(fileName(trackId));
    if (!text) {
      UI_ASSERT(false);
      return nullptr;
    }
    // The entry is kept even when the file holds no point, so that a bad file is read once.
    cached = _trackDatas.emplace(trackId, std::make_shared<const TrackData>(parse(trackId, *text))).first;
  }
  if (cached->second->points.empty()) {
    return nullptr;
  }
  return cached->second;
}

void TrackData::clear() {
  _trackDatas.clear();
}

}  // namespace Fish
