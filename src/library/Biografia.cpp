#include "library/Biografia.h"

#include <optional>

#include "library/CierrePaneles.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "stage/Dialogos.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/EscenaEditor.h"

namespace {

struct Campo {
  const char* input;
  const char* display;
  const std::optional<std::string>& (Personaje::*leer)() const;
  void (Personaje::*escribir)(std::optional<std::string>);
};

const Campo kCampos[] = {
    {"InputName", "bioNombre", &Personaje::Name, &Personaje::SetName},
    {"InputAge", "bioEdad", &Personaje::Edad, &Personaje::SetEdad},
    {"InputLikes", "bioGustos", &Personaje::Gustos, &Personaje::SetGustos},
    {"InputDislikes", "bioDisgustos", &Personaje::Disgustos, &Personaje::SetDisgustos},
    {"InputSummary", "bioResumen", &Personaje::Resumen, &Personaje::SetResumen},
};

tav::GameObject* Formulario(EscenaEditor& cj) {
  if (tav::GameObject* f = cj.infoBio.get()) return f;
  return tav::Scene::Current().FindIncludingInactive("infoBio");
}

// Returns null and logs when the input is missing; callers then skip that one field and carry on
// with the others.
tav::InputField* Entrada(tav::GameObject* form, const char* nombre) {
  tav::GameObject* go = form ? EncontrarObjetoInactivo::EncontrarObjeto(form, nombre) : nullptr;
  tav::InputField* f = go ? go->GetComponent<tav::InputField>() : nullptr;
  if (!f) tav::Log::Write(std::string("biography: no input \"") + nombre + "\"");
  return f;
}

}  // namespace

void Biografia::Abrir(EscenaEditor& cj) {
  tav::GameObject* form = Formulario(cj);
  if (!form) {
    tav::Log::Write("biography: no form \"infoBio\"");
    return;
  }
  Dialogos::Mostrar(form, true);
  const Personaje& p = *cj.personaje;
  for (const Campo& c : kCampos)
    if (tav::InputField* f = Entrada(form, c.input)) f->SetTextWithoutNotify((p.*c.leer)().value_or(""));
}

void Biografia::Guardar(EscenaEditor& cj) {
  cj.sonidoClick();
  tav::GameObject* form = Formulario(cj);
  Personaje& p = *cj.personaje;
  for (const Campo& c : kCampos)
    if (tav::InputField* f = Entrada(form, c.input)) (p.*c.escribir)(f->text());
  cj.nombreGuardado.clear();  // the form's name is the one that counts now
  CierrePaneles::Cerrar(cj);
}

void BioPantalla::Describe(tav::ComponentInfo&) {}

void BioPantalla::Update() { Refrescar(); }

void BioPantalla::Refrescar() {
  EscenaEditor* cj = EscenaEditor::Find();
  if (!cj || !cj->personaje) return;
  for (const Campo& c : kCampos) {
    tav::GameObject* go = EncontrarObjetoInactivo::EncontrarObjeto(gameObject(), c.display);
    tav::Text* t = go ? go->GetComponent<tav::Text>() : nullptr;
    if (!t) continue;
    const auto& v = (cj->personaje.get()->*c.leer)();
    std::string texto = v && !v->empty() ? *v : "-";
    if (c.leer == &Personaje::Name && texto == "-" && !cj->nombreGuardado.empty()) texto = cj->nombreGuardado;
    if (t->text != texto) t->text = std::move(texto);
  }
}

TAV_REGISTER_COMPONENT(BioPantalla)
