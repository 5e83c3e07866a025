#include "platform/imaging/Resize.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace tav::imaging {
namespace {

// Weights of the source samples that make up each output sample along one
// axis, in 1/65536 units; they add up to 65536 for every output sample.
struct Taps {
  std::vector<int> first;  // first source index per output sample
  std::vector<int> count;
  std::vector<uint32_t> weights;  // flattened, count[i] per sample
  std::vector<size_t> offset;
};

Taps MakeTaps(int in, int out) {
  Taps t;
  t.first.resize(static_cast<size_t>(out));
  t.count.resize(static_cast<size_t>(out));
  t.offset.resize(static_cast<size_t>(out));
  const double scale = static_cast<double>(in) / out;
  for (int o = 0; o < out; ++o) {
    const double a = o * scale, b = (o + 1) * scale;
    const int i0 = static_cast<int>(std::floor(a)), i1 = std::min(in, static_cast<int>(std::ceil(b)));
    t.first[static_cast<size_t>(o)] = i0;
    t.count[static_cast<size_t>(o)] = i1 - i0;
    t.offset[static_cast<size_t>(o)] = t.weights.size();
    uint32_t sum = 0;
    for (int i = i0; i < i1; ++i) {
      double cover = std::min<double>(i + 1, b) - std::max<double>(i, a);
      auto w = static_cast<uint32_t>(std::lround(cover / scale * 65536.0));
      t.weights.push_back(w);
      sum += w;
    }
    // Rounding leftovers go to the largest tap so every sample sums exactly.
    if (i1 > i0) {
      auto begin = t.weights.begin() + static_cast<long>(t.offset[static_cast<size_t>(o)]);
      auto big = std::max_element(begin, t.weights.end());
      *big = *big + 65536u - sum;
    }
  }
  return t;
}

// Runs fn(begin, end) over [0, n) in bands on up to four threads when the
// work is large enough to pay for them; bands never share output rows.
template <class Fn>
void EnBandas(int n, size_t trabajo, Fn fn) {
  const int hilos = trabajo > (size_t{1} << 21) ? std::min(4, std::max(1, n / 64)) : 1;
  if (hilos <= 1) {
    fn(0, n);
    return;
  }
  std::vector<std::thread> ts;
  const int paso = (n + hilos - 1) / hilos;
  for (int b = paso; b < n; b += paso) ts.emplace_back(fn, b, std::min(n, b + paso));
  fn(0, std::min(n, paso));
  for (auto& t : ts) t.join();
}

}  // namespace

void FitSize(int w, int h, int maxSize, int& outW, int& outH) {
  outW = w;
  outH = h;
  if (maxSize <= 0 || (w <= maxSize && h <= maxSize)) return;
  if (w >= h) {
    outW = maxSize;
    outH = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * maxSize / w)));
  } else {
    outH = maxSize;
    outW = std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * maxSize / h)));
  }
}

namespace {

// The horizontal pass for source rows [y0, y1) into 16-bit rows: value ×
// 65536 >> 8 keeps 8 fraction bits, at most 255 · 256 = 65280.
void Horizontal(const uint8_t* src, int srcW, const Taps& tx, int outW, std::vector<uint16_t>& mid, int y0, int y1) {
  for (int y = y0; y < y1; ++y) {
    const uint8_t* row = src + static_cast<size_t>(y) * static_cast<size_t>(srcW) * 4;
    uint16_t* dst = mid.data() + static_cast<size_t>(y) * static_cast<size_t>(outW) * 4;
    for (int o = 0; o < outW; ++o) {
      const size_t oi = static_cast<size_t>(o);
      const uint8_t* p = row + static_cast<size_t>(tx.first[oi]) * 4;
      const uint32_t* w = tx.weights.data() + tx.offset[oi];
      uint32_t r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < tx.count[oi]; ++k, p += 4) {
        r += p[0] * w[k];
        g += p[1] * w[k];
        b += p[2] * w[k];
        a += p[3] * w[k];
      }
      dst[oi * 4 + 0] = static_cast<uint16_t>(r >> 8);
      dst[oi * 4 + 1] = static_cast<uint16_t>(g >> 8);
      dst[oi * 4 + 2] = static_cast<uint16_t>(b >> 8);
      dst[oi * 4 + 3] = static_cast<uint16_t>(a >> 8);
    }
  }
}

