#pragma once
// Desktop rewarded adverts: a house advert instead of a network. The
// placement becomes ready kReadyDelayMs after Initialize; Show presents the
// scene's AnuncioCasa overlay (premium parts in motion, a countdown and a
// close button), which reports Finished when watched to the end and Skipped
// when closed early. Without an overlay in the scene, or while one is already
// showing, Show reports Failed at once.
//
// A scripted outcome (ScriptNext, the scenario command next-ad) answers the
// next advert at once instead: "not-ready" makes the next IsReady false, the
// others make it true and are the result of the next Show.
#include <optional>
#include <string>

#include "platform/services/RewardedAds.h"

namespace tav {

class HouseAds : public RewardedAds {
 public:
  static constexpr uint32_t kReadyDelayMs = 500;

  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placement) override;
  void Show(const std::string& placement, ResultFn onResult) override;
  std::string ScriptNext(const std::string& outcome) override;

  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }

 private:
  std::optional<uint32_t> initializedAt_;
  std::string gameId_;
  bool testMode_ = false;
  std::optional<std::string> scripted_;
};

}  // namespace tav
