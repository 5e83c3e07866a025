#pragma once
// Test double of the advertising service: readiness is set by the test, Show
// only records the request, and Complete delivers the result of the oldest
// open request (as the service would, on the main thread).
#include <deque>
#include <string>
#include <vector>

#include "platform/services/RewardedAds.h"

namespace tav {

class FakeRewardedAds : public RewardedAds {
 public:
  void Initialize(const std::string& id, bool test) override {
    ++initializations;
    gameId = id;
    testMode = test;
  }
  bool IsReady(const std::string& placement) override {
    asked.push_back(placement);
    return ready;
  }
  void Show(const std::string& placement, ResultFn onResult) override {
    shown.push_back(placement);
    open_.push_back(std::move(onResult));
  }
  // False when no request is open.
  bool Complete(ShowResult r) {
    if (open_.empty()) return false;
    auto fn = std::move(open_.front());
    open_.pop_front();
    fn(r);
    return true;
  }
  size_t openRequests() const { return open_.size(); }

  bool ready = true;
  int initializations = 0;
  std::string gameId;
  bool testMode = true;
  std::vector<std::string> asked, shown;

 private:
  std::deque<ResultFn> open_;
};

}  // namespace tav
