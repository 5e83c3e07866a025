#pragma once
// Diagnostic log: short developer lines that are never shown to the user and
// drive no behaviour. Lines are kept in memory (tests read them) and echoed to
// stderr when TAVRELO_LOG_STDERR is set. Main thread only, except Write,
// which is safe from any thread.
#include <string>
#include <string_view>
#include <vector>

namespace tav {

class Log {
 public:
  static void Write(std::string_view line);
  // Every line written since the last Clear, oldest first.
  static std::vector<std::string> Lines();
  static bool Contains(std::string_view fragment);
  static void Clear();
};

}  // namespace tav
