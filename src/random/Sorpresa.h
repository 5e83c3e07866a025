#pragma once
// "Surprise me", on the scene object "Sorpresa": a whole new character in
// one press. Every drawn category is rolled on its own over the items the
// user may wear (free and owned; never a locked premium item), locked
// categories are left alone, and the result stays sensible: a dress or a
// top with trousers, at most one thing on top of the head (hat, horns or
// extra ears), and hair, brows and eyes from palettes that go together.
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/time/Random.h"

class EscenaEditor;

class Sorpresa : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Sorprender();

  // Categories rolled on their own, with the chance of wearing something.
  struct Opcional {
    const char* key;
    int porcentaje;
  };
  static const std::vector<Opcional>& Opcionales();
  static const std::vector<tav::Color>& ColoresPelo();
  static const std::vector<tav::Color>& ColoresOjos();

 private:
  void Poner(EscenaEditor& cj, const std::string& key, bool conItem);
  tav::RandomSource azar_;
};
