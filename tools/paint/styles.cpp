/*
 * Finds the painter for a source line by its style word and checks the line before handing it
 * over. PaintLine looks the style up in Registry, tests the name and the indented lines against
 * what that style allows, then calls the function found. The helpers at the end are for those
 * functions to build their canvas and output.
 */
#include "styles.h"

#include <map>

namespace paint {
namespace {

// Built on the first call and shared after that. The map sorts its keys, which gives StyleNames
// its alphabetical order, and should a key be listed twice the first entry stays and the second is
// dropped without an error.
const std::map<std::string, Style>& Registry() {
  static const std::map<std::string, Style> styles = {
      {"button", PaintButton},
      {"captions", PaintCaptions},
      {"roundbutton", PaintRoundButton},
      {"glow", PaintGlow},
      {"panel", PaintPanel},
      {"frame9", PaintFrame9},
      {"strip", PaintStrip},
      {"title", PaintTitle},
      {"badge", PaintBadge},
      {"digits", PaintDigits},
      {"seal", PaintSeal},
      {"emoji", PaintEmoji},
      {"portrait", PaintPortrait},
      {"emblem", PaintEmblem},
      {"gameicon", PaintGameIcon},
      {"card", PaintCard},
      {"cardback", PaintCardBack},
      {"spinner", PaintSpinner},
      {"ring", PaintRing},
      {"sparkle", PaintSparkle},
      {"pattern", PaintPattern},
      {"solid", PaintSolid},
      {"coinsheet", PaintCoinSheet},
      {"sound", PaintSound},
      {"armature", PaintArmature},
      {"teacup", PaintTeacup},
      {"steam", PaintSteam},
      {"leafring", PaintLeafRing},
      {"leafcorner", PaintLeafCorner},
      {"ticket", PaintTicket},
      {"rays", PaintRays},
      {"xml", PaintXmlFile},
      {"bubble", PaintBubble},
      {"pointer", PaintPointer},
      {"disc", PaintDisc},
      {"chest", PaintChest},
      {"voicesheet", PaintVoiceSheet},
      {"board", PaintBoard},
      {"cardtable", PaintCardTable},
      {"armyboard", PaintArmyBoard},
      {"armyface", PaintArmyFace},
      {"armypanel", PaintArmyPanel},
      {"armyarrow", PaintArmyArrow},
      {"armystroke", PaintArmyStroke},
      {"armyeffect", PaintArmyEffect},
      {"armyground", PaintArmyGround},
      {"wheel", PaintWheel},
      {"needle", PaintNeedle},
      {"sheet", PaintSheet},
      {"tileface", PaintTileFace},
      {"tilebody", PaintTileBody},
      {"fish", PaintFish},
      {"track", PaintTrack},
      {"seabed", PaintSeabed},
      {"gear", PaintGear},
  };
  return styles;
}

bool HasExtension(const std::string& name, const std::string& extension) {
  return name.ends_with(extension);
}

}  // namespace

std::vector<Output> PaintLine(const SourceLine& line, const Palette& palette) {
  auto it = Registry().find(line.style);
  if (it == Registry().end()) {
    line.Fail("no style named " + line.style);
  }
  if (line.name.find('*') != std::string::npos && line.style != "frame9") {
    line.Fail("only a nine-part frame has a * in its name");
  }
  bool armature = line.style == "armature";
  if (!line.block.empty() && !armature && line.style != "sheet") {
    // Fails on the first indented line rather than on `line`, so the message points at the text
    // that does not belong.
    line.block.front().Fail("only an armature or a sheet has indented lines");
  }
  bool xml = line.style == "xml";
  // A layout is such a copied XML file too, under the ".csb" name the client asks for.
  bool layout = xml && HasExtension(line.name, ".csb");
  // The extension checks compare two booleans, so each works both ways: an armature without .csb
  // fails, and so does a .csb name on another style. A layout is exempt: style xml with menu.csb
  // skips this check and the .xml one, and is painted as a copied file.
  if (!layout && armature != HasExtension(line.name, ".csb")) {
    line.Fail(armature ? "an armature is named NAME.csb" : "only an armature is named NAME.csb");
  }
  bool sound = line.style == "sound";
  if (sound != HasExtension(line.name, ".mp3")) {
    line.Fail(sound ? "a sound is named NAME.mp3" : "a picture is named NAME.png or NAME.jpg");
  }
  if (!layout && xml != HasExtension(line.name, ".xml")) {
    line.Fail(xml ? "a copied file is named NAME.xml" : "only a copied file is named NAME.xml");
  }
  bool track = line.style == "track";
  if (track != HasExtension(line.name, ".dat")) {
    line.Fail(track ? "a track is named NAME.dat" : "only a track is named NAME.dat");
  }
  // These two have had their extensions checked and must return before the picture test below,
  // which would refuse them.
  if (xml || track) {
    return it->second(line, palette);
  }
  if (!sound && !armature && !HasExtension(line.name, ".png") && !HasExtension(line.name, ".jpg")) {
    line.Fail("a picture is named NAME.png or NAME.jpg");
  }
  return it->second(line, palette);
}

std::vector<std::string> StyleNames() {
  std::vector<std::string> names;
  for (const auto& entry : Registry()) {
    names.push_back(entry.first);
  }
  return names;
}

std::shared_ptr<Canvas> NewCanvas(const SourceLine& line) {
  // Testing the width is enough, as ParsePicture sets both sides to at least 1 or leaves both at
  // 0.
  if (line.width == 0) {
    line.Fail("style " + line.style + " needs a size WIDTHxHEIGHT");
  }
  return std::make_shared<Canvas>(line.width, line.height);
}

Output PictureOutput(const std::string& name, std::shared_ptr<Canvas> picture) {
  return Output{name, std::move(picture), {}, {}};
}

void RequirePowerOfTwo(const SourceLine& line, int width, int height) {
  // A power of two has a single bit set, so clearing the lowest one leaves 0: 64 & 63 is 0, but 96
  // & 95 is 64. Zero would pass that test as well, hence n > 0.
  auto pot = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
  if (!pot(width) || !pot(height)) {
    line.Fail("a tiled picture needs sides that are powers of two, not " + std::to_string(width) + "x" +
              std::to_string(height));
  }
}

}  // namespace paint
