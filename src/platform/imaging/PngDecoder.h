#pragma once
// PNG decoding through libpng: every PNG layout (grey, palette, RGB, with
// or without alpha or a transparent colour, 1 to 16 bits, interlaced or
// not) to 8-bit RGBA, rows top to bottom. The pixels are the file's own: a
// transparent colour becomes alpha 0, 16-bit samples keep their high byte,
// and no gamma or colour correction is applied. A damaged or cut-off file
// (a bad chunk checksum, a broken stream, a missing end) is refused; the
// zlib stream's own checksum, which covers the same bytes once more after
// inflating, is not computed.
//
// Size limits stay with the caller: the picture's size is read from its
// header (ReadImageHeader) and checked before this is called, and the
// decoder refuses a file whose own header disagrees with the size it is
// given. Sides over kMaxPngSide and ancillary chunks over kMaxPngChunk
// bytes are refused inside the decoder too. Pure; safe from any thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tav::imaging {

inline constexpr int kMaxPngSide = 1'000'000;
inline constexpr size_t kMaxPngChunk = 16u << 20;

// Decodes the PNG in `data` into `rgba` (width × height × 4 bytes, as its
// header says). `rowsDone(n)` (may be empty) is told the count of finished
// rows as they come, rising to the height: row by row for a plain file, at
// once at the end for an interlaced one. False with a one-line reason; the
// buffer's bytes are then meaningless.
bool DecodePngRgba(const uint8_t* data, size_t size, int width, int height, uint8_t* rgba, std::string& error,
                   const std::function<void(int)>& rowsDone = {});

}  // namespace tav::imaging
