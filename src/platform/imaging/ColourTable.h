#pragma once
// A hash table from 24-bit RGB colours (0xRRGGBB) to a value, for counting
// and caching per colour: open addressing, linear probing, grows at half
// full. Not thread-safe; one per user.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tav {

template <class V>
class ColourTable {
 public:
  static constexpr uint32_t kEmpty = 0xFFFFFFFFu;  // never a 24-bit colour

  explicit ColourTable(size_t expected = 256) {
    int bits = 4;
    while ((size_t{1} << bits) < expected * 2) ++bits;
    Reset(bits);
  }

  static uint32_t Key(const uint8_t* rgb) { return uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | uint32_t{rgb[2]}; }

  // The value of `key`, inserted as `init` when missing.
  V& At(uint32_t key, const V& init = V{}) {
    size_t s = Slot(key);
    while (keys_[s] != key) {
      if (keys_[s] == kEmpty) {
        if ((size_ + 1) * 2 > keys_.size()) {
          Grow();
          return At(key, init);
        }
        keys_[s] = key;
        vals_[s] = init;
        ++size_;
        break;
      }
      s = (s + 1) & mask_;
    }
    return vals_[s];
  }

  const V* Find(uint32_t key) const {
    for (size_t s = Slot(key); keys_[s] != kEmpty; s = (s + 1) & mask_)
      if (keys_[s] == key) return &vals_[s];
    return nullptr;
  }

  size_t size() const { return size_; }

  template <class F>
  void ForEach(F&& f) const {
    for (size_t s = 0; s < keys_.size(); ++s)
      if (keys_[s] != kEmpty) f(keys_[s], vals_[s]);
  }

 private:
  size_t Slot(uint32_t key) const { return static_cast<size_t>((uint64_t{key} * 0x9E3779B97F4A7C15ull) >> shift_); }
  void Reset(int bits) {
    keys_.assign(size_t{1} << bits, kEmpty);
    vals_.assign(size_t{1} << bits, V{});
    mask_ = (size_t{1} << bits) - 1;
    shift_ = 64 - bits;
    size_ = 0;
  }
  void Grow() {
    std::vector<uint32_t> keys = std::move(keys_);
    std::vector<V> vals = std::move(vals_);
    Reset(64 - shift_ + 1);
    for (size_t s = 0; s < keys.size(); ++s)
      if (keys[s] != kEmpty) At(keys[s]) = vals[s];
  }

  std::vector<uint32_t> keys_;
  std::vector<V> vals_;
  size_t mask_ = 0;
  int shift_ = 60;
  size_t size_ = 0;
};

}  // namespace tav
