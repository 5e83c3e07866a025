#include "platform/resources/SpritePack.h"

#include <zstd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace tav {

bool DecodePackChunk(const PackChunk& chunk, void* out, int pitch, std::string& error, bool* absent) {
  if (absent) *absent = false;
  if (chunk.width <= 0 || chunk.height <= 0 || chunk.bytes == 0) {
    error = "empty chunk in " + chunk.file;
    return false;
  }
  const size_t row = static_cast<size_t>(chunk.width) * 4;
  if (pitch < static_cast<int>(row)) {
    error = "pitch too small";
    return false;
  }
  std::vector<char> packed(chunk.bytes);
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(chunk.file.c_str(), "rb"), &std::fclose);
  if (!f && absent) *absent = errno == ENOENT;
  if (!f || std::fseek(f.get(), static_cast<long>(chunk.offset), SEEK_SET) != 0 ||
      std::fread(packed.data(), 1, packed.size(), f.get()) != packed.size()) {
    error = "cannot read " + std::to_string(chunk.bytes) + " bytes at " + std::to_string(chunk.offset) + " of " +
            chunk.file;
    return false;
  }
  const size_t want = row * static_cast<size_t>(chunk.height);
  if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != want) {
    error = "chunk at " + std::to_string(chunk.offset) + " of " + chunk.file + " is not " +
            std::to_string(chunk.width) + "x" + std::to_string(chunk.height);
    return false;
  }
  std::vector<uint8_t> staging;
  void* dst = out;
  if (pitch != static_cast<int>(row)) {
    staging.resize(want);
    dst = staging.data();
  }
  // One context a thread, kept: making one per call costs more than a
  // small sprite's decode.
  thread_local std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> dctx(ZSTD_createDCtx(), &ZSTD_freeDCtx);
  const size_t got = ZSTD_decompressDCtx(dctx.get(), dst, want, packed.data(), packed.size());
  if (ZSTD_isError(got) || got != want) {
    error = "damaged chunk at " + std::to_string(chunk.offset) + " of " + chunk.file +
            (ZSTD_isError(got) ? std::string(": ") + ZSTD_getErrorName(got) : std::string());
    return false;
  }
  if (!staging.empty())
    for (int y = 0; y < chunk.height; ++y)
      std::memcpy(static_cast<uint8_t*>(out) + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                  staging.data() + static_cast<size_t>(y) * row, row);
  return true;
}

}  // namespace tav
