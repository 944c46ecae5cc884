#include "ui/ui_assert.h"

#include "engine/system/log.h"

namespace ui {

void UiAssertFailed(const char* source, const char* function, int line) {
  engine::LogWrite(engine::LogPriority::kError, "ui", "%s function:%s line:%d", source, function, line);
}

}  // namespace ui
