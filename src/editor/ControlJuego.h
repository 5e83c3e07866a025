#pragma once
// The editor scene's controller, on the scene object "ControlJuego": the
// working character record, the slot list, the start positions of the
// movable slots and the premium catalogue split into owned and locked items.
// Most button handlers of the editor are its methods; their bodies live in
// the ControlJuego_<responsibility>.cpp files named in each section below.
// The state and scene references the other rooms share are EscenaEditor's.
//
// Handlers never crash on a scene that lacks an object they look up: they
// write a diagnostic line and leave the scene as it was.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"
#include "stage/EscenaEditor.h"

class CapturaPersonaje;
class PrevisionSprites;

class ControlJuego : public EscenaEditor {
 public:
  static void Describe(tav::ComponentInfo& d);
  // The controller of the running editor scene, or nullptr.
  static ControlJuego* Find();

  // ---- start-up (ControlJuego.cpp)
  void Awake() override;
  void Start() override;

  // ---- applying a part (ControlJuego_Aplicar.cpp)
  void ponerItem(const std::string& categoria, const std::string& nombre) override;
  // Item buttons' handler: the index comes from the selected object's name.
  void CambiarItem(std::string categoria);
  // Shows sprite key (+ "Compra" when compra) with the index read from
  // `nombre` after key, variant and "_", and the matching eye whites for
  // "ojos". False, logging `quien` and the name, when the name is malformed.
  bool MostrarIndice(tav::GameObject* slot, const std::string& key, bool compra, const std::string& nombre,
                     const char* quien);

  // ---- category panels (ControlJuego_Paneles.cpp)
  // Opens a category: builds its panel under "PanelOpciones" unless it is
  // already the one shown ("letras" shows the fixed text-label panel).
  void ConstruirPanelCategoria(std::string categoria);
  void cargarElementosTema(const std::string& categoria);
  void ponerElementoTema(const std::string& categoria, int i, bool compra, tav::SpritePtr sp);
  void moverItem(int arriba) override;

  // ---- flipping (ControlJuego_Girar.cpp)
  // Puts the slot `panelActivo` into its flipped state (load time).
  void rotarObjetoActivo(std::string panelActivo);

  // ---- random character (ControlJuego_Random.cpp)
  void generadorRandom() override;

  // ---- stickers and text labels (ControlJuego_Dragables.cpp)
  // "texto": a label from the text-label panel (text of "InputDragText",
  // font by "Dropfont", size by "DropSize"); any other category: a sticker
  // of the sprite named by the selected item button.
  void CrearDragables(std::string categoria);
  // Labels are told from stickers by "texto" in their name; the sticker
  // layer is left hidden, as the save from the menu expects.
  void agregarObjetoDragrable() override;
  // A record that follows neither the sticker nor the label form is skipped
  // with a log line.
  void colocarObjetoDragrable(const Personaje::ListaObjetos& objetos) override;
  // Adds the bindable handlers above to the describe table.
  static void DescribeDragables(tav::ComponentInfo& d);
  // ---- end of stickers and text labels

  // ---- capture, restore and reset (CapturaPersonaje); pictures (PNGUploader)
  void construirPersonaje() override;
  void colocarPersonaje(const Personaje& p) override;
  // The reset button: the default character, no stickers, no biography.
  void reestablecerPersonaje();
  // The picture button: numbers and starts a gallery capture.
  void capturarImagen();
  CapturaPersonaje& captura();
  // What will likely be drawn next, prefetched (PrevisionSprites).
  PrevisionSprites& prevision();
  static void DescribeCaptura(tav::ComponentInfo& d);
  // ---- end of capture, restore and reset

  // ---- menu, dialogs and the character library (ControlJuego_Biblioteca.cpp;
  // the work is done by the classes of src/library/)
  void cambioMenu(std::string valorReal);
  void MostrarMenu();
  void cerrar();
  void cerrarPanel();
  void OcultarMostrar(std::string tema);
  void MostrarOpciones();
  void CerrarApplicacion();
  void guardarPersonaje(bool overr);
  void cargarPersonajes();
  void cargarPersonaje(std::string nombrePersonaje);
  void borrarPersonajePantalla(std::string nombre);
  void borrarPersonaje(std::string nombre);
  void guardarBio();
  static void DescribeBiblioteca(tav::ComponentInfo& d);
  // ---- end of menu, dialogs and the character library

  // ---- coins, chest and shop (ControlJuego_Economia.cpp: calls into src/economy)
  void mostrarTienda();
  void cargarElementosIndividualesTienda(std::string tipo);
  void cargarPagina(int pagina);
  void MoverIzquierdaDerecha(std::string direccion);
  void comprar(std::string id);
  void comprarItemIndividual(std::shared_ptr<ItemIndividual> obj);
  void activarCofre();
  void activarPanelConfirmacion();
  static void DescribeEconomia(tav::ComponentInfo& d);
  // ---- end of coins, chest and shop

  // ---- state of the editor alone
  static const std::string itemsNoP;
  static std::map<std::string, tav::Vec3>& pInicial();
  // Shows problems with the stored data (a damaged store set aside, a
  // read-only data folder, an unreadable catalogue) in the editor's hint
  // line, where the user looks first, and from then on every write the
  // store refuses (AvisoDatos); nothing of theirs was overwritten.
  void AvisarProblemasDeDatos();

  ~ControlJuego() override;

 private:
  std::unique_ptr<CapturaPersonaje> captura_;
  std::unique_ptr<PrevisionSprites> prevision_;
};
