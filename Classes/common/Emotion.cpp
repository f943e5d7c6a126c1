/*
 * Holds the table of stickers, picks one by mood and puts it on screen for a while. `make_emotion`
 * fills the table while the program's globals are set up, `getRandomEmotion` searches it, and
 * `showEmotionSprite` turns an entry into a sprite that removes itself.
 */
#include "Classes/common/Emotion.hpp"

#include <deque>
#include <vector>

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/core/Random.hpp"

namespace morvantelisk {
namespace {

constexpr int StrongestPoint = 2;

std::deque<Emotion>& allEmotions() {
  // Local to the function, so the table exists before the first sticker is added, whatever the
  // order in which globals are set up. A deque, because adding at its end leaves pointers to
  // earlier entries valid; a vector could move them.
  static std::deque<Emotion> all;
  return all;
}

}  // namespace

const Emotion* make_emotion(const std::string& textureName, signed char point) {
  // The size is read before the entry is added, so ids count up from 0.
  return &allEmotions().emplace_back(static_cast<unsigned>(allEmotions().size()), textureName,
                                     point);
}

namespace emotions {

// Ids follow the order of these definitions, so a line put in the middle shifts those after it.
// Globals of other source files may be set up earlier and would then find these pointers still
// null.
const Emotion* const Ahhh = make_emotion("ahhh.png", -1);
const Emotion* const Angry = make_emotion("angry.png", -2);
const Emotion* const ChongMat = make_emotion("chongmat.png", -1);
const Emotion* const Cry = make_emotion("cry.png", -1);
const Emotion* const Cry_2 = make_emotion("cry-2.png", 1);
const Emotion* const Cry_3 = make_emotion("cry-3.png", 0);
const Emotion* const GG = make_emotion("gg.png", -1);
const Emotion* const Hehe = make_emotion("hehe.png", 2);
const Emotion* const Hehe_2 = make_emotion("hehe-2.png", 2);
const Emotion* const Hehe_3 = make_emotion("hehe-3.png", 2);
const Emotion* const Killyou = make_emotion("killyou.png", -2);
const Emotion* const Killyou_2 = make_emotion("killyou-2.png", -1);
const Emotion* const Oops = make_emotion("oops.png", 0);
const Emotion* const Pokerface = make_emotion("pokerface.png", 0);
const Emotion* const Pudency = make_emotion("pudency.png", 1);
const Emotion* const Sad = make_emotion("sad.png", -1);
const Emotion* const Sleepy = make_emotion("sleepy.png", 0);
const Emotion* const Stick = make_emotion("stick.png", -1);
const Emotion* const Sweat = make_emotion("sweat.png", -1);

const Emotion* getRandomEmotion(signed char point) {
  // A point of 127 becomes 2 and draws one of the three Hehe stickers; -5 becomes -2 and draws
  // Angry or Killyou.
  const int wanted = std::clamp<int>(point, -StrongestPoint, StrongestPoint);
  std::vector<const Emotion*> fitting;
  for (const Emotion& emotion : allEmotions()) {
    if (emotion.getEmotionPoint() == wanted) fitting.push_back(&emotion);
  }
  // Needs at least one sticker for each point from -2 to 2: with an empty list, `size() - 1` would
  // wrap round to a huge index.
  return fitting[stage::randomBetween<std::size_t>(0, fitting.size() - 1)];
}

}  // namespace emotions

stage::Sprite* EmotionUtils::createEmotionSprite(const Emotion& emotion) {
  return stage::make<stage::Sprite>(emotion.getTextureName());
}

void EmotionUtils::showEmotionSprite(const Emotion& emotion, stage::Node* parent,
                                     stage::Vec2 position, float seconds) {
  using namespace stage::actions;
  stage::Sprite* sticker = createEmotionSprite(emotion);
  sticker->setPosition(position);
  // The sprite takes itself off its parent when the time is up, so the caller has nothing to clean
  // up.
  sticker->runAction(sequence({delay(seconds), removeSelf()}));
  parent->addChild(sticker);
}

}  // namespace morvantelisk
