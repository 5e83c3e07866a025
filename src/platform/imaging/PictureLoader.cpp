#include "platform/imaging/PictureLoader.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "platform/files/AtomicFile.h"
#include "platform/imaging/PngDecoder.h"
#include "platform/imaging/Resize.h"

namespace tav::imaging {
namespace {

// A PNG decoded and scaled at once: the scaler works through finished rows
// on other threads while the decoder goes on. False (out untouched, the
// reason in `error`) when the file turns out damaged.
bool DecodeAndScalePng(const uint8_t* data, size_t size, int w, int h, int outW, int outH, RgbaImage& out,
                       std::string& error) {
  // Left uninitialised: the decoder writes every byte before a row is published.
  std::unique_ptr<uint8_t[]> px(new uint8_t[static_cast<size_t>(w) * static_cast<size_t>(h) * 4]);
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
    ok = DecodePngRgba(data, size, w, h, px.get(), error, [&](int rows) { feed.Publish(rows); });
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
  if (header->format == ImageFormat::Png && (w != header->width || h != header->height))
    return DecodeAndScalePng(data, size, header->width, header->height, w, h, out, error);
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
