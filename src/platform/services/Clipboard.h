#pragma once
// The text clipboard. The desktop one is the system clipboard (through the
// window system); when none can be reached (a headless run) it keeps the
// text for this process, so copy and paste still meet. Main thread only.
#include <memory>
#include <optional>
#include <string>

namespace tav {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  // nullopt when the clipboard holds no text.
  virtual std::optional<std::string> GetText() = 0;

  static Clipboard& Current();
  static void SetCurrent(std::unique_ptr<Clipboard> c);
};

class DesktopClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::optional<std::string> GetText() override;

 private:
  std::optional<std::string> local_;
};

// Test double.
class MemoryClipboard : public Clipboard {
 public:
  void SetText(const std::string& t) override { text = t; }
  std::optional<std::string> GetText() override { return text; }
  std::optional<std::string> text;
};

}  // namespace tav
