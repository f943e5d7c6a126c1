/*
 * Converts between PNG or JPEG bytes and tightly packed RGBA pixels through SDL_image. Decoding
 * checks the header first, then lets SDL_image decode, converts the result to RGBA if needed and
 * copies it row by row. Both encoders share `encode`, which has SDL_image write into a string
 * instead of a file.
 */
#include "platform/stage/io/Image.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "platform/stage/io/ImageHeader.hpp"

namespace stage {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

thread_local std::size_t decodes = 0;

// SDL_image would load its codecs on first use, which two threads must not do at once.
void loadCodecs() {
  [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

template <class Save>
std::string encode(const Image& image, Save save) {
  if (image.pixels().empty()) return {};
  loadCodecs();
  // The surface borrows the picture's pixels without copying them, so the image must outlive it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<std::uint8_t*>(image.pixels().data()), image.width(), image.height(), 32,
          image.width() * Image::BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  const Stream stream(SDL_AllocRW(), SDL_FreeRW);
  if (!surface || !stream) return {};

  std::string bytes;
  *stream = {};
  stream->hidden.unknown.data1 = &bytes;
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  // SDL expects the number of objects written, not of bytes.
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    auto& target = *static_cast<std::string*>(self->hidden.unknown.data1);
    target.append(static_cast<const char*>(data), size * count);
    return count;
  };
  // A save that fails midway may have written something already; clearing it leaves the caller a
  // whole file or nothing.
  if (save(surface.get(), stream.get()) != 0) bytes.clear();
  return bytes;
}

}  // namespace

// The members are initialised in the order of their declaration, so `offset` already sees the
// width. A 3 by 2 picture gets (2 * 3 + 0) * 4 = 24 zero bytes, and a negative side counts as
// zero.
Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(offset(0, height_)) {}

std::optional<Image> Image::decode(std::string_view bytes) {
  const auto header = readImageHeader(bytes);
  // Checked before the decoder allocates anything: at the largest size the pixels take 4096 * 4096
  // * 4 bytes, or 64 MiB. The limit on the file's length keeps the cast to int below from
  // overflowing.
  if (!header || std::max(header->width, header->height) > MaxSide || bytes.size() > INT_MAX) {
    return std::nullopt;
  }

  loadCodecs();
  // Counts attempts, so a picture that then fails to decode is included, but one refused above is
  // not.
  ++decodes;
  Surface rgba(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE,
                       header->format == ImageHeader::Format::Png ? "PNG" : "JPG"),
      SDL_FreeSurface);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is freed only after the conversion has read it. A failed conversion leaves
    // null, which the next check catches.
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) return std::nullopt;

  Image image(rgba->w, rgba->h);
  // SDL may pad its rows, so `pitch` can exceed the width times four, and one copy of the whole
  // block would shear the picture.
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(image.pixel(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(image.width()) * BytesPerPixel);
  }
  return image;
}

std::size_t Image::decodeCountOnThisThread() { return decodes; }

std::string Image::encodePng() const {
  // The final 0 tells SDL_image not to close the stream, which `encode` owns and which has no
  // close function.
  return encode(*this,
                [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::string Image::encodeJpeg(int quality) const {
  return encode(*this, [=](SDL_Surface* from, SDL_RWops* to) {
    return IMG_SaveJPG_RW(from, to, 0, quality);
  });
}

}  // namespace stage
