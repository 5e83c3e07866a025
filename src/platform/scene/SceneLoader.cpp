#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "platform/files/DataLookup.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace tav {

namespace {

std::string& AssetDirRef() {
  static std::string dir = files::SceneFolder();
  return dir;
}

int LineAt(const std::string& text, ptrdiff_t offset) {
  int line = 1;
  for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text.size()); ++i)
    if (text[static_cast<size_t>(i)] == '\n') ++line;
  return line;
}

struct Pending {
  std::string path;
  std::function<void(GameObject*)> assign;
  int line;
};

class Builder : public LoadContext {
 public:
  Builder(Scene& scene, const std::string& file, const std::string& text) : scene_(&scene), file_(file), text_(text) {}

  void ResolveLater(const std::string& path, std::function<void(GameObject*)> assign) override {
    pending_.push_back({path, std::move(assign), currentLine_});
  }
  TemplatePtr LoadTemplate(const std::string& name, std::string& error) override { return Template::Load(name, error); }

  bool Fail(const pugi::xml_node& n, const std::string& msg) {
    if (error_.empty()) error_ = file_ + ":" + std::to_string(LineOf(n.offset_debug())) + ": " + msg;
    return false;
  }
  const std::string& error() const { return error_; }

  // Absent attributes change nothing, so this works on a new object and on an instance whose
  // template has already set values. It stops at the first bad value; earlier ones stay applied.
  bool ApplyTransform(GameObject& go, const pugi::xml_node& n) {
    std::string err;
    Transform& t = go.transform();
    if (auto a = n.attribute("pos")) {
      Vec3 v;
      if (!ParseValue(FieldInput{a.value()}, v, err)) return Fail(n, "pos: " + err);
      t.SetLocalPosition(v);
    }
    if (auto a = n.attribute("euler")) {
      Vec3 v;
      if (!ParseValue(FieldInput{a.value()}, v, err)) return Fail(n, "euler: " + err);
      t.SetLocalEulerAngles(v);
    }
    if (auto a = n.attribute("rot")) {
      // Here r, g, b, a carry x, y, z, w. If both attributes are present, euler is applied first
      // and rot after it.
      Color q;  // four floats
      if (!ParseValue(FieldInput{a.value()}, q, err)) return Fail(n, "rot: " + err);
      t.SetLocalRotation({q.r, q.g, q.b, q.a});
    }
    if (auto a = n.attribute("scale")) {
      Vec3 v;
      if (!ParseValue(FieldInput{a.value()}, v, err)) return Fail(n, "scale: " + err);
      t.SetLocalScale(v);
    }
    if (auto a = n.attribute("size")) {
      Vec2 v;
      if (!ParseValue(FieldInput{a.value()}, v, err)) return Fail(n, "size: " + err);
      t.SetSize(v);
    }
    if (auto a = n.attribute("pivot")) {
      Vec2 v;
      if (!ParseValue(FieldInput{a.value()}, v, err)) return Fail(n, "pivot: " + err);
      t.SetPivot(v);
    }
    if (auto a = n.attribute("tag")) go.SetTag(a.value());
    if (auto a = n.attribute("active")) {
      bool v = true;
      if (!ParseValue(FieldInput{a.value()}, v, err)) return Fail(n, "active: " + err);
      go.SetActive(v);
    }
    return true;
  }

