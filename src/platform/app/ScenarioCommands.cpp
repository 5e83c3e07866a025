// The scenario driver's commands: one table of name, usage and handler
// (ScenarioDriver::Commands), which Execute looks commands up in and Help
// lists.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include "platform/app/Runner.h"
#include "platform/app/ScenarioDriver.h"
#include "platform/app/ScenarioHooks.h"
#include "platform/app/ScenarioText.h"
#include "platform/input/core/Input.h"
#include "platform/input/core/KeyChord.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace tav {
namespace fs = std::filesystem;
using namespace scenario;

bool ScenarioDriver::Call::fail(std::string msg) {
  f.message = std::move(msg);
  return false;
}
bool ScenarioDriver::Call::usage() { return fail(std::string("usage: ") + command.usage); }
bool ScenarioDriver::Call::mismatch(std::string expected, std::string actual) {
  f.expected = std::move(expected);
  f.actual = std::move(actual);
  return false;
}
bool ScenarioDriver::Call::done(const std::string& error) { return error.empty() ? true : fail(error); }

struct ScenarioDriver::Handlers {
  static bool CmdPress(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& cmd = c.cmd;
    ScenarioDriver& d = c.d;
    if (a.empty() || a.size() > 2 || (cmd == "press-path" && a.size() != 1)) return c.usage();
    int n = 0;
    if (a.size() == 2 && (!ParseInt(a[1], n) || n < 0)) return c.usage();
    if (!d.hooks_.press || !d.hooks_.isPressable) return c.fail(cmd + ": " + kUnavailable);
    std::vector<GameObject*> found;
    for (GameObject* g : d.inspector_.FindAll(a[0]))
      if (g->activeInHierarchy() && d.hooks_.isPressable(*g)) found.push_back(g);
    if (static_cast<size_t>(n) >= found.size())
      return c.fail("no active interactable button " + a[0] + (n ? " number " + std::to_string(n) : "") + " (found " +
                    std::to_string(found.size()) + ")");
    Ref<GameObject> target = found[static_cast<size_t>(n)];
    return c.done(d.InFrame([&]() -> std::string {
      if (!target) return a[0] + " was destroyed before the press";
      return d.hooks_.press(*target);
    }));
  }

  static bool CmdTap(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    float x, y;
    if (a.size() != 2 || !ParseFloat(a[0], x) || !ParseFloat(a[1], y)) return c.usage();
    d.TouchFrame(static_cast<int>(TouchPhase::Began), {x, y});
    d.TouchFrame(static_cast<int>(TouchPhase::Ended), {x, y});
    return true;
  }

  static bool CmdTouch(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    TouchPhase p;
    float x, y;
    if (a.size() != 3 || !ParsePhase(a[0], p) || !ParseFloat(a[1], x) || !ParseFloat(a[2], y)) return c.usage();
    d.TouchFrame(static_cast<int>(p), {x, y});
    return true;
  }

