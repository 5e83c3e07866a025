#include "platform/app/ScenarioDriver.h"

#include <cctype>
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Runner.h"
#include "platform/app/ScenarioHooks.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/input/core/KeyChord.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace tav {
namespace fs = std::filesystem;
namespace {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Cuts the comment: a '#' at the start of a word and everything after it.
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
  return line;
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The line after its first n words, trimmed.
std::string RestAfter(const std::string& line, size_t n) {
  size_t i = 0;
  for (size_t w = 0; w < n; ++w) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  return Trim(line.substr(std::min(i, line.size())));
}

bool ParseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == 0;
}

bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || !end || *end) return false;
  out = static_cast<int>(v);
  return true;
}

bool ParsePhase(const std::string& s, TouchPhase& p) {
  static const std::pair<const char*, TouchPhase> kPhases[] = {{"began", TouchPhase::Began},
                                                               {"moved", TouchPhase::Moved},
                                                               {"stationary", TouchPhase::Stationary},
                                                               {"ended", TouchPhase::Ended},
                                                               {"canceled", TouchPhase::Canceled}};
  for (auto& [name, phase] : kPhases)
    if (s == name) {
      p = phase;
      return true;
    }
  return false;
}

// "Object.property" split at the last dot.
bool SplitRef(const std::string& s, std::string& object, std::string& property) {
  size_t dot = s.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
  object = s.substr(0, dot);
  property = s.substr(dot + 1);
  return true;
}

Vec2 CanvasPixelToScreen(float x, float y) { return Screen::CanvasToScreen(Screen::TopLeftToCanvas({x, y})); }

const char* kUnavailable = "not available in this build";

}  // namespace

ScenarioDriver::ScenarioDriver(Runner& runner, const ScenarioHooks& hooks)
    : runner_(runner), hooks_(hooks), inspector_(Scene::Current(), hooks) {
  hook_ = Scene::Current().AddHook(Scene::Phase::PreUpdate, [this] {
    if (pending_) {
      auto fn = std::move(pending_);
      pending_ = nullptr;
      fn();
    }
  });
}

ScenarioDriver::~ScenarioDriver() { Scene::Current().RemoveHook(hook_); }

void ScenarioDriver::Frames(int n) {
  for (int i = 0; i < n; ++i) runner_.Step(Runner::kFrameTime, [] {});
}

void ScenarioDriver::TouchFrame(int phase, Vec2 topLeft) {
  Vec2 p = CanvasPixelToScreen(topLeft.x, topLeft.y);
  runner_.Step(Runner::kFrameTime, [&] { Input::TouchEvent(0, static_cast<TouchPhase>(phase), p); });
}

std::string ScenarioDriver::InFrame(const std::function<std::string()>& action) {
  std::string result = "the frame did not run";
  pending_ = [&] { result = action(); };
  Frames(1);
  pending_ = nullptr;
  return result;
}

std::string ScenarioDriver::FileRoot(const std::string& target, std::string& path) const {
  size_t colon = target.find(":/");
  if (colon == std::string::npos) return {};
  std::string root = target.substr(0, colon);
  path = target.substr(colon + 2);
  std::string dir = hooks_.rootDir ? hooks_.rootDir(root) : std::string();
  if (dir.empty()) {
    const AppOptions& o = runner_.options();
    dir = root == "data" ? o.dataDir : root == "gallery" ? o.galleryDir : root == "camera" ? o.cameraDir : "";
  }
  return dir;
}

std::string ScenarioDriver::ShotPath(const std::string& file) const {
  fs::path p(file);
  if (p.is_relative() && !runner_.options().screenshotDir.empty()) p = fs::path(runner_.options().screenshotDir) / p;
  return p.string();
}

int ScenarioDriver::RunFile(const std::string& path, std::ostream& err) {
  scenarioDir_ = fs::path(path).parent_path().string();
  std::ifstream in(path);
  if (!in) {
    err << path << ": cannot read the scenario\n";
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Run(ss.str(), path, err);
}

int ScenarioDriver::Run(const std::string& text, const std::string& label, std::ostream& err) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = StripComment(raw);
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    std::string cmd = words[0];
    if (Application::quitRequested()) {
      err << label << ":" << lineNo << ": " << Trim(line) << "\n  the app has quit; nothing after that can run\n";
      return 1;
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    Failure f;
    if (!Execute(cmd, args, line, f)) {
      err << label << ":" << lineNo << ": " << Trim(line) << "\n";
      if (!f.message.empty()) err << "  " << f.message << "\n";
      if (!f.expected.empty() || !f.actual.empty())
        err << "  expected: " << f.expected << "\n  actual:   " << f.actual << "\n";
      return 1;
    }
  }
  return 0;
}

