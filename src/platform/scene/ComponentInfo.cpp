#include "platform/scene/ComponentInfo.h"

#include <charconv>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/scene/Template.h"

namespace tav {

namespace {
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// The whole trimmed text has to be a number: " 1.5 " passes, while "1.5x" fails because parsing
// stops at the x.
bool ParseFloat(const std::string& text, float& out) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  out = std::strtof(t.c_str(), &end);
  return end && *end == '\0';
}

// The count of parts must match before any number is parsed, so "1,2" for a Vec3 reports the
// count. Spaces around the parts are fine, since ParseFloat trims them.
bool ParseFloats(const std::string& text, float* out, size_t n, std::string& err) {
  std::vector<std::string> parts;
  std::stringstream ss(text);
  std::string p;
  while (std::getline(ss, p, ',')) parts.push_back(p);
  if (parts.size() != n) {
    err = "expected " + std::to_string(n) + " comma-separated numbers, got \"" + text + "\"";
    return false;
  }
  for (size_t i = 0; i < n; ++i)
    if (!ParseFloat(parts[i], out[i])) {
      err = "not a number: \"" + parts[i] + "\"";
      return false;
    }
  return true;
}

// Empty text means an empty list, not a list with one empty name. Pieces are not trimmed, and an
// empty piece between two bars is kept: "a||b" gives three entries.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  std::stringstream ss(text);
  std::string p;
  while (std::getline(ss, p, '|')) out.push_back(p);
  return out;
}
}  // namespace

bool ParseValue(const FieldInput& in, float& out, std::string& err) {
  if (!ParseFloat(in.text, out)) {
    err = "not a number: \"" + in.text + "\"";
    return false;
  }
  return true;
}

bool ParseValue(const FieldInput& in, int& out, std::string& err) {
  std::string t = Trim(in.text);
  auto r = std::from_chars(t.data(), t.data() + t.size(), out);
  // The parse must reach the end of the text, so "12px" and "1.5" are refused. A number too large
  // for an int is refused through the error code.
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) {
    err = "not an integer: \"" + in.text + "\"";
    return false;
  }
  return true;
}

bool ParseValue(const FieldInput& in, bool& out, std::string& err) {
  std::string t = Trim(in.text);
  if (t == "true" || t == "1")
    out = true;
  else if (t == "false" || t == "0")
    out = false;
  else {
    err = "not a flag (true/false): \"" + in.text + "\"";
    return false;
  }
  return true;
}

bool ParseValue(const FieldInput& in, std::string& out, std::string&) {
  out = in.text;
  return true;
}

bool ParseValue(const FieldInput& in, std::vector<std::string>& out, std::string&) {
  out = SplitList(in.text);
  return true;
}

bool ParseValue(const FieldInput& in, Vec2& out, std::string& err) {
  float v[2];
  if (!ParseFloats(in.text, v, 2, err)) return false;
  out = {v[0], v[1]};
  return true;
}

