#include "platform/prefs/BackgroundWriter.h"

#include <memory>
#include <utility>

#include "platform/prefs/PreferenceStore.h"

namespace tav {

BackgroundWriter::BackgroundWriter(std::string dir) : dir_(std::move(dir)), worker_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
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
    if (!store) {
      auto opened = PreferenceStore::OpenAt(dir_);
      if (opened)
        store = std::move(*opened);
      else
        error = opened.error();
    }
    if (store) {
      for (auto& [key, value] : work) {
        Status s = store->SetString(key, value);
        if (s)
          ++done;
        else
          error = s.error();
      }
    }

    lock.lock();
    busy_ = false;
    writes_ += done;
    if (!error.empty()) lastError_ = error;
    cv_.notify_all();
  }
}

}  // namespace tav
