#pragma once
// Draws the scene through an SDL_Renderer (accelerated in a window, the
// software renderer headless) and reads the drawn screen back.
//
// DrawScene clears the screen with the letterbox colour, fills the canvas
// area with the main camera's background, then walks the scene in scene order
// (parents before children, children in order) and calls Draw on every
// enabled Graphic of every object active in the hierarchy; an enabled
// RectMask2D clips the object's descendants to its rectangle's bounds.
// Everything is clipped to the canvas area, so the letterbox bars stay clear.
// An object with an enabled CachedLayer is drawn once and then copied from
// the picture it left until anything it or what lies below it draws changes
// (Renderer_Layer.cpp); the screen is the same, byte for byte.
//
// World (canvas) units map to screen pixels through Screen: Screen's size must
// be the renderer's output size in pixels (the runner keeps it so).
//
// The renderer does not own the SDL_Renderer; it owns its textures and must
// be destroyed before the SDL_Renderer. One renderer is the current one (the
// last constructed and not yet destroyed): capture code reads the screen
// through Renderer::Current(). Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw/DrawContext.h"
#include "platform/render/DrawHash.h"
#include "platform/render/LayerCache.h"
#include "platform/render/MemoryBudget.h"
#include "platform/render/ScaledCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextureCache.h"
#include "platform/resources/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace tav {

class Scene;
class GameObject;
namespace imaging {
struct RgbaImage;
}

struct RenderStats {
  int graphics = 0;      // Graphic::Draw calls
  int quads = 0;         // textured quads and rectangles sent to SDL
  int texts = 0;         // texts drawn
  int cachedLayers = 0;  // CachedLayer objects copied from their picture, not drawn
};

class Renderer : public DrawContext {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // nullptr when no renderer exists (tests without a screen, tools).
  static Renderer* Current();

  SDL_Renderer* sdl() const { return renderer_; }
  void SetLetterboxColor(Color c) { letterbox_ = c; }
  Color letterboxColor() const { return letterbox_; }

  // Draws the whole scene (no present). Sets the frame it drew. Never waits
  // for a sprite's pixels: one still being decoded is drawn as the sprite
  // the same graphic showed before (a part being changed keeps its old
  // look for a frame or two), or not at all when it showed none.
  void DrawScene(Scene& scene);
  // Whether the last DrawScene left out or stood in for sprites still being
  // decoded (a window keeps drawing until they are in).
  bool incomplete() const { return incomplete_; }
  // Screen pixels [x0, x1) × [y0, y1) of the last DrawScene's sprites that
  // stood in for, or left out, sprites still being decoded or copied (empty
  // box: x1 <= x0). A window redraws them once those are in.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  const Box& missingBox() const { return missing_; }
  // Draws only when the screen does not show the current frame yet: never
  // drawn, drawn in an earlier frame, presented since (a presented back
  // buffer is undefined), called from inside a frame (the scene may have
  // changed since the last draw), or drawn before every sprite was decoded.
  // Waits for the decodes, so what is read back is the finished picture.
  void DrawIfStale(Scene& scene);
  // Shows the drawn frame (window runs).
  void Present();
  // Whether this is SDL's software renderer drawing into a window's surface
  // (whose pixels stay as drawn between presents).
  bool drawsIntoWindowSurface() const;
  // Shows only the pixels [x0, x1) × [y0, y1) of what was drawn into the
  // window's surface (drawsIntoWindowSurface); the rest of the window keeps
  // what it showed. Otherwise the same as Present.
  void PresentRegion(int x0, int y0, int x1, int y1);
  // A hash of everything DrawScene would draw now: screen size, letterbox
  // and background colours, and every sprite, rectangle, text and clip with
  // its place and colour. Equal signatures draw equal pictures, so a window
  // whose signature has not changed need not draw again. Costs a walk of the
  // scene, no drawing.
  uint64_t Signature(Scene& scene);
  // Calls what DrawScene would draw for the scene's objects on `ctx`
  // instead (no letterbox or backgrounds), clipping to masks.
  void Walk(Scene& scene, DrawContext& ctx);
  // DrawScene into the current render target, changing only the pixels of
  // `region` (screen pixels): the rest keep what an earlier frame drew there.
  void DrawSceneIn(Scene& scene, int x0, int y0, int x1, int y1);

  // Reads a rectangle of the current frame's drawn screen (drawing it first
  // if stale) as RGB bytes, 3 a pixel, rows from the bottom up, origin at the
  // lower-left corner of the screen. False (out untouched) when the rectangle
  // is empty or not inside the screen, or SDL fails.
  bool ReadPixels(int x, int y, int w, int h, std::vector<uint8_t>& rgb);
  // Writes the current frame as a PNG; false with a message on failure.
  bool SaveScreenshot(const std::string& path, std::string& error);

