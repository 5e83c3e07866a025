#include "platform/imaging/PaletteQuantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>

namespace tav {
namespace {

// A distinct colour (or, for very many colours, the mean of a small bin of
// them) and how many pixels show it over all frames.
struct Entry {
  float r, g, b;
  double w;
};

float Channel(const Entry& e, int axis) { return axis == 0 ? e.r : axis == 1 ? e.g : e.b; }

// Adds up runs of equal keys before touching the table: neighbouring pixels
// and pixels that stay over many frames mostly share their colour.
class Counter {
 public:
  explicit Counter(ColourTable<uint64_t>& table) : table_(table) {}
  ~Counter() { Flush(); }
  void Add(uint32_t key, uint64_t n) {
    if (key != key_) {
      Flush();
      key_ = key;
    }
    n_ += n;
  }

 private:
  void Flush() {
    if (n_) table_.At(key_) += n_;
    n_ = 0;
  }
  ColourTable<uint64_t>& table_;
  uint32_t key_ = ColourTable<uint64_t>::kEmpty;
  uint64_t n_ = 0;
};

// Every colour's pixel count over all frames. A pixel position's colour is
// counted once per run of frames that show it: `since` holds the frame its
// current run started in, and only pixels that change are looked at after
// the first frame.
void CountColours(const std::vector<const uint8_t*>& frames, size_t pixels, ColourTable<uint64_t>& counts) {
  const uint32_t n = static_cast<uint32_t>(frames.size());
  std::vector<uint32_t> since(pixels, 0);
  Counter add(counts);
  constexpr size_t kBlock = 32;  // pixels compared at once
  for (uint32_t f = 1; f < n; ++f) {
    const uint8_t* a = frames[f - 1];
    const uint8_t* b = frames[f];
    for (size_t start = 0; start < pixels; start += kBlock) {
      size_t end = std::min(pixels, start + kBlock);
      if (std::memcmp(a + start * 3, b + start * 3, (end - start) * 3) == 0) continue;
      for (size_t i = start; i < end; ++i) {
        if (std::memcmp(a + i * 3, b + i * 3, 3) == 0) continue;
        add.Add(ColourTable<uint64_t>::Key(a + i * 3), f - since[i]);
        since[i] = f;
      }
    }
  }
  const uint8_t* last = frames.back();
  for (size_t i = 0; i < pixels; ++i) add.Add(ColourTable<uint64_t>::Key(last + i * 3), n - since[i]);
}

// Beyond this many distinct colours (a clip through many outfits, a
// photo-like background), nearby colours are pooled first, dropping low
// bits until few enough are left: it bounds the palette's cost at a loss of
// less than a tenth of a dB.
constexpr size_t kMaxEntries = 1 << 14;

std::vector<Entry> Entries(const ColourTable<uint64_t>& counts) {
  std::vector<Entry> out;
  for (int drop = counts.size() > kMaxEntries ? 1 : 0; drop < 8; ++drop) {
    struct Sum {
      double r = 0, g = 0, b = 0, w = 0;
    };
    ColourTable<Sum> pooled(drop == 0 ? counts.size() : kMaxEntries);
    counts.ForEach([&](uint32_t key, uint64_t n) {
      uint32_t mask = (0xFFu >> drop) << drop;
      uint32_t bin = key & (mask << 16 | mask << 8 | mask);
      Sum& s = pooled.At(bin);
      double w = static_cast<double>(n);
      s.r += w * static_cast<double>(key >> 16);
      s.g += w * static_cast<double>((key >> 8) & 0xFF);
      s.b += w * static_cast<double>(key & 0xFF);
      s.w += w;
    });
    if (pooled.size() > kMaxEntries && drop < 7) continue;
    pooled.ForEach([&](uint32_t, const Sum& s) {
      out.push_back({static_cast<float>(s.r / s.w), static_cast<float>(s.g / s.w), static_cast<float>(s.b / s.w), s.w});
    });
    break;
  }
  // The table's order depends on its size history; sorting makes the
  // palette a function of the colours alone.
  std::sort(out.begin(), out.end(),
            [](const Entry& x, const Entry& y) { return std::tie(x.r, x.g, x.b, x.w) < std::tie(y.r, y.g, y.b, y.w); });
  return out;
}

struct Box {
  size_t begin, end;
  double sse;  // weighted squared error around the box's mean
  int axis;    // the channel of widest weighted spread
};

Box MakeBox(const std::vector<Entry>& e, size_t begin, size_t end) {
  double sw = 0, s[3] = {0, 0, 0}, s2[3] = {0, 0, 0};
  for (size_t i = begin; i < end; ++i)
    for (int a = 0; a < 3; ++a) {
      double v = Channel(e[i], a);
      s[a] += e[i].w * v;
      s2[a] += e[i].w * v * v;
    }
  for (size_t i = begin; i < end; ++i) sw += e[i].w;
  Box box{begin, end, 0, 0};
  double widest = -1;
  for (int a = 0; a < 3; ++a) {
    double var = sw > 0 ? std::max(0.0, s2[a] - s[a] * s[a] / sw) : 0;
    box.sse += var;
    if (var > widest) {
      widest = var;
      box.axis = a;
    }
  }
  if (end - begin < 2) box.sse = 0;
  return box;
}

int Level(const Entry& e, int axis) { return std::clamp(static_cast<int>(Channel(e, axis)), 0, 255); }

// Orders the box by its axis's whole levels (a counting sort, stable) and
// returns the cut between two levels (begin < cut < end) that leaves the
// least squared error in the two halves together.
size_t BestCut(std::vector<Entry>& e, const Box& box, std::vector<Entry>& scratch) {
  const int axis = box.axis;
  std::array<size_t, 257> at{};
  for (size_t i = box.begin; i < box.end; ++i) ++at[static_cast<size_t>(Level(e[i], axis)) + 1];
  for (size_t v = 1; v < at.size(); ++v) at[v] += at[v - 1];
  scratch.resize(box.end - box.begin);
  for (size_t i = box.begin; i < box.end; ++i) scratch[at[static_cast<size_t>(Level(e[i], axis))]++] = e[i];
  std::copy(scratch.begin(), scratch.end(), e.begin() + static_cast<std::ptrdiff_t>(box.begin));
  double tw = 0, ts[3] = {0, 0, 0};
  for (size_t i = box.begin; i < box.end; ++i) {
    tw += e[i].w;
    for (int a = 0; a < 3; ++a) ts[a] += e[i].w * Channel(e[i], a);
  }
  // Total error = Σw|x|² - |Σwx|²/Σw per half; Σw|x|² is the same for every
  // cut, so the best cut has the largest |left sum|²/lw + |right sum|²/rw.
  double lw = 0, ls[3] = {0, 0, 0}, best = -1;
  size_t cut = box.begin + 1;
  for (size_t i = box.begin; i + 1 < box.end; ++i) {
    lw += e[i].w;
    for (int a = 0; a < 3; ++a) ls[a] += e[i].w * Channel(e[i], a);
    double rw = tw - lw;
    if (Level(e[i], axis) == Level(e[i + 1], axis) || rw <= 0) continue;
    double gain = 0;
    for (int a = 0; a < 3; ++a) gain += ls[a] * ls[a] / lw + (ts[a] - ls[a]) * (ts[a] - ls[a]) / rw;
    if (gain > best) {
      best = gain;
      cut = i + 1;
    }
  }
  return cut;
}

std::vector<ColourF> MedianCut(std::vector<Entry>& e, int maxColors) {
  std::vector<Box> boxes{MakeBox(e, 0, e.size())};
  std::vector<Entry> scratch;
  while (static_cast<int>(boxes.size()) < maxColors) {
    auto it = std::max_element(boxes.begin(), boxes.end(), [](const Box& x, const Box& y) { return x.sse < y.sse; });
    if (it->sse <= 0) break;
    Box box = *it;
    size_t cut = BestCut(e, box, scratch);
    *it = MakeBox(e, box.begin, cut);
    boxes.push_back(MakeBox(e, cut, box.end));
  }
  std::vector<ColourF> out;
  for (const Box& box : boxes) {
    double w = 0, r = 0, g = 0, b = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
      w += e[i].w;
      r += e[i].w * e[i].r;
      g += e[i].w * e[i].g;
      b += e[i].w * e[i].b;
    }
    out.push_back({static_cast<float>(r / w), static_cast<float>(g / w), static_cast<float>(b / w)});
  }
  return out;
}

// Lloyd's rounds: every entry to its nearest centre, every centre to the
// weighted mean of its entries, until nothing moves or the rounds run out.
// A centre left without entries keeps its colour.
void KMeans(const std::vector<Entry>& e, std::vector<ColourF>& centres, int rounds) {
  std::vector<uint32_t> owner(e.size(), 0);
  for (int round = 0; round < rounds; ++round) {
    NearestColour nearest(centres);
    bool moved = false;
    std::vector<std::array<double, 4>> acc(centres.size(), {0, 0, 0, 0});
    for (size_t i = 0; i < e.size(); ++i) {
      uint32_t k = nearest.Find({e[i].r, e[i].g, e[i].b}, owner[i]);
      moved |= round == 0 || k != owner[i];
      owner[i] = k;
      acc[k][0] += e[i].w * e[i].r;
      acc[k][1] += e[i].w * e[i].g;
      acc[k][2] += e[i].w * e[i].b;
      acc[k][3] += e[i].w;
    }
    if (!moved) break;
    for (size_t k = 0; k < centres.size(); ++k)
      if (acc[k][3] > 0)
        centres[k] = {static_cast<float>(acc[k][0] / acc[k][3]), static_cast<float>(acc[k][1] / acc[k][3]),
                      static_cast<float>(acc[k][2] / acc[k][3])};
  }
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

std::vector<ColourF> ToFloat(const std::vector<Rgb8>& c) {
  std::vector<ColourF> out;
  for (const Rgb8& x : c) out.push_back({float(x.r), float(x.g), float(x.b)});
  return out;
}

}  // namespace

GifPalette PaletteQuantizer::Build(const std::vector<const uint8_t*>& frames, size_t pixels, int maxColors,
                                   int quality) {
  maxColors = std::clamp(maxColors, 2, 256);
  GifPalette pal;
  if (frames.empty() || pixels == 0) {
    pal.colors = {Rgb8{0, 0, 0}, Rgb8{255, 255, 255}};
    return pal;
  }
  ColourTable<uint64_t> counts(4096);
  CountColours(frames, pixels, counts);
  if (counts.size() <= static_cast<size_t>(maxColors)) {
    std::vector<uint32_t> keys;
    counts.ForEach([&keys](uint32_t key, uint64_t) { keys.push_back(key); });
    std::sort(keys.begin(), keys.end());
    for (uint32_t k : keys)
      pal.colors.push_back({static_cast<uint8_t>(k >> 16), static_cast<uint8_t>(k >> 8), static_cast<uint8_t>(k)});
    pal.exact = true;
    return pal;
  }
  std::vector<Entry> entries = Entries(counts);
  std::vector<ColourF> centres = MedianCut(entries, maxColors);
  KMeans(entries, centres, std::max(1, 60 / std::clamp(quality, 1, 100)));
  for (const ColourF& c : centres) pal.colors.push_back({ToByte(c.r), ToByte(c.g), ToByte(c.b)});
  return pal;
}

PaletteMapper::PaletteMapper(const GifPalette& palette)
    : colors_(palette.colors), nearest_(ToFloat(palette.colors)), cache_(1024) {}

uint8_t PaletteMapper::Index(uint32_t key) {
  if (const uint8_t* hit = cache_.Find(key)) return lastIndex_ = *hit;
  ColourF c{float(key >> 16), float((key >> 8) & 0xFF), float(key & 0xFF)};
  lastIndex_ = static_cast<uint8_t>(nearest_.Find(c, lastIndex_));
  cache_.At(key) = lastIndex_;
  return lastIndex_;
}

void PaletteMapper::Map(const uint8_t* rgb, size_t pixels, uint8_t* out, const uint8_t* prevRgb,
                        const uint8_t* prevOut) {
  const bool incremental = prevRgb && prevOut;
  uint32_t lastKey = ColourTable<uint8_t>::kEmpty;
  uint8_t last = 0;
  constexpr size_t kBlock = 32;
  for (size_t start = 0; start < pixels; start += kBlock) {
    size_t end = std::min(pixels, start + kBlock);
    if (incremental && std::memcmp(rgb + start * 3, prevRgb + start * 3, (end - start) * 3) == 0) {
      std::memcpy(out + start, prevOut + start, end - start);
      continue;
    }
    for (size_t i = start; i < end; ++i) {
      const uint8_t* p = rgb + i * 3;
      uint32_t key = ColourTable<uint8_t>::Key(p);
      if (key != lastKey) {
        last = incremental && std::memcmp(p, prevRgb + i * 3, 3) == 0 ? prevOut[i] : Index(key);
        lastKey = key;
      }
      out[i] = last;
    }
  }
}

}  // namespace tav
