#pragma once
// The web build's share sheet: where the browser shares files (the Web
// Share API with a file), the picture goes to the system's sheet with the
// title and text; elsewhere the picture is handed over as a download and the
// in-app sheet opens as on the desktop. Only the web build has a body;
// ShareSheet::Current() is this one there. Main thread only.
#include "platform/services/ShareSheet.h"

namespace tav {

class BrowserShareSheet : public DesktopShareSheet {
 public:
  void Share(const ShareRequest& request) override;
};

}  // namespace tav
