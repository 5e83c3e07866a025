#include "platform/ui/UiScenarioHooks.h"

#include "platform/app/ScenarioHooks.h"
#include "platform/app/SceneReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tav {

namespace {
std::string Refused(GameObject& go, const char* what) {
  return go.Path() + " cannot be " + what + " (inactive, disabled or not interactable)";
}

template <class T>
T* Need(GameObject& go, std::string& err, const char* kind) {
  T* c = go.GetComponent<T>();
  if (!c) err = go.Path() + " has no " + kind;
  return c;
}

const Sprite* SpriteOf(GameObject& g) {
  if (auto* i = g.GetComponent<Image>()) return i->sprite.get();
  if (auto* s = g.GetComponent<SpriteRenderer>()) return s->sprite.get();
  return nullptr;
}
}  // namespace

void InstallUiScenarioHooks(ScenarioHooks& h) {
  h.isPressable = [](GameObject& go) {
    auto* s = go.GetComponent<Selectable>();
    return s && s->IsInteractable();
  };
  h.press = [](GameObject& go) -> std::string {
    return EventSystem::Ensure().PressObject(&go) ? std::string() : Refused(go, "pressed");
  };
  h.setInputText = [](GameObject& go, const std::string& text) -> std::string {
    std::string err;
    auto* f = Need<InputField>(go, err, "input field");
    if (!f) return err;
    return EventSystem::Ensure().SetText(*f, text) ? std::string() : Refused(go, "typed into");
  };
  h.setDropdown = [](GameObject& go, int index) -> std::string {
    std::string err;
    auto* d = Need<Dropdown>(go, err, "drop-down");
    if (!d) return err;
    if (index < 0 || static_cast<size_t>(index) >= d->options.size())
      return go.Path() + " has no option " + std::to_string(index) + " (" + std::to_string(d->options.size()) +
             " options)";
    return EventSystem::Ensure().Choose(*d, index) ? std::string() : Refused(go, "changed");
  };
  h.setToggle = [](GameObject& go, bool on) -> std::string {
    std::string err;
    auto* t = Need<Toggle>(go, err, "toggle");
    if (!t) return err;
    return EventSystem::Ensure().SetToggle(*t, on) ? std::string() : Refused(go, "toggled");
  };

  h.properties["sprite"] = [](GameObject& g) -> std::optional<std::string> {
    if (!g.GetComponent<Image>() && !g.GetComponent<SpriteRenderer>()) return std::nullopt;
    const Sprite* s = SpriteOf(g);
    return s ? s->name : std::string("none");
  };
  h.properties["color"] = [](GameObject& g) -> std::optional<std::string> {
    if (auto* i = g.GetComponent<Image>()) return SceneReader::Format(i->color);
    if (auto* s = g.GetComponent<SpriteRenderer>()) return SceneReader::Format(s->color);
    if (auto* t = g.GetComponent<Text>()) return SceneReader::Format(t->color);
    return std::nullopt;
  };
  h.properties["text"] = [](GameObject& g) -> std::optional<std::string> {
    if (auto* f = g.GetComponent<InputField>()) return f->text();
    if (auto* t = g.GetComponent<Text>()) return t->text;
    return std::nullopt;
  };
  h.properties["interactable"] = [](GameObject& g) -> std::optional<std::string> {
    auto* s = g.GetComponent<Selectable>();
    if (!s) return std::nullopt;
    return std::string(s->interactable ? "true" : "false");
  };
  h.properties["fill"] = [](GameObject& g) -> std::optional<std::string> {
    auto* i = g.GetComponent<Image>();
    if (!i) return std::nullopt;
    return SceneReader::Format(i->type == Image::Type::Filled ? i->fillAmount : 1.0f);
  };
}

namespace {
[[maybe_unused]] const bool kInstalled = (InstallUiScenarioHooks(GetScenarioHooks()), true);
}

}  // namespace tav
