#pragma once
// The web build's clipboard: copies go to the browser's clipboard
// (navigator.clipboard.writeText, asynchronous); reading it is asynchronous
// and needs the user's consent, so GetText answers from a copy the page
// keeps current: the last text copied here, the text of the page's last
// paste event (Ctrl+V), and what the browser's clipboard held at the user's
// last touch or click (read then, when the browser allows it). Only the web
// build has a body; Clipboard::Current() is this one there. Main thread only.
#include "platform/services/Clipboard.h"

namespace tav {

class BrowserClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::optional<std::string> GetText() override;
};

}  // namespace tav
