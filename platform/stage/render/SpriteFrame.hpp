#pragma once

#include <map>
#include <string>

#include "platform/stage/render/Texture.hpp"

namespace stage {

// Where a picture's name is looked up.
enum class ImageSource { File = 0, SpriteFrame = 1 };

// A picture as a rectangle of a texture. The empty frame shows nothing and has no size.
struct SpriteFrame {
  std::string name;
  Ptr<Texture> texture;
  Rect pixels;  // from the texture's top-left corner

  // The whole of `texture`, which may be null.
  static SpriteFrame covering(Texture* texture, std::string name = {});

  // The empty name gives the empty frame. So does a file that does not load, and a frame that is
  // in no sheet, which is a failed assertion.
  static SpriteFrame load(const std::string& name, ImageSource source = ImageSource::SpriteFrame);

  explicit operator bool() const { return texture != nullptr; }

  // In points.
  Size getSize() const;

  // The texture coordinate of a point of the picture, given in fractions from its lower left.
  Vec2 textureCoordinate(Vec2 fraction) const;
};

// The frames of the sprite sheets that were loaded, by name.
class SpriteFrameCache {
public:
  // Without a `textureFile`, the sheet's picture has the sheet's name with ".png".
  void addSheet(const std::string& sheetFile, std::string textureFile = {});
  void add(SpriteFrame frame);

  // Null if there is none.
  const SpriteFrame* find(const std::string& name) const;

private:
  std::map<std::string, SpriteFrame> frames_;
};

SpriteFrameCache& spriteFrames();

}  // namespace stage
