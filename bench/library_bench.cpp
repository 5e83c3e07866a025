// What the character-library user waits for, on the real Editor scene
// headless with the software renderer at 1080 × 1920: opening the load
// panel with 10, 100 and 500 saved characters, each with a real thumbnail,
// from the press to its first drawn frame; and a save from the confirm
// press to the record stored (the thumbnail, taken two seconds later, aside).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchEditor.h"
#include "data/ManejadorDatos.h"
#include "data/NombreArchivo.h"
#include "editor/ControlJuego.h"
#include "library/ListaPersonajes.h"
#include "platform/draw/Screen.h"
#include "platform/files/AppFolders.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace tav {
namespace {

struct Editor : bench::BenchEditor {
  // `saved` characters, each with a 1024 × 1024 thumbnail like a real capture.
  explicit Editor(int saved)
      : BenchEditor("libbench", {.dataFolder = true, .before = [saved](const std::string&) { Save(saved); }}) {}

  static void Save(int saved) {
    std::vector<uint8_t> rgba(1024u * 1024u * 4u), jpeg;
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>((i * 7) ^ (i >> 12));
    std::string error;
    if (!imaging::EncodeJpegRgba(rgba.data(), 1024, 1024, imaging::kJpegQuality, jpeg, error)) std::abort();
    for (int i = 0; i < saved; ++i) {
      const std::string name = "Character " + std::to_string(i);
      if (!ManejadorDatos::Instance().guardar(Personaje(name), name)) std::abort();
      std::ofstream(files::InDataFolder(NombreArchivoSeguro(name) + ".JPG"), std::ios::binary)
          .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    }
  }
};

// The load command → list built, visible thumbnails decoded → the frame that
// shows it drawn. The panel is closed between iterations (not timed).
void BM_OpenLoadPanel(benchmark::State& state) {
  Editor e(static_cast<int>(state.range(0)));
  size_t read = 0;
  for (auto _ : state) {
    ControlJuego::Find()->cambioMenu("load");
    e.Frame();
    state.PauseTiming();
    read = ListaPersonajes::Buscar()->iconosLeidos();
    ControlJuego::Find()->cerrarPanel();
    e.Frame();
    e.Frame();
    state.ResumeTiming();
  }
  state.counters["thumbnails_read"] = static_cast<double>(read);
}
BENCHMARK(BM_OpenLoadPanel)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Confirm press of the name question → record stored and listed (the
// thumbnail capture is only scheduled here). Each iteration a new name.
void BM_SaveToRecordStored(benchmark::State& state) {
  Editor e(0);
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ControlJuego::Find()->cerrarPanel();
    ControlJuego::Find()->cambioMenu("save");
    GameObject* campo = Scene::Current().FindIncludingInactive("inputNombre");
    campo->GetComponent<InputField>()->SetText("Saved " + std::to_string(n++));
    state.ResumeTiming();
    Editor::Press("btnConfirmar");
    state.PauseTiming();
    e.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveToRecordStored)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
