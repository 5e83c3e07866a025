/*
 * Makes the bin destroy what touches it. Start matches the collider to the bounds of the picture
 * shown, and OnCollisionEnter2D does the sound, the destruction and the hiding in one call.
 * DragScript switches the bin on again at the next grab.
 */
#include "stickers/BorrarScript.h"

#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

void BorrarScript::Start() {
  auto* col = gameObject()->GetComponent<tav::BoxCollider2D>();
  if (!col) {
    tav::Log::Write("BorrarScript: the bin has no 2D box collider");
    return;
  }
  // A sprite renderer with a sprite comes first, then a UI image with one; with neither, the size
  // set before stays.
  if (auto* sr = gameObject()->GetComponent<tav::SpriteRenderer>(); sr && sr->sprite) {
    col->size = sr->boundsSize();
  } else if (auto* img = gameObject()->GetComponent<tav::Image>(); img && img->sprite) {
    // A UI picture is drawn into its rectangle; that is its on-screen bounds.
    col->size = transform().size();
  } else {
    tav::Log::Write("BorrarScript: the bin shows no sprite; its collider keeps its size");
  }
}

void BorrarScript::OnCollisionEnter2D(tav::Collider2D& other) {
  if (auto* a = buttonClick.get()) a->Play();
  tav::Scene::Current().Destroy(other.gameObject());
  gameObject()->SetActive(false);
}

void BorrarScript::Describe(tav::ComponentInfo& d) { d.Field("buttonClick", &BorrarScript::buttonClick); }

TAV_REGISTER_COMPONENT(BorrarScript)
