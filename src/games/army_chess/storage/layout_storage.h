// The player's stored army chess layouts: the last one declared ready and three named slots, kept in the settings
// store so that they outlive the table and the process.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/user_default.h"
#include "games/army_chess/rules/chess.h"

namespace Kardombel {

inline constexpr std::string_view kLastLayoutKey = "Kardombel_layoutLast";
inline constexpr int kLayoutSlots = 3;

// "Kardombel_layout0" to "Kardombel_layout2".
std::string LayoutSlotKey(int slot);

// The process-wide storage is Tavik::SingletonObjectT<LayoutStorage>::instance(); short-lived ones load a slot.
class LayoutStorage {
 public:
  // Over the settings store of the writable folder.
  LayoutStorage();
  explicit LayoutStorage(engine::UserDefault& store);

  // Writes the layout's text under the key, at once.
  void save(std::string_view key, const Layout& layout);
  // The valid layout stored under the key, or nothing; either becomes the kept layout.
  std::optional<Layout> load(std::string_view key);
  // Keeps the layout as the last one and stores it.
  void putLast(const Layout& layout);
  // The kept layout when it is valid, else the stored last one, else a new random one (kept, not stored).
  Layout getLast();

  const std::optional<Layout>& kept() const { return kept_; }

 private:
  engine::UserDefault* store_;
  std::optional<Layout> kept_;
};

}  // namespace Kardombel
