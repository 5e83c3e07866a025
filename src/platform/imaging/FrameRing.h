#pragma once
// The most recent frames of a recording, in a fixed block of memory: once
// the ring is full, each new frame overwrites the oldest one, and recording
// allocates nothing. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tav {

class FrameRing {
 public:
  // Room for `capacity` frames of `frameBytes` bytes each. Reallocates only
  // when the shape changes; the ring is empty afterwards either way.
  void Configure(size_t capacity, size_t frameBytes);
  size_t capacity() const { return capacity_; }
  size_t frameBytes() const { return frameBytes_; }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // The memory of the next frame (the oldest frame's once full); the frame
  // counts once Commit is called.
  uint8_t* Next();
  void Commit();
  // Frame i, 0 being the oldest kept.
  const uint8_t* Frame(size_t i) const;
  void Clear() {
    count_ = 0;
    head_ = 0;
  }

 private:
  std::vector<uint8_t> data_;
  size_t capacity_ = 0, frameBytes_ = 0;
  size_t head_ = 0;  // slot of the next frame
  size_t count_ = 0;
};

// Centre-crops an RGB picture to the aspect of the destination and scales it
// to dw × dh with an area average (nearest pixel when enlarging). srcBottomUp:
// source rows run from the bottom (as the screen is read); the destination is
// always top-down.
void ScaleCropRgb(const uint8_t* src, int sw, int sh, bool srcBottomUp, uint8_t* dst, int dw, int dh);

}  // namespace tav
