#include "library/CierrePaneles.h"

#include <utility>

#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "stage/Dialogos.h"
#include "stage/EscenaEditor.h"

std::string CierrePaneles::PanelACerrar(const EscenaEditor& cj) {
  const std::pair<const tav::GameObject*, const char*> orden[] = {{cj.tutorial.get(), "tutorial"},
                                                                  {cj.panelCofre.get(), "panelCofre"},
                                                                  {cj.panelConfirmar.get(), "panelConfirmar"},
                                                                  {cj.panelConfirmacion.get(), "panelConfirmacion"},
                                                                  {cj.tienda.get(), "tienda"},
                                                                  {cj.infoBio.get(), "infoBio"},
                                                                  {cj.infoGuardar.get(), "infoGuardar"}};
  for (const auto& [panel, nombre] : orden)
    if (Dialogos::Visible(panel)) return nombre;
  return "infoColor";
}

void CierrePaneles::Cerrar(EscenaEditor& cj) {
  cj.sonidoClick();
  const std::string nombre = PanelACerrar(cj);
  tav::GameObject* panel = tav::Scene::Current().Find(nombre);
  if (!panel) return;  // nothing open: nothing to close
  tav::Animator* anim = panel->GetComponent<tav::Animator>();
  if (!anim || !anim->hasStates()) {
    tav::Log::Write("no animation detected");
    CerrarPanel(cj);
    return;
  }
  anim->SetTrigger("isClose");
  EscenaEditor* c = &cj;
  tav::Ref<tav::GameObject> cerrando(panel);
  cj.Invoke(kRetardo, [c, nombre, cerrando] {
    // A panel opened above the closing one meanwhile (a key, a button) is
    // the user's newer wish: the closing panel alone goes, so it never stays
    // frozen half-closed under the new one, and the new one stays open.
    if (PanelACerrar(*c) != nombre) {
      if (tav::GameObject* p = cerrando.get()) Dialogos::Mostrar(p, false);
      return;
    }
    CerrarPanel(*c);
  });
}

void CierrePaneles::CerrarPanel(EscenaEditor& cj) {
  auto visible = [](const tav::Ref<tav::GameObject>& r) { return Dialogos::Visible(r.get()); };
  auto ocultar = [](const tav::Ref<tav::GameObject>& r) { Dialogos::Mostrar(r.get(), false); };
  if (visible(cj.infoGuardar) && visible(cj.panelConfirmar)) {
    ocultar(cj.panelConfirmar);
  } else if (visible(cj.panelConfirmacion) && visible(cj.tienda)) {
    ocultar(cj.panelConfirmacion);
  } else if (visible(cj.panelCofre) && visible(cj.tienda)) {
    ocultar(cj.panelCofre);
    ocultar(cj.panelConfirmar);
  } else if (visible(cj.tienda) && visible(cj.panelConfirmar)) {
    ocultar(cj.panelConfirmar);
  } else {
    Dialogos::Mostrar(cj.campoPersonaje.get(), true);
    Dialogos::Mostrar(cj.CapaDragables(), true);
    // Every panel the close command can find is hidden by the full close,
    // the chest's too (an advert can open it outside the shop): whatever
    // opens, closes.
    for (auto* r : {&cj.panelConfirmar, &cj.panelConfirmacion, &cj.infoGuardar, &cj.infoBio, &cj.tienda, &cj.tutorial,
                    &cj.panelCofre})
      ocultar(*r);
    Dialogos::Mostrar(cj.botones.get(), true);
  }
}
