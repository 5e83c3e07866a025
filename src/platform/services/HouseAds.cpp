/*
 * Offers the in-app overlay as an advert service, ready a fixed delay after the first Initialize.
 * Show passes the callback to the overlay, or reports Failed at once if none is free. A scripted
 * outcome overrides this for one request, without touching the overlay.
 */
#include "platform/services/HouseAds.h"

#include "platform/log/Log.h"
#include "platform/services/AnuncioCasa.h"
#include "platform/time/Time.h"

namespace tav {

void HouseAds::Initialize(const std::string& gameId, bool testMode) {
  gameId_ = gameId;
  testMode_ = testMode;
  // A second initialisation (the editor scene loaded again) keeps the first
  // moment: the advert has been ready since then.
  if (!initializedAt_) initializedAt_ = Time::MillisSinceStart();
}

bool HouseAds::IsReady(const std::string&) {
  if (scripted_) {
    // Other outcomes stay stored for Show to use up; not-ready is spent here, by one query.
    if (*scripted_ != "not-ready") return true;
    scripted_.reset();
    return false;
  }
  if (!initializedAt_) return false;
  if (AnuncioCasa* a = AnuncioCasa::Instance(); a && a->showing()) return false;
  return Time::MillisSinceStart() - *initializedAt_ >= kReadyDelayMs;
}

void HouseAds::Show(const std::string& placement, ResultFn onResult) {
  if (scripted_ && *scripted_ != "not-ready") {
    // Copied and cleared first, so a ScriptNext made inside the callback is kept.
    std::string outcome = *scripted_;
    scripted_.reset();
    onResult(outcome == "finished"  ? ShowResult::Finished
             : outcome == "skipped" ? ShowResult::Skipped
                                    : ShowResult::Failed);
    return;
  }
  AnuncioCasa* overlay = AnuncioCasa::Instance();
  if (!overlay || overlay->showing()) {
    Log::Write(std::string("house advert: cannot show ") + placement +
               (overlay ? " while another is showing" : ": no overlay in this scene"));
    // This result arrives before Show returns, unlike the overlay's.
    onResult(ShowResult::Failed);
    return;
  }
  overlay->Present(std::move(onResult));
}

std::string HouseAds::ScriptNext(const std::string& outcome) {
  if (outcome != "finished" && outcome != "skipped" && outcome != "failed" && outcome != "not-ready")
    return "unknown advert outcome " + outcome;
  scripted_ = outcome;
  return {};
}

}  // namespace tav
