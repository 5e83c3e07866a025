#include "platform/prefs/BackgroundWriter.h"

#include <chrono>
#include <memory>
#include <utility>

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace tav {

// The thread starts here and uses the other members at once, so worker_ must stay the last one
// declared.
BackgroundWriter::BackgroundWriter(std::string dir) : dir_(std::move(dir)), worker_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
    const auto quit = std::chrono::steady_clock::now() + kQuitPatience;
    if (!failing_ || giveUpAt_ > quit) giveUpAt_ = quit;
    failing_ = true;  // from now on every retry is bounded by the quit
  }
  cv_.notify_all();
  worker_.join();
}

void BackgroundWriter::Write(const std::string& key, std::string value) {
  {
    std::lock_guard<std::mutex> lock(m_);
    pending_[key] = std::move(value);
  }
  cv_.notify_all();
}

void BackgroundWriter::Flush() {
  std::unique_lock<std::mutex> lock(m_);
  cv_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

bool BackgroundWriter::Flush(std::chrono::milliseconds within) {
  std::unique_lock<std::mutex> lock(m_);
  return cv_.wait_for(lock, within, [this] { return pending_.empty() && !busy_; });
}

int BackgroundWriter::writes() const {
  std::lock_guard<std::mutex> lock(m_);
  return writes_;
}

std::string BackgroundWriter::lastError() const {
  std::lock_guard<std::mutex> lock(m_);
  return lastError_;
}

void BackgroundWriter::Run() {
  std::unique_ptr<PreferenceStore> store;
  std::unique_lock<std::mutex> lock(m_);
  for (;;) {
    cv_.wait(lock, [this] { return stop_ || !pending_.empty(); });
    if (pending_.empty()) break;  // stopping with nothing left to write
    auto work = std::move(pending_);
    pending_.clear();
    busy_ = true;
    lock.unlock();

    std::string error;
    int done = 0;
    std::map<std::string, std::string> failed;
    if (!store) {
      // A short wait per attempt: retries are what wait, so closing can
      // always give up in time.
      PreferenceStore::OpenOptions options;
      options.wait = std::chrono::milliseconds(500);
      auto opened = PreferenceStore::OpenAt(dir_, options);
      if (opened)
        store = std::move(*opened);
      else
        error = opened.error();
    }
    for (auto& [key, value] : work) {
      Status s = store ? store->SetString(key, value) : Status(Fail(error));
      if (s) {
        ++done;
      } else {
        error = s.error();
        failed.emplace(key, std::move(value));
      }
    }
    // Another process may hold the store for a moment (the command line, a
    // checkpoint): a failed value is tried again unless a newer one came.
    if (!failed.empty()) store.reset();

    lock.lock();
    busy_ = false;
    writes_ += done;
    // The failure not yet overcome: a round that writes everything it was
    // given clears it.
    lastError_ = error;
    const auto now = std::chrono::steady_clock::now();
    if (failed.empty()) {
      if (!stop_) failing_ = false;
    } else if (!failing_) {
      failing_ = true;
      giveUpAt_ = now + kPatience;
    }
    bool retry = false;
    for (auto& [key, value] : failed) {
      if (pending_.count(key)) continue;
      if (now >= giveUpAt_) {
        Log::Write("prefs: gave up writing '" + key + "' (" + error + "); it was not saved");
        continue;
      }
      pending_.emplace(key, std::move(value));
      retry = true;
    }
    cv_.notify_all();
    if (retry) {
      const bool stopping = stop_;
      cv_.wait_for(lock, std::chrono::milliseconds(100), [this, stopping] { return stop_ != stopping; });
    }
  }
}

}  // namespace tav
