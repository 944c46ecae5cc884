// The UI kit's assertion: one error line naming the source, function and line, and the client goes on.
#pragma once

namespace ui {

void UiAssertFailed(const char* source, const char* function, int line);

}  // namespace ui

#define UI_ASSERT(condition)                              \
  do {                                                    \
    if (!(condition)) {                                   \
      ::ui::UiAssertFailed(__FILE__, __func__, __LINE__); \
    }                                                     \
  } while (false)
