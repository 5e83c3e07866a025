#include "editor/GradienteColor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "stage/HSBColor.h"

namespace {

// Clamped before scaling, so out-of-range input cannot wrap around; 0.5 becomes 127.5 and rounds
// to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(tav::Clamp01(v) * 255.0f)); }

struct Pixels {
  int w, h;
  std::vector<uint8_t> rgba;
  Pixels(int w_, int h_) : w(w_), h(h_), rgba(static_cast<size_t>(w_ * h_ * 4)) {}
  // Row 0 is the top.
  void Set(int x, int y, float r, float g, float b, float a) {
    // Four bytes per pixel, row after row: in a picture 256 wide, x = 2, y = 1 starts at byte
    // 1032.
    size_t i = static_cast<size_t>((y * w + x) * 4);
    rgba[i] = Byte(r), rgba[i + 1] = Byte(g), rgba[i + 2] = Byte(b), rgba[i + 3] = Byte(a);
  }
};

// nullptr for an unknown kind.
std::unique_ptr<Pixels> Pintar(const std::string& tipo) {
  std::unique_ptr<Pixels> out;
  if (tipo == "tono") {
    out = std::make_unique<Pixels>(256, 4);
    for (int x = 0; x < out->w; ++x) {
      // Dividing by w - 1 makes both ends exact: column 0 has hue 1 and column 255 has hue 0, both
      // red.
      tav::Color c = HSBColor::ToColor({1.0f - static_cast<float>(x) / static_cast<float>(out->w - 1), 1, 1});
      for (int y = 0; y < out->h; ++y) out->Set(x, y, c.r, c.g, c.b, 1);
    }
  } else if (tipo == "saturacion") {
    out = std::make_unique<Pixels>(256, 4);
    for (int x = 0; x < out->w; ++x)
      for (int y = 0; y < out->h; ++y) out->Set(x, y, 1, 1, 1, static_cast<float>(x) / static_cast<float>(out->w - 1));
  } else if (tipo == "brillo") {
    out = std::make_unique<Pixels>(4, 256);
    for (int y = 0; y < out->h; ++y)
      for (int x = 0; x < out->w; ++x)
        out->Set(x, y, 0, 0, 0, 1.0f - static_cast<float>(y) / static_cast<float>(out->h - 1));
  } else if (tipo == "anillo") {
    out = std::make_unique<Pixels>(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // 31.5 is the middle of columns 0 to 63, so the ring is symmetrical.
        float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f);
        // Dark rim outside and inside a white band; antialiased edges.
        float outer = tav::Clamp01(31.5f - d), inner = tav::Clamp01(d - 17.5f);
        // At d = 24.5 both factors clamp to 1 and the pixel is white; at d = 20 the second is 0,
        // leaving the opaque dark rim.
        float white = tav::Clamp01(27.5f - d) * tav::Clamp01(d - 21.5f);
        float a = outer * inner;
        float v = 0.29f + 0.71f * white;
        out->Set(x, y, v, v * 0.95f, v, a);
      }
  } else if (tipo == "disco") {
    out = std::make_unique<Pixels>(96, 96);
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x) {
        float d = std::hypot(static_cast<float>(x) - 47.5f, static_cast<float>(y) - 47.5f);
        // White face (tinted by the Image colour) inside a dark rim and a white ring.
        float a = tav::Clamp01(47.5f - d);
        float face = tav::Clamp01(39.5f - d);
        float ring = tav::Clamp01(43.5f - d) * (1 - face);
        float v = face + ring;
        // Each pair of constants adds up to 1, so v = 0 gives the rim colour and v = 1 pure white.
        out->Set(x, y, 0.29f + 0.71f * v, 0.23f + 0.77f * v, 0.35f + 0.65f * v, a);
      }
  }
  return out;
}

// The pictures depend on the kind alone and the editor holds many pickers
// and swatches: each kind is painted once per run and copied from then on.
const Pixels* Pintado(const std::string& tipo) {
  static std::mutex guard;
  static std::map<std::string, std::unique_ptr<Pixels>> hechos;
  const std::lock_guard<std::mutex> lock(guard);
  auto it = hechos.find(tipo);
  if (it == hechos.end()) it = hechos.emplace(tipo, Pintar(tipo)).first;
  return it->second.get();
}

}  // namespace

void GradienteColor::Describe(tav::ComponentInfo& d) { d.Field("tipo", &GradienteColor::tipo); }

void GradienteColor::Awake() {
  const Pixels* own = Pintado(tipo);
  if (!own) {
    tav::Log::Write("GradienteColor: unknown kind \"" + tipo + "\" on " + name());
    return;
  }
  texture_ = tav::TextureStore::AddPixels(own->rgba, own->w, own->h);
  auto sp = std::make_shared<tav::Sprite>();
  sp->name = "gradiente_" + tipo;
  sp->texture = texture_;
  sp->rect = {0, 0, own->w, own->h};
  sp->frame = {0, 0, own->w, own->h};
  if (auto* img = gameObject()->GetComponent<tav::Image>()) img->sprite = sp;
}

void GradienteColor::OnDestroy() {
  if (texture_ >= 0) tav::TextureStore::Release(texture_);
  // Back to the no-texture value, so a repeated call would not release the same texture twice.
  texture_ = -1;
}

TAV_REGISTER_COMPONENT(GradienteColor)
