/*
 * Turns decoded images into GL textures with premultiplied colours and keeps them under string
 * keys. The sized constructor allocates the storage; the image constructor delegates to it, then
 * fills that storage in bands. `TextureCache::load` looks a key up first, and decodes and adds the
 * picture only if it is missing. The GL calls need a current context, at destruction too.
 */
#include "platform/stage/render/Texture.hpp"

#include <GLES2/gl2.h>
#include "platform/stage/core/Census.hpp"

#include <algorithm>
#include <vector>

#include "platform/stage/core/Color.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/Image.hpp"
#include "platform/stage/scene/Director.hpp"

namespace stage {
namespace {

std::size_t uploads = 0;
std::uint64_t texturesMade = 0;

constexpr int RowsPerBand = 64;

// False if every pixel is opaque, and so stays as it is.
bool premultiply(std::vector<std::uint8_t>& pixels) {
  bool translucent = false;
  std::uint8_t* const end = pixels.data() + pixels.size();
  for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += Image::BytesPerPixel) {
    const int alpha = pixel[3];
    if (alpha == Opaque) continue;
    translucent = true;
    // The product is taken as an int, so it cannot overflow, and the division rounds down. At
    // alpha 0 the colours become 0.
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(pixel[i] * alpha / Opaque);
  }
  return translucent;
}

}  // namespace

Texture::Texture(int width, int height)
    : serial_(++texturesMade), pixelSize_{static_cast<float>(width), static_cast<float>(height)} {
  ++census().textures;
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and no
  // mipmaps; otherwise it reads as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Texture::Texture(const Image& image) : Texture(image.width(), image.height()) {
  // A band at a time: a second copy of a whole sprite sheet costs more than all the arithmetic.
  std::vector<std::uint8_t> band;
  // A picture 150 rows high goes up as 64, 64 and 22 rows.
  for (int top = 0; top < image.height() && image.width() > 0; top += RowsPerBand) {
    const int rows = std::min(RowsPerBand, image.height() - top);
    const std::uint8_t* first = image.pixel(0, top);
    band.assign(first, first + std::ptrdiff_t{rows} * image.width() * Image::BytesPerPixel);
    if (premultiply(band)) opaque_ = false;
    // Writes to the texture that the delegated constructor left bound.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.data());
  }
  ++uploads;
}

Texture::~Texture() {
  --census().textures;
  glDeleteTextures(1, &name_);
}

Size Texture::getContentSize() const { return pixelSize_ / director().getContentScaleFactor(); }

std::size_t Texture::uploadCount() { return uploads; }

Texture* TextureCache::load(const std::string& file) {
  if (Texture* known = find(file)) return known;
  if (const auto image = Image::decode(files().read(file))) return add(file, *image);
  // A failure is not remembered, so asking again reads the file again.
  log(LogLevel::Warning, "picture", "cannot load ", file);
  return nullptr;
}

Texture* TextureCache::find(const std::string& key) const {
  const auto found = textures_.find(key);
  return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::add(const std::string& key, const Image& image) {
  // For a new key this inserts a null entry, which is then filled through the reference.
  Ptr<Texture>& texture = textures_[key];
  if (!texture) texture = make<Texture>(image);
  return texture;
}

TextureCache& textures() { return shared<TextureCache>(); }

}  // namespace stage
