#include "media/ElegirImagen.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "media/PNGUploader.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Gallery.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace fs = std::filesystem;

ElegirImagen* ElegirImagen::Find() {
  tav::GameObject* go = tav::Scene::Current().FindIncludingInactive("panelElegirImagen");
  return go ? go->GetComponent<ElegirImagen>() : nullptr;
}

void ElegirImagen::Awake() {
  tav::DesktopImagePicker::SetFallback([](const tav::PickRequest& r, tav::PickDone done) {
    if (ElegirImagen* e = Find())
      e->Mostrar(r, std::move(done));
    else
      done(std::nullopt);
  });
}

std::vector<std::string> ElegirImagen::Listar(const std::vector<std::string>& folders,
                                              const std::vector<std::string>& types) {
  auto fits = [&](std::string ext) {
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& t : types) {
      if (t == "image/png" && ext == ".png") return true;
      if ((t == "image/jpeg" || t == "image/jpg") && (ext == ".jpg" || ext == ".jpeg")) return true;
      if (t == "application/x-tavrelo" && ext == ".tavrelo") return true;
    }
    return false;
  };
  std::vector<std::pair<fs::file_time_type, std::string>> found;
  for (const auto& dir : folders) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code e2;
      if (!it->is_regular_file(e2) || !fits(it->path().extension().string())) continue;
      found.emplace_back(it->last_write_time(e2), it->path().string());
    }
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  std::vector<std::string> out;
  for (const auto& f : found) {
    if (out.size() == kMaxEntradas) break;
    out.push_back(f.second);
  }
  return out;
}

void ElegirImagen::Mostrar(const tav::PickRequest& r, tav::PickDone done) {
  if (done_) done_(std::nullopt);  // an earlier list still open counts as cancelled
  done_ = std::move(done);
  if (auto* t = titulo.get()) t->text = r.title;
  tav::GameObject* lista = contenido.get();
  if (!lista || !plantilla) {
    tav::Log::Write("picture list: no content or template in the scene");
    Terminar(std::nullopt);
    return;
  }
  tav::Scene& scene = tav::Scene::Current();
  for (auto& ch : lista->children()) scene.Destroy(ch.get());
  pendientes_.clear();
  carga_.reset();
  const std::string carpeta = tav::DesktopPicturesDir();
  const std::vector<std::string> carpetas =
      r.folders.empty() ? std::vector<std::string>{carpeta, (fs::path(carpeta) / "Tavrelo").string()} : r.folders;
  const auto archivos = Listar(carpetas, r.types);
  const bool conMiniaturas =
      std::any_of(r.types.begin(), r.types.end(), [](const std::string& t) { return t.rfind("image/", 0) == 0; });
  // A name found in two folders says which folder each one is in.
  std::map<std::string, int> veces;
  for (const auto& path : archivos) ++veces[fs::path(path).filename().string()];
  for (const auto& path : archivos) {
    const std::string nombre = fs::path(path).filename().string();
    tav::GameObject* e = scene.Instantiate(plantilla, lista, "imagen_" + nombre);
    if (!e) continue;
    if (auto* t = e->GetComponentInChildren<tav::Text>(true))
      t->text = veces[nombre] > 1 ? nombre + " (" + fs::path(path).parent_path().filename().string() + ")" : nombre;
    tav::Ref<ElegirImagen> self(this);
    if (auto* b = e->GetComponent<tav::Button>())
      b->onClick.AddListener([self, path] {
        if (auto* s = self.get()) s->elegir(path);
      });
    if (conMiniaturas && pendientes_.size() < kMaxMiniaturas) pendientes_.push_back({e, path});
  }
  if (auto* t = vacio.get()) {
    const bool personajes = std::find(r.types.begin(), r.types.end(), "application/x-tavrelo") != r.types.end();
    t->text = !archivos.empty() ? ""
              : personajes
                  ? tav::Tr("No character files (.tavrelo) in your Pictures, Downloads, Documents or home folder.")
                  : tav::TrFormat("No PNG or JPEG pictures in {1}", carpeta);
  }
  if (auto* g = lista->GetComponent<tav::LayoutGroup>()) g->LayoutNow();
  gameObject()->SetActive(true);
}

void ElegirImagen::Update() {
  if (!carga_) {
    SiguienteMiniatura();
    return;
  }
  // Under virtual time (headless runs, scenarios) the load is awaited, so
  // the same frames always show the same thumbnails.
  if (!carga_->ready() && !tav::Time::isVirtual()) return;
  auto r = carga_->Take();
  carga_.reset();
  tav::GameObject* e = cargando_.get();
  tav::GameObject* m = e ? e->FindChild("miniatura") : nullptr;
  if (r.ok && m)
    if (auto* img = m->GetComponent<tav::Image>()) {
      img->sprite = PNGUploader::SpriteDeImagen(std::move(r.image), "miniaturaImagen");
      img->color = tav::Color::White();
    }
  if (!r.ok) tav::Log::Write("picture list: no thumbnail for " + (e ? e->name() : std::string()) + ": " + r.error);
  SiguienteMiniatura();
}

void ElegirImagen::SiguienteMiniatura() {
  while (!pendientes_.empty() && !carga_) {
    Pendiente p = std::move(pendientes_.front());
    pendientes_.pop_front();
    if (!p.entrada) continue;
    cargando_ = p.entrada;
    carga_ = std::make_unique<tav::imaging::PictureLoad>(p.path, kLadoMiniatura);
  }
}

void ElegirImagen::Terminar(std::optional<std::string> path) {
  pendientes_.clear();
  carga_.reset();
  gameObject()->SetActive(false);
  auto d = std::move(done_);
  done_ = nullptr;
  if (d) d(std::move(path));
}

void ElegirImagen::elegir(const std::string& path) { Terminar(path); }
void ElegirImagen::cancelarEleccion() { Terminar(std::nullopt); }

void ElegirImagen::Describe(tav::ComponentInfo& d) {
  d.Field("contenido", &ElegirImagen::contenido)
      .Field("titulo", &ElegirImagen::titulo)
      .Field("vacio", &ElegirImagen::vacio)
      .Field("plantilla", &ElegirImagen::plantilla)
      .Method("cancelarEleccion", &ElegirImagen::cancelarEleccion);
}

TAV_REGISTER_COMPONENT(ElegirImagen)
