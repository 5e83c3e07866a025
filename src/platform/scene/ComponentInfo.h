#pragma once
// The describe table of a component type: how to create it, which fields a
// scene file may set and which methods a button may be bound to. Every
// component type registers one with TAV_REGISTER_COMPONENT in its .cpp:
//
//   void Image::Describe(ComponentInfo& d) {
//     d.Field("sprite", &Image::sprite);
//     d.Field("color", &Image::color);
//     d.Method("Hide", &Image::Hide);
//   }
//   TAV_REGISTER_COMPONENT(Image)
//
// Field kinds: float, int, bool, std::string, std::vector<std::string>, Vec2,
// Vec3, Color, SpritePtr, std::vector<SpritePtr>, AudioClipPtr, TemplatePtr,
// Event, Ref<GameObject> and Ref<T> for any component T (resolved after the
// whole scene is built), and std::vector of those references.
//
// Messages (see Messages.h) are named calls between components that need
// not know each other's types; any copyable argument type may be used:
//
//   d.Message("SetHue", &ColorIndicator::SetHue);   // void SetHue(float)
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/draw/Material.h"
#include "platform/math/Math.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace pugi {
class xml_node;
}

namespace tav {

class Component;
class GameObject;
class Template;
using TemplatePtr = std::shared_ptr<const Template>;

// What a field setter gets: the attribute text, the element (for nested
// data such as bound calls) and the loading context for deferred references.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Resolves an object reference once the whole tree exists. `path` is an
  // object name (first match in scene order, inactive included) or a path
  // "A/B/Name"; references inside a template look in the template first.
  virtual void ResolveLater(const std::string& path, std::function<void(GameObject*)> assign) = 0;
  virtual TemplatePtr LoadTemplate(const std::string& name, std::string& error) = 0;
};

struct FieldInput {
  std::string text;
  const pugi::xml_node* node = nullptr;  // the component element (may be null)
  LoadContext* ctx = nullptr;
};

// Parsers of the field kinds; false with a message when the text is malformed.
bool ParseValue(const FieldInput& in, float& out, std::string& err);
bool ParseValue(const FieldInput& in, int& out, std::string& err);
bool ParseValue(const FieldInput& in, bool& out, std::string& err);
bool ParseValue(const FieldInput& in, std::string& out, std::string& err);
bool ParseValue(const FieldInput& in, std::vector<std::string>& out, std::string& err);
bool ParseValue(const FieldInput& in, Vec2& out, std::string& err);
bool ParseValue(const FieldInput& in, Vec3& out, std::string& err);
bool ParseValue(const FieldInput& in, Color& out, std::string& err);
bool ParseValue(const FieldInput& in, SpritePtr& out, std::string& err);
bool ParseValue(const FieldInput& in, std::vector<SpritePtr>& out, std::string& err);
bool ParseValue(const FieldInput& in, AudioClipPtr& out, std::string& err);
// A material by name; every field naming it shares the one material.
bool ParseValue(const FieldInput& in, MaterialPtr& out, std::string& err);
bool ParseValue(const FieldInput& in, TemplatePtr& out, std::string& err);
bool ParseValue(const FieldInput& in, Event& out, std::string& err);
// Appends the call one element describes (attributes target, component,
// method and an optional string/int/float/bool argument, as in
// <onClick target="A" component="T" method="M" int="1"/>) to `out`; the
// target resolves once the whole tree exists, so `out` must not move until
// then. False with a message when the call names no such method or the
// argument's type is not the method's.
bool ParseBoundCall(const pugi::xml_node& call, LoadContext& ctx, Event& out, std::string& err);
// Object references resolve to the named object; component references to
// the first component of that type on it.
template <class T>
bool ParseValue(const FieldInput& in, Ref<T>& out, std::string& err);
template <class T>
bool ParseValue(const FieldInput& in, std::vector<Ref<T>>& out, std::string& err);

enum class ArgKind { None, String, Int, Float, Bool };

class ComponentInfo {
 public:
  using Setter = std::function<bool(Component&, const FieldInput&, std::string&)>;
  using Caller = std::function<bool(Component&, const Arg&)>;
  struct FieldEntry {
    std::string name;
    Setter set;
  };
  struct MethodEntry {
    std::string name;
    ArgKind arg;
    Caller call;
  };
  // Delivers a message; false when the argument is not of the declared type.
  using Receiver = std::function<bool(Component&, const std::any&)>;
  struct MessageEntry {
    std::string name;
    std::type_index arg;  // typeid(void) for a message without argument
    Receiver call;
  };

  std::string name;
  std::type_index type = typeid(void);
  std::function<Component*(GameObject&)> add;
  std::vector<FieldEntry> fields;
  std::vector<MethodEntry> methods;
  std::vector<MessageEntry> messages;

