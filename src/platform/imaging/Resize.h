#pragma once
// Scaling pictures down with an area (box) filter: every output pixel is the
// exact average of the input area it covers, fractional edges weighted, so a
// large photo shrinks without the shimmer of point sampling. Pure; safe from
// any thread.
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/imaging/JpegCodec.h"

namespace tav::imaging {

// The size of a w × h picture scaled so that neither side exceeds maxSize,
// proportions kept (each side at least 1). Unchanged when it already fits.
void FitSize(int w, int h, int maxSize, int& outW, int& outH);

// `src` scaled down to outW × outH (each no larger than the source side);
// a copy when the size is the same.
RgbaImage ScaleDown(const RgbaImage& src, int outW, int outH);

// Rows of a picture that become final over time (one still decoding), for
// a scaler on other threads. Thread-safe.
class RowFeed {
 public:
  // Rows [0, rows) are final.
  void Publish(int rows);
  // No further rows will come.
  void Fail();
  // Blocks until `rows` rows are final; false when the feed failed first.
  bool WaitFor(int rows);

 private:
  std::mutex m_;
  std::condition_variable cv_;
  int ready_ = 0;
  bool failed_ = false;
};

// The same result as ScaleDown for the w × h RGBA pixels at `rgba`, whose
// rows arrive through `feed`: the horizontal pass runs on finished rows
// while the rest are still coming. Call it on a thread other than the
// feed's. nullopt when the feed fails.
std::optional<RgbaImage> ScaleDownStreamed(const uint8_t* rgba, int w, int h, int outW, int outH, RowFeed& feed);

}  // namespace tav::imaging
