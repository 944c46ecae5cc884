// The fishing game's pictures, sounds and tracks in the default pack: every track swims in and out with headings
// that follow its path, every kind animates and the kinds grow with their number, and every name the table asks
// for is there at the size it is laid out with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/layout/armature_data.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "engine/widget/sprite.h"
#include "games/fish/view/fish_profile.h"
#include "games/fish/view/track_data.h"
#include "support/build_paths.h"
#include "util/string_format.h"

namespace Fish {
namespace {

// Tracks are numbered from 1 to this number without gaps, and so are the kinds below; the bomb has
// a number of its own and is not counted among them.
constexpr int kTracks = 30;
constexpr int kKinds = 25;

// The pack's pictures, sheets and tracks, in caches that other tests of the process fill with their own: each test
// starts and ends with them empty.
void ForgetPictures() {
  // Profiles and tracks are forgotten along with the pictures. Otherwise a later find could return
  // data loaded by an earlier test, from another search path.
  TrackData::clear();
  FishProfile::clear();
  engine::SpriteFrameCache::instance().RemoveAll();
  engine::TextureCache::instance().RemoveAll();
}

class FishPackTest : public ::testing::Test {
 protected:
  // The host is a member, so it exists before the constructor's body touches the engine. It is
  // also destroyed after the destructor's body, so the caches are emptied while it is still alive.
  FishPackTest() : host_({1365, 768}, true) {
    // The pack is the sole search path, so a file missing from it cannot be found elsewhere and
    // hide the gap.
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    ForgetPictures();
  }
  ~FishPackTest() override { ForgetPictures(); }

