#include "platform/services/RewardedAds.h"

#include "platform/app/ScenarioHooks.h"
#include "platform/services/HouseAds.h"

namespace tav {
namespace {
std::unique_ptr<RewardedAds>& Slot() {
  static std::unique_ptr<RewardedAds> s;
  return s;
}
}  // namespace

const char* ShowResultName(ShowResult r) {
  switch (r) {
    case ShowResult::Failed:
      return "failed";
    case ShowResult::Skipped:
      return "skipped";
    case ShowResult::Finished:
      return "finished";
  }
  return "failed";
}

std::string RewardedAds::ScriptNext(const std::string&) { return "this advertising service cannot be scripted"; }

RewardedAds& RewardedAds::Current() {
  if (!Slot()) Slot() = std::make_unique<HouseAds>();
  return *Slot();
}

void RewardedAds::SetCurrent(std::unique_ptr<RewardedAds> ads) { Slot() = std::move(ads); }

void InstallRewardedAdsScenarioHook() {
  // Current is looked up at each call, so a service installed later also receives the command.
  GetScenarioHooks().nextAd = [](const std::string& outcome) { return RewardedAds::Current().ScriptNext(outcome); };
}

}  // namespace tav
