#pragma once
// Scaling pictures down with an area (box) filter: every output pixel is the
// exact average of the input area it covers, fractional edges weighted, so a
// large photo shrinks without the shimmer of point sampling. Pure; safe from
// any thread.
#include "platform/imaging/JpegCodec.h"

namespace tav::imaging {

// The size of a w × h picture scaled so that neither side exceeds maxSize,
// proportions kept (each side at least 1). Unchanged when it already fits.
void FitSize(int w, int h, int maxSize, int& outW, int& outH);

// `src` scaled down to outW × outH (each no larger than the source side);
// a copy when the size is the same.
RgbaImage ScaleDown(const RgbaImage& src, int outW, int outH);

}  // namespace tav::imaging
