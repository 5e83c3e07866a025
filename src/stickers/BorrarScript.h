#pragma once
// The sticker bin "borrar". At start its 2D box collider takes the size of
// its own sprite's bounds. When another 2D collider starts touching it (a
// sticker dragged onto it), it plays the click sound, destroys the object
// that owns that collider and hides itself — at once, before the finger is
// lifted.
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Component.h"

class BorrarScript : public tav::Component, public tav::CollisionReceiver2D {
 public:
  static void Describe(tav::ComponentInfo& d);

  void Start() override;
  void OnCollisionEnter2D(tav::Collider2D& other) override;

  tav::Ref<tav::AudioSource> buttonClick;
};
