#pragma once
// Writes an animation as a GIF file: one global palette from our own
// quantiser for all frames, frames that only store the rectangle of what
// changed since the previous one, with what did not change left transparent
// so the viewer keeps it (every pixel of every shown frame stays opaque),
// the frame delays of the real frame rate, and the Netscape loop block.
//
// The file is written under a hidden temporary name in its folder and
// renamed into place once complete, so no half-written GIF ever carries the
// real name; on any failure the temporary file is removed. A name already
// taken in the folder is never replaced: "-1", "-2", ... is added instead.
// Safe to call from any thread (it touches nothing shared).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tav {

struct GifJob {
  int id = 0;            // the worker number reported with the callbacks
  std::string folder;    // must exist
  std::string fileName;  // without ".gif"
  int width = 0, height = 0;
  int framesPerSecond = 15;
  int repeat = 0;               // 0: loop for ever; n > 0: n repeats; -1: play once
  int quality = 15;             // palette effort, 1 (finest) to 100 (fastest)
  std::vector<uint8_t> pixels;  // the frames back to back, RGB, rows top-down

  size_t frameBytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 3; }
  size_t frameCount() const { return frameBytes() ? pixels.size() / frameBytes() : 0; }
};

struct GifResult {
  bool ok = false;
  std::string path;   // the file written
  std::string error;  // why not
};

// Delays in hundredths of a second whose running total stays within half a
// hundredth of the real time: 15 fps gives 7, 6, 7, 7, 6, 7, ... (3 s = 300).
std::vector<uint16_t> GifFrameDelays(int frames, int framesPerSecond);

// Writes job as folder/fileName.gif. `progress` (may be empty) gets the
// fraction done, 0 to 1, after each frame. `cancel` (may be null) stops the
// work between frames; the partial file is then removed.
GifResult WriteGif(const GifJob& job, const std::function<void(float)>& progress, const bool* cancel = nullptr);

}  // namespace tav
