#pragma once
#include <SDL.h>

// Scene-level tests of the menu, the dialogs and the character library: the
// real Editor scene, its data folder in the test's temporary folder, and
// helpers that use the menu and the dialogs through their buttons.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "platform/app/Application.h"
#include "platform/files/AppFolders.h"
#include "platform/render/Renderer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"

namespace tav::test {

class LibraryTest : public EditorTest {
 protected:
  void SetUp() override {
    files::SetDataFolder(dir_.path());
    Application::ResetForTests();
    EditorTest::SetUp();
    // A small software screen, so thumbnails are real pictures of the scene.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    Screen::SetSize(540, 960);
    renderer_ = std::make_unique<Renderer>(sdl_);
  }
  void TearDown() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    Application::ResetForTests();
    EditorTest::TearDown();
  }

  static bool Shown(const std::string& name) {
    GameObject* go = Obj(name);
    return go && go->activeInHierarchy();
  }
  // Text of the text object `name` inside `panel`.
  static std::string Line(const std::string& panel, const std::string& name) {
    GameObject* go = EncontrarObjetoInactivo::EncontrarObjeto(Obj(panel), name);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no " + name + " in " + panel + ">";
  }
  static std::string Label(const std::string& button) {
    Text* t = Obj(button)->GetComponentInChildren<Text>(true);
    return t ? t->text : "<no label>";
  }
  // Opens the menu and presses the button of one of its commands.
  static void Menu(const std::string& button) {
    Press("btnMenu");
    Press(button);
  }
  static InputField& Field(const std::string& name) {
    return *EncontrarObjetoInactivo::EncontrarObjeto(Obj("Canvas"), name)->GetComponentInChildren<InputField>(true);
  }
  static void TypeName(const std::string& text) {
    ASSERT_TRUE(EventSystem::current()->SetText(Field("inputNombre"), text));
  }
  // Saves under `name` through the menu and the name question, thumbnail included.
  void SaveAs(const std::string& name) {
    Menu("btnMenuSave");
    TypeName(name);
    Press("btnConfirmar");
    Wait(2.2f);
  }
  static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
  static std::vector<std::string> Saved() {
    auto r = ManejadorDatos::Instance().ObtenerPersonajes();
    return r ? *r : std::vector<std::string>{"<unreadable>"};
  }
  static bool Stored(const std::string& name) {
    auto r = ManejadorDatos::Instance().Cargar(name);
    return r && r->has_value();
  }
  // Names shown by the load list, in order.
  static std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (auto& ch : Obj("PanelPersonajes")->children())
      if (!ch->destroyed()) {
        GameObject* t = EncontrarObjetoInactivo::EncontrarObjeto(ch.get(), "txtNombre");
        out.push_back(t ? t->GetComponent<Text>()->text : "<no txtNombre>");
      }
    return out;
  }
  std::string Name() const { return cj->personaje->Name().value_or("<none>"); }
  bool FileExists(const std::string& file) const { return std::filesystem::exists(dir_ / file); }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace tav::test