// The vertical pass. The weights of a sample add up to 65536, so a sum is
// at most 65280 · 65536 and, rounded, still fits 32 bits.
RgbaImage Vertical(const std::vector<uint16_t>& mid, const Taps& ty, int outW, int outH) {
  RgbaImage out;
  out.width = outW;
  out.height = outH;
  out.rgba.resize(static_cast<size_t>(outW) * static_cast<size_t>(outH) * 4);
  const size_t stride = static_cast<size_t>(outW) * 4;
  EnBandas(outH, mid.size() * 2, [&](int o0, int o1) {
    std::vector<uint32_t> acc(stride);
    for (int o = o0; o < o1; ++o) {
      const size_t oi = static_cast<size_t>(o);
      std::fill(acc.begin(), acc.end(), 0);
      const uint32_t* w = ty.weights.data() + ty.offset[oi];
      for (int k = 0; k < ty.count[oi]; ++k) {
        const uint16_t* row = mid.data() + static_cast<size_t>(ty.first[oi] + k) * stride;
        for (size_t i = 0; i < stride; ++i) acc[i] += uint32_t{row[i]} * w[k];
      }
      uint8_t* dst = out.rgba.data() + oi * stride;
      // acc holds value << 24; round to the nearest byte.
      for (size_t i = 0; i < stride; ++i)
        dst[i] = static_cast<uint8_t>(std::min<uint32_t>(255, (acc[i] + (1u << 23)) >> 24));
    }
  });
  return out;
}

}  // namespace

RgbaImage ScaleDown(const RgbaImage& src, int outW, int outH) {
  outW = std::clamp(outW, 1, std::max(1, src.width));
  outH = std::clamp(outH, 1, std::max(1, src.height));
  if (outW == src.width && outH == src.height) return src;
  const Taps tx = MakeTaps(src.width, outW), ty = MakeTaps(src.height, outH);
  std::vector<uint16_t> mid(static_cast<size_t>(outW) * static_cast<size_t>(src.height) * 4);
  EnBandas(src.height, src.rgba.size(),
           [&](int y0, int y1) { Horizontal(src.rgba.data(), src.width, tx, outW, mid, y0, y1); });
  return Vertical(mid, ty, outW, outH);
}

void RowFeed::Publish(int rows) {
  {
    std::lock_guard<std::mutex> lock(m_);
    ready_ = std::max(ready_, rows);
  }
  cv_.notify_all();
}

void RowFeed::Fail() {
  {
    std::lock_guard<std::mutex> lock(m_);
    failed_ = true;
  }
  cv_.notify_all();
}

bool RowFeed::WaitFor(int rows) {
  std::unique_lock<std::mutex> lock(m_);
  cv_.wait(lock, [&] { return failed_ || ready_ >= rows; });
  return ready_ >= rows;
}

std::optional<RgbaImage> ScaleDownStreamed(const uint8_t* rgba, int w, int h, int outW, int outH, RowFeed& feed) {
  outW = std::clamp(outW, 1, std::max(1, w));
  outH = std::clamp(outH, 1, std::max(1, h));
  const Taps tx = MakeTaps(w, outW), ty = MakeTaps(h, outH);
  std::vector<uint16_t> mid(static_cast<size_t>(outW) * static_cast<size_t>(h) * 4);
  // Workers take blocks of rows in order as the feed finishes them; each row
  // is still computed exactly as ScaleDown computes it.
  constexpr int kBlock = 32;
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    for (int y0 = next.fetch_add(kBlock); y0 < h; y0 = next.fetch_add(kBlock)) {
      const int y1 = std::min(h, y0 + kBlock);
      if (!feed.WaitFor(y1)) {
        failed = true;
        return;
      }
      Horizontal(rgba, w, tx, outW, mid, y0, y1);
    }
  };
  const int helpers = static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > (size_t{1} << 21) ? 2 : 0;
  std::vector<std::thread> ts;
  for (int i = 0; i < helpers; ++i) ts.emplace_back(work);
  work();
  for (auto& t : ts) t.join();
  if (failed) return std::nullopt;
  return Vertical(mid, ty, outW, outH);
}

}  // namespace tav::imaging
