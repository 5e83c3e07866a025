#include "platform/imaging/NearestColour.h"

#include <algorithm>

namespace tav {

NearestColour::NearestColour(const std::vector<ColourF>& colours) {
  sorted_.reserve(colours.size());
  for (size_t i = 0; i < colours.size(); ++i) {
    const ColourF& c = colours[i];
    sorted_.push_back({c.r + c.g + c.b, c.r, c.g, c.b, static_cast<uint32_t>(i)});
  }
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Entry& x, const Entry& y) { return x.sum < y.sum || (x.sum == y.sum && x.index < y.index); });
  rank_.resize(sorted_.size());
  for (size_t p = 0; p < sorted_.size(); ++p) rank_[sorted_[p].index] = static_cast<uint32_t>(p);
}

uint32_t NearestColour::Find(const ColourF& c, uint32_t guess) const {
  if (sorted_.empty()) return 0;
  auto dist = [&c](const Entry& e) {
    float dr = e.r - c.r, dg = e.g - c.g, db = e.b - c.b;
    return dr * dr + dg * dg + db * db;
  };
  const Entry* data = sorted_.data();
  const size_t n = sorted_.size();
  size_t bestPos = rank_[guess < n ? guess : 0];
  float best = dist(data[bestPos]);
  // For unit vector u = (1,1,1)/√3, |(x - y)·u| ≤ |x - y|: the squared
  // distance is at least (sum difference)² / 3.
  const float sum = c.r + c.g + c.b;
  size_t hi = static_cast<size_t>(
      std::lower_bound(data, data + n, sum, [](const Entry& e, float s) { return e.sum < s; }) - data);
  size_t lo = hi;
  for (size_t p = hi; p < n; ++p) {
    float ds = data[p].sum - sum;
    if (ds * ds > 3 * best) break;
    float d = dist(data[p]);
    if (d < best || (d == best && data[p].index < data[bestPos].index)) {
      best = d;
      bestPos = p;
    }
  }
  for (size_t p = lo; p-- > 0;) {
    float ds = sum - data[p].sum;
    if (ds * ds > 3 * best) break;
    float d = dist(data[p]);
    if (d < best || (d == best && data[p].index < data[bestPos].index)) {
      best = d;
      bestPos = p;
    }
  }
  return data[bestPos].index;
}

}  // namespace tav
