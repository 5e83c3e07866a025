#pragma once
// A direct decoder for the PNGs photos and screenshots are saved as: 8-bit
// RGB or RGBA, not interlaced, without a transparent colour. It inflates
// the whole stream at once and reverses the row filters straight into the
// RGBA buffer the caller reads, reporting finished rows as it goes so that
// scaling can start before the picture is complete. Anything else (other
// layouts, unknown critical chunks, a bad checksum, a truncated or
// malformed stream) is declined, and the caller falls back to the general
// decoder, which then decodes or refuses the file as it always did. For the
// layouts it accepts, the pixels are exactly the file's: PNG is lossless
// and no gamma or colour correction is applied. Pure; safe from any thread.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace tav::imaging {

struct PngDirectInfo {
  int width = 0, height = 0;
  // What the buffer given to DecodePngDirect must hold: a little more than
  // the picture, as the compressed rows are inflated into its far end and
  // unfiltered forward over themselves, with no second buffer.
  size_t bufferSize = 0;
};

// Whether the bytes are a PNG this decoder takes on, judged from its chunks
// (checksums of the critical ones included).
bool PngDirectEligible(const uint8_t* data, size_t size, PngDirectInfo& info);

// Decodes into `buffer` (info.bufferSize bytes): the first width × height × 4
// bytes end up the RGBA pixels, rows top to bottom; the rest is scratch.
// `rowsDone(n)` is called with the count of finished rows, rising to the
// height; it may be empty. False when declined or when the file turns out
// to be damaged: the rows written so far are then meaningless.
bool DecodePngDirect(const uint8_t* data, size_t size, uint8_t* buffer, size_t bufferSize,
                     const std::function<void(int)>& rowsDone);

}  // namespace tav::imaging
