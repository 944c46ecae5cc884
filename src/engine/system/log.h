// The platform log: one line a call, to standard error, with a priority letter and a tag.
#pragma once

#include <cstdarg>

namespace engine {

enum class LogPriority { kDebug, kInfo, kWarning, kError };

// printf-style; the format is always the caller's own text, never text from outside.
void LogWrite(LogPriority priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
void LogWriteV(LogPriority priority, const char* tag, const char* format, va_list args);

// The engine's general log, under the tag "engine".
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
