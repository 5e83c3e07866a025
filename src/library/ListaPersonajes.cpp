#include "library/ListaPersonajes.h"

#include <algorithm>
#include <cmath>

#include "data/NombreArchivo.h"
#include "media/PNGUploader.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLimits.h"
#include "platform/imaging/Resize.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"

namespace {

// The vertical extent of an object's rectangle in world (canvas) units.
void Extension(const tav::GameObject& go, float& bajo, float& alto) {
  const tav::Transform& t = go.transform();
  const tav::Vec2 min = t.RectMin(), s = t.size();
  const tav::Affine m = t.WorldMatrix();
  const float a = m.Apply({min.x, min.y, 0}).y, b = m.Apply({min.x, min.y + s.y, 0}).y;
  // A transform that flips the object vertically puts its lower corner on top, so the two heights
  // are sorted before use.
  bajo = std::min(a, b);
  alto = std::max(a, b);
}

tav::GameObject* Hijo(tav::GameObject* raiz, const char* nombre) {
  tav::GameObject* go = EncontrarObjetoInactivo::EncontrarObjeto(raiz, nombre);
  if (!go) tav::Log::Write(std::string("character list: the entry has no \"") + nombre + "\"");
  return go;
}

}  // namespace

void ListaPersonajes::Describe(tav::ComponentInfo& d) {
  d.Field("contenido", &ListaPersonajes::contenido).Field("placeholder", &ListaPersonajes::placeholder);
}

ListaPersonajes* ListaPersonajes::Buscar() { return tav::Scene::Current().FindObjectOfType<ListaPersonajes>(true); }

// The scene field wins; the search by name below this object serves scenes that leave it unset.
tav::GameObject* ListaPersonajes::Contenido() const {
  if (tav::GameObject* c = contenido.get()) return c;
  return EncontrarObjetoInactivo::EncontrarObjeto(gameObject(), "PanelPersonajes");
}

void ListaPersonajes::Llenar(const std::vector<std::string>& nombres, const tav::TemplatePtr& plantilla, Accion cargar,
                             Accion borrar) {
  tav::GameObject* lista = Contenido();
  if (!lista || !plantilla) {
    tav::Log::Write("character list: no \"PanelPersonajes\" or no entry template");
    return;
  }
  tav::Scene& scene = tav::Scene::Current();
  // Outside a frame a destroy takes effect at once: collect the entries first.
  std::vector<tav::GameObject*> viejas;
  for (auto& ch : lista->children())
    if (!ch->destroyed()) viejas.push_back(ch.get());
  for (tav::GameObject* g : viejas) scene.Destroy(g);
  entradas_.clear();
  entradas_.reserve(nombres.size());
  leidos_ = 0;
  pendientes_ = nombres;
  siguiente_ = 0;
  plantilla_ = plantilla;
  cargar_ = std::move(cargar);
  borrar_ = std::move(borrar);
  Crear(kPrimeraTanda);
  if (auto* scroll = gameObject()->GetComponent<tav::ScrollRect>()) {
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
  }
  CargarIconosVisibles();
}

void ListaPersonajes::Crear(size_t cuantas) {
  tav::GameObject* lista = Contenido();
  if (!lista || !plantilla_) return;
  tav::Scene& scene = tav::Scene::Current();
  for (; cuantas > 0 && siguiente_ < pendientes_.size(); --cuantas) {
    const std::string& nombre = pendientes_[siguiente_++];
    tav::GameObject* e = scene.Instantiate(plantilla_, lista, nombre + "Panel");
    // A failed entry is skipped but still uses up one of the batch, so `entradas_` may end up
    // shorter than the list of names.
    if (!e) continue;
    if (tav::GameObject* t = Hijo(e, "txtNombre"))
      if (auto* txt = t->GetComponent<tav::Text>()) txt->text = nombre;
    if (tav::GameObject* i = Hijo(e, "icon"))
      if (auto* img = i->GetComponent<tav::Image>()) img->sprite = placeholder;
    // The buttons keep their own copies of the callback and the name. `nombre` refers into
    // `pendientes_`, which is cleared below, so capturing it by reference would leave the buttons
    // with a dangling name.
    Accion cargar = cargar_, borrar = borrar_;
    if (tav::GameObject* b = Hijo(e, "btnCargar"))
      if (auto* btn = b->GetComponent<tav::Button>()) btn->onClick.AddListener([cargar, nombre] { cargar(nombre); });
    if (tav::GameObject* b = Hijo(e, "btnBorrar"))
      if (auto* btn = b->GetComponent<tav::Button>()) btn->onClick.AddListener([borrar, nombre] { borrar(nombre); });
    entradas_.push_back({e, nombre, false});
  }
  if (siguiente_ >= pendientes_.size()) {
    // An empty queue is what completa and Update take as finished, so it is cleared only after the
    // last name has been used.
    pendientes_.clear();
    siguiente_ = 0;
  }
  if (auto* layout = lista->GetComponent<tav::LayoutGroup>()) layout->LayoutNow();
}