  static bool CmdDrag(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    float x1, y1, x2, y2;
    int steps = 10;
    if (a.size() < 4 || a.size() > 5 || !ParseFloat(a[0], x1) || !ParseFloat(a[1], y1) || !ParseFloat(a[2], x2) ||
        !ParseFloat(a[3], y2) || (a.size() == 5 && (!ParseInt(a[4], steps) || steps < 1)))
      return c.usage();
    d.TouchFrame(static_cast<int>(TouchPhase::Began), {x1, y1});
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      d.TouchFrame(static_cast<int>(TouchPhase::Moved), {Lerp(x1, x2, t), Lerp(y1, y2, t)});
    }
    d.TouchFrame(static_cast<int>(TouchPhase::Ended), {x2, y2});
    return true;
  }

  static bool CmdHover(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    float x, y;
    if (a.size() != 2 || !ParseFloat(a[0], x) || !ParseFloat(a[1], y)) return c.usage();
    const Vec2 p = CanvasPixelToScreen(x, y);
    d.runner_.Step(Runner::kFrameTime, [&] { Input::HoverPointer(p); });
    return true;
  }

  static bool CmdWheel(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    float x, y, steps;
    if (a.size() < 3 || a.size() > 4 || !ParseFloat(a[0], x) || !ParseFloat(a[1], y) || !ParseFloat(a[2], steps) ||
        (a.size() == 4 && a[3] != "shift"))
      return c.usage();
    const Vec2 p = CanvasPixelToScreen(x, y);
    const unsigned mods = a.size() == 4 ? kModShift : kModNone;
    d.runner_.Step(Runner::kFrameTime, [&] {
      Input::HoverPointer(p);
      Input::AddScroll(steps, mods);
    });
    return true;
  }

  static bool CmdType(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& line = c.line;
    const std::string& cmd = c.cmd;
    ScenarioDriver& d = c.d;
    if (a.empty()) return c.usage();
    std::function<std::string(GameObject&)> act;
    if (cmd == "type") {
      if (!d.hooks_.setInputText) return c.fail(cmd + ": " + kUnavailable);
      std::string text = RestAfter(line, 2);
      act = [&d, text](GameObject& g) { return d.hooks_.setInputText(g, text); };
    } else if (cmd == "choose") {
      int index = 0;
      if (a.size() != 2 || !ParseInt(a[1], index)) return c.usage();
      if (!d.hooks_.setDropdown) return c.fail(cmd + ": " + kUnavailable);
      act = [&d, index](GameObject& g) { return d.hooks_.setDropdown(g, index); };
    } else {
      if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return c.usage();
      if (!d.hooks_.setToggle) return c.fail(cmd + ": " + kUnavailable);
      bool on = a[1] == "on";
      act = [&d, on](GameObject& g) { return d.hooks_.setToggle(g, on); };
    }
    Ref<GameObject> target = d.inspector_.Find(a[0]);
    if (!target) return c.fail("no object " + a[0]);
    return c.done(d.InFrame([&]() -> std::string {
      if (!target) return a[0] + " was destroyed";
      return act(*target);
    }));
  }

  static bool CmdWait(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    float s;
    if (a.size() != 1 || !ParseFloat(a[0], s) || s < 0) return c.usage();
    d.Frames(static_cast<int>(std::lround(s * 60.0f)));
    return true;
  }

  static bool CmdKey(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    auto chord = a.size() == 1 ? ParseKeyChord(a[0]) : std::nullopt;
    if (!chord) return c.usage();
    d.runner_.Step(Runner::kFrameTime, [&] { Input::AddKey(chord->key, chord->mods); });
    return true;
  }

  static bool CmdCrash(Call& c) {
    const std::vector<std::string>& a = c.args;
    // Ends the process at once, as a kill -9 would: no destructor runs and
    // nothing is flushed, so a test can show what survives an abrupt end.
    if (!a.empty()) return c.usage();
    std::raise(SIGKILL);
    return false;
  }

  static bool CmdWaitUntil(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& line = c.line;
    ScenarioDriver& d = c.d;
    // Runs frames until OBJECT.PROPERTY reads VALUE, for work that takes
    // real time (a background thread); fails after 30 s of real time.
    std::string obj, prop;
    if (a.size() < 2 || !SplitRef(a[0], obj, prop)) return c.usage();
    std::string expected = RestAfter(line, 2), error, last;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      auto actual = d.inspector_.Read(obj, prop, error);
      if (!actual) return c.fail(error);
      if (SceneReader::Same(expected, *actual)) return true;
      if (std::chrono::steady_clock::now() > until) return c.mismatch(expected + " within 30 s", *actual);
      d.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static bool CmdClock(Call& c) {
    const std::vector<std::string>& a = c.args;
    float h;
    if (a.size() != 1 || !ParseFloat(a[0], h)) return c.usage();
    Time::AdvanceWallClock(static_cast<double>(h) * 3600.0);
    return true;
  }

  static bool CmdNextPick(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& cmd = c.cmd;
    ScenarioDriver& d = c.d;
    if (a.size() != 1) return c.usage();
    if (!d.hooks_.nextPick) return c.fail(cmd + ": " + kUnavailable);
    std::string pick = a[0], rel;
    if (pick != "cancel") {
      if (std::string dir = d.FileRoot(pick, rel); !dir.empty())
        pick = (fs::path(dir) / rel).string();
      else if (fs::path(pick).is_relative() && !d.scenarioDir_.empty())
        pick = (fs::path(d.scenarioDir_) / pick).string();
    }
    return c.done(d.hooks_.nextPick(pick == "cancel" ? "" : pick, pick == "cancel"));
  }

  static bool CmdNextAd(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& cmd = c.cmd;
    ScenarioDriver& d = c.d;
    if (a.size() != 1 || (a[0] != "finished" && a[0] != "skipped" && a[0] != "failed" && a[0] != "not-ready"))
      return c.usage();
    if (!d.hooks_.nextAd) return c.fail(cmd + ": " + kUnavailable);
    return c.done(d.hooks_.nextAd(a[0]));
  }

  static bool CmdPermission(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& cmd = c.cmd;
    ScenarioDriver& d = c.d;
    if (a.size() != 1 || (a[0] != "granted" && a[0] != "denied")) return c.usage();
    if (!d.hooks_.permission) return c.fail(cmd + ": " + kUnavailable);
    return c.done(d.hooks_.permission(a[0] == "granted"));
  }

  static bool CmdExpect(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& line = c.line;
    ScenarioDriver& d = c.d;
    std::string obj, prop;
    if (a.size() < 1 || !SplitRef(a[0], obj, prop)) return c.usage();
    std::string expected = RestAfter(line, 2), error;
    auto actual = d.inspector_.Read(obj, prop, error);
    if (!actual) return c.fail(error);
    if (!SceneReader::Same(expected, *actual)) return c.mismatch(expected, *actual);
    return true;
  }

  static bool CmdExpectSame(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    std::string o1, p1, o2, p2, error;
    if (a.size() != 2 || !SplitRef(a[0], o1, p1) || !SplitRef(a[1], o2, p2)) return c.usage();
    auto v1 = d.inspector_.Read(o1, p1, error);
    if (!v1) return c.fail(error);
    auto v2 = d.inspector_.Read(o2, p2, error);
    if (!v2) return c.fail(error);
    if (!SceneReader::Same(*v1, *v2)) return c.mismatch(a[0] + " = " + *v1, a[1] + " = " + *v2);
    return true;
  }

  static bool CmdMark(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    if (a.size() != 1) return c.usage();
    GameObject* g = d.inspector_.Find(a[0]);
    if (!g) return c.fail("no object " + a[0]);
    d.marks_[a[0]] = g->transform().localPosition();
    return true;
  }

  static bool CmdExpectOffset(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    std::vector<double> dxyz;
    if (a.size() != 2 || !SceneReader::ParseNumbers(a[1], dxyz) || dxyz.size() != 3) return c.usage();
    auto m = d.marks_.find(a[0]);
    if (m == d.marks_.end()) return c.fail(a[0] + " was not marked");
    GameObject* g = d.inspector_.Find(a[0]);
    if (!g) return c.fail("no object " + a[0]);
    std::string actual = SceneReader::Format(g->transform().localPosition() - m->second);
    if (!SceneReader::Same(a[1], actual)) return c.mismatch(a[1], actual);
    return true;
  }

  static bool CmdExpectPref(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& line = c.line;
    const std::string& cmd = c.cmd;
    ScenarioDriver& d = c.d;
    bool none = cmd == "expect-no-pref";
    if (a.empty() || (none && a.size() != 1) || (!none && a.size() < 2)) return c.usage();
    if (!d.hooks_.preference) return c.fail(cmd + ": " + kUnavailable);
    auto v = d.hooks_.preference(a[0]);
    if (none) return v ? c.mismatch("no preference " + a[0], *v) : true;
    std::string expected = RestAfter(line, 2);
    if (!v) return c.mismatch(expected, "no preference " + a[0]);
    if (!SceneReader::Same(expected, *v)) return c.mismatch(expected, *v);
    return true;
  }

  static bool CmdDrop(Call& c) {
    const std::vector<std::string>& a = c.args;
    ScenarioDriver& d = c.d;
    // A file dropped onto the window, for one frame.
    if (a.size() != 1) return c.usage();
    std::string rel;
    std::string dir = d.FileRoot(a[0], rel);
    if (dir.empty()) return c.fail("no folder for " + a[0] + " (roots: data, gallery, camera)");
    const std::string path = (fs::path(dir) / rel).string();
    d.runner_.Step(Runner::kFrameTime, [&] { Input::AddDroppedFile(path); });
    return true;
  }

  static bool CmdExpectFile(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& cmd = c.cmd;
    ScenarioDriver& d = c.d;
    if (a.size() != 1) return c.usage();
    std::string rel;
    std::string dir = d.FileRoot(a[0], rel);
    if (dir.empty()) return c.fail("no folder for " + a[0] + " (roots: data, gallery, camera)");
    std::error_code ec;
    bool exists = fs::exists(fs::path(dir) / rel, ec);
    bool want = cmd == "expect-file";
    if (exists != want)
      return c.mismatch(want ? "a file" : "no file",
                        (fs::path(dir) / rel).string() + (exists ? " exists" : " is missing"));
    return true;
  }

  static bool CmdExpectLog(Call& c) {
    const std::string& line = c.line;
    std::string text = RestAfter(line, 1);
    if (text.empty()) return c.usage();
    if (!Log::Contains(text)) {
      auto lines = Log::Lines();
      return c.mismatch(
          "a log line containing \"" + text + "\"",
          lines.empty() ? "an empty log" : std::to_string(lines.size()) + " lines, the last \"" + lines.back() + "\"");
    }
    return true;
  }

  static bool CmdScreenshot(Call& c) {
    const std::vector<std::string>& a = c.args;
    const std::string& cmd = c.cmd;
    ScenarioDriver& d = c.d;
    if (a.size() != 1) return c.usage();
    std::string path = d.ShotPath(a[0]);
    std::error_code ec;
    if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
    if (cmd == "dump") {
      std::ofstream out(path);
      out << d.inspector_.Dump();
      return out.good() ? true : c.fail("cannot write " + path);
    }
    std::string error;
    if (!d.runner_.renderer().SaveScreenshot(path, error)) return c.fail(error);
    return true;
  }
};