  engine::testing::TestHost host_;
};

TEST_F(FishPackTest, EveryTrackSwimsInAndOutHeadingWhereItGoes) {
  for (int id = 1; id <= kTracks; ++id) {
    // Adds the track's number to each failure in this turn of the loop.
    SCOPED_TRACE(id);
    const auto track = TrackData::find(id);
    ASSERT_NE(track, nullptr);
    const auto& points = track->points;
    // Fatal, since front(), back() and the steps below need points to work on.
    ASSERT_GE(points.size(), 50u);
    // A track has to begin and end more than 100 units beyond an edge of the play area. Being past
    // one edge is enough.
    auto outside = [](const TrackPoint& p) {
      return p.x < -100 || p.x > TrackData::kPlayWidth + 100 || p.y < -100 || p.y > TrackData::kPlayHeight + 100;
    };
    EXPECT_TRUE(outside(points.front()));
    EXPECT_TRUE(outside(points.back()));
    // Both ends may lie outside without the path ever showing, so at least one point strictly
    // inside the area is asked for as well.
    bool crosses = false;
    // Each step needs a following point, so the last point is not taken as a start. Writing i + 1
    // < size() also avoids the unsigned wrap that size() - 1 has on an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const float dx = points[i + 1].x - points[i].x;
      const float dy = points[i + 1].y - points[i].y;
      // Even steps, stretched with the area: no jump and no standing still.
      ASSERT_GT(std::hypot(dx, dy), 3.0f) << "step " << i;
      ASSERT_LT(std::hypot(dx, dy), 9.0f) << "step " << i;
      // The heading is clockwise from up in the file's own space, where the stretch is not yet applied.
      const double heading = std::atan2(dx * TrackData::kFileWidth / TrackData::kPlayWidth,
                                        dy * TrackData::kFileHeight / TrackData::kPlayHeight) *
                             180 / M_PI;
      // Brings the difference into -180 to 180, so that angles on both sides of the turn compare
      // as near: a heading of -179 against a stored 179 gives -358, which becomes 2.
      const double off = std::remainder(heading - points[i].angle, 360.0);
      // Some slack is needed because the heading is taken from the straight line between two
      // points, while the stored angle belongs to one point of a curve.
      ASSERT_LT(std::abs(off), 15.0) << "step " << i << " heads " << points[i].angle << ", goes " << heading;
      crosses = crosses || (points[i].x > 0 && points[i].x < TrackData::kPlayWidth && points[i].y > 0 &&
                            points[i].y < TrackData::kPlayHeight);
    }
    EXPECT_TRUE(crosses);
  }
}

TEST_F(FishPackTest, EveryKindAnimatesAndTheKindsGrowWithTheirNumber) {
  // Height of the last kind measured. Starting at 0 lets the first kind pass whatever its size.
  float previous = 0;
  for (int kind = 1; kind <= kKinds; ++kind) {
    SCOPED_TRACE(kind);
    const auto profile = FishProfile::find(kind);
    ASSERT_TRUE(profile->hasFrames());
    const auto& frames = profile->animation->Frames();
    // The toad has a frame count of its own and is left out of the size comparison: continue skips
    // the update of previous, so a kind after it would be measured against the one before it.
    if (kind == FishProfile::kToadKind) {
      EXPECT_EQ(frames.size(), 15u);
      // The test adds no sheet itself and the cache began empty, so finding this frame shows that
      // looking up the profile loaded its sheet.
      EXPECT_NE(engine::SpriteFrameCache::instance().Find("fish_25_03.png"), nullptr);
      continue;
    }
    EXPECT_GE(frames.size(), 6u);
    // One frame size a kind, since the frame is the hit box.
    const engine::Rect first = frames.front()->TextureRect();
    for (const auto& frame : frames) {
      EXPECT_EQ(frame->TextureRect().size.width, first.size.width);
      EXPECT_EQ(frame->TextureRect().size.height, first.size.height);
    }
    // Equal heights are allowed; a kind may just not be lower than the one before. Width is not
    // compared between kinds.
    EXPECT_GE(first.size.height, previous);
    previous = first.size.height;
  }
  // The bomb's profile can be looked up like the others but has no animation; it is drawn from the
  // single picture bomb_1.png.
  EXPECT_FALSE(FishProfile::find(FishProfile::kBombKind)->hasFrames());
}

TEST_F(FishPackTest, HoldsEveryNameTheTableAsksFor) {
  auto& frames = engine::SpriteFrameCache::instance();
  // The sheets have to be in the cache before the names are looked up, since Find searches what
  // has been added. EXPECT rather than ASSERT lets one run report all the missing sheets.
  for (const char* sheet : {"game/fish/img/panel.plist", "game/fish/img/fly_gold.plist", "game/fish/img/misc.plist",
                            "game/fish/shot/shot1.plist", "game/fish/img/match.plist"}) {
    EXPECT_TRUE(frames.AddSheet(sheet)) << sheet;
  }
  std::vector<std::string> names = {"bt_panel.png",
                                    "bt_arraw.png",
                                    "bt_back.png",
                                    "bt_stats.png",
                                    "bt_kinds.png",
                                    "bt_setting.png",
                                    "bt_peizhuo.png",
                                    "bt_voice.png",
                                    "bt_auto.png",
                                    "bt_speed.png",
                                    "bt_lock.png",
                                    "bt_effect.png",
                                    "ply_bg.png",
                                    "ply_head_mask.png",
                                    "ply_vip.png",
                                    "pao_wait.png",
                                    "pao_1_bg.png",
                                    "pao_size_stripe.png",
                                    "pao_minus.png",
                                    "pao_plus.png",
                                    "pao_size_frame.png",
                                    "pao_pos_tip.png",
                                    "lock_point.png",
                                    "lock_track.png",
                                    "bullet_1.png",
                                    "net_1.png",
                                    "black_1pixel.png",
                                    "stage_surf.png",
                                    "bonus_tray.png",
                                    "bomb_1.png",
                                    "halo_1.png",
                                    "halo_2.png",
                                    "fish_effect_1.png",
                                    "fish_effect_2.png",
                                    "dlg_title_stats.png",
                                    "dlg_title_kinds.png",
                                    "dlg_close.png",
                                    "dlg_grid.png",
                                    "text_bomb.png",
                                    "dlg_text_win.png",
                                    "match_score.png",
                                    "match_end_text.png",
                                    "match_award_bg.png",
                                    "match_award_bt1.png",
                                    "match_award_bt2.png",
                                    "match_award_bt3.png",
                                    "match_award_name1.png",
                                    "match_award_name2.png"};
  // The numbered pictures are built from their patterns: barrels run from 1 to 3, while the shot
  // effect and the two coin sequences start at 0.
  for (int i = 1; i <= 3; ++i) {
    names.push_back(Tavik::string_format2_t("pao_1_%d.png", i));
  }
  for (int i = 0; i <= 9; ++i) {
    names.push_back(Tavik::string_format2_t("shot_effect_1_%d.png", i));
  }
  for (int i = 0; i <= 6; ++i) {
    names.push_back(Tavik::string_format2_t("fly_gold_1_%d.png", i));
    names.push_back(Tavik::string_format2_t("fly_gold_2_%d.png", i));
  }
  for (const auto& name : names) {
    // The name goes into the message, so one run lists all the names that are missing.
    EXPECT_NE(frames.Find(name), nullptr) << name;
  }
  // Barrels and bullets point up: taller than wide.
  for (const char* name : {"pao_1_1.png", "pao_1_2.png", "pao_1_3.png", "bullet_1.png"}) {
    const engine::Rect rect = frames.Find(name)->TextureRect();
    EXPECT_GT(rect.size.height, rect.size.width) << name;
  }

  std::vector<std::string> files = {"game/fish/img/bg_1.jpg", "game/fish/img/dlg_bg.png"};
  for (const char* sound : {"bg1", "goldCollect", "bomb", "goldDrop", "gunChange", "gunShot", "trayWhirling"}) {
    files.push_back(Tavik::string_format2_t("game/fish/snd/%s.mp3", sound));
  }
  // Just the kinds from 16 to 25 have a death sound in this list.
  for (int kind = 16; kind <= 25; ++kind) {
    files.push_back(Tavik::string_format2_t("game/fish/snd/fishdead%d.mp3", kind));
  }
  for (const auto& file : files) {
    // Checks that the file is there, not that it can be decoded or played.
    EXPECT_TRUE(engine::FileUtils::instance().Exists(file)) << file;
  }

  auto& armatures = engine::ArmatureLibrary::instance();
  // Fatal, because the lookups below depend on the file having been added.
  ASSERT_TRUE(armatures.AddFile("game/fish/img/pao_change_effect.csb"));
  const engine::ArmatureData* effect = armatures.Find("pao_change_effect");
  ASSERT_NE(effect, nullptr);
  // The armature and the movement inside it share one name, and both are looked up by it.
  EXPECT_NE(effect->Movement("pao_change_effect"), nullptr);
  // ForgetPictures does not touch the armature library, so the file is taken out here to keep it
  // from later tests.
  armatures.RemoveFile("game/fish/img/pao_change_effect.csb");
}

// A PNG's width, height and colour type, from its header.
struct PngHeader {
  int width = 0;
  int height = 0;
  // -1 is not a PNG colour type, so a header that could not be read differs from a real one.
  int colourType = -1;
};

// Reads the fields at their fixed places without decoding the picture. A missing or too short file
// gives the default header, whose width and height of 0 then fail the comparison in the test.
PngHeader ReadPngHeader(const std::string& name) {
  const auto bytes = engine::FileUtils::instance().ReadAll(name);
  PngHeader header;
  // Eight signature bytes, four of chunk length and four of chunk type put the width at 16 and the
  // height at 20. The bit depth follows at 24 and the colour type at 25, so 26 bytes are the least
  // needed.
  if (!bytes || bytes->size() < 26) {
    return header;
  }
  // PNG stores its numbers with the highest byte first: 00 00 01 A4 is 1 * 256 + 164 = 420.
  auto be32 = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      // The cast keeps bytes from 0x80 upwards positive. As a signed char, 0xA4 would be extended
      // with ones and spoil the bytes already read.
      value = value << 8 | static_cast<unsigned char>((*bytes)[at + i]);
    }
    return value;
  };
  header.width = be32(16);
  header.height = be32(20);
  header.colourType = static_cast<unsigned char>((*bytes)[25]);
  return header;
}

