#pragma once
// Pictures of the character: the editor's scene component on "PNGUploader".
//
// A capture takes the capture square (CuadroCaptura) of the drawn screen at
// the end of a frame, encodes it as a JPEG and, by kind:
//   "capture"  the picture button: into the gallery album "Tavrelo" as
//              nombreArchivo + ".JPG" (needs the storage permission);
//   "icon"     a saved character's thumbnail: data folder, name + ".JPG";
//   "send"     the share command: data folder sendFile.JPG, then the share sheet.
// Timed captures ("capture", "icon") wait two seconds with the button bar and
// main controls hidden and the eye and wing loops paused; "send" runs at the
// end of the current frame. A capture started while another waits takes over
// its kind and stem (the later stem wins). Afterwards the info panel reports
// the outcome. File stems go through the data layer's safe file stem.
//
// It also reads thumbnails and saved backgrounds back (colocarIcono,
// cargarFondoPersonaje; nullptr when the file is missing or unreadable, the
// caller keeps its current image), stores a picked background
// (guardarFondoPersonaje) and lets the user pick a picture as background
// (PickImage, PNGUploader_Fondo.cpp). Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLoader.h"
#include "platform/locale/Catalogue.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"

namespace tav {
class Text;
}

class PNGUploader : public tav::Component {
 public:
  // The body of "CHARACTER SAVED!" when the record is stored but its
  // thumbnail could not be written.
  static constexpr const char* kTextoSinMiniatura = tav::N_(
      "Your character is saved, but its picture could not be written (is the disk full?). It will be made "
      "when there is room.");
  static void Describe(tav::ComponentInfo& d);
  // The uploader of the running scene (on the object "PNGUploader"), or nullptr.
  static PNGUploader* Find();

  static constexpr const char* kNombreFondo = "LoadedFondo";
  // The longest side of a picked background (the background panel's limit).
  static constexpr int kLadoMaximo = 1080;
  // The longest side a thumbnail is read back at.
  static constexpr int kLadoMiniatura = 2048;

  // Reaps the desktop helpers (clipboard, file manager, file chooser).
  void Update() override;

  // ---- pictures (PNGUploader.cpp)
  void capturarImagen(std::string tipo, std::string nombre);
  void enviarImagen();
  // true pauses the eye, eye-white and wing loops ("Cicloo" false); false plays them.
  void administrarAnimaciones(bool si);
  void metodoPngUpload();
  tav::Routine UploadPNG(std::string tipo);
  void cerrarInfoGuardado();
  // Shares "sample.JPG" of the data folder; logs when there is none.
  void shareScreen();

  // ---- thumbnails and backgrounds (PNGUploader_Fondo.cpp)
  tav::SpritePtr colocarIcono(const std::string& nombre);
  tav::SpritePtr cargarFondoPersonaje(const std::string& nombre);
  // Writes the picture the background slot shows as `nombre`'s background.
  // False (logged) when the slot shows no readable picture or the file
  // cannot be written.
  bool guardarFondoPersonaje(const std::string& nombre);
  // A CPU-side copy of a texture's pixels; nullopt for an unknown texture.
  static std::optional<tav::imaging::RgbaImage> duplicateTexture(int texture);
  // A sprite over a whole picture of pixels, pivot at the lower-left corner,
  // that frees its texture when the last holder lets go.
  static tav::SpritePtr SpriteDeImagen(tav::imaging::RgbaImage img, const std::string& nombre);
  // The background sprite of a picked or stored picture: named "LoadedFondo",
  // its texture the whole picture, the part shown the centred crop with the
  // aspect of the background slot, so the picture covers the field unstretched.
  static tav::SpritePtr SpriteFondo(tav::imaging::RgbaImage img, float estilo);
  // SpriteFondo with the aspect of the scene's background slot.
  static tav::SpritePtr FondoDeImagen(tav::imaging::RgbaImage img);

  // Lets the user pick a PNG or JPEG picture as the background, scaled so no
  // side exceeds maxSize. The picture loads on a worker thread; a failed
  // load is logged and leaves the background as it was.
  void PickImage(int maxSize);
  // Loads `path` as the picked background (the picker's answer, a drop).
  void UsarImagen(const std::string& path, int maxSize);
  // Whether a picked picture is still loading (tests, scenarios).
  bool cargandoFondo() const { return carga_ != nullptr; }
  static void DescribeFondo(tav::ComponentInfo& d);

  // ---- set in the scene
  tav::Ref<tav::GameObject> botones, principal, infoGuardado, objetosItems;
  tav::Ref<tav::Text> textomostrar;
  // ---- state of the capture under way
  std::string tipo, nombre, nombreArchivo;

  // Whether a capture routine is waiting or running (tests, the share sheet).
  bool capturando() const { return rutinas_ > 0; }

 private:
  // Thumbnails of stored characters that could not be written yet, by
  // file name; each later capture tries them again.
  void EscribirMiniaturasPendientes();
  void OcultarDialogos();
  std::map<std::string, std::vector<uint8_t>> miniaturasPendientes_;
  enum class Resultado { Guardado, SinPermiso, Fallo };
  Resultado Guardar(const std::string& tipoCaptura, const std::vector<uint8_t>& jpeg);
  void MostrarInfo(const std::string& titulo, const std::string& cuerpo);
  void Estado(const std::string& texto);
  void SondearFondo();
  int rutinas_ = 0;
  std::unique_ptr<tav::imaging::PictureLoad> carga_;
};