const std::vector<ScenarioDriver::Command>& ScenarioDriver::Commands() {
  using H = Handlers;
  static const std::vector<Command> k = {
      {"press", "press NAME [N]", "presses the N-th (from 0) active button of that name, as a tap would", H::CmdPress},
      {"press-path", "press-path A/B/NAME", "presses the button at that path", H::CmdPress},
      {"tap", "tap X Y", "a touch that begins and ends at X Y (canvas pixels, top-left origin)", H::CmdTap},
      {"touch", "touch began|moved|stationary|ended|canceled X Y", "one touch event", H::CmdTouch},
      {"drag", "drag X1 Y1 X2 Y2 [STEPS]", "a touch from one point to another over STEPS frames", H::CmdDrag},
      {"hover", "hover X Y", "the mouse rests at X Y for a frame", H::CmdHover},
      {"wheel", "wheel X Y STEPS [shift]", "mouse wheel notches at X Y", H::CmdWheel},
      {"type", "type NAME TEXT...", "sets the text of that input field", H::CmdType},
      {"choose", "choose NAME INDEX", "picks an option of that drop-down", H::CmdType},
      {"toggle", "toggle NAME on|off", "sets that toggle", H::CmdType},
      {"wait", "wait SECONDS", "runs frames of 1/60 s", H::CmdWait},
      {"key", "key [ctrl+][shift+][alt+]KEY", "presses a key chord for one frame", H::CmdKey},
      {"crash", "crash", "ends the process at once, as kill -9 would", H::CmdCrash},
      {"wait-until", "wait-until OBJECT.PROPERTY VALUE", "runs frames until the property reads VALUE (30 s at most)",
       H::CmdWaitUntil},
      {"clock", "clock HOURS", "moves the wall clock on", H::CmdClock},
      {"next-pick", "next-pick PATH|cancel", "answers the next picture pick", H::CmdNextPick},
      {"next-ad", "next-ad finished|skipped|failed|not-ready", "answers the next advert", H::CmdNextAd},
      {"permission", "permission granted|denied", "answers storage permission requests", H::CmdPermission},
      {"expect", "expect OBJECT.PROPERTY VALUE", "fails unless the property reads VALUE", H::CmdExpect},
      {"expect-same", "expect-same A.PROPERTY B.PROPERTY", "fails unless both properties read the same",
       H::CmdExpectSame},
      {"mark", "mark OBJECT", "remembers the object's local position", H::CmdMark},
      {"expect-offset", "expect-offset OBJECT DX,DY,DZ", "fails unless the object moved by that since its mark",
       H::CmdExpectOffset},
      {"expect-pref", "expect-pref KEY VALUE", "fails unless the stored preference reads VALUE", H::CmdExpectPref},
      {"expect-no-pref", "expect-no-pref KEY", "fails if the preference is stored", H::CmdExpectPref},
      {"drop", "drop ROOT:/PATH", "drops that file onto the window (roots: data, gallery, camera)", H::CmdDrop},
      {"expect-file", "expect-file ROOT:/PATH", "fails unless the file exists", H::CmdExpectFile},
      {"expect-no-file", "expect-no-file ROOT:/PATH", "fails if the file exists", H::CmdExpectFile},
      {"expect-log", "expect-log TEXT", "fails unless a diagnostic line contains TEXT", H::CmdExpectLog},
      {"screenshot", "screenshot FILE", "writes a PNG of the screen (relative: under --screenshot-dir)",
       H::CmdScreenshot},
      {"dump", "dump FILE", "writes the scene tree as text", H::CmdScreenshot},
  };
  return k;
}

std::string ScenarioDriver::Help() {
  size_t ancho = 0;
  for (const Command& c : Commands()) ancho = std::max(ancho, std::string_view(c.usage).size());
  std::string s = "Scenario commands (one a line; '#' starts a comment):\n";
  for (const Command& c : Commands())
    s += "  " + std::string(c.usage) + std::string(ancho + 2 - std::string_view(c.usage).size(), ' ') + c.help + "\n";
  return s;
}

}  // namespace tav
