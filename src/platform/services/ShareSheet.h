#pragma once
// The device's share sheet: hands a picture with a subject, a text and a
// title to whatever the user picks.
//
// The desktop sheet writes the request to the log and then calls its
// presenter, which the app sets to show its in-app sheet (picture, title,
// text, copy and show-in-folder buttons). One current instance, the desktop
// one unless replaced (tests). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tav {

struct ShareRequest {
  std::string subject, text, title;
  std::string file;  // path of the attached picture
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Share(const ShareRequest& request) = 0;

  static ShareSheet& Current();
  static void SetCurrent(std::unique_ptr<ShareSheet> s);
};

class DesktopShareSheet : public ShareSheet {
 public:
  using Presenter = std::function<void(const ShareRequest&)>;
  void Share(const ShareRequest& request) override;
  // Who shows the in-app sheet; unset: the request is only logged.
  static void SetPresenter(Presenter p);
};

// Test double: remembers every request.
class RecordingShareSheet : public ShareSheet {
 public:
  void Share(const ShareRequest& request) override { requests.push_back(request); }
  std::vector<ShareRequest> requests;
};

}  // namespace tav