TEST_F(FishPackTest, DigitAtlasesHoldTheirGlyphsFromTheFirstCharacter) {
  // A glyph is found by its distance from the first character, so the strip needs a cell for each
  // code in between, even for characters that are not shown.
  const struct {
    const char* name;
    int glyphWidth;
    int glyphHeight;
    // From the first character the client names to the last it shows.
    char first;
    char last;
  } atlases[] = {
      {"match_cd_num", 14, 28, '0', ':'},   {"match_end_num", 24, 35, '0', '9'},  {"pao_size_num", 19, 27, '0', '9'},
      {"ply_gold_num", 17, 25, '0', '9'},   {"dlg_num1", 18, 26, '0', '9'},       {"dlg_num3", 22, 29, '0', '9'},
      {"fly_gold_num_1", 28, 38, '+', '9'}, {"fly_gold_num_2", 28, 38, '+', '9'}, {"match_award_num", 28, 48, '.', '9'},
  };
  for (const auto& atlas : atlases) {
    const PngHeader header = ReadPngHeader(Tavik::string_format2_t("game/fish/img/%s.png", atlas.name));
    // From '0' to ':' there are 11 cells, so match_cd_num is 14 * 11 = 154 wide. From '+' to '9'
    // there are 15, which makes fly_gold_num_1 28 * 15 = 420 wide.
    EXPECT_EQ(header.width, atlas.glyphWidth * (atlas.last - atlas.first + 1)) << atlas.name;
    // The height equals one glyph, so the atlas is a single row.
    EXPECT_EQ(header.height, atlas.glyphHeight) << atlas.name;
  }
}

