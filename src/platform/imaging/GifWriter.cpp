#include "platform/imaging/GifWriter.h"

#include <cgif.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/files/AtomicFile.h"
#include "platform/imaging/PaletteQuantizer.h"

namespace tav {
namespace fs = std::filesystem;

std::vector<uint16_t> GifFrameDelays(int frames, int framesPerSecond) {
  std::vector<uint16_t> d;
  if (frames <= 0) return d;
  double fps = framesPerSecond > 0 ? framesPerSecond : 15;
  long prev = 0;
  for (int i = 1; i <= frames; ++i) {
    // Each delay is the difference of two rounded running times, so rounding errors do not add up:
    // at 15 fps the times 7, 13, 20 give 7, 6, 7. Above 50 fps the minimum of 2 makes playback
    // slower than real time.
    long t = std::lround(i * 100.0 / fps);
    // Two hundredths at least: many viewers show faster frames at 1/10 s.
    d.push_back(static_cast<uint16_t>(std::max(2L, t - prev)));
    prev = t;
  }
  return d;
}

namespace {

// A changed pixel whose shown colour is at most this much further (squared
// RGB distance) from its true colour than the nearest palette colour keeps
// the shown one: about four levels a channel, far below what the eye sees
// in a moving picture, and it spares the file the edge pixels that differ
// only by rounding from one frame to the next.
constexpr int kKeepError = 48;

int Error(const uint8_t* rgb, const Rgb8& c) {
  int dr = rgb[0] - c.r, dg = rgb[1] - c.g, db = rgb[2] - c.b;
  return dr * dr + dg * dg + db * db;
}

// The frame as written over the one shown: a pixel that keeps the index
// already shown is `trans` (the viewer keeps it), the others carry their
// index; `shown` becomes what the viewer shows after the frame.
void MarkUnchanged(const uint8_t* rgb, const uint8_t* idx, const std::vector<Rgb8>& palette, uint8_t* shown,
                   uint8_t* out, size_t pixels, uint8_t trans) {
  for (size_t p = 0; p < pixels; ++p) {
    bool keep =
        idx[p] == shown[p] || Error(rgb + p * 3, palette[shown[p]]) <= Error(rgb + p * 3, palette[idx[p]]) + kKeepError;
    out[p] = keep ? trans : idx[p];
    if (!keep) shown[p] = idx[p];
  }
}

}  // namespace

GifResult WriteGif(const GifJob& job, const std::function<void(float)>& progress, const bool* cancel) {
  GifResult r;
  const size_t n = job.frameCount();
  if (n == 0 || job.width <= 0 || job.height <= 0 || job.width > 65535 || job.height > 65535) {
    r.error = "no frames to write";
    return r;
  }
  std::vector<const uint8_t*> frames;
  for (size_t i = 0; i < n; ++i) frames.push_back(job.pixels.data() + i * job.frameBytes());
  const size_t pixels = static_cast<size_t>(job.width) * static_cast<size_t>(job.height);
  // 255 colours: one index stays free for the unchanged pixels of a frame.
  GifPalette pal = PaletteQuantizer::Build(frames, pixels, 255, std::clamp(job.quality, 1, 100));
  PaletteMapper mapper(pal);
  // The entry after the colours stands for "as shown before"; its colour is
  // never seen.
  const uint8_t trans = static_cast<uint8_t>(pal.colors.size());
  std::vector<uint8_t> rgbPal((pal.colors.size() + 1) * 3, 0);
  for (size_t i = 0; i < pal.colors.size(); ++i) {
    rgbPal[i * 3] = pal.colors[i].r;
    rgbPal[i * 3 + 1] = pal.colors[i].g;
    rgbPal[i * 3 + 2] = pal.colors[i].b;
  }

  const fs::path folder(job.folder);
  const fs::path temp = folder / ("." + job.fileName + ".gif.part");
  const std::string tempPath = temp.string();
  CGIF_Config gc{};
  gc.pGlobalPalette = rgbPal.data();
  gc.numGlobalPaletteEntries = static_cast<uint16_t>(pal.colors.size() + 1);
  gc.path = tempPath.c_str();
  gc.attrFlags = CGIF_ATTR_IS_ANIMATED | (job.repeat < 0 ? CGIF_ATTR_NO_LOOP : 0uL);
  gc.numLoops =
      job.repeat > 0 ? static_cast<uint16_t>(std::min(job.repeat, 65535)) : static_cast<uint16_t>(CGIF_INFINITE_LOOP);
  gc.width = static_cast<uint16_t>(job.width);
  gc.height = static_cast<uint16_t>(job.height);
  std::error_code ec;
  CGIF* gif = cgif_newgif(&gc);
  if (!gif) {
    fs::remove(temp, ec);
    r.error = "cannot create " + tempPath;
    return r;
  }
  std::vector<uint16_t> delays = GifFrameDelays(static_cast<int>(n), job.framesPerSecond);
  std::vector<uint8_t> idx(pixels), prevIdx(pixels), shown(pixels), out(pixels);
  int err = CGIF_OK;
  bool stopped = false;
  for (size_t i = 0; i < n && err == CGIF_OK; ++i) {
    if (cancel && *cancel) {
      stopped = true;
      break;
    }
    if (i > 0) std::swap(idx, prevIdx);
    mapper.Map(frames[i], pixels, idx.data(), i > 0 ? frames[i - 1] : nullptr, i > 0 ? prevIdx.data() : nullptr);
    CGIF_FrameConfig fc{};
    fc.delay = delays[i];
    if (i == 0) {
      shown = idx;
      fc.pImageData = idx.data();
    } else {
      MarkUnchanged(frames[i], idx.data(), pal.colors, shown.data(), out.data(), pixels, trans);
      fc.pImageData = out.data();
      fc.attrFlags = CGIF_FRAME_ATTR_HAS_SET_TRANS;
      fc.transIndex = trans;
      fc.genFlags = CGIF_FRAME_GEN_USE_DIFF_WINDOW;
    }
    err = cgif_addframe(gif, &fc);
    if (err == CGIF_OK && progress) progress(static_cast<float>(i + 1) / static_cast<float>(n));
  }
  int closed = cgif_close(gif);
  if (stopped || err != CGIF_OK || closed != CGIF_OK) {
    fs::remove(temp, ec);
    r.error = stopped
                  ? "cancelled"
                  : "cannot write " + tempPath + " (cgif error " + std::to_string(err != CGIF_OK ? err : closed) + ")";
    return r;
  }
  const std::string stem = job.fileName;
  auto moved = files::MoveToNewName(tempPath, job.folder, [&stem](int k) {
    return k == 0 ? stem + ".gif" : stem + "-" + std::to_string(k) + ".gif";
  });
  if (!moved) {
    fs::remove(temp, ec);
    r.error = "cannot name the GIF in " + job.folder + ": " + moved.error();
    return r;
  }
  const fs::path final = folder / *moved;
  r.ok = true;
  r.path = final.string();
  return r;
}

}  // namespace tav