  template <class T, class V>
  ComponentInfo& Field(const char* fieldName, V T::*member) {
    fields.push_back({fieldName, [member](Component& c, const FieldInput& in, std::string& err) {
                        return ParseValue(in, static_cast<T&>(c).*member, err);
                      }});
    return *this;
  }
  // A field with a custom setter (for values that need more than a store).
  template <class T>
  ComponentInfo& FieldFn(const char* fieldName, std::function<bool(T&, const FieldInput&, std::string&)> fn) {
    fields.push_back({fieldName, [fn](Component& c, const FieldInput& in, std::string& err) {
                        return fn(static_cast<T&>(c), in, err);
                      }});
    return *this;
  }
  template <class T>
  ComponentInfo& Method(const char* methodName, void (T::*m)()) {
    methods.push_back({methodName, ArgKind::None, [m](Component& c, const Arg&) {
                         (static_cast<T&>(c).*m)();
                         return true;
                       }});
    return *this;
  }
  template <class T, class A>
  ComponentInfo& Method(const char* methodName, void (T::*m)(A)) {
    using D = std::decay_t<A>;
    ArgKind k = std::is_same_v<D, std::string> ? ArgKind::String
                : std::is_same_v<D, int>       ? ArgKind::Int
                : std::is_same_v<D, float>     ? ArgKind::Float
                                               : ArgKind::Bool;
    methods.push_back({methodName, k, [m](Component& c, const Arg& a) {
                         const D* v = std::get_if<D>(&a.value);
                         if (!v) return false;
                         (static_cast<T&>(c).*m)(*v);
                         return true;
                       }});
    return *this;
  }

  template <class T>
  ComponentInfo& Message(const char* messageName, void (T::*m)()) {
    messages.push_back({messageName, typeid(void), [m](Component& c, const std::any&) {
                          (static_cast<T&>(c).*m)();
                          return true;
                        }});
    return *this;
  }
  template <class T, class A>
  ComponentInfo& Message(const char* messageName, void (T::*m)(A)) {
    using D = std::decay_t<A>;
    messages.push_back({messageName, typeid(D), [m](Component& c, const std::any& a) {
                          const D* v = std::any_cast<D>(&a);
                          if (!v) return false;
                          (static_cast<T&>(c).*m)(*v);
                          return true;
                        }});
    return *this;
  }

  const FieldEntry* FindField(const std::string& n) const;
  const MethodEntry* FindMethod(const std::string& n) const;
  const MessageEntry* FindMessage(const std::string& n) const;
};

class ComponentRegistry {
 public:
  template <class T>
  static bool Add(const char* typeName) {
    auto info = std::make_unique<ComponentInfo>();
    info->name = typeName;
    info->type = typeid(T);
    info->add = [](GameObject& go) -> Component* { return AddTo<T>(go); };
    T::Describe(*info);
    Register(std::move(info));
    return true;
  }
  static const ComponentInfo* Find(const std::string& typeName);
  static const ComponentInfo* Find(std::type_index type);
  static std::vector<std::string> Names();

 private:
  template <class T>
  static Component* AddTo(GameObject& go);
  static void Register(std::unique_ptr<ComponentInfo> info);
};

}  // namespace tav

#include "platform/scene/GameObject.h"

namespace tav {

template <class T>
Component* ComponentRegistry::AddTo(GameObject& go) {
  return &go.AddComponent<T>();
}

namespace detail {
template <class T>
T* Resolved(GameObject* go) {
  if constexpr (std::is_same_v<T, GameObject>)
    return go;
  else
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace detail

template <class T>
bool ParseValue(const FieldInput& in, Ref<T>& out, std::string& err) {
  if (in.text.empty()) {
    out = nullptr;
    return true;
  }
  if (!in.ctx) {
    err = "no loading context for a reference";
    return false;
  }
  Ref<T>* slot = &out;
  in.ctx->ResolveLater(in.text, [slot](GameObject* go) { *slot = detail::Resolved<T>(go); });
  return true;
}

template <class T>
bool ParseValue(const FieldInput& in, std::vector<Ref<T>>& out, std::string& err) {
  out.clear();
  if (!in.ctx) {
    err = "no loading context for a reference";
    return false;
  }
  std::vector<std::string> names;
  if (!ParseValue(in, names, err)) return false;
  out.resize(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    std::vector<Ref<T>>* vec = &out;
    in.ctx->ResolveLater(names[i], [vec, i](GameObject* go) { (*vec)[i] = detail::Resolved<T>(go); });
  }
  return true;
}

}  // namespace tav

#define TAV_REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool tav_registered_##Type = ::tav::ComponentRegistry::Add<Type>(#Type);