bool ParseValue(const FieldInput& in, Vec3& out, std::string& err) {
  float v[3];
  if (!ParseFloats(in.text, v, 3, err)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool ParseValue(const FieldInput& in, Color& out, std::string& err) {
  std::string t = Trim(in.text);
  if (!t.empty() && t[0] == '#') {
    if (t.size() != 7 && t.size() != 9) {
      err = "colour must be #RRGGBB or #RRGGBBAA: \"" + t + "\"";
      return false;
    }
    unsigned long v = std::strtoul(t.c_str() + 1, nullptr, 16);
    // Six digits carry no alpha, so an opaque one is appended to give both forms the same layout.
    // "#FF8000" becomes FF8000FF, which unpacks to red 1, green 128/255 (about 0.5), blue 0 and
    // alpha 1.
    if (t.size() == 7) v = (v << 8) | 0xFF;
    out = {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
           static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
    return true;
  }
  float v[4];
  if (!ParseFloats(t, v, 4, err)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ParseValue(const FieldInput& in, SpritePtr& out, std::string& err) {
  // Empty text and "none" both clear the field on purpose; any other name that does not load is an
  // error.
  if (in.text.empty() || in.text == "none") {
    out = nullptr;
    return true;
  }
  out = Resources::LoadSprite(in.text);
  if (!out) {
    err = "no sprite \"" + in.text + "\" in the resource folder";
    return false;
  }
  return true;
}

bool ParseValue(const FieldInput& in, std::vector<SpritePtr>& out, std::string& err) {
  out.clear();
  for (const auto& p : SplitList(in.text)) {
    SpritePtr s = Resources::LoadSprite(p);
    // One missing sprite fails the whole list, and the output then holds just the sprites before
    // it.
    if (!s) {
      err = "no sprite \"" + p + "\" in the resource folder";
      return false;
    }
    out.push_back(s);
  }
  return true;
}

bool ParseValue(const FieldInput& in, AudioClipPtr& out, std::string& err) {
  if (in.text.empty()) {
    out = nullptr;
    return true;
  }
  out = Resources::LoadAudio(in.text);
  if (!out) {
    err = "no audio clip \"" + in.text + "\" in the resource folder";
    return false;
  }
  return true;
}

bool ParseValue(const FieldInput& in, MaterialPtr& out, std::string&) {
  out = in.text.empty() ? nullptr : Material::Named(in.text);
  return true;
}

bool ParseValue(const FieldInput& in, TemplatePtr& out, std::string& err) {
  if (in.text.empty()) {
    out = nullptr;
    return true;
  }
  // Unlike sprites and audio, templates are loaded through the context, so a name without one
  // cannot be resolved.
  if (!in.ctx) {
    err = "no loading context for a template";
    return false;
  }
  out = in.ctx->LoadTemplate(in.text, err);
  return out != nullptr;
}

bool ParseBoundCall(const pugi::xml_node& call, LoadContext& ctx, Event& out, std::string& err) {
  PersistentCall pc;
  pc.targetName = call.attribute("target").value();
  pc.component = call.attribute("component").value();
  pc.method = call.attribute("method").value();
  if (pc.targetName.empty() || pc.component.empty() || pc.method.empty()) {
    err = "a bound call needs target, component and method";
    return false;
  }
  if (auto a = call.attribute("string"))
    pc.arg = Arg(std::string(a.value()));
  else if (auto ai = call.attribute("int")) {
    int v = 0;
    if (!ParseValue(FieldInput{ai.value()}, v, err)) return false;
    pc.arg = Arg(v);
  } else if (auto af = call.attribute("float")) {
    float v = 0;
    if (!ParseValue(FieldInput{af.value()}, v, err)) return false;
    pc.arg = Arg(v);
  } else if (auto ab = call.attribute("bool")) {
    bool v = false;
    if (!ParseValue(FieldInput{ab.value()}, v, err)) return false;
    pc.arg = Arg(v);
  }
  const ComponentInfo* info = ComponentRegistry::Find(pc.component);
  if (!info) {
    err = "bound call to unknown component type " + pc.component;
    return false;
  }
  const ComponentInfo::MethodEntry* m = info->FindMethod(pc.method);
  if (!m) {
    err = "component " + pc.component + " has no bindable method " + pc.method;
    return false;
  }
  static const ArgKind kinds[] = {ArgKind::None, ArgKind::String, ArgKind::Int, ArgKind::Float, ArgKind::Bool};
  if (kinds[pc.arg.value.index()] != m->arg) {
    err = "argument of " + pc.component + "." + pc.method + " has the wrong type";
    return false;
  }
  size_t index = out.persistent().size();
  out.AddPersistent(pc);
  Event* ev = &out;
  std::string target = pc.targetName;
  ctx.ResolveLater(target,
                   [ev, index](GameObject* go) { const_cast<PersistentCall&>(ev->persistent()[index]).target = go; });
  return true;
}

// <Button><onClick target="ControlJuego" component="ControlJuego" method="X" string="a"/></Button>
// The field's attribute text names the child elements to read (the field name).
bool ParseValue(const FieldInput& in, Event& out, std::string& err) {
  if (!in.node || !in.ctx) {
    err = "an event field needs child elements";
    return false;
  }
  for (pugi::xml_node call : in.node->children(in.text.c_str()))
    if (!ParseBoundCall(call, *in.ctx, out, err)) return false;
  return true;
}

const ComponentInfo::FieldEntry* ComponentInfo::FindField(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const ComponentInfo::MethodEntry* ComponentInfo::FindMethod(const std::string& n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

const ComponentInfo::MessageEntry* ComponentInfo::FindMessage(const std::string& n) const {
  for (auto& m : messages)
    if (m.name == n) return &m;
  return nullptr;
}

namespace {
// The vector owns the tables and the two maps only point at them. Each table is its own heap
// object, so the pointers stay valid when the vector grows.
struct Registry {
  std::vector<std::unique_ptr<ComponentInfo>> infos;
  std::unordered_map<std::string, ComponentInfo*> byName;
  std::unordered_map<std::type_index, ComponentInfo*> byType;
};
Registry& Reg() {
  // Created on first use, because components register from static initialisers in their own .cpp
  // files, whose order across files is not fixed.
  static Registry r;
  return r;
}
}  // namespace

// The table must already have its name and type, as they become the map keys. If a name is
// registered again, lookups by name give the newer table, but the older one stays in memory and
// pointers to it remain valid.
void ComponentRegistry::Register(std::unique_ptr<ComponentInfo> info) {
  auto& r = Reg();
  ComponentInfo* raw = info.get();
  r.byName[raw->name] = raw;
  r.byType[raw->type] = raw;
  r.infos.push_back(std::move(info));
}

const ComponentInfo* ComponentRegistry::Find(const std::string& typeName) {
  auto& r = Reg();
  auto it = r.byName.find(typeName);
  return it == r.byName.end() ? nullptr : it->second;
}

const ComponentInfo* ComponentRegistry::Find(std::type_index type) {
  auto& r = Reg();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

// Names come out in registration order, not sorted.
std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  for (auto& i : Reg().infos) out.push_back(i->name);
  return out;
}

}  // namespace tav
