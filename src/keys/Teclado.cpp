#include "keys/Teclado.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "media/PNGUploader.h"
#include "platform/input/core/Input.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/AnuncioCasa.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Text.h"

namespace {

bool LeerAtajo(const pugi::xml_node& n, tav::LoadContext& ctx, Teclado::Atajo& a, std::string& err) {
  const std::string chord = n.attribute("chord").value();
  auto c = tav::ParseKeyChord(chord);
  if (!c) {
    err = "tecla: no such key chord \"" + chord + "\"";
    return false;
  }
  a.chord = *c;
  a.anyMods = n.attribute("anyMods").as_bool();
  a.enTexto = n.attribute("enTexto").as_bool();
  a.ayuda = n.attribute("ayuda").value();
  if (auto nav = n.attribute("navegando")) a.navegando = nav.as_bool() ? 1 : 0;
  auto referencia = [&](const char* campo, tav::Ref<tav::GameObject>& ref) {
    if (auto at = n.attribute(campo)) ctx.ResolveLater(at.value(), [&ref](tav::GameObject* go) { ref = go; });
  };
  referencia("cuando", a.cuando);
  referencia("foco", a.foco);
  referencia("pulsar", a.pulsar);
  a.tieneCuando = !n.attribute("cuando").empty();
  a.tieneFoco = !n.attribute("foco").empty();
  a.tienePulsar = !n.attribute("pulsar").empty();
  if (n.attribute("method") && !tav::ParseBoundCall(n, ctx, a.llamada, err)) return false;
  return true;
}

// Bindings of one chord compete for it; different chords each act.
bool MismoAcorde(const Teclado::Atajo& a, const Teclado::Atajo& b) {
  return a.chord.key == b.chord.key && a.anyMods == b.anyMods && (a.anyMods || a.chord.mods == b.chord.mods);
}

// Scene order of the objects in `buscados`: later means drawn on top.
std::map<const tav::GameObject*, int> OrdenDeDibujo(const std::vector<const tav::GameObject*>& buscados) {
  std::map<const tav::GameObject*, int> orden;
  for (const tav::GameObject* b : buscados) orden[b] = -1;
  int i = 0;
  std::vector<const tav::GameObject*> pila;
  const auto& raices = tav::Scene::Current().roots();
  for (auto it = raices.rbegin(); it != raices.rend(); ++it) pila.push_back(it->get());
  while (!pila.empty()) {
    const tav::GameObject* g = pila.back();
    pila.pop_back();
    if (auto f = orden.find(g); f != orden.end()) f->second = i;
    ++i;
    for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) pila.push_back(it->get());
  }
  return orden;
}

}  // namespace

void Teclado::Describe(tav::ComponentInfo& d) {
  d.Field("textoAyuda", &Teclado::textoAyuda)
      .Field("pieAyuda", &Teclado::pieAyuda)
      .FieldFn<Teclado>("tecla", [](Teclado& t, const tav::FieldInput& in, std::string& err) {
        if (!in.node || !in.ctx) {
          err = "key bindings are <tecla> elements";
          return false;
        }
        for (pugi::xml_node n : in.node->children("tecla")) {
          auto a = std::make_unique<Atajo>();
          if (!LeerAtajo(n, *in.ctx, *a, err)) return false;
          t.atajos_.push_back(std::move(a));
        }
        return true;
      });
}
TAV_REGISTER_COMPONENT(Teclado)

std::string Teclado::Ayuda() const {
  std::vector<std::pair<std::string, std::vector<std::string>>> lineas;
  for (const auto& a : atajos_) {
    if (a->ayuda.empty()) continue;
    auto it = std::find_if(lineas.begin(), lineas.end(), [&](const auto& l) { return l.first == a->ayuda; });
    if (it == lineas.end()) it = lineas.insert(lineas.end(), {a->ayuda, {}});
    const std::string tecla = tav::FormatKeyChord(a->chord);
    if (std::find(it->second.begin(), it->second.end(), tecla) == it->second.end()) it->second.push_back(tecla);
  }
  std::string texto;
  for (const auto& [ayuda, teclas] : lineas) {
    if (!texto.empty()) texto += "\n";
    for (size_t i = 0; i < teclas.size(); ++i) texto += (i ? ", " : "") + teclas[i];
    texto += "  " + tav::Tr(ayuda);
  }
  return texto;
}

