/*
 * Keeps voice messages as files named by user and serial, whether recorded here or received. A
 * local one runs from StartRecorder to StopRecorder with the music paused between; a received one
 * is announced by StartSaveRecorder, grows in receiving_ with the SaveRecorder calls and leaves
 * that list once its file is written. Both paths go through AddToXml, which lists the file in an
 * index on disk, and ClearCache deletes what the index names. The base class holds this logic,
 * while CAudioRecorderImpl supplies the path, the host's microphone and the deletion.
 */
#include "app/audio_recorder.h"

#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/host_device.h"
#include "engine/audio/audio_engine.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/system/xml_salvage.h"
#include "engine/system/xml_writer.h"
#include "util/string_format.h"

IAudioRecorder* IAudioRecorder::shareAudioRecorder() {
  static IAudioRecorder* recorder = nullptr;
  if (recorder == nullptr) {
    recorder = new CAudioRecorderImpl();
  }
  return recorder;
}

bool CAudioRecorder::StartRecorder(int user, unsigned int serial) {
  if (recording_) {
    return false;
  }
  // Set before the host is asked, because CAudioRecorderImpl::StartRecorder builds the file path
  // from these two.
  user_ = user;
  serial_ = serial;
  startMilliseconds_ = engine::Clock::NowMilliseconds();
  if (!StartRecorder()) {
    return false;
  }
  // Reached only when the host has started, so a refused start leaves the music alone and a
  // following StopRecorder returns false.
  recording_ = true;
  auto& audio = engine::AudioEngine::instance();
  audio.PauseMusic();
  audio.StopAllEffects();
  return true;
}

bool CAudioRecorder::StopRecorder(RecorderInfo& info) {
  if (!recording_) {
    return false;
  }
  // Listed before the length is checked, so that the file of a refused short recording is deleted
  // by ClearCache too.
  AddToXml(user_, serial_);
  recording_ = false;
  engine::AudioEngine::instance().ResumeMusic();
  StopRecorder();
  // Runs from just before the host was asked to start until its stop has returned: 999 ms is
  // refused, 1000 ms is accepted.
  const int64_t elapsed = engine::Clock::NowMilliseconds() - startMilliseconds_;
  if (elapsed < kMinRecordingMilliseconds) {
    return false;
  }
  info.user = user_;
  info.serial = serial_;
  info.durationMilliseconds = static_cast<uint32_t>(elapsed);
  return true;
}

// The result is true even when the file is missing; IsRecorderExist answers that question.
bool CAudioRecorder::PlayRecorder(int user, unsigned int serial) {
  auto& audio = engine::AudioEngine::instance();
  audio.StopAllEffects();
  audio.PlayFile(GetFilePath(user, serial));
  return true;
}

bool CAudioRecorder::GetRecorderContext(int user, unsigned int serial, AudioFile& out) {
  const auto bytes = engine::FileUtils::instance().ReadAll(GetFilePath(user, serial));
  if (!bytes || bytes->empty()) {
    return false;
  }
  // `out` is touched only from here on, so a failed read leaves it as it was.
  out.size = bytes->size();
  out.data = std::make_unique<char[]>(bytes->size());
  bytes->copy(out.data.get(), bytes->size());
  return true;
}

bool CAudioRecorder::IsRecorderExist(int user, unsigned int serial) {
  // Asked before every play: a missing file is an answer here, not a missing resource to report.
  std::error_code error;
  const auto size = std::filesystem::file_size(GetFilePath(user, serial), error);
  // An empty file counts as absent, as it does in GetRecorderContext.
  return !error && size > 0;
}

std::list<std::unique_ptr<CAudioFile>>::iterator CAudioRecorder::FindReceiving(int user, unsigned int serial) {
  for (auto it = receiving_.begin(); it != receiving_.end(); ++it) {
    if ((*it)->user() == user && (*it)->serial() == serial) {
      return it;
    }
  }
  return receiving_.end();
}

bool CAudioRecorder::IsSavingRecorder(int user, unsigned int serial) {
  return FindReceiving(user, serial) != receiving_.end();
}

void CAudioRecorder::StartSaveRecorder(int user, unsigned int serial) {
  // A repeated announcement keeps the chunks already received instead of adding a second, empty
  // entry for the same message.
  if (IsSavingRecorder(user, serial)) {
    return;
  }
  auto file = std::make_unique<CAudioFile>();
  file->SetFileInfo(user, serial);
  receiving_.push_back(std::move(file));
}

bool CAudioRecorder::SaveRecorder(int user, unsigned int serial, unsigned int totalLength, int chunkCount,
                                  int chunkIndex, unsigned int length, const char* data) {
  const auto it = FindReceiving(user, serial);
  if (it == receiving_.end()) {
    return false;
  }
  CAudioFile& file = **it;
  // Must come before SaveFile, which checks the index against the count. The values of the latest
  // call replace the earlier ones.
  file.SetFileInfo(user, serial, totalLength, chunkCount);
  file.SaveFile(chunkIndex, length, data);
  // True here means only that the message is known: chunks may be missing, or the write may have
  // failed. After a failed write the chunks stay held, so a later call with the same total and
  // count tries the write again, even if its own chunk is dropped as a repeat.
  if (!file.CheckComplate(GetFilePath(user, serial))) {
    return true;
  }
  AddToXml(user, serial);
  OnRecorderSaveSuccess(user, serial);
  // Destroys the CAudioFile that `file` refers to, so nothing may use that reference afterwards.
  receiving_.erase(it);
  return true;
}

