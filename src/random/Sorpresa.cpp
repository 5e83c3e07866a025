#include "random/Sorpresa.h"

#include "catalog/Categorias.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "random/Bloqueos.h"
#include "stage/EscenaEditor.h"
#include "stage/Slot.h"

namespace {

tav::Color Hex(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

tav::Color Oscurecer(tav::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The head group: the key a draw of 1..100 puts on top of the head, each
// key taking its share of the range in turn; "" past the last share.
std::string Cabeza(int r) {
  int hasta = 0;
  for (std::string_view k : Categorias::kSorpresaCabeza) {
    hasta += Categorias::Buscar(k)->sorpresaPct;
    if (r <= hasta) return std::string(k);
  }
  return {};
}

bool Lleva(EscenaEditor& cj, const std::string& key) {
  tav::GameObject* slot = cj.BuscarSlot(key);
  const std::string n = slot ? Slot::SpriteName(slot) : std::string();
  return !n.empty() && n != Categorias::kNone;
}

}  // namespace

void Sorpresa::Describe(tav::ComponentInfo& d) { d.Method("Sorprender", &Sorpresa::Sorprender); }
TAV_REGISTER_COMPONENT(Sorpresa)

const std::vector<Sorpresa::Opcional>& Sorpresa::Opcionales() {
  static const std::vector<Opcional> v = [] {
    std::vector<Opcional> o;
    for (std::string_view k : Categorias::kSorpresaOpcional)
      o.push_back({k.data(), Categorias::Buscar(k)->sorpresaPct});
    return o;
  }();
  return v;
}

const std::vector<tav::Color>& Sorpresa::ColoresPelo() {
  // Natural shades first, then fantasy ones that still read as hair.
  static const std::vector<tav::Color> v = {Hex(0x2B2230), Hex(0x4A3028), Hex(0x8A5A44), Hex(0xA0522D), Hex(0xD9753A),
                                            Hex(0xE3C07A), Hex(0xEFE6D2), Hex(0xB8B3BE), Hex(0xFF9EC7), Hex(0xB79CFF),
                                            Hex(0x6FA8FF), Hex(0x7FD8BE), Hex(0xE0475B), Hex(0x3FB5B0)};
  return v;
}

const std::vector<tav::Color>& Sorpresa::ColoresOjos() {
  static const std::vector<tav::Color> v = {Hex(0x3C6FD8), Hex(0x3E9A5A), Hex(0x7A4A2A), Hex(0xD89A2A),
                                            Hex(0x8A5AD8), Hex(0xD8404A), Hex(0x7A8A9A), Hex(0xFF7FB0)};
  return v;
}

void Sorpresa::Poner(EscenaEditor& cj, const std::string& key, bool conItem) {
  if (Bloqueos* b = Bloqueos::Instance(); b && b->Bloqueada(key)) return;
  if (!cj.BuscarSlot(key)) return;
  std::vector<std::string> items = conItem ? Bloqueos::ItemsDisponibles(cj, key) : std::vector<std::string>{};
  if (items.empty()) {
    cj.ponerItem(key, std::string(Categorias::kNone));
    return;
  }
  cj.ponerItem(key, items[static_cast<size_t>(azar_.Range(0, static_cast<int>(items.size()) - 1))]);
}

void Sorpresa::Sorprender() {
  EscenaEditor* cj = EscenaEditor::Find();
  if (!cj) return;
  if (auto* a = gameObject()->GetComponent<tav::AudioSource>()) a->Play();
  Bloqueos* bloqueos = Bloqueos::Instance();
  auto bloqueada = [&](const std::string& k) { return bloqueos && bloqueos->Bloqueada(k); };
  // Locked slots are put back exactly afterwards, whatever the rolls touched
  // (the eyes' whites follow the eyes, for example).
  const auto protegidos = bloqueos ? bloqueos->Proteger(*cj) : std::vector<historia::EstadoSlot>{};

  for (std::string_view k : Categorias::kSorpresaSiempre) Poner(*cj, std::string(k), true);
  for (const Opcional& o : Opcionales()) Poner(*cj, o.key, azar_.Range(1, 100) <= o.porcentaje);

  // On top of the head: one of hat, horns and ears, or none; a locked one
  // that is worn decides.
  std::string cabeza;
  for (std::string_view v : Categorias::kSorpresaCabeza)
    if (const std::string k(v); bloqueada(k) && Lleva(*cj, k)) cabeza = k;
  if (cabeza.empty()) cabeza = Cabeza(azar_.Range(1, 100));
  for (std::string_view k : Categorias::kSorpresaCabeza) Poner(*cj, std::string(k), k == cabeza);

  // Clothes: a dress, or a top with trousers (and sometimes a sweater).
  bool vestido;
  if (bloqueada("vestido"))
    vestido = Lleva(*cj, "vestido");
  else if (bloqueada("camiseta") || bloqueada("pantalones"))
    vestido = false;
  else
    vestido = azar_.Range(1, 100) <= 40;
  Poner(*cj, "vestido", vestido);
  Poner(*cj, "camiseta", !vestido);
  Poner(*cj, "pantalones", !vestido);
  Poner(*cj, "sueter", !vestido && azar_.Range(1, 100) <= 30);

  // Colours that go together: one hair colour, brows a shade darker, the
  // eyes from their own palette; the skin shows its own tone.
  const auto& pelo = ColoresPelo();
  const auto& ojos = ColoresOjos();
  const tav::Color cPelo = pelo[static_cast<size_t>(azar_.Range(0, static_cast<int>(pelo.size()) - 1))];
  const tav::Color cOjos = ojos[static_cast<size_t>(azar_.Range(0, static_cast<int>(ojos.size()) - 1))];
  auto tenir = [&](const std::string& k, tav::Color c) {
    if (bloqueada(k)) return;
    if (tav::GameObject* slot = cj->BuscarSlot(k)) Slot::SetColor(slot, c);
  };
  for (const Categorias::Fila& f : Categorias::kTabla) {
    const std::string k(f.key);
    switch (f.tinteSorpresa) {
      case Categorias::TinteSorpresa::No:
        break;
      case Categorias::TinteSorpresa::Pelo:
        tenir(k, cPelo);
        break;
      case Categorias::TinteSorpresa::PeloOscuro:
        tenir(k, Oscurecer(cPelo, 0.75f));
        break;
      case Categorias::TinteSorpresa::Ojos:
        tenir(k, cOjos);
        break;
      case Categorias::TinteSorpresa::Blanco:
        tenir(k, tav::Color::White());
        break;
    }
  }

  if (bloqueos) bloqueos->Restaurar(*cj, protegidos);
}
