#pragma once
// The tavrelo program: options, data folders, the scene and the main loop
// (a window with real time, or headless with virtual time).
namespace tav {
int RunApp(int argc, char** argv);
}
