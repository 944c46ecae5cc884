// The paths fish swim along: the track file reader and the cache of tracks by id.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fish {

// One step of a track, in the 1365 x 768 play area; the angle is the heading in degrees, clockwise from straight up,
// so that a fish picture drawn head down and turned by angle + 180 swims head first.
struct TrackPoint {
  float x = 0;
  float y = 0;
  int angle = 0;
};

class TrackData {
 public:
  // The points of track files are made for this area and stretched to the play area.
  static constexpr int kFileWidth = 1136;
  static constexpr int kFileHeight = 640;
  static constexpr int kPlayWidth = 1365;
  static constexpr int kPlayHeight = 768;

  // The file of a track id, "game/fish/track/<id>.dat".
  static std::string fileName(int trackId);

  // The cached track, read from its file on first use. Null when the file cannot be read or holds no point: a fish
  // on such a track is dropped. The returned track stays valid after clear().
  static std::shared_ptr<const TrackData> find(int trackId);
  // Forgets every cached track.
  static void clear();

  // Reads a track file's text. Line 1 and line 3 are skipped; line 2 is "flags,A,B"; every later line is one point
  // "(x,y,angle,n)". A malformed line is logged and adds nothing.
  static TrackData parse(int trackId, std::string_view text);

  int trackId = 0;
  // Bits 0 and 1 of the first number of line 2, and its other two numbers: read and kept, used by nothing.
  bool flagBit0 = false;
  bool flagBit1 = false;
  int numberA = 0;
  int numberB = 0;
  std::vector<TrackPoint> points;

 private:
  static std::map<int, std::shared_ptr<const TrackData>> _trackDatas;
};

}  // namespace Fish
