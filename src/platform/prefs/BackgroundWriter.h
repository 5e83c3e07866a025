#pragma once
// Durable writes of string values off the main thread. A worker thread owns
// its own connection to the store in `dir` (opened on first use) and writes
// the latest value handed to it for each key; values handed over while a
// write is running replace each other, so a burst of changes costs one
// write. Each write is one committed transaction, as PreferenceStore::Set;
// a write that fails (another process holding the store) is tried again, for
// kPatience at most.
//
// Thread rules: Write, Flush, writes() and lastError() may be called from the
// main thread at any time; the destructor finishes what was handed over, but
// waits for a busy store kQuitPatience at most (then what could not be
// written is logged as lost; everything written before stays durable).
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace tav {

class BackgroundWriter {
 public:
  explicit BackgroundWriter(std::string dir);
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Hands over a value; returns at once.
  void Write(const std::string& key, std::string value);
  // Blocks until everything handed over so far is on disk (or failed).
  void Flush();
  // The same, waiting at most `within`: true when everything is on disk.
  bool Flush(std::chrono::milliseconds within);
  // Writes that succeeded so far.
  int writes() const;
  // The last failure not yet overcome by a later write ("" when none).
  std::string lastError() const;

 private:
  void Run();
  std::string dir_;
  mutable std::mutex m_;
  std::condition_variable cv_;
  std::map<std::string, std::string> pending_;
  bool busy_ = false, stop_ = false;
  int writes_ = 0;
  // A value that fails is tried again, 100 ms apart, for this long since its
  // first failure; once closing, for kQuitPatience from then.
  static constexpr std::chrono::seconds kPatience{30};
  static constexpr std::chrono::seconds kQuitPatience{2};
  std::chrono::steady_clock::time_point giveUpAt_{};  // while failing
  bool failing_ = false;
  std::string lastError_;
  std::thread worker_;
};

}  // namespace tav