  bool AddComponent(GameObject& go, const pugi::xml_node& n) {
    const ComponentInfo* info = ComponentRegistry::Find(n.name());
    if (!info) return Fail(n, std::string("unknown component type <") + n.name() + ">");
    Component* c = info->add(go);
    currentLine_ = LineOf(n.offset_debug());
    for (pugi::xml_attribute a : n.attributes()) {
      std::string field = a.name();
      if (field == "enabled") {
        bool v = true;
        std::string err;
        if (!ParseValue(FieldInput{a.value()}, v, err)) return Fail(n, "enabled: " + err);
        c->SetEnabled(v);
        continue;
      }
      const ComponentInfo::FieldEntry* f = info->FindField(field);
      if (!f) return Fail(n, info->name + " has no field \"" + field + "\"");
      std::string err;
      if (!f->set(*c, FieldInput{a.value(), &n, this}, err)) return Fail(n, info->name + "." + field + ": " + err);
    }
    std::set<std::string> seen;
    for (pugi::xml_node ch : n.children()) {
      if (ch.type() != pugi::node_element) continue;
      std::string field = ch.name();
      if (!seen.insert(field).second) continue;
      const ComponentInfo::FieldEntry* f = info->FindField(field);
      if (!f) return Fail(ch, info->name + " has no field <" + field + ">");
      std::string err;
      if (!f->set(*c, FieldInput{field, &n, this}, err)) return Fail(ch, info->name + "." + field + ": " + err);
    }
    return true;
  }

  // One element still to build: an <object> or an <instance> under `parent`.
  struct Task {
    pugi::xml_node node;
    GameObject* parent;
  };

  // Builds the tree of element `n` under `parent`; its root, or nullptr.
  GameObject* BuildObject(const pugi::xml_node& n, GameObject* parent) {
    std::vector<Task> todo{{n, parent}};
    GameObject* root = nullptr;
    while (!todo.empty()) {
      Task t = todo.back();
      todo.pop_back();
      GameObject* g = BuildOne(t, todo);
      if (!g) return nullptr;
      if (!root) root = g;
    }
    return root;
  }

  // Builds one element: an <object> with its transform and components (its
  // child objects and instances are pushed onto `todo`, to come off in
  // document order), or an <instance> with the whole template. Objects are
  // made depth-first in document order; an object's components are added
  // before its children are built. nullptr on an error.
  GameObject* BuildOne(const Task& t, std::vector<Task>& todo) {
    const pugi::xml_node& n = t.node;
    if (std::string(n.name()) == "instance") return BuildInstance(n, t.parent);
    std::string name = n.attribute("name").value();
    if (name.empty()) {
      Fail(n, "an object needs a name");
      return nullptr;
    }
    GameObject* go = scene_->CreateObject(name, t.parent);
    made_.push_back(go);
    if (!ApplyTransform(*go, n)) return nullptr;
    if (n.attribute("persistent").as_bool()) go->DontDestroyOnLoad();
    const size_t mark = todo.size();
    for (pugi::xml_node ch : n.children()) {
      if (ch.type() != pugi::node_element) continue;
      std::string kind = ch.name();
      if (kind == "object" || kind == "instance")
        todo.push_back({ch, go});
      else if (!AddComponent(*go, ch))
        return nullptr;
    }
    std::reverse(todo.begin() + static_cast<std::ptrdiff_t>(mark), todo.end());
    return go;
  }

  GameObject* BuildInstance(const pugi::xml_node& ch, GameObject* parent) {
    std::string tname = ch.attribute("template").value();
    std::string err;
    TemplatePtr tpl = Template::Load(tname, err);
    if (!tpl) {
      Fail(ch, err);
      return nullptr;
    }
    // Attributes beyond the instance's own are values for the template's
    // ${NAME} placeholders: the template is built from its text with them
    // filled in (same lines, so errors still name the template's line).
    std::string text;
    pugi::xml_document filled;
    pugi::xml_node root = tpl->root();
    if (!FillTemplate(ch, *tpl, text, err)) {
      Fail(ch, err);
      return nullptr;
    }
    if (!text.empty()) {
      if (!filled.load_string(text.c_str(), pugi::parse_default)) {
        Fail(ch, "template " + tname + " does not parse with these values");
        return nullptr;
      }
      root = filled.child("template").child("object");
    }
    Builder sub(*scene_, tpl->file(), text.empty() ? tpl->text() : text);
    GameObject* inst = sub.BuildObject(root, parent);
    made_.insert(made_.end(), sub.made_.begin(), sub.made_.end());
    if (!inst) {
      Fail(ch, "in template " + tname + ": " + sub.error());
      return nullptr;
    }
    std::string rename = ch.attribute("name").value();
    inst->SetName(rename.empty() ? inst->name() : rename);
    if (!ApplyTransform(*inst, ch)) return nullptr;
    // The instance's own references resolve inside it first.
    for (auto& p : sub.pending_) pending_.push_back({p.path, WrapLocal(inst, p.path, p.assign), p.line});
    return inst;
  }