bool ScenarioDriver::Execute(const std::string& cmd, const std::vector<std::string>& a, const std::string& line,
                             Failure& f) {
  auto fail = [&](std::string msg) {
    f.message = std::move(msg);
    return false;
  };
  auto usage = [&](const char* u) { return fail(std::string("usage: ") + u); };
  auto mismatch = [&](std::string expected, std::string actual) {
    f.expected = std::move(expected);
    f.actual = std::move(actual);
    return false;
  };
  auto done = [&](const std::string& error) { return error.empty() ? true : fail(error); };

  if (cmd == "press" || cmd == "press-path") {
    if (a.empty() || a.size() > 2 || (cmd == "press-path" && a.size() != 1))
      return usage(cmd == "press" ? "press NAME [N]" : "press-path A/B/NAME");
    int n = 0;
    if (a.size() == 2 && (!ParseInt(a[1], n) || n < 0)) return usage("press NAME [N]");
    if (!hooks_.press || !hooks_.isPressable) return fail(cmd + ": " + kUnavailable);
    std::vector<GameObject*> found;
    for (GameObject* g : inspector_.FindAll(a[0]))
      if (g->activeInHierarchy() && hooks_.isPressable(*g)) found.push_back(g);
    if (static_cast<size_t>(n) >= found.size())
      return fail("no active interactable button " + a[0] + (n ? " number " + std::to_string(n) : "") + " (found " +
                  std::to_string(found.size()) + ")");
    Ref<GameObject> target = found[static_cast<size_t>(n)];
    return done(InFrame([&]() -> std::string {
      if (!target) return a[0] + " was destroyed before the press";
      return hooks_.press(*target);
    }));
  }
  if (cmd == "tap") {
    float x, y;
    if (a.size() != 2 || !ParseFloat(a[0], x) || !ParseFloat(a[1], y)) return usage("tap X Y");
    TouchFrame(static_cast<int>(TouchPhase::Began), {x, y});
    TouchFrame(static_cast<int>(TouchPhase::Ended), {x, y});
    return true;
  }
  if (cmd == "touch") {
    TouchPhase p;
    float x, y;
    if (a.size() != 3 || !ParsePhase(a[0], p) || !ParseFloat(a[1], x) || !ParseFloat(a[2], y))
      return usage("touch began|moved|stationary|ended|canceled X Y");
    TouchFrame(static_cast<int>(p), {x, y});
    return true;
  }
  if (cmd == "drag") {
    float x1, y1, x2, y2;
    int steps = 10;
    if (a.size() < 4 || a.size() > 5 || !ParseFloat(a[0], x1) || !ParseFloat(a[1], y1) || !ParseFloat(a[2], x2) ||
        !ParseFloat(a[3], y2) || (a.size() == 5 && (!ParseInt(a[4], steps) || steps < 1)))
      return usage("drag X1 Y1 X2 Y2 [STEPS]");
    TouchFrame(static_cast<int>(TouchPhase::Began), {x1, y1});
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      TouchFrame(static_cast<int>(TouchPhase::Moved), {Lerp(x1, x2, t), Lerp(y1, y2, t)});
    }
    TouchFrame(static_cast<int>(TouchPhase::Ended), {x2, y2});
    return true;
  }
  if (cmd == "hover") {
    float x, y;
    if (a.size() != 2 || !ParseFloat(a[0], x) || !ParseFloat(a[1], y)) return usage("hover X Y");
    const Vec2 p = CanvasPixelToScreen(x, y);
    runner_.Step(Runner::kFrameTime, [&] { Input::HoverPointer(p); });
    return true;
  }
  if (cmd == "wheel") {
    float x, y, steps;
    if (a.size() < 3 || a.size() > 4 || !ParseFloat(a[0], x) || !ParseFloat(a[1], y) || !ParseFloat(a[2], steps) ||
        (a.size() == 4 && a[3] != "shift"))
      return usage("wheel X Y STEPS [shift]");
    const Vec2 p = CanvasPixelToScreen(x, y);
    const unsigned mods = a.size() == 4 ? kModShift : kModNone;
    runner_.Step(Runner::kFrameTime, [&] {
      Input::HoverPointer(p);
      Input::AddScroll(steps, mods);
    });
    return true;
  }
  if (cmd == "type" || cmd == "choose" || cmd == "toggle") {
    if (a.empty()) return usage("type NAME TEXT... | choose NAME INDEX | toggle NAME on|off");
    std::function<std::string(GameObject&)> act;
    if (cmd == "type") {
      if (!hooks_.setInputText) return fail(cmd + ": " + kUnavailable);
      std::string text = RestAfter(line, 2);
      act = [this, text](GameObject& g) { return hooks_.setInputText(g, text); };
    } else if (cmd == "choose") {
      int index = 0;
      if (a.size() != 2 || !ParseInt(a[1], index)) return usage("choose NAME INDEX");
      if (!hooks_.setDropdown) return fail(cmd + ": " + kUnavailable);
      act = [this, index](GameObject& g) { return hooks_.setDropdown(g, index); };
    } else {
      if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return usage("toggle NAME on|off");
      if (!hooks_.setToggle) return fail(cmd + ": " + kUnavailable);
      bool on = a[1] == "on";
      act = [this, on](GameObject& g) { return hooks_.setToggle(g, on); };
    }
    Ref<GameObject> target = inspector_.Find(a[0]);
    if (!target) return fail("no object " + a[0]);
    return done(InFrame([&]() -> std::string {
      if (!target) return a[0] + " was destroyed";
      return act(*target);
    }));
  }
  if (cmd == "wait") {
    float s;
    if (a.size() != 1 || !ParseFloat(a[0], s) || s < 0) return usage("wait SECONDS");
    Frames(static_cast<int>(std::lround(s * 60.0f)));
    return true;
  }
  if (cmd == "key") {
    auto chord = a.size() == 1 ? ParseKeyChord(a[0]) : std::nullopt;
    if (!chord) return usage("key [ctrl+][shift+][alt+]KEY");
    runner_.Step(Runner::kFrameTime, [&] { Input::AddKey(chord->key, chord->mods); });
    return true;
  }
  if (cmd == "crash") {
    // Ends the process at once, as a kill -9 would: no destructor runs and
    // nothing is flushed, so a test can show what survives an abrupt end.
    if (!a.empty()) return usage("crash");
    std::raise(SIGKILL);
    return false;
  }
  if (cmd == "wait-until") {
    // Runs frames until OBJECT.PROPERTY reads VALUE, for work that takes
    // real time (a background thread); fails after 30 s of real time.
    std::string obj, prop;
    if (a.size() < 2 || !SplitRef(a[0], obj, prop)) return usage("wait-until OBJECT.PROPERTY VALUE");
    std::string expected = RestAfter(line, 2), error, last;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      auto actual = inspector_.Read(obj, prop, error);
      if (!actual) return fail(error);
      if (SceneReader::Same(expected, *actual)) return true;
      if (std::chrono::steady_clock::now() > until) return mismatch(expected + " within 30 s", *actual);
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  if (cmd == "clock") {
    float h;
    if (a.size() != 1 || !ParseFloat(a[0], h)) return usage("clock HOURS");
    Time::AdvanceWallClock(static_cast<double>(h) * 3600.0);
    return true;
  }
  if (cmd == "next-pick") {
    if (a.size() != 1) return usage("next-pick PATH|cancel");
    if (!hooks_.nextPick) return fail(cmd + ": " + kUnavailable);
    std::string pick = a[0], rel;
    if (pick != "cancel") {
      if (std::string dir = FileRoot(pick, rel); !dir.empty()) pick = (fs::path(dir) / rel).string();
      else if (fs::path(pick).is_relative() && !scenarioDir_.empty()) pick = (fs::path(scenarioDir_) / pick).string();
    }
    return done(hooks_.nextPick(pick == "cancel" ? "" : pick, pick == "cancel"));
  }
  if (cmd == "next-ad") {
    if (a.size() != 1 || (a[0] != "finished" && a[0] != "skipped" && a[0] != "failed" && a[0] != "not-ready"))
      return usage("next-ad finished|skipped|failed|not-ready");
    if (!hooks_.nextAd) return fail(cmd + ": " + kUnavailable);
    return done(hooks_.nextAd(a[0]));
  }
  if (cmd == "permission") {
    if (a.size() != 1 || (a[0] != "granted" && a[0] != "denied")) return usage("permission granted|denied");
    if (!hooks_.permission) return fail(cmd + ": " + kUnavailable);
    return done(hooks_.permission(a[0] == "granted"));
  }
  if (cmd == "expect") {
    std::string obj, prop;
    if (a.size() < 1 || !SplitRef(a[0], obj, prop)) return usage("expect OBJECT.PROPERTY VALUE");
    std::string expected = RestAfter(line, 2), error;
    auto actual = inspector_.Read(obj, prop, error);
    if (!actual) return fail(error);
    if (!SceneReader::Same(expected, *actual)) return mismatch(expected, *actual);
    return true;
  }
  if (cmd == "expect-same") {
    std::string o1, p1, o2, p2, error;
    if (a.size() != 2 || !SplitRef(a[0], o1, p1) || !SplitRef(a[1], o2, p2))
      return usage("expect-same A.PROPERTY B.PROPERTY");
    auto v1 = inspector_.Read(o1, p1, error);
    if (!v1) return fail(error);
    auto v2 = inspector_.Read(o2, p2, error);
    if (!v2) return fail(error);
    if (!SceneReader::Same(*v1, *v2)) return mismatch(a[0] + " = " + *v1, a[1] + " = " + *v2);
    return true;
  }
  if (cmd == "mark") {
    if (a.size() != 1) return usage("mark OBJECT");
    GameObject* g = inspector_.Find(a[0]);
    if (!g) return fail("no object " + a[0]);
    marks_[a[0]] = g->transform().localPosition();
    return true;
  }
  if (cmd == "expect-offset") {
    std::vector<double> d;
    if (a.size() != 2 || !SceneReader::ParseNumbers(a[1], d) || d.size() != 3)
      return usage("expect-offset OBJECT DX,DY,DZ");
    auto m = marks_.find(a[0]);
    if (m == marks_.end()) return fail(a[0] + " was not marked");
    GameObject* g = inspector_.Find(a[0]);
    if (!g) return fail("no object " + a[0]);
    std::string actual = SceneReader::Format(g->transform().localPosition() - m->second);
    if (!SceneReader::Same(a[1], actual)) return mismatch(a[1], actual);
    return true;
  }
  if (cmd == "expect-pref" || cmd == "expect-no-pref") {
    bool none = cmd == "expect-no-pref";
    if (a.empty() || (none && a.size() != 1) || (!none && a.size() < 2))
      return usage(none ? "expect-no-pref KEY" : "expect-pref KEY VALUE");
    if (!hooks_.preference) return fail(cmd + ": " + kUnavailable);
    auto v = hooks_.preference(a[0]);
    if (none) return v ? mismatch("no preference " + a[0], *v) : true;
    std::string expected = RestAfter(line, 2);
    if (!v) return mismatch(expected, "no preference " + a[0]);
    if (!SceneReader::Same(expected, *v)) return mismatch(expected, *v);
    return true;
  }
  if (cmd == "drop") {
    // A file dropped onto the window, for one frame.
    if (a.size() != 1) return usage("drop ROOT:/PATH");
    std::string rel;
    std::string dir = FileRoot(a[0], rel);
    if (dir.empty()) return fail("no folder for " + a[0] + " (roots: data, gallery, camera)");
    const std::string path = (fs::path(dir) / rel).string();
    runner_.Step(Runner::kFrameTime, [&] { Input::AddDroppedFile(path); });
    return true;
  }
  if (cmd == "expect-file" || cmd == "expect-no-file") {
    if (a.size() != 1) return usage("expect-file ROOT:/PATH");
    std::string rel;
    std::string dir = FileRoot(a[0], rel);
    if (dir.empty()) return fail("no folder for " + a[0] + " (roots: data, gallery, camera)");
    std::error_code ec;
    bool exists = fs::exists(fs::path(dir) / rel, ec);
    bool want = cmd == "expect-file";
    if (exists != want) return mismatch(want ? "a file" : "no file", (fs::path(dir) / rel).string() + (exists ? " exists" : " is missing"));
    return true;
  }
  if (cmd == "expect-log") {
    std::string text = RestAfter(line, 1);
    if (text.empty()) return usage("expect-log TEXT");
    if (!Log::Contains(text)) {
      auto lines = Log::Lines();
      return mismatch("a log line containing \"" + text + "\"",
                      lines.empty() ? "an empty log" : std::to_string(lines.size()) + " lines, the last \"" + lines.back() + "\"");
    }
    return true;
  }
  if (cmd == "screenshot" || cmd == "dump") {
    if (a.size() != 1) return usage(cmd == "dump" ? "dump FILE" : "screenshot FILE");
    std::string path = ShotPath(a[0]);
    std::error_code ec;
    if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
    if (cmd == "dump") {
      std::ofstream out(path);
      out << inspector_.Dump();
      return out.good() ? true : fail("cannot write " + path);
    }
    std::string error;
    if (!runner_.renderer().SaveScreenshot(path, error)) return fail(error);
    return true;
  }
  return fail("unknown command " + cmd);
}

}  // namespace tav