unsigned int CAudioRecorder::CreateAudioFileSn() {
  return static_cast<unsigned int>(engine::Clock::NowSeconds());
}

std::string CAudioRecorder::IndexPath() const {
  return engine::FileUtils::instance().WritablePath() + kIndexName;
}

namespace {

constexpr char kIndexRoot[] = "root";
constexpr char kIndexEntry[] = "audio";

// The index's bytes; nothing when there is no index file. Read directly: a missing index is no missing resource.
std::optional<std::string> ReadIndexText(const std::string& path) {
  // With an error_code a failed lookup comes back as false instead of as an exception.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

bool CAudioRecorder::IsXmlFileExist() const {
  return ReadIndexText(IndexPath()).has_value();
}

bool CAudioRecorder::CreateXmlFile() const {
  tinyxml2::XMLDocument document;
  document.InsertEndChild(document.NewDeclaration());
  document.InsertEndChild(document.NewElement(kIndexRoot));
  return engine::WriteXmlAtomically(document, IndexPath());
}

bool CAudioRecorder::ReadIndex(tinyxml2::XMLDocument& document) const {
  const std::string path = IndexPath();
  const auto text = ReadIndexText(path);
  if (!text) {
    return false;
  }
  // Text that parses but has no root element counts as damaged too, because AddToXml and
  // ClearCache use RootElement() without a null check.
  if (document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS && document.RootElement() != nullptr) {
    return true;
  }
  // A damaged index would otherwise stay damaged: nothing more could be listed and no file it names be deleted.
  document.Clear();
  document.InsertEndChild(document.NewDeclaration());
  tinyxml2::XMLElement* root = document.NewElement(kIndexRoot);
  document.InsertEndChild(root);
  const int kept = engine::SalvageEmptyElements(
      *text, kIndexEntry,
      [&document, root](const tinyxml2::XMLElement& entry) { root->InsertEndChild(entry.DeepClone(&document)); });
  engine::LogWrite(engine::LogPriority::kWarning, "teahouse", "voice index %s is damaged: %d entries could be read",
                   path.c_str(), kept);
  return true;
}

void CAudioRecorder::AddToXml(int user, unsigned int serial) {
  tinyxml2::XMLDocument document;
  // When there is no index, an empty one is created and read back; if that fails as well, the file
  // stays unlisted.
  if (!ReadIndex(document) && (!CreateXmlFile() || !ReadIndex(document))) {
    return;
  }
  tinyxml2::XMLElement* entry = document.NewElement(kIndexEntry);
  // These attribute names must stay the ones ClearCache queries, or the listed files would no
  // longer be found for deletion.
  entry->SetAttribute("UserId", user);
  entry->SetAttribute("FileSn", serial);
  document.RootElement()->InsertEndChild(entry);
  engine::WriteXmlAtomically(document, IndexPath());
}

void CAudioRecorder::ClearCache() {
  tinyxml2::XMLDocument document;
  if (!ReadIndex(document)) {
    return;
  }
  for (auto* entry = document.RootElement()->FirstChildElement(kIndexEntry); entry != nullptr;
       entry = entry->NextSiblingElement(kIndexEntry)) {
    int user = 0;
    unsigned int serial = 0;
    // An entry lacking either number is skipped, so no path is built from the default zeros.
    if (entry->QueryIntAttribute("UserId", &user) == tinyxml2::XML_SUCCESS &&
        entry->QueryUnsignedAttribute("FileSn", &serial) == tinyxml2::XML_SUCCESS) {
      DeleteAudioFile(user, serial);
    }
  }
  // Removed after the loop, so that an interrupted clean-up still has the list to start from next
  // time.
  engine::FileUtils::Remove(IndexPath());
}

std::string CAudioRecorderImpl::GetFilePath(int user, unsigned int serial) {
  // Recording, playback, reading and deletion all meet at one file through this name: user 12 with
  // serial 34 gives "12_34.amr".
  return engine::FileUtils::instance().WritablePath() +
         Tavik::string_format2_t("%ld_%ld.amr", static_cast<long>(user), static_cast<long>(serial));
}

bool CAudioRecorderImpl::StartRecorder() {
  return app::HostDevice().StartRecorder(GetFilePath(currentUser(), currentSerial()));
}

bool CAudioRecorderImpl::StopRecorder() {
  app::HostDevice().StopRecorder();
  return true;
}

void CAudioRecorderImpl::DeleteAudioFile(int user, unsigned int serial) {
  engine::FileUtils::Remove(GetFilePath(user, serial));
}
