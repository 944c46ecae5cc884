// Skeletal animations: an armature line and its indented bones, movements and keys, written as the engine's
// animation XML. The bones' pictures are painted by lines of the same source.
#include <algorithm>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "styles.h"

namespace paint {
namespace {

// Turns an armature line and its block of bone, movement and key lines into animation XML, and
// returns with it the pictures that the XML refers to, still to be painted. PaintArmature reads
// the block once from top to bottom, so order matters: bones first, then each movement followed by
// its keys. Bones become text at once, while movements are collected, because FillValues needs a
// track's complete keys to work out the values some leave out. Input that breaks a rule is
// reported through Fail on the line concerned.
bool PlainChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Names end up in XML attributes and in the client's calls: plain words only, so nothing needs escaping.
bool PlainWord(const std::string& word) {
  // The test for empty is needed because all_of is true for an empty word.
  return !word.empty() && std::all_of(word.begin(), word.end(), PlainChar);
}

// A value as the animation file writes it: at most six significant digits, no trailing zeros.
std::string Decimal(double value) {
  std::ostringstream out;
  // Default notation, not fixed: a third becomes 0.333333, 24.0 becomes 24, and from a million up
  // an exponent appears, as in 1e+06.
  out << std::setprecision(6) << value;
  return out.str();
}

// A picture named relative to the source's folder becomes a pack name, to be painted by the same source.
std::string Picture(const SourceLine& at, const std::string& folder, std::vector<SourceLine>& needs) {
  // Checks the name, queues the picture in needs and returns its full name: star.png in folder
  // effects/ becomes effects/star.png. A picture used by several lines is queued once per use.
  std::string picture = at.Text("image");
  // Refusing ".." and a leading slash keeps the picture below the folder. The test for empty comes
  // first, as front() needs a character.
  bool plain = !picture.empty() && picture.find("..") == std::string::npos && picture.front() != '/';
  for (char c : picture) {
    plain = plain && (PlainChar(c) || c == '.' || c == '/');
  }
  if (!plain || !(picture.ends_with(".png") || picture.ends_with(".jpg"))) {
    at.Fail("image=" + picture + " is not a picture below the source's folder");
  }
  // A copy of the line that uses the picture, so that its settings go along and just the name
  // differs.
  SourceLine need = at;
  need.name = folder + picture;
  needs.push_back(need);
  return need.name;
}

constexpr const char* kValues[] = {"x", "y", "scaleX", "scaleY", "rotation", "opacity"};
// Parallel to kValues, index by index: scaleX and scaleY default to 1, opacity to 255. A new value
// needs an entry in both.
constexpr double kDefaults[] = {0, 0, 1, 1, 0, 255};

struct Key {
  double frame = 0;
  // Holds just what the line sets until FillValues has run; after that it has an entry for each
  // name in kValues, which the writing relies on.
  std::map<std::string, double> values;
  // Empty when the key does not switch the picture.
  std::string image;
};

struct Track {
  std::string bone;
  // Not empty once the track is stored, and in strictly rising frame order; the check of the next
  // key and the interpolation both depend on this.
  std::vector<Key> keys;
};

struct Movement {
  std::string name;
  int frames = 0;
  bool loop = false;
  std::vector<Track> tracks;
};

// A key that leaves a value out takes it from the line between the nearest keys of its track that set it, or holds
// the nearest one; a track that never sets it has the engine's default. So a key that only switches the picture
// does not stop the motion around it.
void FillValues(Track& track) {
  for (size_t v = 0; v < std::size(kValues); ++v) {
    const std::string value = kValues[v];
    // The indices of keys that set the value themselves, gathered before any gap is filled, so
    // that a filled value does not serve as a support for the next one.
    std::vector<size_t> set;
    for (size_t k = 0; k < track.keys.size(); ++k) {
      if (track.keys[k].values.contains(value)) {
        set.push_back(k);
      }
    }
    for (size_t k = 0; k < track.keys.size(); ++k) {
      Key& key = track.keys[k];
      if (key.values.contains(value)) {
        continue;
      }
      // Key k is not in the list itself, so this finds the first setting key after it, and the
      // entry before that is the last one ahead of it.
      auto after = std::upper_bound(set.begin(), set.end(), k);
      if (set.empty()) {
        key.values[value] = kDefaults[v];
      } else if (after == set.begin()) {
        key.values[value] = track.keys[set.front()].values[value];
      } else if (after == set.end()) {
        key.values[value] = track.keys[set.back()].values[value];
      } else {
        const Key& a = track.keys[*(after - 1)];
        const Key& b = track.keys[*after];
        // With x=0 at frame 0 and x=100 at frame 10, a key at frame 4 gets t = 0.4 and x = 40. The
        // comparison guards the division.
        double t = b.frame > a.frame ? (key.frame - a.frame) / (b.frame - a.frame) : 0;
        key.values[value] = a.values.at(value) + (b.values.at(value) - a.values.at(value)) * t;
      }
    }
  }
}

}  // namespace

std::vector<Output> PaintArmature(const SourceLine& line, const Palette&) {
  line.Only({"name", "fps"});
  if (line.width != 0) {
    line.Fail("an armature's size is -");
  }
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is the base and
  // the folder is empty.
  std::string base = line.name.substr(line.name.rfind('/') + 1);
  std::string folder = line.name.substr(0, line.name.size() - base.size());
  // The default name drops the last four characters, the length of an extension such as .xml:
  // effects/boom.xml gives boom.
  std::string name = line.Text("name", base.substr(0, base.size() - 4));
  if (!PlainWord(name)) {
    line.Fail("name=" + name + " is not a plain word");
  }
  int fps = line.Integer("fps", 24);
  if (fps < 1 || fps > 120) {
    line.Fail("fps must be 1 to 120");
  }
  Output output{line.name, nullptr, {}, {}};
  std::ostringstream bones;
  std::set<std::string> bone_names;
  std::vector<Movement> movements;
  for (const SourceLine& at : line.block) {
    if (!PlainWord(at.name)) {
      at.Fail(at.style + " " + at.name + ": the name is not a plain word");
    }
    if (at.style == "bone") {
      at.Only({"image", "z"});
      if (!movements.empty()) {
        at.Fail("bones come before the movements");
      }
      if (!bone_names.insert(at.name).second) {
        at.Fail("bone " + at.name + " is named twice");
      }
      bones << "    <bone name=\"" << at.name << "\"";
      if (at.Has("image")) {
        bones << " image=\"" << Picture(at, folder, output.needs) << "\"";
      }
      bones << " z=\"" << at.Integer("z", 0) << "\"/>\n";
    } else if (at.style == "movement") {
      at.Only({"frames", "loop"});
      for (const Movement& movement : movements) {
        if (movement.name == at.name) {
          at.Fail("movement " + at.name + " is named twice");
        }
      }
      std::string loop = at.Text("loop", "no");
      if (loop != "yes" && loop != "no") {
        at.Fail("loop must be yes or no");
      }
      int frames = at.Integer("frames", 0);
      if (frames < 1 || frames > 10000) {
        at.Fail("frames must be 1 to 10000");
      }
      movements.push_back(Movement{at.name, frames, loop == "yes", {}});
    } else if (at.style == "key") {
      at.Only({"frame", "x", "y", "scaleX", "scaleY", "rotation", "opacity", "image"});
      // The code below relies on Fail not returning, since back() needs a movement to be there.
      if (movements.empty()) {
        at.Fail("a key belongs to a movement above it");
      }
      if (!bone_names.contains(at.name)) {
        at.Fail("no bone named " + at.name);
      }
      Movement& movement = movements.back();
      if (!at.Has("frame")) {
        at.Fail("frame= is missing");
      }
      double frame = at.Number("frame", 0);
      if (frame < 0 || frame > movement.frames) {
        at.Fail("frame=" + at.Text("frame") + " is outside the movement's 0 to " + std::to_string(movement.frames));
      }
      // A key without an opacity is checked with 255 and passes; the loop below stores just the
      // values the line has.
      double opacity = at.Number("opacity", 255);
      if (opacity < 0 || opacity > 255) {
        at.Fail("opacity must be 0 to 255");
      }
      Key key{frame, {}, {}};
      for (const char* value : kValues) {
        if (at.Has(value)) {
          key.values[value] = at.Number(value, 0);
        }
      }
      if (at.Has("image")) {
        key.image = Picture(at, folder, output.needs);
      }
      auto track = std::find_if(movement.tracks.begin(), movement.tracks.end(),
                                [&](const Track& t) { return t.bone == at.name; });
      if (track == movement.tracks.end()) {
        movement.tracks.push_back(Track{at.name, {}});
        // Fetched again because push_back may have moved the tracks and made the old iterator
        // invalid.
        track = movement.tracks.end() - 1;
      } else if (frame <= track->keys.back().frame) {
        at.Fail("the keys of a bone go forward: frame " + at.Text("frame") + " is not after " +
                Decimal(track->keys.back().frame));
      }
      track->keys.push_back(std::move(key));
    } else {
      at.Fail("an armature's lines are bone, movement or key, not " + at.style);
    }
  }
  if (bone_names.empty() || movements.empty()) {
    line.Fail("an armature needs at least one bone and one movement");
  }
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animation>\n  <armature name=\"" << name << "\" fps=\"" << fps
      << "\">\n"
      << bones.str();
  for (Movement& movement : movements) {
    xml << "    <movement name=\"" << movement.name << "\" frames=\"" << movement.frames << "\" loop=\""
        << (movement.loop ? "true" : "false") << "\">\n";
    for (Track& track : movement.tracks) {
      // Has to run before the keys are written, since at() below throws for a value that is still
      // missing.
      FillValues(track);
      xml << "      <track bone=\"" << track.bone << "\">\n";
      for (const Key& key : track.keys) {
        xml << "        <key frame=\"" << Decimal(key.frame) << "\"";
        for (const char* value : kValues) {
          xml << " " << value << "=\"" << Decimal(key.values.at(value)) << "\"";
        }
        if (!key.image.empty()) {
          xml << " image=\"" << key.image << "\"";
        }
        xml << "/>\n";
      }
      xml << "      </track>\n";
    }
    xml << "    </movement>\n";
  }
  xml << "  </armature>\n</animation>\n";
  output.bytes = xml.str();
  return {output};
}

}  // namespace paint
