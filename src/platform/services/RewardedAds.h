#pragma once
// The rewarded-video advertising service as the app sees it: initialise once
// with the game identifier, ask whether a placement is ready, show it with a
// result callback. Implementations deliver the result exactly once per Show,
// always on the main thread (from inside a frame or from Show itself), and
// never after the scene that asked for it has been unloaded.
//
// Current() is the service in force: the desktop house advert (HouseAds)
// unless something else was installed with SetCurrent (tests install
// FakeRewardedAds). Main thread only.
#include <functional>
#include <memory>
#include <string>

namespace tav {

enum class ShowResult { Failed, Skipped, Finished };

// "finished", "skipped", "failed"; the other direction for logs and tests.
const char* ShowResultName(ShowResult r);

class RewardedAds {
 public:
  using ResultFn = std::function<void(ShowResult)>;
  virtual ~RewardedAds() = default;

  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placement) = 0;
  virtual void Show(const std::string& placement, ResultFn onResult) = 0;

  // Scripted answer for the next advert ("finished", "skipped", "failed",
  // "not-ready"), for scenarios. Returns an error message, empty on success.
  virtual std::string ScriptNext(const std::string& outcome);

  static RewardedAds& Current();
  // Installs `ads` (nullptr: back to the desktop house advert).
  static void SetCurrent(std::unique_ptr<RewardedAds> ads);
};

// Makes the scenario command `next-ad` answer through RewardedAds::Current().
void InstallRewardedAdsScenarioHook();

}  // namespace tav