  // The template's text with every ${NAME} replaced by the instance's
  // attribute NAME (XML-escaped); "" when the instance gives no values.
  // False when a value names no placeholder or a placeholder has no value.
  static bool FillTemplate(const pugi::xml_node& inst, const Template& tpl, std::string& out, std::string& err) {
    static const std::set<std::string> kOwn = {"template", "name", "pos",   "euler", "rot",
                                               "scale",    "size", "pivot", "tag",   "active"};
    out.clear();
    std::string text = tpl.text();
    bool any = false;
    for (pugi::xml_attribute a : inst.attributes()) {
      if (kOwn.count(a.name())) continue;
      const std::string token = std::string("${") + a.name() + "}";
      if (text.find(token) == std::string::npos) {
        err = "template " + tpl.name() + " has no " + token;
        return false;
      }
      std::string value;
      for (const char* c = a.value(); *c; ++c) switch (*c) {
          case '&':
            value += "&amp;";
            break;
          case '<':
            value += "&lt;";
            break;
          case '>':
            value += "&gt;";
            break;
          case '"':
            value += "&quot;";
            break;
          case '\'':
            value += "&apos;";
            break;
          case '\n':
            value += "&#10;";
            break;
          default:
            value += *c;
        }
      for (size_t p = text.find(token); p != std::string::npos; p = text.find(token, p + value.size()))
        text.replace(p, token.size(), value);
      any = true;
    }
    if (size_t p = text.find("${"); p != std::string::npos) {
      err = "no value for " + text.substr(p, text.find('}', p) - p + 1) + " of template " + tpl.name();
      return false;
    }
    if (any) out = std::move(text);
    return true;
  }

  std::function<void(GameObject*)> WrapLocal(GameObject* root, const std::string& path,
                                             std::function<void(GameObject*)> assign) {
    return [root, path, assign](GameObject* global) {
      GameObject* local = FindIn(root, path);
      assign(local ? local : global);
    };
  }

  // A path with a slash must start at the root: for Panel/Title the root must be named Panel, and
  // FindChild gets Title. A plain name is compared with the root and then its descendants,
  // depth-first.
  static GameObject* FindIn(GameObject* root, const std::string& path) {
    if (path.find('/') != std::string::npos) {
      size_t slash = path.find('/');
      if (root->name() == path.substr(0, slash)) return root->FindChild(path.substr(slash + 1));
      return nullptr;
    }
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (g->name() == path && !g->destroyed()) return g;
      // Pushed last to first so that the first child is popped first; among duplicate names the
      // earliest in the tree wins.
      for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
  }

  // Resolves references; with `root` set, names are looked up in that tree first.
  bool Resolve(GameObject* root) {
    // Goes in the order the references were met and stops at the first missing one; those already
    // assigned stay set, and the callers then abort.
    for (auto& p : pending_) {
      GameObject* target = root ? FindIn(root, p.path) : nullptr;
      if (!target) target = scene_->FindIncludingInactive(p.path);
      if (!target) {
        if (error_.empty())
          error_ = file_ + ":" + std::to_string(p.line) + ": reference to a missing object \"" + p.path + "\"";
        return false;
      }
      p.assign(target);
    }
    pending_.clear();
    return true;
  }

