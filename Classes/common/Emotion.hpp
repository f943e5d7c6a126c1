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

extern const Emotion *const Ahhh,
    *const Angry,
        *const ChongMat,
            *const Cry, *const Cry_2,
                            *const Cry_3,
                                *const GG, *const Hehe,
                                               *const Hehe_2,
                                                   *const Hehe_3,
                                                       *const Killyou,
                                                           *const Killyou_2,
                                                               *const Oops,
                                                                   *const Pokerface,
                                                                       *const Pudency,
                                                                           *const Sad,
                                                                               *const Sleepy,
                                                                                   *const Stick,
                                                                                       *const Sweat;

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
