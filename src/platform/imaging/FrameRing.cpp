#include "platform/imaging/FrameRing.h"

#include <algorithm>
#include <cassert>

namespace tav {

void FrameRing::Configure(size_t capacity, size_t frameBytes) {
  if (capacity != capacity_ || frameBytes != frameBytes_) {
    data_.assign(capacity * frameBytes, 0);
    capacity_ = capacity;
    frameBytes_ = frameBytes;
  }
  Clear();
}

uint8_t* FrameRing::Next() {
  assert(capacity_ > 0 && "FrameRing::Next before Configure");
  return data_.data() + head_ * frameBytes_;
}

void FrameRing::Commit() {
  head_ = (head_ + 1) % capacity_;
  count_ = std::min(count_ + 1, capacity_);
}

const uint8_t* FrameRing::Frame(size_t i) const {
  assert(i < count_ && "FrameRing::Frame out of range");
  // Adding capacity_ keeps the unsigned subtraction from wrapping below zero. With capacity 4,
  // head 1 and count 4, the oldest is slot 1 and Frame(3) is slot 0.
  size_t oldest = (head_ + capacity_ - count_) % capacity_;
  return data_.data() + ((oldest + i) % capacity_) * frameBytes_;
}

void ScaleCropRgb(const uint8_t* src, int sw, int sh, bool srcBottomUp, uint8_t* dst, int dw, int dh) {
  // The largest centred part of the source with the destination's ratio.
  double ratio = static_cast<double>(dw) / dh;
  int cw = sw, ch = sh;
  if (static_cast<double>(sw) / sh > ratio)
    cw = std::max(1, static_cast<int>(sh * ratio + 0.5));
  else
    ch = std::max(1, static_cast<int>(sw / ratio + 0.5));
  int cx = (sw - cw) / 2, cy = (sh - ch) / 2;
  thread_local std::vector<int> xs;  // kept between calls: recording allocates nothing per frame
  xs.resize(static_cast<size_t>(dw) + 1);
  for (int i = 0; i <= dw; ++i) xs[static_cast<size_t>(i)] = cx + static_cast<int>(static_cast<long>(i) * cw / dw);
  for (int y = 0; y < dh; ++y) {
    int y0 = cy + static_cast<int>(static_cast<long>(y) * ch / dh);
    int y1 = std::max(y0 + 1, cy + static_cast<int>(static_cast<long>(y + 1) * ch / dh));
    uint8_t* out = dst + static_cast<size_t>(y) * static_cast<size_t>(dw) * 3;
    for (int x = 0; x < dw; ++x) {
      int x0 = xs[static_cast<size_t>(x)], x1 = std::max(x0 + 1, xs[static_cast<size_t>(x) + 1]);
      unsigned sum[3] = {0, 0, 0};
      for (int yy = y0; yy < y1; ++yy) {
        int row = srcBottomUp ? sh - 1 - yy : yy;  // destination row 0 is the picture's top
        const uint8_t* p = src + (static_cast<size_t>(row) * static_cast<size_t>(sw) + static_cast<size_t>(x0)) * 3;
        for (int xx = x0; xx < x1; ++xx, p += 3) {
          sum[0] += p[0];
          sum[1] += p[1];
          sum[2] += p[2];
        }
      }
      unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      for (int k = 0; k < 3; ++k) out[x * 3 + k] = static_cast<uint8_t>((sum[k] + n / 2) / n);
    }
  }
}

}  // namespace tav