  // Draws `objects`, each with its descendants (each object's own active
  // flag counts, its parents' do not), into an off-screen picture of w × h
  // pixels on a fully transparent ground, and reads it back as RGBA with
  // straight alpha, rows from the top. The canvas point `canvasTopLeft`
  // lands on the picture's top-left corner and a canvas unit spans
  // `pixelsPerUnit` pixels, so sprites and texts are drawn at that size
  // (Renderer_Offscreen.cpp). Waits for every sprite it draws to be decoded.
  // The screen is left alone: its drawn frame, clips and state are as
  // before. False with a message when SDL cannot make, draw or read the
  // picture.
  bool DrawOffscreen(const std::vector<GameObject*>& objects, Vec2 canvasTopLeft, float pixelsPerUnit, int w, int h,
                     imaging::RgbaImage& out, std::string& error);

  // Pixels of new pre-scaled copies (software renderer) one DrawScene may
  // make; 0 (the default): no limit. A sprite whose copy would pass the
  // limit is stood in for, as one still being decoded is (the frame is
  // incomplete() and the next frames make the rest), so a frame that shows
  // many new sprites at once (a roll, a panel's first opening, a resize)
  // spreads their copies over several frames. At least one copy is made in
  // every frame. Read-backs (DrawIfStale) make every copy at once.
  void SetCopyBudget(int64_t pixels) { copyBudget_ = pixels; }
  // The surface SDL's software renderer draws into when it is not a
  // window's (a headless run's off-screen one; a window's is found on its
  // own). There upright sprite pixels drawn 1:1 are blended by SoftBlend
  // straight into the surface: the bytes SDL would give, in a fraction of
  // its time (Renderer_Blend.cpp).
  void SetSoftwareTarget(SDL_Surface* target) { softwareTarget_ = target; }
  // default; off draws every layer, for comparisons).
  void SetLayerCaching(bool on) { layerCaching_ = on; }
  // Layer pictures taken so far (each a read-back of part of the screen).
  uint64_t layerCaptures() const { return layers_.captures(); }

  const RenderStats& stats() const { return stats_; }  // of the last DrawScene
  uint64_t textRasterisations() const { return texts_.rasterisations(); }
  uint64_t textureUploads() const { return textures_.uploads(); }
  // Pre-scaled sprite copies made so far (software renderer only).
  uint64_t scaledCopies() const { return scaled_.made(); }
  bool software() const { return software_; }
  // Decoded pixels and scaled copies held, and their shared limit.
  MemoryBudget& memory() { return memory_; }
  TextCache& textCache() { return texts_; }
  TextureCache& textureCache() { return textures_; }

