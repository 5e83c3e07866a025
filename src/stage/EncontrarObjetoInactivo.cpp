#include "stage/EncontrarObjetoInactivo.h"

#include <vector>

tav::GameObject* EncontrarObjetoInactivo::EncontrarObjeto(tav::GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  std::vector<tav::GameObject*> stack{parent};
  while (!stack.empty()) {
    tav::GameObject* g = stack.back();
    stack.pop_back();
    if (g->destroyed()) continue;
    if (g->name() == name) return g;
    const auto& ch = g->children();
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}
