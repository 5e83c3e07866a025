// What the user waits for in the data layer: turning a character and the
// catalogue into documents and back, and durable store writes (with the
// worst single write, since one slow write is one dropped frame).
//
// Medians: data_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "data/Helper.h"
#include "data/ManejadorDatos.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

Personaje FullCharacter() {
  Personaje p("Sakura");
  p.SetEdad("17");
  p.SetGustos("té verde, música");
  p.SetDisgustos("lluvia");
  p.SetResumen("Una chica alegre que vive junto al mar.");
  Personaje::ListaObjetos objetos;
  for (int i = 0; i < 20; ++i) {
    float x = -3.5f + 0.37f * static_cast<float>(i), y = 1.0f / static_cast<float>(i + 3);
    if (i % 2)
      objetos.push_back(std::make_shared<ObjetoDragableLetra>(x, y, "texto" + std::to_string(i), "pixel",
                                                              "Hola & adiós " + std::to_string(i), 40 + i));
    else
      objetos.push_back(std::make_shared<ObjetoDragable>(x, y, "broche_" + std::to_string(i)));
  }
  p.SetObjetosD(std::move(objetos));
  Personaje::ListaElementos elementos;
  for (int i = 0; i < 21; ++i) {
    float f = static_cast<float>(i);
    elementos.emplace_back("cabelloFrenteCompra_" + std::to_string(i), Color{0.1f * f, 0.33333334f, 1, 1},
                           "cabelloFrente", i % 3 == 0, Vector3{0, -12.5f * f, 0});
  }
  p.SetElementos(std::move(elementos));
  return p;
}

std::vector<ItemIndividual> Catalogue() {
  std::vector<ItemIndividual> items;
  for (int i = 0; i < 1000; ++i)
    items.emplace_back(i % 80, "camisetaCompra_" + std::to_string(i), "camiseta", 100, i % 4 == 0);
  return items;
}

void BM_CharacterSerialize(benchmark::State& state) {
  Personaje p = FullCharacter();
  for (auto _ : state) benchmark::DoNotOptimize(*Helper::Serialize(p));
}
BENCHMARK(BM_CharacterSerialize);

void BM_CharacterDeserialize(benchmark::State& state) {
  std::string doc = *Helper::Serialize(FullCharacter());
  state.counters["bytes"] = static_cast<double>(doc.size());
  for (auto _ : state) benchmark::DoNotOptimize(Helper::Deserialize<Personaje>(doc));
}
BENCHMARK(BM_CharacterDeserialize);

void BM_CharacterRoundTrip(benchmark::State& state) {
  Personaje p = FullCharacter();
  for (auto _ : state) benchmark::DoNotOptimize(Helper::Deserialize<Personaje>(*Helper::Serialize(p)));
}
BENCHMARK(BM_CharacterRoundTrip);

void BM_CatalogueRoundTrip(benchmark::State& state) {
  auto items = Catalogue();
  for (auto _ : state)
    benchmark::DoNotOptimize(Helper::Deserialize<std::vector<ItemIndividual>>(*Helper::Serialize(items)));
}
BENCHMARK(BM_CatalogueRoundTrip)->Unit(benchmark::kMicrosecond);

