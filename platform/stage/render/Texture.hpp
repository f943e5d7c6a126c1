#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/stage/core/Counted.hpp"
#include "platform/stage/core/Geometry.hpp"

namespace stage {

class Image;

// A picture on the graphics card, its colours multiplied by its alpha. Texture coordinate (0, 0)
// is its top-left corner.
class Texture : public Counted {
public:
  explicit Texture(const Image& image);
  // A texture to draw into, whose pixels are undefined until then and are all to be drawn opaque.
  // It is no upload.
  Texture(int width, int height);
  ~Texture() override;

  Size getPixelSize() const { return pixelSize_; }
  // In points, by the director's content scale.
  Size getContentSize() const;
  bool isOpaque() const { return opaque_; }
  unsigned getGLName() const { return name_; }
  // Unique for the run, unlike an address, which a later texture may take over.
  std::uint64_t getSerial() const { return serial_; }

  // How many textures were ever made, for those who check that work is not done twice.
  static std::size_t uploadCount();

private:
  unsigned name_ = 0;
  std::uint64_t serial_;
  Size pixelSize_;
  bool opaque_ = true;
};

// Textures by file name, or by any other key. They stay for the whole run.
class TextureCache {
public:
  // Loads the picture file on first use. Null, with a log entry, if it does not decode.
  Texture* load(const std::string& file);

  // Null if there is none under that key.
  Texture* find(const std::string& key) const;

  // A key that is taken keeps its texture, which is returned.
  Texture* add(const std::string& key, const Image& image);

private:
  std::map<std::string, Ptr<Texture>> textures_;
};

TextureCache& textures();

}  // namespace stage
