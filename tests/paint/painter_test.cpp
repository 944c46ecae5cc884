/*
 * Runs the painter program as a child process and judges it from outside: by its exit status, by
 * what it prints and by the files it leaves. A test writes sources with Write, calls Run, then
 * looks under the pack folder through Read, PngSize, JpegSize or the file system. The fixture
 * clears nothing between two runs inside one test, so a later run starts from the sources and the
 * pack that the earlier one left. A test must therefore overwrite or remove a source itself before
 * it runs again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/build_paths.h"

namespace {

namespace fs = std::filesystem;

// A resources folder of its own for each test, with the pack's real palette.
class Painter : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart, and the test name does
    // the same for tests within one program.
    root_ = fs::temp_directory_path() /
            ("paint_" + std::to_string(getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by a run that never reached TearDown may already
    // stand here; create_directories would accept it with its old files.
    fs::remove_all(root_);
    // Write opens a file but makes no folders, so common has to exist first. A test that writes
    // deeper creates that folder itself.
    fs::create_directories(root_ / "resources/common");
    fs::copy_file(fs::path(support::SourceDir()) / "resources/palette.txt", root_ / "resources/palette.txt");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces the whole file if it is already there. The stream is a temporary, so it is flushed
  // and closed at the end of the statement, before a following Run can read the file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / "resources" / name) << text; }

  // Runs the painter over the resources; returns its exit status and what it printed.
  std::pair<int, std::string> Run(const std::string& extra = "") {
    return Painter::Shell("--resources " + (root_ / "resources").string() + " --out " + (root_ / "pack").string() +
                          " " + extra);
  }

  // Passes its arguments to the painter as they stand, without the --resources and --out that Run
  // puts in front, which is what the --contact mode needs. popen reads standard output alone, so
  // 2>&1 folds the error messages into the same text.
  static std::pair<int, std::string> Shell(const std::string& arguments) {
    std::string command = std::string(TEAHOUSE_PAINT_BIN) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    // A line longer than 511 characters arrives in several pieces, which the appending joins
    // again. Reading to the end also keeps the child from blocking on a full pipe.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
      output += buffer;
    }
    // pclose waits for the child and gives a wait status, not the exit code; WEXITSTATUS takes the
    // code out of it.
    int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
  }

  // The width and height in a PNG file's header, or (0, 0).
  std::pair<int, int> PngSize(const std::string& name) {
    // A PNG opens with an 8-byte signature, then a 4-byte length and the 4 letters IHDR, so the
    // width lies at byte 16 and the height at byte 20. These 24 bytes are all that is needed.
    std::ifstream in(root_ / "pack" / name, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A missing file or one shorter than 24 bytes leaves the stream failed, so it gives (0, 0)
    // just as a file of another kind does.
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') {
      return {0, 0};
    }
    // PNG numbers are big-endian: the bytes 0, 0, 0, 180 make 180.
    auto word = [&](int at) {
      return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {word(16), word(20)};
  }

  // The width and height in a baseline JPEG's frame header, or (0, 0).
  std::pair<int, int> JpegSize(const std::string& name) {
    std::string data = Read(name);
    // Starts past the two-byte start marker and looks for the bytes FF C0. After them come two
    // bytes of length, one of precision, then the height at +5 and the width at +7, so the pair is
    // returned in the opposite order. The bound keeps at + 8 inside the data, and an empty string
    // never enters the loop.
    for (size_t at = 2; at + 9 < data.size(); ++at) {
      // char may be signed, in which case a raw byte FF would be -1 and never equal 0xFF; hence
      // the casts.
      if (static_cast<unsigned char>(data[at]) == 0xFF && static_cast<unsigned char>(data[at + 1]) == 0xC0) {
        auto byte = [&](size_t i) { return static_cast<unsigned char>(data[i]); };
        return {(byte(at + 7) << 8) | byte(at + 8), (byte(at + 5) << 8) | byte(at + 6)};
      }
    }
    return {0, 0};
  }

  // Gives the file's bytes unchanged, or an empty string when it cannot be opened, so a missing
  // file shows up as a failed comparison in the caller.
  std::string Read(const std::string& name) {
    std::ifstream in(root_ / "pack" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path root_;
};

TEST_F(Painter, PicturesComeOutAtTheirSizeUnderTheSourcesFolder) {
  // Names are relative to the source's own folder, so ok.png here comes out as common/ok.png. A
  // dash stands where a line gives no size, and the each line stands for eight sounds.
  Write("common/shop.paint",
        "ok.png 180x70 button text=确定 tone=primary state=pressed\n"
        "PokerCard_305.png 110x150 card suit=3 face=5\n"
        "head.png 150x150 emoji emoji=👩 disc=jade\n"
        "bk.jpg 64x64 pattern\n"
        "tip/*.png - frame9 corner=16 tile=8\n"
        "num.png 230x31 digits\n"
        "spin/spin.png 20x24 coinsheet frames=3 animations=2 prefix=spin\n"
        "each kind=click,deal,chips,coins,win,lose,alert,melody : {kind}.mp3 - sound kind={kind}\n"
        "cue.mp3 - sound kind=cue notes=E5,A4\n"
        "music.mp3 - sound kind=music length=2\n");
  auto [status, output] = Run();
  ASSERT_EQ(status, 0) << output;
  // Some sizes are derived. With corner=16 and tile=8 the corners are 16x16, the top middle 8x16,
  // the right middle 16x8 and the centre 8x8. The coin sheet has 3 frames of 20 across and 2
  // animations of 24 down, which makes 60x48.
  const std::tuple<const char*, int, int> sizes[] = {
      {"common/ok.png", 180, 70},         {"common/PokerCard_305.png", 110, 150}, {"common/head.png", 150, 150},
      {"common/tip/topLeft.png", 16, 16}, {"common/tip/topMid.png", 8, 16},       {"common/tip/midRight.png", 16, 8},
      {"common/tip/mid.png", 8, 8},       {"common/tip/bottomRight.png", 16, 16}, {"common/num.png", 230, 31},
      {"common/spin/spin.png", 60, 48},
  };
  for (const auto& [name, width, height] : sizes) {
    EXPECT_EQ(PngSize(name), std::make_pair(width, height)) << name;
  }
  EXPECT_EQ(JpegSize("common/bk.jpg"), std::make_pair(64, 64));
  for (const char* kind : {"click", "deal", "chips", "coins", "win", "lose", "alert", "melody", "cue", "music"}) {
    std::string mp3 = Read(std::string("common/") + kind + ".mp3");
    // Has to stop the test on failure, because the next check indexes the first two bytes.
    ASSERT_GT(mp3.size(), 200u) << kind;
    // An MP3 starts either with an ID3 tag or directly with a frame, whose first eleven bits are
    // all set: a byte FF, then one with its top three bits on.
    EXPECT_TRUE(mp3.starts_with("ID3") || (static_cast<unsigned char>(mp3[0]) == 0xFF && (mp3[1] & 0xE0) == 0xE0))
        << kind;
  }
}

TEST_F(Painter, CoinSheetDescribesEveryFrameInsideItsTexture) {
  Write("common/sheet.paint", "coinAni/coinAni.png 64x64 coinsheet frames=2 animations=3 prefix=coinAni delay=0.05\n");
  auto [status, output] = Run();
  ASSERT_EQ(status, 0) << output;
  // Frames run across and animations down: 2 x 64 = 128 wide and 3 x 64 = 192 high. So
  // coinAni2_01, animation 2 and frame 1, lies at x 64, y 128.
  EXPECT_EQ(PngSize("common/coinAni/coinAni.png"), std::make_pair(128, 192));
  std::string sheet = Read("common/coinAni/coinAni.plist");
  EXPECT_TRUE(sheet.starts_with("<sheet texture=\"common/coinAni/coinAni.png\">\n")) << sheet;
  EXPECT_NE(sheet.find("<frame name=\"coinAni0_00.png\" x=\"0\" y=\"0\" w=\"64\" h=\"64\"/>"), std::string::npos);
  EXPECT_NE(sheet.find("<frame name=\"coinAni2_01.png\" x=\"64\" y=\"128\" w=\"64\" h=\"64\"/>"), std::string::npos);
  std::string animations = Read("common/coinAni/coinAni.xml");
  // The animation file names the sheet by its bare file name, whereas the sheet names its texture
  // by the path from the pack's root.
  EXPECT_NE(animations.find("<plist>coinAni.plist</plist>"), std::string::npos) << animations;
  EXPECT_NE(animations.find("<name>coinAni2</name>"), std::string::npos);
  EXPECT_NE(animations.find("<delay>0.05</delay>"), std::string::npos);
  EXPECT_NE(animations.find("<spriteFrame>coinAni1_01.png</spriteFrame>"), std::string::npos);
  // Animations count from 0, so three of them end at coinAni2.
  EXPECT_EQ(animations.find("coinAni3"), std::string::npos);
}

TEST_F(Painter, SettingsFilesAreCopiedAsTheyAreOnlyWhenTheyAreWellFormed) {
  const std::string settings = "<?xml version=\"1.0\"?>\n<Agent>\n  <ShareWords>来玩 &amp; 好</ShareWords>\n</Agent>\n";
  Write("Agent.xml", settings);
  Write("settings.paint", "Agent.xml - xml\n");
  auto [status, output] = Run();
  ASSERT_EQ(status, 0) << output;
  // Compared whole, so the entity, the indentation and the line ends must all survive the copy.
  EXPECT_EQ(Read("Agent.xml"), settings);

  const std::pair<const char*, const char*> faults[] = {
      {"<config version=\"1\">\n  <servers>\n</config>\n", "config.xml:2: malformed XML"},
      {"<!-- only a comment -->\n", "config.xml:1: malformed XML"},
  };
  Write("settings.paint", "Agent.xml - xml\nconfig.xml - xml\n");
  for (const auto& [text, expected] : faults) {
    Write("config.xml", text);
    auto [failed, said] = Run();
    EXPECT_NE(failed, 0);
    EXPECT_NE(said.find(expected), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(root_ / "pack/config.xml"));
  }
  // The loop left its last faulty config.xml behind. With it gone the fault belongs to the line
  // that asks for it, the second of settings.paint.
  fs::remove(root_ / "resources/config.xml");
  EXPECT_NE(Run().second.find("settings.paint:2: there is no file"), std::string::npos);
}

TEST_F(Painter, LayoutsAreCopiedUnderTheirCsbNamesOnlyWithALayoutRoot) {
  const std::string layout = "<layout>\n  <widget type=\"Node\" name=\"root\"/>\n</layout>\n";
  Write("common/end.csb", layout);
  Write("common/end.paint", "end.csb - xml\n");
  auto [status, output] = Run();
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(Read("common/end.csb"), layout);

  // This is well-formed XML, so it is the root element alone that gets it refused.
  Write("common/end.csb", "<sheet texture=\"a.png\"/>\n");
  auto [failed, said] = Run();
  EXPECT_NE(failed, 0);
  EXPECT_NE(said.find("end.csb:1: a layout's root element is <layout>"), std::string::npos) << said;
}

TEST_F(Painter, MalformedSourceFailsTheRunWithFileAndLineAndWritesNothing) {
  Write("common/shop.paint", "fine.png 10x10 solid\n\nbroken.png 10x10 button tone=\"lacquer\n");
  auto [status, output] = Run();
  EXPECT_NE(status, 0);
  std::string where = (root_ / "resources/common/shop.paint").string() + ":3: ";
  EXPECT_NE(output.find(where + "unclosed quote"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(root_ / "pack/common/fine.png"));
}

// An armature's pictures come from its own source: one that no line paints stops the run at the line naming it.
TEST_F(Painter, ArmatureNeedsItsPicturesFromTheSameSource) {
  Write("common/fx.paint",
        "glint.png 16x16 sparkle\nfx.csb - armature\n  bone a image=glint.png\n"
        "  movement m frames=4\n    key a frame=2 image=gone.png\n");
  auto [status, output] = Run();
  EXPECT_NE(status, 0);
  std::string where = (root_ / "resources/common/fx.paint").string() + ":5: ";
  EXPECT_NE(output.find(where + "common/gone.png is not painted by this source"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(root_ / "pack/common/glint.png"));
  // The same source without the missing image now passes, which shows that the image alone stopped
  // the first run and that a key may go without one.
  Write("common/fx.paint",
        "glint.png 16x16 sparkle\nfx.csb - armature\n  bone a image=glint.png\n"
        "  movement m frames=4\n    key a frame=2\n");
  auto [fixed, said] = Run();
  EXPECT_EQ(fixed, 0) << said;
  EXPECT_TRUE(fs::is_regular_file(root_ / "pack/common/fx.csb"));
  EXPECT_EQ(PngSize("common/glint.png"), std::make_pair(16, 16));
}

TEST_F(Painter, RepaintingTakesOutWhatASourceNoLongerNames) {
  std::string stamp = "--stamp " + (root_ / "stamp.list").string();
  Write("common/shop.paint", "old.png 4x4 solid\nkept.png 4x4 solid\n");
  ASSERT_EQ(Run(stamp).first, 0);
  // Without this, the later check that old.png is gone would also pass if it had never been
  // painted.
  ASSERT_TRUE(fs::exists(root_ / "pack/common/old.png"));
  Write("common/shop.paint", "new.png 4x4 solid\nkept.png 4x4 solid\n");
  auto [status, output] = Run(stamp);
  ASSERT_EQ(status, 0) << output;
  EXPECT_FALSE(fs::exists(root_ / "pack/common/old.png"));
  EXPECT_TRUE(fs::exists(root_ / "pack/common/new.png"));
  EXPECT_TRUE(fs::exists(root_ / "pack/common/kept.png"));
}

TEST_F(Painter, ContactSheetShowsEveryPictureBelowAFolder) {
  fs::create_directories(root_ / "resources/common/deep");
  Write("common/a.paint", "a.png 8x8 solid\nb.jpg 8x8 solid\nc.mp3 - sound kind=click\n");
  Write("common/deep/d.paint", "d.png 300x20 solid\n");
  ASSERT_EQ(Run().first, 0);
  auto [status, output] = Shell("--contact " + (root_ / "pack").string() + " --out " +
                                (root_ / "pack/sheet.png").string() + " --columns 2");
  ASSERT_EQ(status, 0) << output;
  // a.png, b.jpg and deep/d.png make three; the sound is not counted.
  EXPECT_NE(output.find(": 3 pictures"), std::string::npos) << output;
  auto [width, height] = PngSize("sheet.png");
  EXPECT_GT(width, 300);
  EXPECT_GT(height, width);  // two columns, two rows and the heading
}

TEST_F(Painter, TwoSourcesPaintingOneNameAreRefused) {
  fs::create_directories(root_ / "resources/common/tip");
  // tip/ok.png seen from common and ok.png seen from common/tip are the same output,
  // common/tip/ok.png.
  Write("common/a.paint", "tip/ok.png 4x4 solid\n");
  Write("common/tip/b.paint", "ok.png 4x4 solid\n");
  // Each source is painted in a run of its own with its own stamp, and both runs succeed; the
  // clash is reported by the check over the folder of stamps.
  for (const char* source : {"common/a.paint", "common/tip/b.paint"}) {
    // Position 7 is the character after "common/", so the stamps are called a.list and t.list, two
    // different files.
    std::string stamp = (root_ / "stamps" / (std::string(source).substr(7, 1) + ".list")).string();
    std::string only = "--source " + (root_ / "resources" / source).string() + " --stamp " + stamp;
    ASSERT_EQ(Run(only).first, 0);
  }
  std::string command = std::string(TEAHOUSE_PAINT_BIN) + " --check-stamps " + (root_ / "stamps").string() + " --out " +
                        (root_ / "checked").string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512] = {};
  std::string output;
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
    output += buffer;
  }
  EXPECT_NE(WEXITSTATUS(pclose(pipe)), 0);
  EXPECT_NE(output.find("common/tip/ok.png is painted by"), std::string::npos) << output;
  EXPECT_NE(output.find("a.paint"), std::string::npos) << output;
  EXPECT_NE(output.find("b.paint"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(root_ / "checked"));
}

}  // namespace
