#pragma once
// The frame loop of the web build: the browser's animation frames drive
// Runner::Step with the real frame time, under the window loop's idle rule
// (Runner::IdleWaitAfterStep): after an unchanged frame no frame runs until
// input arrives or the wait is over, so an idle page draws nothing.
//
// Run takes the runner for the life of the page and returns at once; the
// browser calls back after main() has returned. `atQuit` runs once when the
// app asks to quit. Only the web build has a body; main thread only.
//
// For the page and its tests the module exports plain C functions (see
// BrowserLoop.cpp): the active scene's name, frame counts and frame times,
// and where on the screen a named object can be tapped.
#include <functional>
#include <memory>

namespace tav {

class Runner;

namespace BrowserLoop {
void Run(std::unique_ptr<Runner> runner, std::function<void()> atQuit);
}  // namespace BrowserLoop

}  // namespace tav
