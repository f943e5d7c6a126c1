// What a computer's seat shows once it has a ranking.
#include "Classes/interfaces/game-scene-mrvk/nodes/AiPlayer_MRVK.hpp"
#include "app/services/ServiceLocator.hpp"
#include "engine/thirteen/Fragmentor.hpp"
#include "engine/thirteen/Generator.hpp"
#include "engine/thirteen/Points.hpp"

namespace morvantelisk {

// onEnter() registers this handler itself, apart from those in addEventHandlers().
void AiPlayer_MRVK::handleFinishing() {
  handleEvents<thirteen::FinishedEvent>([this](auto... result) { finished(result...); });
}

void AiPlayer_MRVK::finished(unsigned player, PlayerRanking ranking, InstantWin win,
                             CardCollection cards) {
  if (!isSeatOf(player)) return;
  updateEndPos();
  updateRankingState(ranking, win, cards);
  // The sound and the money concern the user's own result, so the other seats stop here.
  if (player != UserSeat) return;

  const bool won = isFirstOut(ranking) || ranking == PlayerRanking::InstantWinner;
  audio().playSoundEffect(won ? SoundEffect::Win : SoundEffect::Lose);
  showStoredMoney();
}

// None stands for a hand still in play and brings back the face-down card; any other ranking lays
// out the remaining cards with a result. Resetting a seat is a call with None and no cards, which
// hides both.
void AiPlayer_MRVK::updateRankingState(PlayerRanking ranking, InstantWin win,
                                       CardCollection cards) {
  using enum PlayerRanking;
  const bool playing = ranking == None;
  cardSprite_->setVisible(playing && !cards.empty());
  finishingAnimation_->setVisible(!playing);
  cardSpriteCollection_->setVisible(!playing);
  if (playing) return;

  updatePassingState(false);
  updateTurnState(false);
  updateCardSpriteCollection_MRVK(cards);

  if (ranking == InstantWinner) {
    finishingAnimation_->setRanking(ranking, win);
    // Compensating is shown as Frozen too. The cards stay face down until the game is over, and
    // are kept so that revealFrozenCards() can mark them then.
    highlightInstantWinCombination(cards);
  } else if (ranking == Frozen || ranking == Compensating) {
    finishingAnimation_->setRanking(Frozen, win);
    setCardsState(CardState_MRVK::FaceDown);
    frozenCards_ = cards;
  } else {
    finishingAnimation_->setRanking(ranking == InstantLoser ? Last : ranking, win);
    // Costly combinations are singled out where they count: in CountCard mode, for the last
    // player, or against a win by six sequential pairs. Otherwise the whole hand is marked, so
    // that no card stands apart.
    const bool paysForFragments = pointMode_ == PointMode::CountCard || ranking == Last ||
                                  win == InstantWin::SixSequentialPairs;
    paysForFragments ? highlightSpecialCombinations(cards) : highlight(cards);
  }
}

// Runs at each computer's seat when the game ends, and does nothing where no frozen hand was kept.
// The cards stay stored until the next deal, new game or loaded state clears them.
void AiPlayer_MRVK::revealFrozenCards() {
  if (frozenCards_) highlightSpecialCombinations(*frozenCards_);
}

// Which fragments cost points depends on the mode, and Fragmentor takes the rules as a type, so
// visit() turns the mode into that type at run time.
void AiPlayer_MRVK::highlightSpecialCombinations(CardCollection cards) {
  const auto fragments = thirteen::points::visit(
      pointMode_, [&]<class Points>(Points) { return thirteen::Fragmentor<Points>::find(cards); });
  CardCollection costly;
  for (const CardCollection fragment : fragments) costly |= fragment;
  highlight(costly);
}

void AiPlayer_MRVK::highlightInstantWinCombination(CardCollection cards) {
  CardCollection winning;
  thirteen::Generator(cards).findInstantWinCombination(winning, true);
  highlight(winning);
}

void AiPlayer_MRVK::highlight(CardCollection marked) {
  // Marked cards come first, as false sorts before true, and each group is in card order: of 3, 5
  // and 9 with the 9 marked, the row becomes 9, 3, 5.
  cardSpriteCollection_->rearrange(0, [marked](Card a, Card b) {
    return std::pair(!marked.contains(a), a) < std::pair(!marked.contains(b), b);
  });
  for (CardSprite_MRVK* sprite : cardSpriteCollection_->getCardSprites()) {
    sprite->setSelected(marked.contains(sprite->getCard()));
  }
}

}  // namespace morvantelisk
