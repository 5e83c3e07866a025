/*
 * Each Update looks for a live, active sibling of the group tagged "pnlElemento" and switches the
 * group only when its state disagrees with the answer.
 */
#include "editor/PrimerosPasos.h"

#include "platform/scene/GameObject.h"

void PrimerosPasos::Describe(tav::ComponentInfo& d) { d.Field("grupo", &PrimerosPasos::grupo); }

void PrimerosPasos::Update() {
  tav::GameObject* g = grupo.get();
  if (!g) return;
  bool panel = false;
  for (auto& ch : gameObject()->children())
    if (!ch->destroyed() && ch.get() != g && ch->activeSelf() && ch->tag() == "pnlElemento") panel = true;
  if (g->activeSelf() == panel) g->SetActive(!panel);
}

TAV_REGISTER_COMPONENT(PrimerosPasos)