void ListaPersonajes::Update() {
  if (!pendientes_.empty()) Crear(kTanda);
}

void ListaPersonajes::OnGUI() {
  if (leidos_ < entradas_.size()) CargarIconosVisibles();
}

void ListaPersonajes::CargarIconosVisibles() {
  // While the panel is hidden nothing is marked as read, so the icons are picked up by a later
  // OnGUI once it is shown.
  if (!gameObject()->activeInHierarchy()) return;
  if (tav::GameObject* lista = Contenido())
    if (auto* layout = lista->GetComponent<tav::LayoutGroup>()) layout->LayoutNow();
  float vistaBajo = 0, vistaAlto = 0;
  Extension(*gameObject(), vistaBajo, vistaAlto);
  const float margen = vistaAlto - vistaBajo;  // one view height ahead either way
  for (Entrada& e : entradas_) {
    if (e.leido) continue;
    tav::GameObject* go = e.objeto.get();
    if (!go) {
      e.leido = true;
      continue;
    }
    float bajo = 0, alto = 0;
    Extension(*go, bajo, alto);
    // With a view from 0 to 800 the margin is 800: an entry from -900 to -810 waits, one from -850
    // to -750 is read now.
    if (alto < vistaBajo - margen || bajo > vistaAlto + margen) continue;
    // Marked before the attempt, so a missing or broken picture is not read again on every OnGUI.
    // `leidos_` thus counts attempts, not successes.
    e.leido = true;
    ++leidos_;
    tav::GameObject* icono = EncontrarObjetoInactivo::EncontrarObjeto(go, "icon");
    auto* img = icono ? icono->GetComponent<tav::Image>() : nullptr;
    if (!img) continue;
    const tav::Vec2 s = icono->transform().size();
    // The longer side decides, rounded to whole pixels: 90.4 by 72 gives 90. The floor of 16
    // covers an icon whose size is still zero.
    const int lado = std::max(16, static_cast<int>(std::lround(std::max(s.x, s.y))));
    if (tav::SpritePtr sp = LeerMiniatura(e.nombre, lado)) img->sprite = sp;
  }
}

tav::SpritePtr ListaPersonajes::LeerMiniatura(const std::string& nombre, int lado) {
  const std::string ruta = tav::files::InDataFolder(NombreArchivoSeguro(nombre) + ".JPG");
  auto bytes = tav::files::ReadFileUpTo(ruta, tav::imaging::kMaxPictureFileBytes);
  if (!bytes) return nullptr;  // not taken yet (or the app closed before it was), or no picture file
  tav::imaging::RgbaImage img;
  std::string error;
  if (!tav::imaging::DecodeImage(bytes->data(), bytes->size(), img, error, lado, lado)) {
    tav::Log::Write("thumbnail of \"" + nombre + "\": " + error);
    return nullptr;
  }
  int w = 0, h = 0;
  tav::imaging::FitSize(img.width, img.height, lado, w, h);
  if (w != img.width || h != img.height) img = tav::imaging::ScaleDown(img, w, h);
  return PNGUploader::SpriteDeImagen(std::move(img), nombre);
}

TAV_REGISTER_COMPONENT(ListaPersonajes)
