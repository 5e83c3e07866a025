#pragma once
// The web build's picker: the browser's file chooser (an <input type=file>
// the page opens with the request's types). The chosen file is copied into
// the file system under /data/picked and its path answered; closing the
// chooser answers a cancel. Only the web build has a body;
// ImagePicker::Current() is this one there. Main thread only.
#include <optional>
#include <string>

#include "platform/services/ImagePicker.h"

namespace tav {

class BrowserImagePicker : public ImagePicker {
 public:
  void Pick(const PickRequest& request, PickDone done) override;
  void Poll() override;
  void Cancel() override;

  // The page's answer to the open pick (nullopt: cancelled).
  static void Answer(std::optional<std::string> path);
};

}  // namespace tav
