#pragma once

#include <string>
#include <utility>

#include "platform/stage/render/Sprite.hpp"

namespace morvantelisk {

// A sticker, and how glad it is, from -2 to 2.
class Emotion {
public:
  Emotion(unsigned id, std::string textureName, signed char point)
      : id_(id), textureName_(std::move(textureName)), point_(point) {}

  unsigned getId() const { return id_; }
  const std::string& getTextureName() const { return textureName_; }
  signed char getEmotionPoint() const { return point_; }

private:
  unsigned id_;
  std::string textureName_;
  signed char point_;
};

// Adds a sticker to the table, under the next id.
const Emotion* make_emotion(const std::string& textureName, signed char point);

namespace emotions {

using Sticker = const Emotion* const;

extern Sticker Ahhh, Angry, ChongMat, Cry, Cry_2, Cry_3, GG, Hehe, Hehe_2, Hehe_3, Killyou,
    Killyou_2, Oops, Pokerface, Pudency, Sad, Sleepy, Stick, Sweat;

// One of the stickers of that point, or of the nearest that there is.
const Emotion* getRandomEmotion(signed char point);

}  // namespace emotions

struct EmotionUtils {
  static stage::Sprite* createEmotionSprite(const Emotion& emotion);
  // Shows the sticker in `parent` for a while.
  static void showEmotionSprite(const Emotion& emotion, stage::Node* parent, stage::Vec2 position,
                                float seconds);
};

}  // namespace morvantelisk
