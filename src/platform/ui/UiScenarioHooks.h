#pragma once
// Plugs the UI into the scenario driver: presses through the EventSystem,
// the type / choose / toggle commands, and the properties sprite, color,
// text, interactable and fill. Installed into GetScenarioHooks() when the
// program starts; calling it again is harmless.
namespace tav {

struct ScenarioHooks;
void InstallUiScenarioHooks(ScenarioHooks& hooks);

}  // namespace tav
