#pragma once
// What the rooms that work on the editor scene (economy, history, library,
// media, stickers) know of it: the working character record, the item
// lists, the scene references set in the scene, and the few editor
// operations they call back. `ControlJuego` derives from it and is the only
// implementation; the rooms take an `EscenaEditor&` and never include the
// editor's headers, so the editor can change without rebuilding them.
//
// Main thread only, like every scene component. The references are handles:
// a destroyed object reads as nullptr, never dangles.
#include <memory>
#include <string>
#include <vector>

#include "catalog/ItemIndividual.h"
#include "data/ManejadorDatos.h"
#include "data/Personaje.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class EscenaEditor : public tav::Component {
 public:
  // The running editor scene's (the component on the scene object
  // "ControlJuego", inactive included), or nullptr.
  static EscenaEditor* Find();

  Personaje& personajeRef() { return *personaje; }
  std::shared_ptr<Personaje> Personaje_() const { return personaje; }
  void SetPersonaje(std::shared_ptr<Personaje> p) { personaje = std::move(p); }

  // Plays the button click (nothing when the scene sets no click source).
  void sonidoClick();

  // Loads sprite `indice` of `tema` ("cabelloFrente", "cabelloFrenteCompra").
  // Not cached; nullptr when the resource folder has no such sprite.
  tav::SpritePtr obtenerSprite(const std::string& tema, int indice) const;

  // The slot object of a key (inactive included), or nullptr with a log line.
  tav::GameObject* BuscarSlot(const std::string& key) const;

  // The sticker layer (the scene field, else "ObjetosDrag" by name), or
  // nullptr with a log line.
  tav::GameObject* CapaDragables() const;

  // The open category (the "panel"-tagged content object's name after
  // "PANEL"), or "" when none is open.
  static std::string CategoriaAbierta();

  // ---- editor operations the rooms call (bodies in the editor)
  // Shows sprite `nombre` in the slot of `categoria` (the none sprite for
  // "mascara"), as choosing it from the panel does, without the click sound.
  virtual void ponerItem(const std::string& categoria, const std::string& nombre) = 0;
  // 1 up, 0 down, anything else back to the start height.
  virtual void moverItem(int arriba) = 0;
  virtual void generadorRandom() = 0;
  // Captures the slots into the working record's part list; its Name must be
  // set first (a picked background is stored under it).
  virtual void construirPersonaje() = 0;
  // Rebuilds the slots and stickers from `p` (already the working record).
  virtual void colocarPersonaje(const Personaje& p) = 0;
  // Replaces the working record's sticker list with every active object
  // tagged "dragable"; leaves the sticker layer hidden.
  virtual void agregarObjetoDragrable() = 0;
  // Destroys every sticker and label and builds new ones from the records.
  virtual void colocarObjetoDragrable(const Personaje::ListaObjetos& objetos) = 0;

  // ---- state (names as the rest of the editor knows them)
  std::shared_ptr<Personaje> personaje;
  // The name the working character was last saved under (a save clears the
  // record's own name); the biography card shows it. Cleared by a reset and
  // by a biography saved with another name.
  std::string nombreGuardado;
  std::vector<std::string> categorias;
  std::string itemsColor;
  std::vector<std::shared_ptr<ItemIndividual>> itemsCompra;
  std::vector<std::shared_ptr<ItemIndividual>> itemNoComprados;
  ManejadorDatos* manager = nullptr;
  int pestañaActiva = 0;
  int max = 15;
  // Set when the stored catalogue could not be read; the UI tells the user.
  std::string errorCatalogo;

  // ---- set in the scene
  tav::Ref<tav::AudioSource> buttonClick;
  // The object carrying the picture uploader (its PickImage is called by
  // the background panel's first button).
  tav::Ref<tav::GameObject> uploader;
  tav::Ref<tav::GameObject> infoBio, bio, panelMenu, panelPrincipal, botones, tutorial, campoPersonaje;
  tav::Ref<tav::GameObject> infoGuardar, PanelInfo, panelConfirmar, panelConfirmacion, panelCofre;
  tav::Ref<tav::GameObject> inputNombre, tienda, pposicion, panelLetras, ObjetosDrag;
  tav::TemplatePtr plantillaDragable, TextoDrag, plantillaPanel, plantillaElementoPanel, plantillaPersonajePanel;
};
