// Track files: the line rules, the stretch to the play area, malformed lines, and the cache.
#include "games/fish/view/track_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/system/file_utils.h"

namespace Fish {
namespace {

TEST(TrackDataTest, StretchesPointsAndSkipsTheHeaderLines) {
  // Lines 1 and 3 hold numbers in the point format and still never become points; the last line lacks its '\n'.
  const TrackData track = TrackData::parse(7, "(1,2,3,4)\n3,5,9\r\n(5,6,7,8)\n(1136,640,90,7)\r\n(0,-64,-45,0)");
  EXPECT_EQ(track.trackId, 7);
  EXPECT_TRUE(track.flagBit0);
  EXPECT_TRUE(track.flagBit1);
  EXPECT_EQ(track.numberA, 5);
  EXPECT_EQ(track.numberB, 9);
  ASSERT_EQ(track.points.size(), 2u);
  EXPECT_FLOAT_EQ(track.points[0].x, 1365);
  // The file's 1136 x 640 space is stretched per axis to 1365 x 768, so y is multiplied by 1.2:
  // 640 gives 768 and -64 gives -76.8. Angles stay as written.
  EXPECT_FLOAT_EQ(track.points[0].y, 768);
  EXPECT_EQ(track.points[0].angle, 90);
  EXPECT_FLOAT_EQ(track.points[1].x, 0);
  EXPECT_FLOAT_EQ(track.points[1].y, -76.8f);
  EXPECT_EQ(track.points[1].angle, -45);
}

TEST(TrackDataTest, MalformedLinesAddNoPointAndParsingGoesOn) {
  const TrackData track = TrackData::parse(1,
                                           "head\n2,0\nskip\n"
                                           "(10,20,30)\n"
                                           "\n"
                                           "(10,x,30,0)\n"
                                           "(99999999999,0,0,0)\n"
                                           "( 568, 320,180,1)\n");
  EXPECT_FALSE(track.flagBit0);
  EXPECT_TRUE(track.flagBit1);
  // Three numbers, an empty line, a letter and a number too large for an int are skipped without
  // ending the parse. Spaces before a number are accepted, so the last line is the one point.
  ASSERT_EQ(track.points.size(), 1u);
  EXPECT_FLOAT_EQ(track.points[0].x, 682.5f);
  EXPECT_FLOAT_EQ(track.points[0].y, 384);
  EXPECT_EQ(track.points[0].angle, 180);
}

// The track cache outlives a test, so it is emptied before and after, and the folder carries the
// process id to keep parallel runs apart.
class TrackCacheTest : public ::testing::Test {
 protected:
  TrackCacheTest() {
    dir_ = std::filesystem::temp_directory_path() / ("fish_tracks_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "game/fish/track");
    engine::FileUtils::instance().SetSearchPaths({dir_.string()});
    TrackData::clear();
  }
  ~TrackCacheTest() override {
    TrackData::clear();
    std::filesystem::remove_all(dir_);
  }
  void Write(int id, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // following find() reads it.
    std::ofstream(dir_ / TrackData::fileName(id), std::ios::binary) << text;
  }

  std::filesystem::path dir_;
};

TEST_F(TrackCacheTest, ReadsAFileOnceAndKeepsTracksHandedOutAfterClear) {
  Write(3, "\n0,0,0\n\n(0,0,0,0)\n(100,0,90,0)\n");
  const auto first = TrackData::find(3);
  ASSERT_NE(first, nullptr);
  // The file now has one point. Getting the same pointer with two points shows that the second
  // find() did not read it again.
  Write(3, "\n0,0,0\n\n(0,0,0,0)\n");
  const auto second = TrackData::find(3);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->points.size(), 2u);

  TrackData::clear();
  // clear() empties the cache but leaves a track that a caller still holds intact; the next find()
  // reads the rewritten file.
  EXPECT_EQ(first->points.size(), 2u);
  EXPECT_EQ(TrackData::find(3)->points.size(), 1u);
}

TEST_F(TrackCacheTest, AMissingFileOrATrackWithoutPointsGivesNull) {
  EXPECT_EQ(TrackData::find(41), nullptr);
  Write(41, "\n0,0,0\n\n(1,1,1,1)\n");
  EXPECT_NE(TrackData::find(41), nullptr) << "a missing file is not cached";
  // Not so an empty one, which stays cached so that it is read once.
  Write(42, "\n0,0,0\n\n(bad)\n");
  EXPECT_EQ(TrackData::find(42), nullptr);
  Write(42, "\n0,0,0\n\n(1,1,1,1)\n");
  EXPECT_EQ(TrackData::find(42), nullptr);
}

TEST_F(TrackCacheTest, ADamagedFileKeepsItsWholePointsOrGivesNoTrack) {
  // The text is 65 bytes, so half is 32: the header lines take 16, the first point 10, and the
  // rest is "(100,0", which adds no point.
  const std::string good = "head\n0,0,0\nskip\n(0,0,0,0)\n(100,0,90,0)\n(200,0,90,0)\n(300,0,90,0)\n";
  const struct {
    const char* name;
    std::string text;
    bool folder;         // a folder in place of the file
    std::size_t points;  // 0: no track
  } cases[] = {{"truncated at half", good.substr(0, good.size() / 2), false, 1},
               {"random garbage", "\x89\x01\xff(((,,,\n\x7f)", false, 0},
               {"empty", "", false, 0},
               {"a folder", "", true, 0}};
  // A new id per case, because even a track without points stays cached under its id.
  int id = 60;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.folder) {
      std::filesystem::create_directory(dir_ / TrackData::fileName(id));
    } else {
      Write(id, c.text);
    }
    ::testing::internal::CaptureStderr();
    const auto track = TrackData::find(id);
    // This also ends the capture, which has to happen before the next round starts another.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(log.empty()) << "a damaged track is logged";
    EXPECT_EQ(track ? track->points.size() : 0u, c.points);
    ++id;
  }
  Write(id, good);
  EXPECT_EQ(TrackData::find(id)->points.size(), 4u) << "a good track beside them loads";
}

}  // namespace
}  // namespace Fish
