#pragma once
// Random with locks, on the scene object "Bloqueos". A locked category is
// left exactly as it is (sprite, tint, flip, position) by the random button
// and by "Surprise me"; locks are remembered between runs.
//
// A category is locked or unlocked with the lock toggle of the open panel's
// tools ("tgBloquear"), a long press on its button in the category bar, or
// a right click on it; a locked category's button carries a small padlock.
// The tools also offer "btnRandomCategoria", which puts a random item of the
// open category alone (free or owned, never a locked premium item).
#include <set>
#include <string>
#include <vector>

#include "history/EstadoEditor.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Template.h"
#include "platform/time/Random.h"

class EscenaEditor;
namespace tav {
class Toggle;
}

class Bloqueos : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  static Bloqueos* Instance();

  static constexpr const char* kClave = "editor.bloqueos";
  // Seconds a press on a category button lasts before it locks instead.
  static constexpr float kPulsacionLarga = 0.6f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool Bloqueada(const std::string& key) const { return bloqueadas_.count(key) > 0; }
  void Alternar(const std::string& key);
  void Poner(const std::string& key, bool bloqueada);
  const std::set<std::string>& bloqueadas() const { return bloqueadas_; }

  // The slots a locked category keeps (eyes keep their whites and pupils).
  std::vector<std::string_view> SlotsProtegidos() const;
  // Snapshot of the protected slots, and putting them back after a roll.
  std::vector<historia::EstadoSlot> Proteger(const EscenaEditor& cj) const;
  void Restaurar(EscenaEditor& cj, const std::vector<historia::EstadoSlot>& guardados) const;

  // Handlers: the open category's lock, and its one-category roll.
  void AlternarAbierta();
  void RandomCategoria();
  // Every item the user may wear in a category: free sprites, then owned
  // premium ones, as sprite names.
  static std::vector<std::string> ItemsDisponibles(const EscenaEditor& cj, const std::string& key);

  tav::Ref<tav::GameObject> tgBloquear, btnRandomCategoria, contenidoCategorias;
  tav::TemplatePtr plantillaCandado;

 private:
  void Guardar() const;
  void Cargar();
  void MostrarCandados();
  void SincronizarHerramientas(bool forzar);
  tav::GameObject* BotonCategoriaEn(tav::Vec2 pantalla, std::string& key) const;

  std::set<std::string> bloqueadas_;
  std::string abierta_;
  bool herramientasVisibles_ = false;
  // Long press on a category button.
  std::string pulsada_;
  float pulsadaDesde_ = 0;
  tav::Vec2 pulsadaEn_;
  tav::RandomSource azar_;
};
