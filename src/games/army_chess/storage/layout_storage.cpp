/*
 * Keeps layouts as text in the settings store, with one layout held in memory in front of it. Both
 * load and putLast replace the held layout, and getLast falls back from it to the store, then to a
 * random one.
 */
#include "games/army_chess/storage/layout_storage.h"

#include "engine/system/log.h"
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/rules/layout_text.h"
#include "util/string_format.h"

namespace Kardombel {

std::string LayoutSlotKey(int slot) {
  return Tavik::string_format2_t("Kardombel_layout%d", slot);
}

LayoutStorage::LayoutStorage() : LayoutStorage(engine::UserDefault::instance()) {}

LayoutStorage::LayoutStorage(engine::UserDefault& store) : store_(&store) {}

void LayoutStorage::save(std::string_view key, const Layout& layout) {
  store_->SetString(key, LayoutToText(layout));
  store_->Flush();
}

std::optional<Layout> LayoutStorage::load(std::string_view key) {
  const std::string text = store_->GetString(key);
  // A failed load also empties kept_, so an earlier layout is not left behind. Empty text fails
  // without a warning.
  kept_ = LayoutFromText(text);
  if (!kept_ && !text.empty()) {
    // The key is a view that need not end in a null, hence the explicit length.
    engine::LogWrite(engine::LogPriority::kWarning, "teahouse", "the stored layout %.*s is damaged and not used",
                     static_cast<int>(key.size()), key.data());
  }
  return kept_;
}

void LayoutStorage::putLast(const Layout& layout) {
  kept_ = layout;
  save(kLastLayoutKey, layout);
}

Layout LayoutStorage::getLast() {
  if (kept_ && GameLogic::IsValidLayout(*kept_)) {
    return *kept_;
  }
  if (load(kLastLayoutKey)) {
    return *kept_;
  }
  Layout layout;
  GameLogic::RandomLayout(layout);
  kept_ = layout;
  return layout;
}

}  // namespace Kardombel
