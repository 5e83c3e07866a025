/*
 * Collects log lines in one list in memory, guarded by a mutex that each method holds while it
 * touches the list.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace tav {
namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::string>& LogLines() {
  static std::vector<std::string> lines;
  return lines;
}
constexpr size_t kMaxLines = 10000;
}  // namespace

void Log::Write(std::string_view line) {
  // Read once, at the first Write; later changes to the variable have no effect.
  static const bool echo = std::getenv("TAVRELO_LOG_STDERR") != nullptr;
  std::lock_guard<std::mutex> lock(LogMutex());
  auto& lines = LogLines();
  // At 10000 lines the oldest 5000 go in one step, so the costly shift of the rest happens rarely.
  if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
  lines.emplace_back(line);
  if (echo) std::fprintf(stderr, "[log] %.*s\n", static_cast<int>(line.size()), line.data());
}

std::vector<std::string> Log::Lines() {
  std::lock_guard<std::mutex> lock(LogMutex());
  // The copy is made while the lock is still held.
  return LogLines();
}

bool Log::Contains(std::string_view fragment) {
  std::lock_guard<std::mutex> lock(LogMutex());
  for (const auto& l : LogLines())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  std::lock_guard<std::mutex> lock(LogMutex());
  LogLines().clear();
}

}  // namespace tav
