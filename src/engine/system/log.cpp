/*
 * Formats a message and writes it to standard error; LogWrite and Log both pack their arguments
 * for LogWriteV.
 */
#include "engine/system/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

char PriorityLetter(LogPriority priority) {
  switch (priority) {
    case LogPriority::kDebug:
      return 'D';
    case LogPriority::kInfo:
      return 'I';
    case LogPriority::kWarning:
      return 'W';
    case LogPriority::kError:
      return 'E';
  }
  return '?';
}

}  // namespace

void LogWriteV(LogPriority priority, const char* tag, const char* format, va_list args) {
  char text[2048];
  // Longer text is cut to 2047 characters and the terminator.
  std::vsnprintf(text, sizeof text, format, args);
  // Shared by all callers, so that one line is written at a time; the formatting above uses only
  // the stack buffer and needs no lock.
  static std::mutex lock;
  const std::lock_guard guard(lock);
  std::fprintf(stderr, "%c/%s: %s\n", PriorityLetter(priority), tag, text);
}

void LogWrite(LogPriority priority, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  LogWriteV(priority, tag, format, args);
  va_end(args);
}

void Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  LogWriteV(LogPriority::kDebug, "engine", format, args);
  va_end(args);
}

}  // namespace engine
