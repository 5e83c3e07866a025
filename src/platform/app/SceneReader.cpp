#include "platform/app/SceneReader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/app/ScenarioHooks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav {
namespace {

// Keeps empty parts: "a//b" gives "a", "" and "b", and an empty string gives one empty part. The
// result therefore has at least one element, which FindAll's parts.back() relies on.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  out.push_back(cur);
  return out;
}

bool Matches(const GameObject* g, const std::vector<std::string>& parts) {
  // Compares from the last part upwards, moving to the parent each time, so a path need not start
  // at the root: "Panel/OK" finds Root/Panel/OK but not Panel/Row/OK. Running out of parents
  // before parts is a mismatch.
  for (size_t i = parts.size(); i-- > 0; g = g->parent()) {
    if (!g || g->name() != parts[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<GameObject*> SceneReader::FindAll(const std::string& ref) const {
  std::vector<GameObject*> out;
  if (ref.empty()) return out;
  std::vector<std::string> parts = Split(ref, '/');
  scene_.Walk([&](GameObject* g) {
    if (g->name() == parts.back() && Matches(g, parts)) out.push_back(g);
    return true;
  });
  return out;
}

// When several objects match, the first in Walk's order wins; the others are ignored without an
// error.
GameObject* SceneReader::Find(const std::string& ref) const {
  auto all = FindAll(ref);
  return all.empty() ? nullptr : all.front();
}

std::string SceneReader::Format(float v) {
  // Rounding noise such as -4e-8 would otherwise print as a tiny negative number.
  if (std::fabs(v) < 5e-7f) v = 0;  // no "-0"
  char buf[32];
  // Six significant digits, not six decimals: 1234.5678 becomes "1234.57". An expected value of
  // that size has to be written rounded too, or it falls outside Same's tolerance.
  std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
  return buf;
}
std::string SceneReader::Format(Vec3 v) { return Format(v.x) + "," + Format(v.y) + "," + Format(v.z); }
std::string SceneReader::Format(Quat q) {
  return Format(q.x) + "," + Format(q.y) + "," + Format(q.z) + "," + Format(q.w);
}
std::string SceneReader::Format(Color c) {
  return Format(c.r) + "," + Format(c.g) + "," + Format(c.b) + "," + Format(c.a);
}

// Spaces around a number are fine, as in "1, 2", but an empty part ("1,,2") or trailing text ("12
// px") makes the whole string not numeric. out may hold the first numbers after a failure.
bool SceneReader::ParseNumbers(const std::string& s, std::vector<double>& out) {
  out.clear();
  for (const std::string& part : Split(s, ',')) {
    const char* b = part.c_str();
    char* end = nullptr;
    double v = std::strtod(b, &end);
    if (end == b) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end) return false;
    out.push_back(v);
  }
  return !out.empty();
}

// Numbers are compared only when both sides parse in full: "1" equals "1.0", and the text "007"
// equals "7". Lists of different length differ, and all else must match to the letter.
bool SceneReader::Same(const std::string& a, const std::string& b) {
  std::vector<double> x, y;
  if (ParseNumbers(a, x) && ParseNumbers(b, y)) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
      if (std::fabs(x[i] - y[i]) > 1e-4) return false;
    return true;
  }
  return a == b;
}

std::optional<std::string> SceneReader::Read(const std::string& ref, const std::string& property,
                                             std::string& error) const {
  GameObject* g = Find(ref);
  if (property == "exists") return std::string(g ? "true" : "false");
  if (!g) {
    error = "no object " + ref;
    return std::nullopt;
  }
  return Read(*g, property, error);
}

std::optional<std::string> SceneReader::Read(GameObject& g, const std::string& p, std::string& error) const {
  const Transform& t = g.transform();
  // The built-in names come first, so a hook reader registered under one of them is not reached.
  // Position, rotation, euler and scale are relative to the parent.
  if (p == "exists") return std::string("true");
  if (p == "active") return std::string(g.activeInHierarchy() ? "true" : "false");
  if (p == "position") return Format(t.localPosition());
  if (p == "rotation") return Format(t.localRotation());
  if (p == "euler") return Format(t.localEulerAngles());
  if (p == "scale") return Format(t.localScale());
  if (p == "tag") return g.tag();
  if (p == "children") return std::to_string(g.childCount());
  auto it = hooks_.properties.find(p);
  if (it == hooks_.properties.end() || !it->second) {
    error = "property " + p + " is not available in this build";
    return std::nullopt;
  }
  if (auto v = it->second(g)) return v;
  if (p == "text") {
    // The first descendant (depth first) that has a text.
    std::optional<std::string> found;
    // Lets a button be read through the label below it. The object's own text was tried first.
    // found is tested at the top of each pass, so a hit deep in one branch also stops the loops
    // above it.
    std::function<void(GameObject&)> visit = [&](GameObject& n) {
      for (const auto& ch : n.children()) {
        if (found) return;
        if (ch->destroyed()) continue;
        found = it->second(*ch);
        if (!found) visit(*ch);
      }
    };
    visit(g);
    if (found) return found;
  }
  error = g.Path() + " has no " + p;
  return std::nullopt;
}

std::string SceneReader::Dump() const {
  std::ostringstream out;
  // Brings its own leading space, so a property without a reader or value leaves no gap in the
  // line. It asks the object alone: a button's line lacks the label text that Read would find
  // below it.
  auto optional = [&](GameObject& g, const char* prop) {
    auto it = hooks_.properties.find(prop);
    if (it == hooks_.properties.end() || !it->second) return std::string();
    auto v = it->second(g);
    return v ? std::string(" ") + prop + "=" + *v : std::string();
  };
  scene_.Walk([&](GameObject* g) {
    const Transform& t = g->transform();
    out << g->Path() << " tag=" << g->tag() << " active=" << (g->activeInHierarchy() ? "true" : "false")
        << optional(*g, "sprite") << optional(*g, "color") << " position=" << Format(t.localPosition())
        << " rotation=" << Format(t.localRotation()) << optional(*g, "text") << "\n";
    return true;
  });
  return out.str();
}

ScenarioHooks& GetScenarioHooks() {
  // Made on the first call, so code that runs during static initialisation can already register
  // hooks. Every caller shares this one object.
  static ScenarioHooks hooks;
  return hooks;
}

}  // namespace tav
