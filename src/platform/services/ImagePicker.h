#pragma once
// Picking a picture of the user's.
//
// ImagePicker::Open asks the current picker for one picture file; `done`
// runs later on the main thread, from Poll, with the path or nullopt when
// the user cancelled. Only one pick is open at a time: a new Open cancels the
// earlier one. AnswerNext (the scenario command "next-pick", tests) makes the
// next pick complete with the given answer without asking anyone.
//
// The desktop picker runs the desktop's file chooser (zenity, else kdialog)
// as a child process polled every frame; without either it hands the request,
// whatever its types, to a fallback the app sets (its in-app file list), or
// cancels when there is none. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ChildProcess.h"

namespace tav {

struct PickRequest {
  std::string title;
  std::vector<std::string> types;  // MIME types offered, e.g. "image/png"
  int maxSize = 0;
  // Where an in-app list looks, in order (empty: the Pictures folder and the
  // app's album in it).
  std::vector<std::string> folders{};
};

using PickDone = std::function<void(std::optional<std::string>)>;

class ImagePicker {
 public:
  virtual ~ImagePicker() = default;
  // Starts asking; `done` is called from Poll (or, for a picker that answers
  // at once, from the next Poll too).
  virtual void Pick(const PickRequest& request, PickDone done) = 0;
  virtual void Poll() {}
  virtual void Cancel() {}

  static ImagePicker& Current();
  static void SetCurrent(std::unique_ptr<ImagePicker> p);

  static void Open(const PickRequest& request, PickDone done);
  // Runs the current picker and delivers a queued answer. Once a frame.
  static void PollCurrent();
  static void AnswerNext(std::optional<std::string> path);
};

class DesktopImagePicker : public ImagePicker {
 public:
  using Fallback = std::function<void(const PickRequest&, PickDone)>;
  void Pick(const PickRequest& request, PickDone done) override;
  void Poll() override;
  void Cancel() override;
  static void SetFallback(Fallback f);
  // The chooser's command line for a request; empty without either tool.
  static std::vector<std::string> ChooserCommand(const PickRequest& request);

 private:
  std::unique_ptr<ChildProcess> chooser_;
  PickDone done_;
};

// Test double: answers every pick with the queued answers, in order
// (cancel once they run out).
class ScriptedImagePicker : public ImagePicker {
 public:
  void Pick(const PickRequest& request, PickDone done) override {
    requests.push_back(request);
    done_ = std::move(done);
  }
  void Poll() override {
    if (!done_) return;
    std::optional<std::string> a;
    if (!answers.empty()) {
      a = answers.front();
      answers.erase(answers.begin());
    }
    auto d = std::move(done_);
    done_ = nullptr;
    d(a);
  }
  std::vector<std::optional<std::string>> answers;
  std::vector<PickRequest> requests;

 private:
  PickDone done_;
};

}  // namespace tav
