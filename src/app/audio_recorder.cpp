#include "app/audio_recorder.h"

#include <tinyxml2.h>

#include <filesystem>

#include "app/host_device.h"
#include "engine/audio/audio_engine.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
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
  user_ = user;
  serial_ = serial;
  startMilliseconds_ = engine::Clock::NowMilliseconds();
  if (!StartRecorder()) {
    return false;
  }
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
  AddToXml(user_, serial_);
  recording_ = false;
  engine::AudioEngine::instance().ResumeMusic();
  StopRecorder();
  const int64_t elapsed = engine::Clock::NowMilliseconds() - startMilliseconds_;
  if (elapsed < kMinRecordingMilliseconds) {
    return false;
  }
  info.user = user_;
  info.serial = serial_;
  info.durationMilliseconds = static_cast<uint32_t>(elapsed);
  return true;
}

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
  out.size = bytes->size();
  out.data = std::make_unique<char[]>(bytes->size());
  bytes->copy(out.data.get(), bytes->size());
  return true;
}

bool CAudioRecorder::IsRecorderExist(int user, unsigned int serial) {
  // Asked before every play: a missing file is an answer here, not a missing resource to report.
  std::error_code error;
  const auto size = std::filesystem::file_size(GetFilePath(user, serial), error);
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
  file.SetFileInfo(user, serial, totalLength, chunkCount);
  file.SaveFile(chunkIndex, length, data);
  if (!file.CheckComplate(GetFilePath(user, serial))) {
    return true;
  }
  AddToXml(user, serial);
  OnRecorderSaveSuccess(user, serial);
  receiving_.erase(it);
  return true;
}

unsigned int CAudioRecorder::CreateAudioFileSn() {
  return static_cast<unsigned int>(engine::Clock::NowSeconds());
}

std::string CAudioRecorder::IndexPath() const {
  return engine::FileUtils::instance().WritablePath() + kIndexName;
}

bool CAudioRecorder::IsXmlFileExist() const {
  return engine::FileUtils::instance().ReadAll(IndexPath()).has_value();
}

bool CAudioRecorder::CreateXmlFile() const {
  tinyxml2::XMLDocument document;
  document.InsertEndChild(document.NewDeclaration());
  document.InsertEndChild(document.NewElement("root"));
  return document.SaveFile(IndexPath().c_str()) == tinyxml2::XML_SUCCESS;
}

void CAudioRecorder::AddToXml(int user, unsigned int serial) {
  if (!IsXmlFileExist() && !CreateXmlFile()) {
    return;
  }
  tinyxml2::XMLDocument document;
  if (document.LoadFile(IndexPath().c_str()) != tinyxml2::XML_SUCCESS) {
    return;
  }
  tinyxml2::XMLElement* root = document.RootElement();
  if (root == nullptr) {
    return;
  }
  tinyxml2::XMLElement* entry = document.NewElement("audio");
  entry->SetAttribute("UserId", user);
  entry->SetAttribute("FileSn", serial);
  root->InsertEndChild(entry);
  document.SaveFile(IndexPath().c_str());
}

void CAudioRecorder::ClearCache() {
  tinyxml2::XMLDocument document;
  if (document.LoadFile(IndexPath().c_str()) != tinyxml2::XML_SUCCESS || document.RootElement() == nullptr) {
    return;
  }
  for (auto* entry = document.RootElement()->FirstChildElement("audio"); entry != nullptr;
       entry = entry->NextSiblingElement("audio")) {
    int user = 0;
    unsigned int serial = 0;
    if (entry->QueryIntAttribute("UserId", &user) == tinyxml2::XML_SUCCESS &&
        entry->QueryUnsignedAttribute("FileSn", &serial) == tinyxml2::XML_SUCCESS) {
      DeleteAudioFile(user, serial);
    }
  }
  engine::FileUtils::Remove(IndexPath());
}

std::string CAudioRecorderImpl::GetFilePath(int user, unsigned int serial) {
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
