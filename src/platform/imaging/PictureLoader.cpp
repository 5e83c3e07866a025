#include "platform/imaging/PictureLoader.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "platform/files/AtomicFile.h"
#include "platform/imaging/PngDecoder.h"
#include "platform/imaging/Resize.h"

namespace tav::imaging {
namespace {

// A PNG the direct decoder takes, scaled while it decodes: the scaler
// works through finished rows on other threads. False (out untouched)
// when the decoder declines or the file turns out damaged; the general
// path then decides.
bool DecodeAndScalePng(const uint8_t* data, size_t size, int outW, int outH, RgbaImage& out) {
  PngDirectInfo info;
  if (!PngDirectEligible(data, size, info)) return false;
  const int w = info.width, h = info.height;
  const size_t n = info.bufferSize;
  // Left uninitialised: the decoder writes every byte before a row is published.
  std::unique_ptr<uint8_t[]> px(new uint8_t[n]);
  RowFeed feed;
  auto scaled = std::async(std::launch::async, [&] { return ScaleDownStreamed(px.get(), w, h, outW, outH, feed); });
  struct EndFeed {
    RowFeed& f;
    // Also on an exception, so the scaler never waits for rows that will not come.
    ~EndFeed() { f.Fail(); }
  };
  bool ok = false;
  {
    EndFeed end{feed};
    ok = DecodePngDirect(data, size, px.get(), n, [&](int rows) { feed.Publish(rows); });
  }
  std::optional<RgbaImage> r = scaled.get();
  if (!ok || !r) return false;
  out = std::move(*r);
  return true;
}

}  // namespace

bool LoadPicture(const std::string& path, int maxSize, RgbaImage& out, std::string& error) {
  auto bytes = files::ReadFileUpTo(path, kMaxPictureFileBytes);
  if (!bytes) {
    error = bytes.error();
    return false;
  }
  return LoadPictureBytes(bytes->data(), bytes->size(), maxSize, out, error);
}

bool LoadPictureBytes(const uint8_t* data, size_t size, int maxSize, RgbaImage& out, std::string& error) {
  auto header = CheckPictureHeader(data, size);
  if (!header) {
    error = header.error();
    return false;
  }
  int w = 0, h = 0;
  FitSize(header->width, header->height, maxSize, w, h);
  if (header->format == ImageFormat::Png && (w != header->width || h != header->height) &&
      DecodeAndScalePng(data, size, w, h, out))
    return true;
  RgbaImage full;
  if (!DecodeImage(data, size, full, error, w, h)) return false;
  // A DCT-scaled JPEG is still at least w × h, so the target keeps the
  // proportions of the full picture.
  out = ScaleDown(full, w, h);
  return true;
}

PictureLoad::PictureLoad(std::string path, int maxSize) : path_(std::move(path)) {
  result_ = std::async(std::launch::async, [p = path_, maxSize] {
    Result r;
    r.ok = LoadPicture(p, maxSize, r.image, r.error);
    // SDL keeps its error text per thread; a thread it did not start must
    // free that itself.
    SDL_TLSCleanup();
    return r;
  });
}

PictureLoad::~PictureLoad() {
  // A load nobody waits for any more still has to end before its thread goes.
  if (result_.valid()) result_.wait();
}

bool PictureLoad::ready() const {
  return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

PictureLoad::Result PictureLoad::Take() { return result_.get(); }

}  // namespace tav::imaging
