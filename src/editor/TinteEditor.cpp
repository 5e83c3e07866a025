#include "editor/TinteEditor.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <sstream>

#include "catalog/TablaCategorias.h"
#include "platform/input/core/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Messages.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "stage/HSBColor.h"
#include "stage/Slot.h"
#include "stickers/ColorEtiqueta.h"

namespace {
TinteEditor* gInstance = nullptr;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void TinteEditor::Describe(tav::ComponentInfo& d) {
  d.Field("tgMismoColorPelo", &TinteEditor::tgMismoColorPelo)
      .Field("InputHex", &TinteEditor::InputHex)
      .Field("swatchesRecientes", &TinteEditor::swatchesRecientes)
      .Method("AplicarHex", &TinteEditor::AplicarHex);
}
TAV_REGISTER_COMPONENT(TinteEditor)

TinteEditor* TinteEditor::Instance() { return gInstance; }

void TinteEditor::Awake() { gInstance = this; }

void TinteEditor::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void TinteEditor::Start() {
  if (tav::PreferenceStore::HasCurrent()) {
    tav::PreferenceStore& store = tav::PreferenceStore::Current();
    if (auto* tg = tgMismoColorPelo ? tgMismoColorPelo->GetComponent<tav::Toggle>() : nullptr) {
      tg->SetIsOnWithoutNotify(store.GetInt(kClaveMismoColor).value_or(0) == 1);
      tg->onValueChanged.AddListener([](bool on) {
        if (!tav::PreferenceStore::HasCurrent()) return;
        tav::Status s = tav::PreferenceStore::Current().SetInt(kClaveMismoColor, on ? 1 : 0);
        if (!s) tav::Log::Write("colours: " + s.error());
      });
    }
    if (auto v = store.GetString(kClaveRecientes)) {
      std::istringstream in(*v);
      std::string hex;
      while (std::getline(in, hex, ',') && recientes_.size() < kRecientes)
        if (auto c = LeerHex(hex)) recientes_.push_back(*c);
    }
  }
  MostrarRecientes();
}

bool TinteEditor::mismoColor() const {
  auto* tg = tgMismoColorPelo ? tgMismoColorPelo->GetComponent<tav::Toggle>() : nullptr;
  return tg && tg->isOn();
}

void TinteEditor::Aplicado(tav::GameObject* slot, tav::Color c) {
  if (!gInstance) return;
  if (slot) gInstance->Enlazar(slot, c);
  // Taken once the pointer is up, so a drag on the picker counts once.
  gInstance->pendiente_ = c;
}

void TinteEditor::CategoriaAbierta(const std::string& categoria) {
  if (!gInstance || !gInstance->tgMismoColorPelo) return;
  gInstance->tgMismoColorPelo->SetActive(Categorias::TinteComun(categoria));
}

void TinteEditor::Update() {
  if (pendiente_ && !tav::Input::pointerHeld()) {
    Recordar(*pendiente_);
    pendiente_.reset();
  }
}

void TinteEditor::Enlazar(tav::GameObject* slot, tav::Color c) {
  if (!mismoColor() || !Categorias::TinteComun(slot->name())) return;
  for (std::string_view k : Categorias::kTinteComun)
    if (tav::GameObject* otro = Slot::Buscar(std::string(k)); otro && otro != slot) Slot::SetColor(otro, c);
}

void TinteEditor::Recordar(tav::Color c) {
  // One colour is one swatch: compared as stored (#RRGGBBAA), since a
  // picked colour and the same one read back from the store differ in their
  // last float bits.
  const std::string hex = ComoHex(c);
  auto it = std::find_if(recientes_.begin(), recientes_.end(), [&](const tav::Color& r) { return ComoHex(r) == hex; });
  if (it != recientes_.end()) recientes_.erase(it);
  recientes_.push_front(c);
  while (recientes_.size() > kRecientes) recientes_.pop_back();
  MostrarRecientes();
  if (!tav::PreferenceStore::HasCurrent()) return;
  std::string v;
  for (const tav::Color& r : recientes_) v += (v.empty() ? "" : ",") + ComoHex(r);
  tav::Status s = tav::PreferenceStore::Current().SetString(kClaveRecientes, v);
  if (!s) tav::Log::Write("colours: " + s.error());
}

void TinteEditor::MostrarRecientes() {
  for (size_t i = 0; i < swatchesRecientes.size(); ++i) {
    tav::GameObject* sw = swatchesRecientes[i].get();
    if (!sw) continue;
    const bool hay = i < recientes_.size();
    sw->SetActive(hay);
    if (hay)
      if (auto* img = sw->GetComponent<tav::Image>()) img->color = recientes_[i];
  }
}

std::optional<tav::Color> TinteEditor::LeerHex(const std::string& texto) {
  std::string t = texto;
  t.erase(std::remove_if(t.begin(), t.end(), [](unsigned char ch) { return std::isspace(ch); }), t.end());
  if (!t.empty() && t[0] == '#') t.erase(0, 1);
  if (t.size() != 6 && t.size() != 8) return std::nullopt;
  if (!std::all_of(t.begin(), t.end(), [](unsigned char ch) { return std::isxdigit(ch); })) return std::nullopt;
  auto canal = [&](size_t i) { return static_cast<float>(std::stoi(t.substr(i, 2), nullptr, 16)) / 255.0f; };
  return tav::Color(canal(0), canal(2), canal(4), t.size() == 8 ? canal(6) : 1.0f);
}

std::string TinteEditor::ComoHex(tav::Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  return buf;
}

void TinteEditor::AplicarHex() {
  auto* field = InputHex ? InputHex->GetComponent<tav::InputField>() : nullptr;
  if (!field) return;
  auto c = LeerHex(field->text());
  tav::GameObject* slot = Slot::DeCategoriaAbierta();
  if (!c) {
    if (!field->text().empty()) tav::Log::Write("colours: not a colour: " + field->text());
    return;
  }
  if (!slot && ColorEtiqueta::PanelAbierto()) {
    ColorEtiqueta::Aplicar(*c);
    Aplicado(nullptr, *c);
  } else if (!slot) {
    return;
  } else {
    Slot::SetColor(slot, *c);
    Aplicado(slot, *c);
  }
  if (slot && slot->name() == "ojos")
    if (tav::GameObject* sclera = Slot::Buscar("sclera")) Slot::SetColor(sclera, *c);
  // The picker takes the typed colour as its own (preview, thumbs and the
  // colour "Apply" gives), so a later Apply keeps it.
  tav::BroadcastMessage(InputHex->parent(), "SetColor", std::any(HSBColor::FromColor(*c)),
                        tav::SendMessageOptions::DontRequireReceiver);
}
