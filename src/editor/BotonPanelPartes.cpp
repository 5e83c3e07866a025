#include "editor/BotonPanelPartes.h"

#include "editor/Seleccion.h"
#include "editor/TinteEditor.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/Slot.h"

namespace {
bool Contiene(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

void BotonPanelPartes::Describe(tav::ComponentInfo& d) {
  d.Field("btngirar", &BotonPanelPartes::btngirar)
      .Field("btnColor", &BotonPanelPartes::btnColor)
      .Field("btninfoColor", &BotonPanelPartes::btninfoColor)
      .Field("audioClick", &BotonPanelPartes::audioClick)
      .Method("MostrarPanel", &BotonPanelPartes::MostrarPanel)
      .Method("rotarObjetoActivo", &BotonPanelPartes::rotarObjetoActivo);
}

void BotonPanelPartes::Awake() { _instance = this; }

void BotonPanelPartes::MostrarPanel(std::string nombrePanel) {
  tav::GameObject* sel = Seleccion::Actual();
  const std::string nombreSel = sel ? sel->name() : std::string();
  if (sel && nombreSel == "Btn" + nombrePanel) {
    if (auto* a = audioClick.get()) a->Play();
    if (auto* g = btngirar.get(); g && !g->activeSelf()) g->SetActive(true);
  }
  if (auto* p = panelAnterior.get()) p->SetActive(false);
  if (nombreBotonAnterior && *nombreBotonAnterior != "btnConfirmar") cambiarImagen(false, *nombreBotonAnterior);
  if (sel && !Contiene(nombreSel, "Comprar") && !Contiene(nombreSel, "Confirmar")) cambiarImagen(true, nombreSel);

  tav::Scene& scene = tav::Scene::Current();
  tav::GameObject* panel =
      EncontrarObjetoInactivo::EncontrarObjeto(scene.Find("PanelOpciones"), "ScrollRectOpciones" + nombrePanel);
  if (panel)
    panel->SetActive(true);
  else
    tav::Log::Write("MostrarPanel: no ScrollRectOpciones" + nombrePanel + " under PanelOpciones");

  if (Contiene(itemsColor, nombrePanel)) {
    if (auto* c = btnColor.get()) c->SetActive(true);
  } else {
    if (auto* c = btnColor.get()) c->SetActive(false);
    if (auto* c = btninfoColor.get()) c->SetActive(false);
    // Labels take a colour too; the tools left open over another part have
    // just closed with the button, which comes back shut.
    if (nombrePanel == "letras")
      if (auto* c = btnColor.get()) c->SetActive(true);
  }
  TinteEditor::CategoriaAbierta(nombrePanel);

  if (sel) {
    panelAnterior = panel;
    nombreBotonAnterior = Contiene(nombreSel, "Comprar") ? std::nullopt : std::optional<std::string>(nombreSel);
  } else {
    panelAnterior = nullptr;
    nombreBotonAnterior = std::nullopt;
  }
}

tav::SpritePtr BotonPanelPartes::FondoActivo() {
  auto set = tav::Resources::LoadSpriteSet("Sprites/fondo/fondo");
  // The size check covers a missing or short set; the button then gets a null sprite.
  return set.size() > 3 ? set[3] : nullptr;
}

void BotonPanelPartes::cambiarImagen(bool activo, const std::string& name) {
  tav::GameObject* go = tav::Scene::Current().FindIncludingInactive(name);
  tav::Image* img = go ? go->GetComponent<tav::Image>() : nullptr;
  if (!img) {
    tav::Log::Write("cambiarImagen: no image named " + name);
    return;
  }
  if (activo) {
    img->sprite = FondoActivo();
  } else {
    auto set = tav::Resources::LoadSpriteSet("Sprites/botones/botones");
    img->sprite = set.size() > 53 ? set[53] : nullptr;
  }
}

void BotonPanelPartes::rotarObjetoActivo() {
  if (auto* a = audioClick.get()) a->Play();
  tav::GameObject* slot = Slot::DeCategoriaAbierta();
  if (!slot) return;
  tav::Transform& t = slot->transform();
  if (slot->name() == "sostener") {
    tav::Vec3 p = t.localPosition();
    t.SetLocalPosition({-p.x, p.y, 0});
    // The held object swings between two tilts: 120 is not above 121, so it turns on to 240, and
    // the next press brings 240 back to 120. Negating x moves it to the other side each time.
    t.RotateZ(t.localEulerAngles().z > 121 ? -120.0f : 120.0f);
    return;
  }
  t.SetLocalRotation(Slot::Girado(slot) ? tav::Quat{} : Slot::kGirado);
}

TAV_REGISTER_COMPONENT(BotonPanelPartes)
