/*
 * Finds pictures by name, as a whole texture file or as a rectangle of a sheet. A sheet must be
 * added before load can find its frames, which are copied out of the shared cache. Frames keep
 * pixels, from which size and texture coordinates are worked out on each call.
 */
#include "platform/stage/render/SpriteFrame.hpp"

#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/PropertyList.hpp"
#include "platform/stage/scene/Director.hpp"

namespace stage {

SpriteFrame SpriteFrame::covering(Texture* texture, std::string name) {
  if (!texture) return {};
  return {std::move(name), texture, {{}, texture->getPixelSize()}};
}

SpriteFrame SpriteFrame::load(const std::string& name, ImageSource source) {
  if (name.empty()) return {};
  if (source == ImageSource::File) return covering(textures().load(name), name);
  const SpriteFrame* frame = spriteFrames().find(name);
  if (!frame) failAssertion("no sprite frame is called " + name);
  return frame ? *frame : SpriteFrame{};
}

Size SpriteFrame::getSize() const { return pixels.size / director().getContentScaleFactor(); }

Vec2 SpriteFrame::textureCoordinate(Vec2 fraction) const {
  // Fractions run up from the bottom but pixels run down from the top: for a picture 20 high that
  // starts at row 40, fraction 0 is row 60 and fraction 1 is row 40.
  const Vec2 pixel = pixels.origin + pixels.size.at({fraction.x, 1 - fraction.y});
  const Size whole = texture->getPixelSize();
  return {pixel.x / whole.width, pixel.y / whole.height};
}

void SpriteFrameCache::addSheet(const std::string& sheetFile, std::string textureFile) {
  // "ui/icons.plist" gives "ui/icons.png"; a name without a dot is kept whole and gets the ending
  // added.
  if (textureFile.empty()) textureFile = sheetFile.substr(0, sheetFile.rfind('.')) + ".png";
  Texture* texture = textures().load(textureFile);
  if (!texture) return;
  const Value sheet = parsePropertyList(files().read(sheetFile));
  for (const auto& [name, place] : sheet["frames"].asMap()) {
    add({name,
         texture,
         {{place["x"].asFloat(), place["y"].asFloat()},
          {place["width"].asFloat(), place["height"].asFloat()}}});
  }
}

void SpriteFrameCache::add(SpriteFrame frame) {
  // A name that is already there has its frame replaced in place, so a pointer that find gave
  // earlier then shows the new frame.
  SpriteFrame& entry = frames_[frame.name];
  entry = std::move(frame);
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : &found->second;
}

SpriteFrameCache& spriteFrames() { return shared<SpriteFrameCache>(); }

}  // namespace stage
