#include "platform/services/AnuncioCasa.h"

#include <cmath>

#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/resources/TrimmedSprite.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace tav {
namespace {
AnuncioCasa*& Live() {
  static AnuncioCasa* a = nullptr;
  return a;
}
constexpr float kSecondsPerSprite = 1.5f;
constexpr float kDosPi = 6.2831853f;
}  // namespace

AnuncioCasa* AnuncioCasa::Instance() { return Live(); }

void AnuncioCasa::Awake() { Live() = this; }

void AnuncioCasa::OnDestroy() {
  // Another overlay may have registered since; only the current holder clears the slot.
  if (Live() == this) Live() = nullptr;
  if (showing_) Log::Write("house advert: scene closed while showing; result dropped");
  showing_ = false;
  onResult_ = nullptr;
}

void AnuncioCasa::Present(RewardedAds::ResultFn onResult) {
  onResult_ = std::move(onResult);
  showing_ = true;
  t_ = 0;
  base_.clear();
  shown_.clear();
  for (const auto& sp : sprites) shown_.push_back(TrimmedSprite(sp));
  for (auto& img : escaparate) base_.push_back(img ? img->transform().localPosition() : Vec3{});
  baseMarcos_.clear();
  for (auto& m : marcos) baseMarcos_.push_back(m ? m->transform().localPosition() : Vec3{});
  gameObject()->SetActive(true);
  Animate();
}

void AnuncioCasa::Cerrar() {
  if (showing_) End(ShowResult::Skipped);
}

int AnuncioCasa::secondsLeft() const {
  float left = duracion - t_;
  // With 15 seconds, 0.1 gone still reads 15 and 14.9 gone reads 1; 0 appears only when time is
  // up.
  return left <= 0 ? 0 : static_cast<int>(std::ceil(left));
}

void AnuncioCasa::Update() {
  if (!showing_) return;
  t_ += Time::deltaTime();
  if (t_ >= duracion) {
    End(ShowResult::Finished);
    return;
  }
  Animate();
}

void AnuncioCasa::Animate() {
  if (contador) contador->text = TrFormat("Reward in {1}s", std::to_string(secondsLeft()));
  if (barra) barra->fillAmount = duracion > 0 ? std::min(1.0f, t_ / duracion) : 1.0f;
  if (shown_.empty()) return;
  size_t step = static_cast<size_t>(t_ / kSecondsPerSprite);
  size_t n = escaparate.size();
  for (size_t i = 0; i < n; ++i) {
    Image* img = escaparate[i].get();
    if (!img) continue;
    img->sprite = shown_[(i + step * n) % shown_.size()];
    float phase = kDosPi * (t_ * 0.7f + static_cast<float>(i) / static_cast<float>(n));
    const float dy = 24 * std::sin(phase), s = 1.0f + 0.08f * std::sin(phase * 2);
    img->transform().SetLocalPosition(base_[i] + Vec3{0, dy, 0});
    img->transform().SetLocalScale({s, s, 1});
    if (Image* m = i < marcos.size() ? marcos[i].get() : nullptr) {
      m->transform().SetLocalPosition(baseMarcos_[i] + Vec3{0, dy, 0});
      m->transform().SetLocalScale({s, s, 1});
    }
  }
}

void AnuncioCasa::End(ShowResult r) {
  showing_ = false;
  for (size_t i = 0; i < escaparate.size() && i < base_.size(); ++i)
    if (Image* img = escaparate[i].get()) {
      img->transform().SetLocalPosition(base_[i]);
      img->transform().SetLocalScale({1, 1, 1});
    }
  for (size_t i = 0; i < marcos.size() && i < baseMarcos_.size(); ++i)
    if (Image* m = marcos[i].get()) {
      m->transform().SetLocalPosition(baseMarcos_[i]);
      m->transform().SetLocalScale({1, 1, 1});
    }
  gameObject()->SetActive(false);
  auto fn = std::move(onResult_);
  onResult_ = nullptr;
  if (fn) fn(r);
}

void AnuncioCasa::Describe(ComponentInfo& d) {
  d.Field("duracion", &AnuncioCasa::duracion)
      .Field("contador", &AnuncioCasa::contador)
      .Field("barra", &AnuncioCasa::barra)
      .Field("escaparate", &AnuncioCasa::escaparate)
      .Field("marcos", &AnuncioCasa::marcos)
      .Field("sprites", &AnuncioCasa::sprites)
      .Method("Cerrar", &AnuncioCasa::Cerrar);
}

TAV_REGISTER_COMPONENT(AnuncioCasa)

}  // namespace tav