  // Works backwards through the order of creation, so children go before their parents. An object
  // whose parent is already destroyed is skipped.
  void Abort() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
      if (!(*it)->parent() || !(*it)->parent()->destroyed()) scene_->Destroy(*it);
    made_.clear();
  }

  // Where objects are made and names are resolved; a staged build moves
  // to the live scene before it resolves.
  Scene* scene_;
  std::string file_;
  const std::string& text_;
  std::vector<Pending> pending_;
  std::vector<GameObject*> made_;
  std::string error_;
  int currentLine_ = 0;
  // LineOf's place: the line at text_[lineOffset_].
  ptrdiff_t lineOffset_ = 0;
  int line_ = 1;
  // The line of `offset`, counted on from the offset asked for last: nodes
  // are visited in document order, so a whole load reads the text once.
  int LineOf(ptrdiff_t offset) {
    if (offset < lineOffset_) {
      lineOffset_ = 0;
      line_ = 1;
    }
    const ptrdiff_t end = std::min(offset, static_cast<ptrdiff_t>(text_.size()));
    for (; lineOffset_ < end; ++lineOffset_)
      if (text_[static_cast<size_t>(lineOffset_)] == '\n') ++line_;
    return line_;
  }
};

}  // namespace

void SceneLoader::SetAssetDir(const std::string& dir) { AssetDirRef() = dir; }
const std::string& SceneLoader::AssetDir() { return AssetDirRef(); }

SceneLoadResult SceneLoader::LoadFile(Scene& scene, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {false, path + ":0: cannot open the scene file"};
  std::stringstream ss;
  ss << in.rdbuf();
  return LoadString(scene, ss.str(), path);
}

SceneLoadResult SceneLoader::LoadString(Scene& scene, const std::string& xml, const std::string& fileLabel) {
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
  if (!r) return {false, fileLabel + ":" + std::to_string(LineAt(xml, r.offset)) + ": " + r.description()};
  pugi::xml_node root = doc.child("scene");
  if (!root) return {false, fileLabel + ":1: the root element must be <scene>"};
  if (auto n = root.attribute("name")) scene.SetName(n.value());
  Builder b(scene, fileLabel, xml);
  // Awake waits until references are filled in. Both exits below release the hold, the failing one
  // after Abort has destroyed the new objects.
  scene.HoldAwake();
  bool ok = true;
  for (pugi::xml_node ch : root.children("object"))
    if (!b.BuildObject(ch, nullptr)) {
      ok = false;
      break;
    }
  // Comments and text pass, but a top-level instance is rejected like any other element that is
  // not an object. An error inside an object is reported first, because building comes before this
  // check.
  for (pugi::xml_node ch : root.children())
    if (ok && ch.type() == pugi::node_element && std::string(ch.name()) != "object") {
      b.Fail(ch, std::string("unexpected <") + ch.name() + "> at the top of a scene");
      ok = false;
    }
  if (ok) ok = b.Resolve(nullptr);
  if (!ok) {
    b.Abort();
    scene.ReleaseAwake();
    return {false, b.error()};
  }
  scene.ReleaseAwake();
  return {true, {}};
}

// Names are looked up inside the new tree before the rest of the scene, so each copy finds its own
// parts.
GameObject* SceneLoader::Instantiate(Scene& scene, const Template& tpl, GameObject* parent, std::string& error) {
  Builder b(scene, tpl.file(), tpl.text());
  scene.HoldAwake();
  GameObject* go = b.BuildObject(tpl.root(), parent);
  bool ok = go && b.Resolve(go);
  if (!ok) {
    error = b.error();
    b.Abort();
    scene.ReleaseAwake();
    return nullptr;
  }
  scene.ReleaseAwake();
  return go;
}

// ---- staged scenes

struct StagedScene::Impl {
  // The Builder refers to `text` and waiting tasks point into `doc`, so both must be kept while
  // building goes on.
  std::string label, text, sceneName;
  pugi::xml_document doc;
  Scene staging;
  std::unique_ptr<Builder> builder;
  std::vector<Builder::Task> todo;
  size_t total = 0, built = 0;
  bool started = false, failed = false;
  std::string error;
};

StagedScene::StagedScene() : impl_(std::make_unique<Impl>()) {}

// Whatever is still staged never woke up: its objects are freed with the
// staging scene, and no OnDestroy runs for them.
StagedScene::~StagedScene() = default;

