#pragma once
// The list of saved characters in the load panel, on its scroll view. Llenar
// destroys the entries of an earlier listing and makes one entry per name,
// in list order, from the entry template: named name + "Panel", its
// "txtNombre" showing the name, "btnCargar" and "btnBorrar" calling back
// with the name, "icon" showing the placeholder until the thumbnail is read.
//
// The first entries (more than a screenful) are made at once and the rest
// kTanda a frame in the following frames, so the panel shows as fast with
// hundreds of characters as with a few. Thumbnails are read only for
// entries in view or within one view height of it, after each layout, and decoded at about the size the entry shows
// them (the JPEG codec scales while decoding), so opening a list of hundreds of characters reads a screenful of
// pictures. A missing or unreadable thumbnail keeps the placeholder; the entry stays usable.
//
// Scene fields: contenido (the list object, default "PanelPersonajes"),
// placeholder (sprite). Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Template.h"

class ListaPersonajes : public tav::Component {
 public:
  using Accion = std::function<void(const std::string&)>;
  static void Describe(tav::ComponentInfo& d);
  // The list of the running scene (inactive included), or nullptr.
  static ListaPersonajes* Buscar();

  void Llenar(const std::vector<std::string>& nombres, const tav::TemplatePtr& plantilla, Accion cargar, Accion borrar);
  // Reads the thumbnails of the entries in view or near it (run after each
  // layout; tests call it directly).
  void CargarIconosVisibles();
  void Update() override;
  void OnGUI() override;
  // Whether every entry of the listing has been made.
  bool completa() const { return pendientes_.empty(); }

  static constexpr size_t kPrimeraTanda = 20;
  static constexpr size_t kTanda = 40;

  // The thumbnail of `nombre` decoded to fit `lado` pixels, or nullptr when
  // the file is missing or unreadable.
  static tav::SpritePtr LeerMiniatura(const std::string& nombre, int lado);

  // How many thumbnails have been read for the current listing (tests,
  // benchmarks).
  size_t iconosLeidos() const { return leidos_; }

  tav::Ref<tav::GameObject> contenido;
  tav::SpritePtr placeholder;

 private:
  struct Entrada {
    tav::Ref<tav::GameObject> objeto;
    std::string nombre;
    bool leido = false;
  };
  tav::GameObject* Contenido() const;
  void Crear(size_t cuantas);
  std::vector<Entrada> entradas_;
  std::vector<std::string> pendientes_;
  size_t siguiente_ = 0;
  tav::TemplatePtr plantilla_;
  Accion cargar_, borrar_;
  size_t leidos_ = 0;
};
