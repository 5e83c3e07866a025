// The floor a window's start is measured against: a bare SDL window with
// the software renderer, cleared and presented once. Prints the moment of
// that present on the monotonic clock, as the app's own log line does, and
// then waits to be ended.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* w =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 40, 30, 60, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "[log] app: first frame presented at monotonic ms %f\n",
               std::chrono::duration<double, std::milli>(now).count());
  std::fflush(stderr);
  for (;;) {
    SDL_Event e;
    if (SDL_WaitEvent(&e) && e.type == SDL_QUIT) break;
  }
  SDL_Quit();
  return 0;
}