TEST_F(FishPackTest, TheHeadMaskIsRoundWithClearCorners) {
  auto& frames = engine::SpriteFrameCache::instance();
  ASSERT_TRUE(frames.AddSheet("game/fish/img/panel.plist"));
  engine::SpriteFrame* mask = frames.Find("ply_head_mask.png");
  ASSERT_NE(mask, nullptr);
  // The frame just tells where the mask lies, so the sheet's picture is loaded again as an image
  // to get at its pixels.
  const engine::Image sheet = engine::Image::Load(engine::FileUtils::instance().FullPath("game/fish/img/panel.png"));
  // Fatal, since the lambda below indexes the pixels without a check of its own.
  ASSERT_GT(sheet.width, 0);
  const engine::Rect rect = mask->TextureRect();
  // Turns a position within the mask into the offset of its alpha byte: row times sheet width plus
  // column, times 4 bytes a pixel, plus 3. With a sheet 100 wide and the mask at (10, 20), the
  // point (1, 1) is (21 * 100 + 11) * 4 + 3 = 8447. This holds for a frame stored upright in the
  // sheet.
  auto alpha = [&](float x, float y) {
    const auto at =
        (static_cast<std::size_t>(rect.origin.y + y) * sheet.width + static_cast<std::size_t>(rect.origin.x + x)) * 4 +
        3;
    return sheet.rgba[at];
  };
  // Taken one pixel in from the edge; the next check does the same at the opposite corner.
  EXPECT_EQ(alpha(1, 1), 0);
  EXPECT_EQ(alpha(rect.size.width - 2, rect.size.height - 2), 0);
  // The centre must be fully opaque, or a mask that is clear throughout would pass.
  EXPECT_EQ(alpha(rect.size.width / 2, rect.size.height / 2), 255);
}

// Every kind on its way along a track, turned by the track's heading + 180 as the table turns it, over a sea floor,
// with a cannon at each seat: for looking at, on a 4:3 and a 16:9 screen (one window a process, so one size a test).
class FishPackShotTest : public ::testing::TestWithParam<engine::Size> {};

INSTANTIATE_TEST_SUITE_P(Screens, FishPackShotTest,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}));

