/*
 * Parses animation XML into shared armature data and keeps it findable by name. AddFile reads a
 * file on its first load and only counts later ones; AddFromText does the parsing and fills both
 * files_ and byName_. RemoveFile counts down and, at zero, takes out just what that file brought.
 * Both containers hold references, so data in use by an armature outlives its file's entry.
 */
#include "engine/layout/armature_data.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {
namespace {

// Bones must be read before movements: each movement gets one track per bone, and the tracks in
// the file refer to bones by name.
Ref<ArmatureData> ReadArmature(const tinyxml2::XMLElement& e) {
  auto data = MakeRef<ArmatureData>();
  data->name = e.Attribute("name") != nullptr ? e.Attribute("name") : "";
  // At least 1, so a file giving 0 cannot freeze its movements.
  data->fps = std::max(1.0f, e.FloatAttribute("fps", 24));
  for (const auto* bone = e.FirstChildElement("bone"); bone != nullptr; bone = bone->NextSiblingElement("bone")) {
    BoneData b;
    b.name = bone->Attribute("name") != nullptr ? bone->Attribute("name") : "";
    b.picture = bone->Attribute("image") != nullptr ? bone->Attribute("image") : "";
    b.z = bone->IntAttribute("z", 0);
    data->bones.push_back(std::move(b));
  }
  for (const auto* m = e.FirstChildElement("movement"); m != nullptr; m = m->NextSiblingElement("movement")) {
    MovementData movement;
    movement.name = m->Attribute("name") != nullptr ? m->Attribute("name") : "";
    // The floor of 1 keeps the length that Armature::Update passes to fmod above zero.
    movement.frames = std::max(1.0f, m->FloatAttribute("frames", 1));
    movement.loop = m->BoolAttribute("loop", false);
    movement.tracks.resize(data->bones.size());
    for (const auto* track = m->FirstChildElement("track"); track != nullptr;
         track = track->NextSiblingElement("track")) {
      const char* boneName = track->Attribute("bone");
      const auto bone = std::find_if(data->bones.begin(), data->bones.end(),
                                     [&](const BoneData& b) { return boneName != nullptr && b.name == boneName; });
      // A track with no bone name, or one that matches no bone, is skipped; the rest of the
      // movement is still read.
      if (bone == data->bones.end()) {
        continue;
      }
      // Several tracks for one bone add to the same list, which is sorted again after each.
      auto& keys = movement.tracks[static_cast<std::size_t>(bone - data->bones.begin())];
      for (const auto* key = track->FirstChildElement("key"); key != nullptr; key = key->NextSiblingElement("key")) {
        BoneKey k;
        k.frame = key->FloatAttribute("frame");
        k.position = {key->FloatAttribute("x"), key->FloatAttribute("y")};
        k.scaleX = key->FloatAttribute("scaleX", 1);
        k.scaleY = key->FloatAttribute("scaleY", 1);
        k.rotation = key->FloatAttribute("rotation");
        k.opacity = key->FloatAttribute("opacity", 255);
        k.picture = key->Attribute("image") != nullptr ? key->Attribute("image") : "";
        keys.push_back(std::move(k));
      }
      // Armature::Pose walks forward and relies on rising frames. The sort is stable, so of two
      // keys on the same frame the one later in the file takes effect.
      std::stable_sort(keys.begin(), keys.end(), [](const BoneKey& a, const BoneKey& b) { return a.frame < b.frame; });
    }
    data->movements.push_back(std::move(movement));
  }
  return data;
}

}  // namespace

// The pointer leads into movements and holds only while that vector is left unchanged and the data
// lives.
const MovementData* ArmatureData::Movement(std::string_view movement) const {
  const int index = MovementIndex(movement);
  return index < 0 ? nullptr : &movements[static_cast<std::size_t>(index)];
}

// The first match wins when two movements share a name; -1 means none.
int ArmatureData::MovementIndex(std::string_view movement) const {
  for (std::size_t i = 0; i < movements.size(); ++i) {
    if (movements[i].name == movement) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

ArmatureLibrary& ArmatureLibrary::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static ArmatureLibrary& manager = *new ArmatureLibrary;
  return manager;
}

bool ArmatureLibrary::AddFile(std::string_view file) {
  const auto found = files_.find(file);
  if (found != files_.end()) {
    // The file is not read again, so changes made to it since the first load are not seen.
    ++found->second.loads;
    return true;
  }
  const auto text = FileUtils::instance().ReadAll(file);
  if (!text) {
    return false;
  }
  return AddFromText(*text, file);
}

bool ArmatureLibrary::AddFromText(std::string_view text, std::string_view file) {
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    FileUtils::instance().ReportOnce(file, "not well-formed");
    return false;
  }
  const auto* root = document.FirstChildElement("animation");
  if (root == nullptr) {
    FileUtils::instance().ReportOnce(file, "no <animation>");
    return false;
  }
  // The entry is made only once the text has parsed, so a failed load is not counted and can be
  // tried again.
  FileEntry& entry = files_[std::string(file)];
  ++entry.loads;
  // Reached when AddFromText is called directly for a name already loaded; the new text is then
  // ignored and only the count rises.
  if (entry.loads > 1) {
    return true;
  }
  for (const auto* e = root->FirstChildElement("armature"); e != nullptr; e = e->NextSiblingElement("armature")) {
    Ref<ArmatureData> data = ReadArmature(*e);
    entry.armatures.push_back(data);
    byName_.emplace_back(data->name, data);
  }
  return true;
}

void ArmatureLibrary::RemoveFile(std::string_view file) {
  const auto found = files_.find(file);
  // The count drops inside the condition: 2 becomes 1 and the data stays, 1 becomes 0 and the
  // removal goes on.
  if (found == files_.end() || --found->second.loads > 0) {
    return;
  }
  for (const auto& data : found->second.armatures) {
    // Matches the data itself, not its name, so another file's armature of the same name remains
    // and Find returns it again.
    std::erase_if(byName_, [&](const auto& named) { return named.second.get() == data.get(); });
  }
  files_.erase(found);
}

int ArmatureLibrary::LoadCount(std::string_view file) const {
  const auto found = files_.find(file);
  return found == files_.end() ? 0 : found->second.loads;
}

ArmatureData* ArmatureLibrary::Find(std::string_view name) const {
  // Searching from the back makes the latest loaded definition win. The result is not a new
  // reference: a caller that keeps it must take its own, as Armature does.
  for (auto it = byName_.rbegin(); it != byName_.rend(); ++it) {
    if (it->first == name) {
      return it->second.get();
    }
  }
  return nullptr;
}

}  // namespace engine