void Teclado::Start() {
  tav::GameObject* go = textoAyuda.get();
  tav::Text* t = go ? go->GetComponent<tav::Text>() : nullptr;
  if (!t) return;
  t->text = Ayuda() + (pieAyuda.empty() ? "" : "\n\n" + tav::Tr(pieAyuda));
}

bool Teclado::Pulsada(const Atajo& a) const {
  return a.anyMods ? tav::Input::KeyPressed(a.chord.key) : tav::Input::KeyPressed(a.chord.key, a.chord.mods);
}

bool Teclado::Aplica(const Atajo& a, bool escribiendo) const {
  if (escribiendo && !a.enTexto) return false;
  if (a.tieneCuando && !(a.cuando && a.cuando->activeInHierarchy())) return false;
  if (a.navegando >= 0) {
    const tav::KeyboardFocus* kf = tav::KeyboardFocus::Instance();
    if ((kf && kf->shown()) != (a.navegando == 1)) return false;
  }
  if (a.tieneFoco) {
    if (!a.foco) return false;
    tav::InputField* campo = a.foco->GetComponentInChildren<tav::InputField>(true);
    tav::EventSystem* es = tav::EventSystem::current();
    if (!campo || !(campo->isFocused() || (es && es->currentSelectedGameObject() == campo->gameObject()))) return false;
  }
  return true;
}

void Teclado::Ejecutar(Atajo& a) {
  if (a.tienePulsar) {
    tav::Button* b = a.pulsar ? a.pulsar->GetComponent<tav::Button>() : nullptr;
    tav::EventSystem* es = tav::EventSystem::current();
    if (b && es)
      es->Press(*b);
    else
      tav::Log::Write("keys: no button to press for " + tav::FormatKeyChord(a.chord));
    return;
  }
  a.llamada.Invoke();
}

void Teclado::Update() {
  // While a picture is being taken the screen must stay as it is.
  if (PNGUploader* u = PNGUploader::Find(); u && u->capturando()) return;
  if (tav::AnuncioCasa* anuncio = tav::AnuncioCasa::Instance(); anuncio && anuncio->showing()) {
    if (tav::Input::KeyPressed(tav::Key::Escape)) anuncio->Cerrar();
    return;
  }
  const bool escribiendo = tav::Input::textEntryWanted();
  // Each pressed chord once: its bindings, in the order they get their say.
  std::vector<const Atajo*> acordes;
  for (const auto& a : atajos_)
    if (Pulsada(*a) &&
        std::none_of(acordes.begin(), acordes.end(), [&](const Atajo* o) { return MismoAcorde(*o, *a); }))
      acordes.push_back(a.get());
  for (const Atajo* acorde : acordes) {
    std::vector<Atajo*> candidatos;
    std::vector<const tav::GameObject*> paneles;
    for (const auto& a : atajos_)
      if (MismoAcorde(*a, *acorde) && Aplica(*a, escribiendo)) {
        candidatos.push_back(a.get());
        if (a->cuando) paneles.push_back(a->cuando.get());
      }
    if (candidatos.empty()) continue;
    const auto orden = OrdenDeDibujo(paneles);
    Atajo* elegido = nullptr;
    int arriba = -1;
    for (Atajo* a : candidatos)
      if (a->cuando && orden.at(a->cuando.get()) > arriba) {
        arriba = orden.at(a->cuando.get());
        elegido = a;
      }
    if (!elegido) elegido = candidatos.front();
    Ejecutar(*elegido);
  }
}
