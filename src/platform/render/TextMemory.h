#pragma once
// The texts a first frame rasterised, kept in a small file so that the next
// start can rasterise them beside the display connection
// (TextCache::Prepare). A line a text: font, pixel size, bold, wrap width,
// alignment and the text with '\\', tab and line breaks escaped. A missing
// or damaged file holds nothing; a failed write is logged and changes
// nothing else. What the file names is only a guess at the next first frame:
// a text prepared but not asked for is dropped.
#include <string>
#include <vector>

#include "platform/render/TextCache.h"

namespace tav {

class TextMemory {
 public:
  static constexpr size_t kMaxTexts = 256;
  // `file` "" remembers nothing.
  explicit TextMemory(std::string file) : file_(std::move(file)) {}
  std::vector<TextCache::RasterOrder> Recall() const;
  // Writes `texts` (the first kMaxTexts) unless the file holds them already.
  void Remember(const std::vector<TextCache::RasterOrder>& texts) const;

 private:
  std::string file_;
};

}  // namespace tav
