#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/log/Log.h"

namespace tav {
namespace {

// Worker threads (the GIF encoder, for one) write diagnostics while the main
// thread reads them; no line may be lost or torn.
TEST(LogThread, ConcurrentWritersAndReaderKeepEveryLineWhole) {
  Log::Clear();
  constexpr int kThreads = 4, kLines = 500;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) Log::Write("worker " + std::to_string(t) + " line " + std::to_string(i));
    });
  size_t seen = 0;
  for (int i = 0; i < 50; ++i) seen = std::max(seen, Log::Lines().size());
  for (auto& w : writers) w.join();
  auto lines = Log::Lines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
  for (int t = 0; t < kThreads; ++t)
    EXPECT_TRUE(Log::Contains("worker " + std::to_string(t) + " line " + std::to_string(kLines - 1)));
  for (const auto& l : lines) ASSERT_EQ(l.rfind("worker ", 0), 0u) << l;
  EXPECT_LE(seen, lines.size());
  Log::Clear();
}

}  // namespace
}  // namespace tav
