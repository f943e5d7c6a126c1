#include "platform/stage/render/Texture.hpp"

#include <GLES2/gl2.h>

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

}  // namespace

Texture::Texture(const Image& image)
    : pixelSize_{static_cast<float>(image.width()), static_cast<float>(image.height())} {
  std::vector<std::uint8_t> bytes(image.pixels().begin(), image.pixels().end());
  std::uint8_t* const end = bytes.data() + bytes.size();
  for (std::uint8_t* pixel = bytes.data(); pixel != end; pixel += Image::BytesPerPixel) {
    const int alpha = pixel[3];
    if (alpha == Opaque) continue;
    opaque_ = false;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(pixel[i] * alpha / Opaque);
  }

  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bytes.data());
  ++uploads;
}

Texture::~Texture() { glDeleteTextures(1, &name_); }

Size Texture::getContentSize() const { return pixelSize_ / director().getContentScaleFactor(); }

std::size_t Texture::uploadCount() { return uploads; }

Texture* TextureCache::load(const std::string& file) {
  if (Texture* known = find(file)) return known;
  if (const auto image = Image::decode(files().read(file))) return add(file, *image);
  log(LogLevel::Warning, "picture", "cannot load ", file);
  return nullptr;
}

Texture* TextureCache::find(const std::string& key) const {
  const auto found = textures_.find(key);
  return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::add(const std::string& key, const Image& image) {
  Ptr<Texture>& texture = textures_[key];
  if (!texture) texture = make<Texture>(image);
  return texture;
}

TextureCache& textures() { return shared<TextureCache>(); }

}  // namespace stage
