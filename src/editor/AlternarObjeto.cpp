/*
 * Turns one object on, off or to its opposite state through methods registered by name; each goes
 * through Objetivo(), which falls back to the component's own object when `objetivo` is not set.
 */
#include "editor/AlternarObjeto.h"

void AlternarObjeto::Describe(tav::ComponentInfo& d) {
  d.Field("objetivo", &AlternarObjeto::objetivo)
      .Method("Mostrar", &AlternarObjeto::Mostrar)
      .Method("Ocultar", &AlternarObjeto::Ocultar)
      .Method("Alternar", &AlternarObjeto::Alternar);
}

tav::GameObject* AlternarObjeto::Objetivo() const { return objetivo ? objetivo.get() : gameObject(); }

void AlternarObjeto::Mostrar() { Objetivo()->SetActive(true); }
void AlternarObjeto::Ocultar() { Objetivo()->SetActive(false); }
void AlternarObjeto::Alternar() { Objetivo()->SetActive(!Objetivo()->activeSelf()); }

TAV_REGISTER_COMPONENT(AlternarObjeto)