TEST_P(FishPackShotTest, TheSeaWithEveryKindSwimmingItsTrack) {
  {
    const engine::Size window = GetParam();
    // Lives in the inner block, so the host and its scene are gone before the caches are emptied
    // at the end.
    engine::testing::TestHost host(window, true);
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    // Also covers a test that stopped early: a failed ASSERT returns at once and skips the
    // clearing at the end.
    ForgetPictures();
    auto& frames = engine::SpriteFrameCache::instance();
    ASSERT_TRUE(frames.AddSheet("game/fish/img/misc.plist"));
    engine::Scene* scene = host.RunScene();
    auto floor = engine::Sprite::Create("game/fish/img/bg_1.jpg");
    // Scaled by height alone, so the picture keeps its proportions and its width follows.
    floor->SetScale(window.height / floor->ContentSize().height);
    floor->SetPosition(window.width / 2, window.height / 2);
    scene->AddChild(floor, -1);
    // One turn more than there are kinds, for the bomb. That turn uses track 26, which lies within
    // the 30 tracks.
    for (int kind = 1; kind <= kKinds + 1; ++kind) {
      const int shown = kind > kKinds ? FishProfile::kBombKind : kind;
      // The kind's number picks the track too, so no two share one. The point lies 3 to 7 tenths
      // along it: kind 7 gives 3 + 7 % 5 = 5, the middle. The index therefore stays below the
      // number of points.
      const auto track = TrackData::find(kind);
      ASSERT_NE(track, nullptr);
      // Along the track by the kind's number, so that the kinds spread over the screen.
      const TrackPoint& at = track->points[track->points.size() * (3 + kind % 5) / 10];
      // The bomb's profile has no frames, so its picture comes from the sheet added above.
      engine::SpriteFrame* frame =
          shown == FishProfile::kBombKind ? frames.Find("bomb_1.png") : FishProfile::find(shown)->firstFrame();
      ASSERT_NE(frame, nullptr) << kind;
      // Each fish is drawn twice, first as its own shadow: the same frame in black, partly
      // transparent, and moved right and down.
      for (const bool shadow : {true, false}) {
        auto sprite = engine::Sprite::CreateWithFrame(frame);
        sprite->SetScale(1.2f);
        sprite->SetRotation(static_cast<float>(at.angle + 180));
        sprite->SetPosition(at.x + (shadow ? 50 : 0), at.y + (shadow ? -40 : 0));
        if (shadow) {
          sprite->SetColor({0, 0, 0});
          sprite->SetOpacity(150);
        }
        // The shadow sits one below its own fish but above the kind before: kind 2 has its shadow
        // at 19 and itself at 20, over kind 1 at 10.
        scene->AddChild(sprite, shown * 10 - (shadow ? 1 : 0));
      }
    }
    for (int view = 0; view < 4; ++view) {
      // Distance of a cannon from the middle, growing with the window: 190 at a width of 1024 and
      // about 253 at 1365.
      const float d = window.width / 1024 * 190;
      // Views run round the table from the lower left: 1 and 2 are on the right, 2 and 3 at the
      // top.
      const bool right = view == 1 || view == 2;
      const bool top = view >= 2;
      auto base = engine::Sprite::CreateWithFrameName("pao_1_bg.png");
      // Anchored at the middle of its lower edge, so the half turn for the top row swings the base
      // about the window's edge and it reaches into the picture.
      base->SetAnchorPoint({0.5f, 0});
      base->SetPosition(window.width / 2 + (right ? d : -d), top ? window.height : 0);
      base->SetRotation(top ? 180 : 0);
      // Shows all three barrels over the four seats; view 3 starts again with the first.
      auto barrel = engine::Sprite::CreateWithFrameName(Tavik::string_format2_t("pao_1_%d.png", view % 3 + 1));
      barrel->SetPosition(base->ContentSize().width / 2, 80);
      // Spreads the barrels from -30 to 30 degrees in steps of 20. As a child of the base, a
      // barrel is turned with it, so those at the top point downwards.
      barrel->SetRotation(static_cast<float>(view * 20 - 30));
      base->AddChild(barrel);
      // Lies above the floor at -1 and below the first shadow at 9, so the fish swim over the
      // cannons.
      scene->AddChild(base, 8);
    }
    host.Step(1);
    // Checked after a step has run, so resources asked for while drawing count too.
    EXPECT_TRUE(host.MissingResources().empty());
    // The size is part of the name, so the two screens do not overwrite each other's picture. The
    // test checks that the picture was saved; how it looks is left to the eye.
    EXPECT_TRUE(
        host.Screenshot(Tavik::string_format2_t("%s/sea_%dx%d.png", support::ScreenshotDir("fish").c_str(),
                                                static_cast<int>(window.width), static_cast<int>(window.height))));
  }
  ForgetPictures();
}

}  // namespace
}  // namespace Fish
