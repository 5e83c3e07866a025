#pragma once
// The bytes of pixels one renderer's caches hold (decoded sprites and
// pictures, scaled copies) and the limit they share. Caches report what
// they make and free; at the end of every drawn frame the renderer releases
// the least recently drawn entries, whichever cache holds them, until the
// total is within the limit again. An entry drawn in the current frame is
// never released, so a frame that needs more than the limit still draws
// whole (the total then passes the limit until the next frame allows less).
// Main thread only.
#include <cstddef>
#include <cstdint>

namespace tav {

class MemoryBudget {
 public:
  // 128 MB: an editor frame's sprites with their scaled copies, and room for
  // a panel or two more; a 1080 × 1920 window with every panel opened stays
  // under 200 MB. A frame that draws more still keeps all it draws.
  static constexpr size_t kDefaultLimit = size_t{128} << 20;

  explicit MemoryBudget(size_t limit = kDefaultLimit) : limit_(limit) {}
  size_t limit() const { return limit_; }
  void SetLimit(size_t bytes) { limit_ = bytes; }
  size_t used() const { return used_; }
  size_t peak() const { return peak_; }
  bool over() const { return used_ > limit_; }
  // The drawn-frame counter caches stamp their entries with.
  uint64_t frame() const { return frame_; }
  void NextFrame() { ++frame_; }

  // Bytes ever added (statistics: more than the limit means entries were
  // released and made again).
  uint64_t added() const { return added_; }

  void Add(size_t bytes) {
    added_ += bytes;
    used_ += bytes;
    if (used_ > peak_) peak_ = used_;
  }
  void Remove(size_t bytes) { used_ = bytes > used_ ? 0 : used_ - bytes; }

 private:
  size_t limit_;
  size_t used_ = 0;
  size_t peak_ = 0;
  uint64_t added_ = 0;
  uint64_t frame_ = 1;
};

}  // namespace tav
