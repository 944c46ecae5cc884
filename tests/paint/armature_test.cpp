/*
 * Checks the armature style of the paint tool from source text to result. One test paints a good
 * source and loads the bytes through the engine's own reader, so writer and reader must agree; the
 * other feeds in broken sources and checks the line and wording of each error. Both go through one
 * helper that turns a source error into text, with an empty string meaning success.
 */
#include <gtest/gtest.h>

#include "engine/layout/armature_data.h"
#include "palette.h"
#include "source_file.h"
#include "styles.h"

namespace {

// PaintLine requires a palette, though the armature sources here name no colour.
paint::Palette TestPalette() {
  return paint::Palette::Parse("gold #ddb04a\n", "palette.txt");
}

// Paints the one armature line of a source in "common/fx"; the error text when it fails.
std::string Paint(const std::string& text, std::vector<paint::Output>* out = nullptr) {
  // Parsing and painting are caught together, so a fault may be found in either stage and the
  // tests see the same text. Other exception types pass through and fail the test.
  try {
    auto lines = paint::ParseSource(text, "fx.paint", "common/fx");
    for (const auto& line : lines) {
      auto painted = paint::PaintLine(line, TestPalette());
      // Each line replaces the outputs of the one before, so a caller that wants them should pass
      // a source with a single line.
      if (out != nullptr) {
        *out = std::move(painted);
      }
    }
  } catch (const paint::SourceError& error) {
    return error.what();
  }
  return "";
}

constexpr const char* kSpin = R"(# a glint that swells and turns
spin.csb - armature name=spin fps=12
  bone glow image=glow.png z=1
  bone blank
  movement turn frames=10 loop=yes
    key glow frame=0 x=0 y=0 rotation=0 opacity=0
    key glow frame=4 image=glow2.png
    key glow frame=10 x=100 y=-50 rotation=90 opacity=255
  movement rest frames=2
    key blank frame=1 scaleX=2
)";

// The painted file loads through the engine's reader as written, with pack names for the pictures, and a key that
// only switches the picture lies on the motion between its neighbours.
TEST(ArmatureStyle, WritesWhatTheEngineReads) {
  std::vector<paint::Output> outputs;
  ASSERT_EQ(Paint(kSpin, &outputs), "");
  ASSERT_EQ(outputs.size(), 1u);
  EXPECT_EQ(outputs[0].name, "common/fx/spin.csb");
  ASSERT_EQ(outputs[0].needs.size(), 2u);
  EXPECT_EQ(outputs[0].needs[0].name, "common/fx/glow.png");
  EXPECT_EQ(outputs[0].needs[1].name, "common/fx/glow2.png");
  // A needed picture remembers the line that asked for it, here the key and not the bone.
  EXPECT_EQ(outputs[0].needs[1].line, 7);

  auto& library = engine::ArmatureLibrary::instance();
  ASSERT_TRUE(library.AddFromText(outputs[0].bytes, "common/fx/spin.csb"));
  const engine::ArmatureData* data = library.Find("spin");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->fps, 12);
  ASSERT_EQ(data->bones.size(), 2u);
  EXPECT_EQ(data->bones[0].picture, "common/fx/glow.png");
  EXPECT_EQ(data->bones[0].z, 1);
  EXPECT_EQ(data->bones[1].picture, "");
  ASSERT_EQ(data->movements.size(), 2u);
  const engine::MovementData& turn = data->movements[0];
  EXPECT_EQ(turn.name, "turn");
  EXPECT_TRUE(turn.loop);
  EXPECT_EQ(turn.frames, 10);
  ASSERT_EQ(turn.tracks[0].size(), 3u);
  const engine::BoneKey& middle = turn.tracks[0][1];
  EXPECT_EQ(middle.picture, "common/fx/glow2.png");
  // Frame 4 of 10 is 0.4 of the way between the outer keys: x is 0.4 * 100 = 40, y is 0.4 * -50 =
  // -20, rotation is 0.4 * 90 = 36 and opacity is 0.4 * 255 = 102. Scale is set by no key of this
  // bone and stays 1.
  EXPECT_FLOAT_EQ(middle.position.x, 40);
  EXPECT_FLOAT_EQ(middle.position.y, -20);
  EXPECT_FLOAT_EQ(middle.rotation, 36);
  EXPECT_FLOAT_EQ(middle.opacity, 102);
  EXPECT_FLOAT_EQ(middle.scaleX, 1);
  // Tracks follow the order of the bones, and a bone without keys in a movement still has its own,
  // empty track. Index 1 is therefore blank in both movements.
  EXPECT_TRUE(turn.tracks[1].empty());
  EXPECT_FALSE(data->movements[1].loop);
  EXPECT_FLOAT_EQ(data->movements[1].tracks[1][0].scaleX, 2);
  // The library is a shared instance, so the entry is taken out again for later tests; data must
  // not be used after this.
  library.RemoveFile("common/fx/spin.csb");
}

TEST(ArmatureStyle, FaultsFailAtTheirLine) {
  const std::string head = "a.csb - armature\n  bone b image=b.png\n";
  const std::string move = head + "  movement m frames=10\n";
  struct Case {
    std::string text;
    const char* where;
    const char* says;
  };
  const Case cases[] = {
      {"  bone b\n", "fx.paint:1: ", "belongs to a single line"},
      {"each k=1,2 : {k}.csb - armature\n  bone b\n", "fx.paint:2: ", "belongs to a single line"},
      {"a.png 10x10 solid\n  bone b\n", "fx.paint:2: ", "only an armature"},
      {"a.png - armature\n  bone b\n  movement m frames=1\n", "fx.paint:1: ", "NAME.csb"},
      {"a.csb 10x10 armature\n", "fx.paint:1: ", "size is -"},
      {"a.csb - armature name=a<b\n", "fx.paint:1: ", "plain word"},
      {head, "fx.paint:1: ", "at least one bone and one movement"},
      {head + "  bone b\n", "fx.paint:3: ", "named twice"},
      {head + "  bone c image=../up.png\n", "fx.paint:3: ", "below the source's folder"},
      {head + "  bone c image=c.gif\n", "fx.paint:3: ", "not a picture"},
      {head + "  joint j\n", "fx.paint:3: ", "bone, movement or key"},
      {head + "  key b frame=0\n", "fx.paint:3: ", "belongs to a movement"},
      {head + "  movement m frames=0\n", "fx.paint:3: ", "frames must be"},
      {head + "  movement m frames=4 loop=maybe\n", "fx.paint:3: ", "yes or no"},
      {move + "  bone c\n", "fx.paint:4: ", "bones come before"},
      {move + "  movement m frames=3\n", "fx.paint:4: ", "named twice"},
      {move + "  key c frame=0\n", "fx.paint:4: ", "no bone named c"},
      {move + "  key b x=3\n", "fx.paint:4: ", "frame= is missing"},
      {move + "  key b frame=11\n", "fx.paint:4: ", "outside"},
      {move + "  key b frame=2 opacity=300\n", "fx.paint:4: ", "opacity"},
      {move + "  key b frame=2 skew=1\n", "fx.paint:4: ", "no setting skew"},
      {move + "  key b frame=2 x=left\n", "fx.paint:4: ", "not a number"},
      {move + "  key b frame=5\n  key b frame=5\n", "fx.paint:5: ", "go forward"},
      {move + "  key b=1 frame=5\n", "fx.paint:4: ", "KIND NAME"},
  };
  for (const Case& c : cases) {
    std::string error = Paint(c.text);
    EXPECT_TRUE(error.starts_with(c.where)) << c.text << " gave: " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
  }
}

}  // namespace
