/*
 * Turns vector sprite definitions into trimmed bitmaps, packs them into atlas pages and writes the
 * pages with a text manifest. Render draws a frame and cuts it to its visible box, keeping the
 * offset and full size needed to place it again. WriteFolder passes the trimmed sprites to Pack
 * and copies them into page images on several threads. A placement belongs to the sprite with the
 * same index, so the vector must keep its order between packing and writing.
 */
#include "Atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace artgen {

// The caller owns the returned surface and must destroy it. The flush finishes pending drawing so
// that the pixels can be read directly.
cairo_surface_t* RenderFrame(const SpriteDef& def) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, def.frameW, def.frameH);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  def.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

Trimmed Render(const SpriteDef& def) {
  cairo_surface_t* s = RenderFrame(def);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  auto row = [&](int y) { return reinterpret_cast<const uint32_t*>(data + y * stride); };
  // The box starts inside out, so the first visible pixel sets all four sides. If none is found,
  // x1 stays at -1, which marks a blank sprite.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* r = row(y);
    for (int x = 0; x < w; ++x) {
      // The top byte of an ARGB32 pixel is its alpha, so even the faintest antialiased edge counts
      // as visible.
      if (r[x] >> 24) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = y;
      }
    }
  }
  Trimmed t;
  t.name = def.name;
  t.frameW = w;
  t.frameH = h;
  if (x1 >= 0) {
    t.ox = x0;
    t.oy = y0;
    t.w = x1 - x0 + 1;
    t.h = y1 - y0 + 1;
    t.pixels.resize(static_cast<size_t>(t.w) * static_cast<size_t>(t.h));
    for (int y = 0; y < t.h; ++y)
      std::memcpy(&t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.w)], row(y0 + y) + x0,
                  static_cast<size_t>(t.w) * 4);
  }
  cairo_surface_destroy(s);
  return t;
}

Packing Pack(const std::vector<Trimmed>& sprites) {
  std::vector<int> order(sprites.size());
  std::iota(order.begin(), order.end(), 0);
  // Placing tall sprites first keeps the heights within a shelf similar and wastes less room. The
  // name settles ties, because std::sort doesn't keep equal elements in order and the layout
  // should not depend on that.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const Trimmed &A = sprites[static_cast<size_t>(a)], &B = sprites[static_cast<size_t>(b)];
    if (A.h != B.h) return A.h > B.h;
    if (A.w != B.w) return A.w > B.w;
    return A.name < B.name;
  });
  double area = 0;
  int widest = 1;
  for (const auto& s : sprites) {
    area += static_cast<double>(s.w + kPadding) * (s.h + kPadding);
    widest = std::max(widest, s.w + kPadding);
  }
  // Aims at a square page with 20% spare area: a padded area of 1,000,000 gives a width of 1096.
  // The lower bound lets the widest sprite fit on a shelf of its own.
  const int pageW = std::clamp(static_cast<int>(std::ceil(std::sqrt(area * 1.2))), widest, kMaxPage);

  Packing p;
  p.at.resize(sprites.size());
  int page = 0, x = 0, y = 0, shelfH = 0, usedW = 1;
  // A page is only as large as its used part. The minimum of 1 gives a valid 1 × 1 page when there
  // is nothing to place.
  auto closePage = [&] { p.pages.emplace_back(std::max(1, usedW), std::max(1, y + shelfH)); };
  for (int idx : order) {
    const Trimmed& s = sprites[static_cast<size_t>(idx)];
    if (s.w == 0) continue;
    if (s.w > kMaxPage || s.h > kMaxPage) throw std::runtime_error("sprite larger than a page: " + s.name);
    if (x + s.w > pageW) {
      x = 0;
      y += shelfH;
      shelfH = 0;
    }
    if (y + s.h > kMaxPage) {
      closePage();
      ++page;
      x = y = shelfH = 0;
      usedW = 1;
    }
    p.at[static_cast<size_t>(idx)] = {page, x, y};
    x += s.w + kPadding;
    // The padding after the last sprite of a shelf isn't counted in the page width.
    usedW = std::max(usedW, x - kPadding);
    shelfH = std::max(shelfH, s.h + kPadding);
  }
  closePage();
  return p;
}

void ParallelFor(int n, int threads, const std::function<void(int)>& fn) {
  // Threads take the next index from this shared counter, so a slow item doesn't hold up the rest.
  // The calling thread works too, and fn must tolerate running at the same time for different
  // indices.
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < n; i = next++) fn(i);
  };
  const int t = std::max(1, std::min(threads, n));
  std::vector<std::thread> pool;
  for (int i = 1; i < t; ++i) pool.emplace_back(work);
  work();
  for (auto& th : pool) th.join();
}

void WriteFolder(const std::string& root, const std::string& dir, const std::vector<Trimmed>& sprites,
                 int threads) {
  namespace fs = std::filesystem;
  const fs::path folder = dir.empty() ? fs::path(root) : fs::path(root) / dir;
  fs::create_directories(folder);
  // Pages of an earlier run that this one does not write again must go.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string n = entry.path().filename().string();
    if (entry.is_regular_file() && n.rfind("atlas", 0) == 0 && entry.path().extension() == ".png") fs::remove(entry.path());
  }
  const Packing pack = Pack(sprites);

  // Each call writes only its own surface and file and just reads the shared sprites and
  // placements, so no lock is needed.
  ParallelFor(static_cast<int>(pack.pages.size()), threads, [&](int pi) {
    const auto [pw, ph] = pack.pages[static_cast<size_t>(pi)];
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    unsigned char* data = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    for (size_t i = 0; i < sprites.size(); ++i) {
      const Trimmed& s = sprites[i];
      if (s.w == 0 || pack.at[i].page != pi) continue;
      for (int y = 0; y < s.h; ++y)
        std::memcpy(data + (pack.at[i].y + y) * stride + pack.at[i].x * 4,
                    &s.pixels[static_cast<size_t>(y) * static_cast<size_t>(s.w)], static_cast<size_t>(s.w) * 4);
    }
    // The pixels were written behind cairo's back, so it must be told before it reads the surface.
    cairo_surface_mark_dirty(page);
    const std::string file = (folder / ("atlas" + std::to_string(pi) + ".png")).string();
    if (cairo_surface_write_to_png(page, file.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + file);
    cairo_surface_destroy(page);
  });

  std::ofstream m(folder / "sprites.manifest", std::ios::binary);
  m << "# generated by artgen; frame = untrimmed sprite size\n";
  for (size_t i = 0; i < pack.pages.size(); ++i)
    m << "page " << i << " atlas" << i << ".png " << pack.pages[i].first << ' ' << pack.pages[i].second << '\n';
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Trimmed& s = sprites[i];
    // Blank sprites are still listed, with zero width and height, so their names and frame sizes
    // stay known.
    const Placement at = s.w ? pack.at[i] : Placement{};
    m << "sprite " << s.name << ' ' << at.page << ' ' << at.x << ' ' << at.y << ' ' << s.w << ' ' << s.h << ' '
      << s.ox << ' ' << s.oy << ' ' << s.frameW << ' ' << s.frameH << '\n';
  }
  // A failed stream stays failed, so this one test also catches a manifest that couldn't be
  // opened.
  if (!m) throw std::runtime_error("cannot write manifest in " + folder.string());
}

}  // namespace artgen
