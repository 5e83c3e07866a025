#pragma once
// Scene-level tests of the coins, the chest, the adverts and the shop: the
// real Editor scene over a fresh store, with the advertising service replaced
// by its test double, the wall clock pinned and the random source seeded.
#include <memory>
#include <string>

#include "economy/AdsController.h"
#include "economy/ChestScript.h"
#include "economy/CurrencyController.h"
#include "economy/Mensajes.h"
#include "economy/StoreControl.h"
#include "editor/EditorFixture.h"
#include "platform/anim/Animator.h"
#include "platform/services/FakeRewardedAds.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"

namespace tav::test {

class EconomyTest : public EditorTest {
 protected:
  // 2026-12-23 20:00 local time.
  static uint64_t T0() { return Time::TicksFromDate(2026, 12, 23, 20, 0, 0); }
  static constexpr uint64_t kTicksPerSecond = 10'000'000ull;
  static constexpr uint64_t kHour = 3600 * kTicksPerSecond;

  void SetUp() override {
    auto fake = std::make_unique<FakeRewardedAds>();
    ads = fake.get();
    RewardedAds::SetCurrent(std::move(fake));
    EditorTest::SetUp();
    GlobalRandom().Seed(1234);
    Time::SetWallClockTicks(T0());
  }
  void TearDown() override {
    EditorTest::TearDown();
    RewardedAds::SetCurrent(nullptr);
  }

  // The editor started again on the same store (the app restarted).
  void Restart() {
    ASSERT_TRUE(SceneManager::LoadScene("Editor").ok);
    Frames(1);
    cj = ControlJuego::Find();
    ASSERT_NE(cj, nullptr);
  }
  // Opens the shop on its chest tab (the chest's timer starts with it).
  void OpenChestTab() {
    Press("btnTienda");
    Press("btnTabCofre");
  }

  static CurrencyController& Wallet() { return *CurrencyController::Instance(); }
  static ChestScript& Chest() { return *ChestScript::Instance(); }
  static AdsController& Ads() { return *Obj("AdsController")->GetComponent<AdsController>(); }
  static std::string TextOf(const std::string& name) {
    GameObject* g = Obj(name);
    Text* t = g ? g->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no text " + name + ">";
  }
  // A line ("texto1", "texto2") of a panel.
  static std::string Line(const std::string& panel, const std::string& line) {
    Text* t = Mensajes::Linea(Obj(panel), line);
    return t ? t->text : "<no " + line + " in " + panel + ">";
  }
  static bool Shown(const std::string& name) { return Obj(name) && Obj(name)->activeInHierarchy(); }
  static std::optional<int32_t> PrefInt(const std::string& key) { return PreferenceStore::Current().GetInt(key); }
  static std::optional<std::string> PrefText(const std::string& key) {
    return PreferenceStore::Current().GetString(key);
  }
  static std::string Ticks(uint64_t t) { return std::to_string(t); }

  FakeRewardedAds* ads = nullptr;
};

}  // namespace tav::test