// Refusing a 5 MB document (over the 4 MB limit): what a user waits for
// when importing or loading one; must not read the document.
void BM_RefuseOversizedDocument(benchmark::State& state) {
  std::string big = "<Personaje><Name>" + std::string(5u << 20, 'a') + "</Name></Personaje>";
  for (auto _ : state) {
    auto r = Helper::Deserialize<Personaje>(big);
    if (r) state.SkipWithError("a 5 MB document was accepted");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_RefuseOversizedDocument)->Unit(benchmark::kMicrosecond);

// The character checks on a document that passes them all (UTF-8,
// characters, references, prefixes), apart from parsing.
void BM_CharacterDeserializeLargest(benchmark::State& state) {
  Personaje p = FullCharacter();
  Personaje::ListaObjetos objetos;
  for (int i = 0; i < 10000; ++i)
    objetos.push_back(
        std::make_shared<ObjetoDragableLetra>(1.5f, -2.25f, "texto" + std::to_string(i), "pixel", "Hola & adiós", 40));
  p.SetObjetosD(std::move(objetos));
  std::string doc = *Helper::Serialize(p);
  state.counters["bytes"] = static_cast<double>(doc.size());
  for (auto _ : state) benchmark::DoNotOptimize(Helper::Deserialize<Personaje>(doc));
}
BENCHMARK(BM_CharacterDeserializeLargest)->Unit(benchmark::kMillisecond);

// A store in its own temporary folder for one benchmark.
struct BenchStore {
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrelo-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    store = *tav::PreferenceStore::OpenAt(dir);
  }
  ~BenchStore() {
    store.reset();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  std::unique_ptr<tav::PreferenceStore> store;
};

// One durable set per iteration, alternating the coin integer and a
// character document, never checkpointing: the worst single set is what a
// frame would see.
void BM_StoreDurableSet(benchmark::State& state) {
  BenchStore b;
  std::string doc = *Helper::Serialize(FullCharacter());
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(state.max_iterations));
  int32_t i = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    bool ok = (i % 2) ? b.store->SetString("Sakura", doc).ok() : b.store->SetInt("Monedas", i).ok();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (!ok) state.SkipWithError("set failed");
    ++i;
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["worst_ms"] = ms.back();
}
BENCHMARK(BM_StoreDurableSet)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_StoreGet(benchmark::State& state) {
  BenchStore b;
  (void)b.store->SetString("Sakura", *Helper::Serialize(FullCharacter()));
  (void)b.store->SetInt("Monedas", 100);
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.store->GetString("Sakura"));
    benchmark::DoNotOptimize(b.store->GetInt("Monedas"));
  }
}
BENCHMARK(BM_StoreGet);

// The checkpoint the app runs when idle or closing, after N sets.
void BM_StoreCheckpoint(benchmark::State& state) {
  BenchStore b;
  std::string doc = *Helper::Serialize(FullCharacter());
  for (auto _ : state) {
    state.PauseTiming();
    for (int64_t i = 0; i < state.range(0); ++i) {
      std::string key = "k";
      key += std::to_string(i % 7);
      (void)b.store->SetString(key, doc + std::to_string(i));
    }
    state.ResumeTiming();
    if (!b.store->Checkpoint()) state.SkipWithError("checkpoint failed");
  }
}
BENCHMARK(BM_StoreCheckpoint)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A data folder holding 10,000 saved characters (made once per process).
const std::string& TenThousandFolder() {
  static std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrelo-bench10k-XXXXXX").string();
    std::string d = mkdtemp(pattern.data());
    auto store = *tav::PreferenceStore::OpenAt(d);
    std::string doc = *Helper::Serialize(FullCharacter());
    std::vector<std::string> names;
    {
      tav::PreferenceStore::Transaction tx(*store);
      for (int i = 0; i < 10000; ++i) {
        names.push_back("Character " + std::to_string(i));
        (void)store->SetString(names.back(), doc);
      }
      (void)store->SetString("personajes", *Helper::Serialize(names));
      (void)tx.Commit();
    }
    (void)store->Checkpoint();
    std::atexit([] { std::filesystem::remove_all(TenThousandFolder()); });
    return d;
  }();
  return dir;
}

// Opening the store at start-up with 10,000 saved characters.
void BM_OpenStore10000Characters(benchmark::State& state) {
  const std::string& dir = TenThousandFolder();
  for (auto _ : state) {
    auto store = tav::PreferenceStore::OpenAt(dir);
    if (!store) state.SkipWithError(store.error().c_str());
    benchmark::DoNotOptimize(store);
  }
  state.counters["aim_ms"] = 5;
}
BENCHMARK(BM_OpenStore10000Characters)->Unit(benchmark::kMillisecond)->Iterations(10);

// Saving a character (a new name each time) beside 10,000 others: the
// document, the list of names, one durable transaction.
void BM_SaveWith10000Characters(benchmark::State& state) {
  const std::string& dir = TenThousandFolder();
  if (!tav::PreferenceStore::Open(dir)) {
    state.SkipWithError("cannot open");
    return;
  }
  const Personaje p = FullCharacter();
  int i = 0;
  for (auto _ : state) {
    if (!ManejadorDatos::Instance().guardar(p, "New " + std::to_string(i++))) state.SkipWithError("save failed");
  }
  for (int k = 0; k < i; ++k) (void)ManejadorDatos::Instance().borrar("New " + std::to_string(k));
  tav::PreferenceStore::CloseCurrent();
  state.counters["aim_ms"] = 1;
}
BENCHMARK(BM_SaveWith10000Characters)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
