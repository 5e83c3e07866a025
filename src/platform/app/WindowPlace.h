#pragma once
// Where the first window goes and how big it is, and remembering that for
// the next start.
//
// The window keeps the app's portrait shape. Without a remembered place it
// is the largest window of that shape whose frame (the window plus the
// window manager's decorations) fits the usable area of its display (the
// screen minus panels and docks), centred there. A remembered place is used
// again when its frame still lies wholly within the usable area of one of
// the displays now attached; otherwise (a display removed, a smaller
// resolution) the window is fitted afresh. Never off-screen.
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace tav {

struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowRect&) const = default;
};

// Decorations around the window's client area, in pixels.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The client rect for a first window. `usable` lists the displays' usable
// areas, the first being the one to fit on; aspectW:aspectH is the shape.
WindowRect PlaceWindow(const std::vector<WindowRect>& usable, const std::optional<WindowRect>& remembered,
                       const WindowFrame& frame, int aspectW, int aspectH);

// The remembered place as one line of text ("x y w h"), and back; nullopt
// for anything malformed or of a size no window has.
std::string FormatWindowPlace(const WindowRect& r);
std::optional<WindowRect> ParseWindowPlace(const std::string& text);

// SDL glue: the usable areas of the attached displays (the window's own
// display first, when given), and reading/writing the remembered place at
// `file` (a missing or bad file: nullopt; a write failure is logged).
std::vector<WindowRect> UsableDisplayAreas(SDL_Window* window);
std::optional<WindowRect> LoadWindowPlace(const std::string& file);
void SaveWindowPlace(SDL_Window* window, const std::string& file);

}  // namespace tav