  // ---- DrawContext
  void DrawSprite(const Sprite& sprite, const Affine& world, Vec2 rectMin, Vec2 rectSize, Color tint,
                  float fillAmount = 1.0f) override;
  void FillRect(const Affine& world, Vec2 rectMin, Vec2 rectSize, Color color) override;
  void DrawText(const std::string& text, const TextStyle& style, const Affine& world, Vec2 rectMin,
                Vec2 rectSize) override;
  Vec2 MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) override;
  void PushClip(Vec2 worldMin, Vec2 worldMax) override;
  void PopClip() override;

  // Draws `src` of a texture onto the local rectangle [localMin, localMin +
  // localSize] (texture top at the rectangle's top) transformed by `world`.
  void DrawTextureQuad(SDL_Texture* texture, const SDL_Rect& src, const Affine& world, Vec2 localMin, Vec2 localSize,
                       Color tint);

 private:
  // A local rectangle on screen: the texture's top-left corner, its x and y
  // axes (y pointing down the texture) and how SDL can copy it.
  struct ScreenQuad {
    float tlx, tly, e1x, e1y, e2x, e2y, w, h;
    bool ortho;    // no shear: one rotated, possibly mirrored copy
    double angle;  // degrees clockwise on screen
    int flip;      // SDL_RendererFlip bits
    float cx, cy;  // centre
  };
  static bool ToScreenQuad(const Affine& world, Vec2 localMin, Vec2 localSize, ScreenQuad& q);
  void CopyQuad(SDL_Texture* texture, const SDL_Rect& src, const ScreenQuad& q, Color tint);
  struct Clip {
    int x0, y0, x1, y1;  // screen pixels, half open
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };
  // Calls the graphics of `go` and its descendants on ctx (this renderer or
  // a signature), clipping to masks.
  void DrawObject(GameObject& go, DrawContext& ctx);
  void ApplyClip();
  // False when the sprite needs a copy this frame may not make any more
  // (nothing drawn).
  bool DrawSpriteNow(const Sprite& sprite, const Affine& world, Vec2 rectMin, Vec2 rectSize, Color tint,
                     float fillAmount);
  // The sprite the n-th DrawSprite call of a graphic drew last, stood in
  // while its new sprite is decoded.
  struct ShownKey {
    const void* graphic;
    int call;
    bool operator==(const ShownKey&) const = default;
  };
  struct ShownHash {
    size_t operator()(const ShownKey& k) const {
      return std::hash<const void*>()(k.graphic) ^ (static_cast<size_t>(k.call) * 0x9e3779b97f4a7c15ull);
    }
  };
  struct Shown {
    Sprite sprite;  // without its name
    uint64_t frame = 0;
  };
  // An outlined text at `at` (local units, size `size`) rasterised at
  // `px`: one finished picture of text and outline (TextCache::GetOutlined).
  // Upright, returns the picture and where it went (else nullptr).
  const TextCache::Entry* DrawOutlinedText(const std::string& text, const TextStyle& style, const Affine& world,
                                           Vec2 at, Vec2 size, int px, int wrapPx, SDL_Rect& placed);
  // The upright outlined text a graphic drew last (a label over the
  // character) with everything its place and picture follow from, so that
  // drawing it unchanged again is a plain copy of the same picture to the
  // same pixels, without its lookups and placement.
  struct LabelDrawn {
    std::string text;
    TextStyle style;
    Affine world;
    Vec2 rectMin, rectSize;
    float scale = 0;
    Vec2 offset;
    int screenW = 0, screenH = 0;
    uint64_t generation = 0;  // of the text cache, while the entries are valid
    const TextCache::Entry* plain = nullptr;
    const TextCache::Entry* picture = nullptr;
    int px = 0, wrapPx = 0;
    int x = 0, y = 0;  // the picture's top-left screen pixel
    uint64_t frame = 0;
  };
  // Blends an upright outlined picture 1:1 at `dst`.
  void BlitLabel(const TextCache::Entry& e, const SDL_Rect& dst);
  bool SameLabel(const LabelDrawn& d, const std::string& text, const TextStyle& style, const Affine& world,
                 Vec2 rectMin, Vec2 rectSize) const;
  // Frees the least recently drawn pixels until the budget holds again.
  void TrimMemory();
  // A CachedLayer object: probed (what it would draw, where), then copied
  // from its picture or drawn (Renderer_Layer.cpp).
  void DrawLayer(GameObject& go);
  // While probing: the screen box a draw would touch, within the clip.
  void ProbeBox(float x0, float y0, float x1, float y1);
  void ProbeQuad(const ScreenQuad& q);
  // Draw calls of the frame so far, in order, with what they draw.
  template <class... T>
  void Trace(const T&... v) {
    if (tracing_) (trace_.Add(v), ...);
  }

  // Blends `pixels`' rectangle `from` (ARGB8888) at `at` into the surface the
  // software renderer draws into, within the clip; false (nothing done)
  // where SDL must draw it (another target, format or processor).
  bool BlendIntoTarget(SDL_Surface* pixels, const SDL_Rect& from, const SDL_Rect& at);
  // Makes the memory of a window surface the software renderer has not
  // drawn into yet (the first, or a new one after a resize) on several
  // threads at once, before the frame touches it page by page.
  void PrepareWindowSurface();
  const void* preparedPixels_ = nullptr;

  SDL_Renderer* renderer_;
  SDL_Surface* softwareTarget_ = nullptr;
  MemoryBudget memory_;
  TextureCache textures_;
  TextCache texts_;
  ScaledCache scaled_;
  bool software_ = false;
  Color letterbox_ = Color::Black();
  std::vector<Clip> clips_;
  std::vector<uint8_t> readback_;  // ReadPixels' rows as SDL gives them
  RenderStats stats_;
  std::unordered_map<ShownKey, Shown, ShownHash> shown_;
  std::unordered_map<const void*, LabelDrawn> labels_;  // by graphic
  const void* graphic_ = nullptr;                       // the Graphic drawing now
  int graphicCall_ = 0;
  bool incomplete_ = false;
  Box missing_;
  const Clip* region_ = nullptr;  // DrawSceneIn's
  bool offscreen_ = false;        // drawing into DrawOffscreen's picture
  // Cached layers: the trace of the frame's draw calls so far (what a
  // layer's picture depends on, the backdrop included), traced only inside
  // DrawScene; the probe of the layer being looked at (nothing is drawn
  // while it is set); the layers' pictures.
  bool tracing_ = false;
  DrawHash trace_;
  struct Probe {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen box, half open
    bool missing = false;                // a sprite not decoded yet
  };
  Probe* probe_ = nullptr;
  int layerDepth_ = 0;
  bool layerCaching_ = true;
  int64_t copyBudget_ = 0;      // 0: no limit
  int64_t copyPixelsLeft_ = 0;  // this DrawScene's
  bool copyMade_ = false;       // this DrawScene made a copy
  bool standingIn_ = false;     // drawing a stand-in: its copy is made whatever the budget
  LayerCache layers_;
  uint64_t drawnFrame_ = 0;
  bool everDrawn_ = false;
  bool presented_ = false;
  Renderer* previous_ = nullptr;
};

}  // namespace tav
