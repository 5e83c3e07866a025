// The app's store and the command line on one data folder at once: the
// "app" (this process) keeps its store open, saves characters, moves coins
// and hands autosaves to its background writer, while several command-line
// processes import characters and others list them, hundreds of operations
// in all. Afterwards every character whose save was acknowledged is stored
// and listed, nothing else is, and no store was set aside.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>

#include "data/ArchivoPersonaje.h"
#include "data/DataTestSupport.h"
#include "data/ManejadorDatos.h"
#include "platform/prefs/BackgroundWriter.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using tav::PreferenceStore;
using tav::test::ReadFile;
using tav::test::TempDir;
using tav::test::WriteFile;

Personaje Sample(const std::string& name) {
  Personaje p(name);
  p.SetElementos(Personaje::ListaElementos{Elemento("piel_0", Color{255, 255, 255, 1}, "piel", false, {0, 1, 0})});
  p.SetObjetosD(Personaje::ListaObjetos{});
  return p;
}

// Runs `script` under sh in a child process; returns its pid.
pid_t Shell(const std::string& script) {
  pid_t pid = fork();
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The child processes, waited for however the test ends, so that none
// outlives the folder it writes in.
struct Children {
  std::vector<pid_t> pids;
  ~Children() {
    for (pid_t pid : pids) waitpid(pid, nullptr, 0);
  }
};

std::set<std::string> Lines(const std::string& path) {
  std::set<std::string> out;
  std::istringstream in(ReadFile(path));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.insert(line);
  return out;
}

TEST(StoreConcurrency, AppAndCommandLineLoseNothingAndSetNothingAside) {
  TempDir dir;
  const std::string data = dir / "data";
  const std::string bin = TAVRELO_BINARY;
  auto file = ArchivoPersonaje::Escribir(Sample("Imported"), std::nullopt);
  ASSERT_TRUE(file);
  WriteFile(dir / "one.tavrelo", *file);

  // The app's connection waits longer than the app's own bound: on a loaded
  // machine a burst of durable commits by six processes can outlast it, and
  // what this test proves is that nothing acknowledged is lost, not how long
  // the app waits (the bound itself is tested with the store held on purpose).
  PreferenceStore::OpenOptions patient;
  patient.wait = std::chrono::seconds(60);
  auto opened = PreferenceStore::OpenAt(data, patient);
  ASSERT_TRUE(opened) << opened.error();
  auto previous = PreferenceStore::ReplaceCurrent(std::move(*opened));
  const ManejadorDatos& m = ManejadorDatos::Instance();
  ASSERT_EQ(m.obtenerMondeas(), 100);

  constexpr int kImporters = 4, kListers = 2, kRounds = 40, kAppSaves = 80;
  Children children;
  for (int w = 0; w < kImporters; ++w) {
    std::string ack = dir / ("ack" + std::to_string(w));
    children.pids.push_back(Shell("i=0; while [ $i -lt " + std::to_string(kRounds) + " ]; do i=$((i+1)); n=cli" +
                                  std::to_string(w) + "_$i; '" + bin + "' character import '" + (dir / "one.tavrelo") +
                                  "' --as $n --data-dir '" + data + "' >/dev/null 2>>'" + (dir / "errors") +
                                  "' && echo $n >> '" + ack + "'; done"));
  }
  for (int r = 0; r < kListers; ++r)
    children.pids.push_back(Shell("i=0; while [ $i -lt " + std::to_string(kRounds) + " ]; do i=$((i+1)); '" + bin +
                                  "' character list --data-dir '" + data + "' >/dev/null 2>>'" + (dir / "errors") +
                                  "'; done"));

  std::set<std::string> acknowledged;
  int coins = 100;
  {
    tav::BackgroundWriter writer(data);
    for (int i = 0; i < kAppSaves; ++i) {
      std::string name = "app_" + std::to_string(i);
      if (m.guardar(Sample(name), name)) acknowledged.insert(name);
      // The load list reads what the other processes stored too.
      auto names = m.ObtenerPersonajes();
      ASSERT_TRUE(names) << names.error();
      for (const auto& n : acknowledged) ASSERT_NE(std::find(names->begin(), names->end(), n), names->end()) << n;
      if (m.actualizarMondeas(coins + 1)) ++coins;
      writer.Write("editor.autosave", "<state n=\"" + std::to_string(i) + "\"/>");
    }
    writer.Flush();
    EXPECT_EQ(writer.lastError(), "");
  }
  for (pid_t pid : children.pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
  }
  children.pids.clear();
  for (int w = 0; w < kImporters; ++w)
    for (const auto& n : Lines(dir / ("ack" + std::to_string(w)))) acknowledged.insert(n);

  if (getenv("KEEP")) fs::copy(dir.path(), getenv("KEEP"), fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(data))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  // A refused command says why; the only acceptable reason is a busy folder.
  for (const auto& line : Lines(dir / "errors")) EXPECT_NE(line.find("in use"), std::string::npos) << line;

  // What the app's own connection sees, and what a later start sees.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      PreferenceStore::CloseCurrent();
      auto again = PreferenceStore::OpenAt(data);
      ASSERT_TRUE(again) << again.error();
      PreferenceStore::ReplaceCurrent(std::move(*again));
      EXPECT_FALSE(PreferenceStore::Current().DamageNotice());
    }
    auto names = m.ObtenerPersonajes();
    ASSERT_TRUE(names) << names.error();
    std::set<std::string> listed(names->begin(), names->end());
    EXPECT_EQ(listed.size(), names->size()) << "a name listed twice";
    EXPECT_EQ(listed, acknowledged);
    for (const auto& n : acknowledged) {
      auto p = m.Cargar(n);
      ASSERT_TRUE(p && p->has_value()) << n;
    }
    EXPECT_EQ(m.obtenerMondeas(), coins);
    EXPECT_EQ(*PreferenceStore::Current().IntegrityCheck(), "ok");
  }
  EXPECT_GT(acknowledged.size(), static_cast<size_t>(kAppSaves));
  PreferenceStore::ReplaceCurrent(std::move(previous));
}

}  // namespace
