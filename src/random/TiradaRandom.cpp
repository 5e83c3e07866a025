#include "random/TiradaRandom.h"

#include "platform/time/Random.h"

TiradaRandom TiradaRandom::Sortear(const std::vector<std::string>& categorias) {
  TiradaRandom t;
  // One generator for the chance values and the colour; each category then
  // gets its own.
  tav::RandomSource g;
  for (int& c : t.chance_) c = g.Range(1, 99);
  const int r = g.Range(0, 254), gr = g.Range(0, 254), b = g.Range(0, 254);
  t.tinte_ =
      tav::Color(static_cast<float>(r) / 255.0f, static_cast<float>(gr) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f);
  for (const std::string& cat : categorias) {
    if (!Categorias::SeTira(cat)) continue;
    tav::RandomSource propio;
    t.indices_[cat] = propio.Range(0, 4);
  }
  return t;
}

bool TiradaRandom::ConItem(std::string_view cat) const {
  const Categorias::Fila* f = Categorias::Buscar(cat);
  if (f && f->tirada == Categorias::Tirada::Vacia) return false;
  for (size_t i = 0; i < kOpcionales.size(); ++i)
    if (kOpcionales[i] == cat) return chance_[i] <= 50;
  return true;
}

int TiradaRandom::Indice(const std::string& cat) const {
  auto it = indices_.find(cat);
  return it == indices_.end() ? 0 : it->second;
}
