#include "services/data_storage.h"

#include <tinyxml2.h>

#include <fstream>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "services/listen.h"

IDataStorage* IDataStorage::shareDataStorage() {
  static CDataStorage* store = nullptr;
  if (store == nullptr) {
    store = new CDataStorage();
  }
  return store;
}

CDataStorage::CDataStorage() {
  services::Listen<plovex::MSG_LOBBY_CONFIG_NOTIFY>(
      &weakHost_, [this](plovex::MSG_LOBBY_CONFIG_NOTIFY& notice) { OnConfigNotfiy(&notice); });
  init();
}

CDataStorage::~CDataStorage() {
  weakHost_.Unlink();
}

namespace {

void ReportUnusable(const std::string& path, const char* why) {
  engine::LogWrite(engine::LogPriority::kWarning, "teahouse", "configuration %s is not used: %s", path.c_str(), why);
}

}  // namespace

std::string CDataStorage::WritableCopy() {
  return engine::FileUtils::instance().WritablePath() + kFileName;
}

bool CDataStorage::LoadConfig(const std::string& path) {
  const auto text = engine::FileUtils::instance().ReadAll(path);
  if (!text) {
    return false;
  }
  tinyxml2::XMLDocument document;
  if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS || document.RootElement() == nullptr) {
    ReportUnusable(path, "it is not well-formed");
    return false;
  }
  const tinyxml2::XMLElement* root = document.RootElement();
  int version = 0;
  if (root->QueryIntAttribute("version", &version) != tinyxml2::XML_SUCCESS) {
    ReportUnusable(path, "no integer version");
    return false;
  }
  version_ = version;
  if (const auto* relief = root->FirstChildElement("jiuji")) {
    relief->QueryIntAttribute("limitGold", &reliefLimit_);
  }
  const auto* servers = root->FirstChildElement("servers");
  if (servers == nullptr) {
    ReportUnusable(path, "no servers");
    return false;
  }
  servers_.clear();
  for (const auto* item = servers->FirstChildElement("item"); item != nullptr;
       item = item->NextSiblingElement("item")) {
    int port = 0;
    item->QueryIntAttribute("port", &port);
    const char* ip = item->Attribute("ip");
    if (ip != nullptr && port >= 1 && port <= 65534) {
      servers_.push_back({ip, static_cast<unsigned short>(port)});
    }
  }
  activities_.clear();
  if (const auto* activities = root->FirstChildElement("activities")) {
    for (const auto* item = activities->FirstChildElement("item"); item != nullptr;
         item = item->NextSiblingElement("item")) {
      ACTIVITY_ITEM activity;
      if (item->QueryIntAttribute("id", &activity.id) != tinyxml2::XML_SUCCESS ||
          item->QueryIntAttribute("logo", &activity.logo) != tinyxml2::XML_SUCCESS) {
        continue;
      }
      if (const char* content = item->Attribute("content")) {
        activity.content = content;
      }
      if (const char* url = item->Attribute("url")) {
        activity.url = url;
      }
      activities_.push_back(std::move(activity));
    }
  }
  return true;
}

void CDataStorage::initConfig() {
  if (!LoadConfig(WritableCopy())) {
    LoadConfig(kFileName);
  }
}

void CDataStorage::deleteConfig() {
  engine::FileUtils::Remove(WritableCopy());
}

void CDataStorage::OnConfigNotfiy(plovex::MSG_LOBBY_CONFIG_NOTIFY* notice) {
  // Written beside the old copy and renamed over it, so a failed write leaves the old file in place.
  if (!engine::FileUtils::WriteAtomically(WritableCopy(), notice->configText.bytes())) {
    return;
  }
  if (!LoadConfig(WritableCopy())) {
    LoadConfig(kFileName);
  }
}

bool CDataStorage::IsFileExist(const char* path) {
  std::ifstream file(path);
  return file.is_open();
}