std::unique_ptr<StagedScene> StagedScene::Parse(std::string xml, const std::string& fileLabel, std::string& error) {
  std::unique_ptr<StagedScene> s(new StagedScene());
  Impl& m = *s->impl_;
  m.label = fileLabel;
  m.text = std::move(xml);
  pugi::xml_parse_result r = m.doc.load_buffer(m.text.data(), m.text.size());
  if (!r) {
    error = fileLabel + ":" + std::to_string(LineAt(m.text, r.offset)) + ": " + r.description();
    return nullptr;
  }
  pugi::xml_node root = m.doc.child("scene");
  if (!root) {
    error = fileLabel + ":1: the root element must be <scene>";
    return nullptr;
  }
  for (pugi::xml_node ch : root.children())
    if (ch.type() == pugi::node_element && std::string(ch.name()) != "object") {
      error = fileLabel + ":" + std::to_string(LineAt(m.text, ch.offset_debug())) + ": unexpected <" + ch.name() +
              "> at the top of a scene";
      return nullptr;
    }
  m.sceneName = root.attribute("name").value();
  // Counts the elements that BuildOne will be called for, so that `built` can reach `total`. An
  // object holding one object and one instance gives 3; components and the contents of templates
  // are not counted.
  std::vector<pugi::xml_node> stack(root.children("object").begin(), root.children("object").end());
  while (!stack.empty()) {
    pugi::xml_node n = stack.back();
    stack.pop_back();
    ++m.total;
    if (std::string(n.name()) != "object") continue;
    for (pugi::xml_node ch : n.children())
      if (std::string(ch.name()) == "object" || std::string(ch.name()) == "instance") stack.push_back(ch);
  }
  return s;
}

// The first call fills the stack and later ones carry on from it. True also means failure, so a
// caller must look at error() or complete() as well.
bool StagedScene::Build(int maxElements, double maxSeconds) {
  Impl& m = *impl_;
  if (m.failed) return true;
  if (!m.started) {
    m.started = true;
    m.builder = std::make_unique<Builder>(m.staging, m.label, m.text);
    m.staging.HoldAwake();  // released by Activate, in the live scene
    pugi::xml_node root = m.doc.child("scene");
    for (pugi::xml_node ch : root.children("object")) m.todo.push_back({ch, nullptr});
    std::reverse(m.todo.begin(), m.todo.end());
  }
  const auto begin = std::chrono::steady_clock::now();
  int made = 0;
  while (!m.todo.empty()) {
    // The limits are not tested while `made` is 0, so even a zero budget makes progress. Time is
    // checked between elements, so one large instance can run past it.
    if (made > 0 && (made >= maxElements ||
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() >= maxSeconds))
      break;
    Builder::Task t = m.todo.back();
    m.todo.pop_back();
    if (!m.builder->BuildOne(t, m.todo)) {
      m.failed = true;
      m.error = m.builder->error();
      m.todo.clear();
      return true;
    }
    ++made;
    ++m.built;
  }
  return m.todo.empty();
}

bool StagedScene::complete() const { return impl_->started && impl_->todo.empty() && !impl_->failed; }

float StagedScene::fraction() const {
  const Impl& m = *impl_;
  if (m.total == 0) return m.started ? 1.0f : 0.0f;
  return static_cast<float>(std::min(m.built, m.total)) / static_cast<float>(m.total);
}

const std::string& StagedScene::error() const { return impl_->error; }

SceneLoadResult StagedScene::Activate(Scene& scene) {
  Impl& m = *impl_;
  if (!m.failed && !complete()) Build(1 << 30, 1e9);
  if (m.failed) return {false, m.error};
  // A build error has already returned with the live scene untouched; a missing reference is found
  // after this point, when the scene has been cleared.
  scene.Clear();
  if (!m.sceneName.empty()) scene.SetName(m.sceneName);
  scene.HoldAwake();
  scene.Adopt(m.staging);
  // Resolve and Abort both work through this pointer, so it must follow the objects into the live
  // scene.
  m.builder->scene_ = &scene;
  if (!m.builder->Resolve(nullptr)) {
    m.builder->Abort();
    scene.ReleaseAwake();
    m.failed = true;
    m.error = m.builder->error();
    return {false, m.error};
  }
  scene.ReleaseAwake();
  return {true, {}};
}

}  // namespace tav
