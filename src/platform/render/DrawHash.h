#pragma once
// FNV-1a over the arguments of draw calls: equal hashes of the same calls in
// the same order mean equal pixels. Used for a frame's signature and for the
// validity of cached layers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/math/Math.h"

namespace tav {

struct DrawHash {
  uint64_t hash = 1469598103934665603ull;

  template <class T>
  void Add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>, "hash values, not objects holding pointers");
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ b[i]) * 1099511628211ull;
  }
  void Add(const std::string& s) {
    Add(s.size());
    for (char c : s) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  void AddPlace(const Affine& world, Vec2 mn, Vec2 sz) {
    for (const auto& row : world.m)
      for (float v : row) Add(v);
    Add(world.t);
    Add(mn);
    Add(sz);
  }
};

}  // namespace tav
