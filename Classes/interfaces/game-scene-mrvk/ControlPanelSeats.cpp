// Who sits where: the opponents and their money, the ranking rows, and the user's hold on seat 0.
#include <numeric>

#include "Classes/common/Money.hpp"
#include "Classes/interfaces/game-scene-mrvk/ControlPanel_MRVK.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/AiPlayer_MRVK.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Random.hpp"

namespace morvantelisk {
namespace {

// The seats other than the user's seat 0.
constexpr std::array<unsigned, 3> Opponents{3, 2, 1};

}  // namespace

void ControlPanel_MRVK::initializePlayerProfiles() {
  // Fills every seat with a placeholder, so that later code can index profiles_ by seat before any
  // opponent is drawn.
  profiles_.assign(SeatCount, PlayerProfile::Player1);
}

// Draws without repeating: the drawn entry is overwritten by the last one and the pool shrinks.
// From 0, 1, 2, 3, drawing 1 leaves 0, 3, 2. The profile must be read before the overwrite, as
// drawn is a reference into the pool. There must be at least as many avatars as opponents.
void ControlPanel_MRVK::generatePlayerProfiles() {
  std::vector<unsigned> pool(AvatarCount);
  std::iota(pool.begin(), pool.end(), 0);
  for (const unsigned seat : Opponents) {
    unsigned& drawn = pool[stage::randomBetween<std::size_t>(0, pool.size() - 1)];
    profiles_[seat] = PlayerProfile::AllProfiles[drawn];
    drawn = pool.back();
    pool.pop_back();
    qv::set<data::Money>(generateInitialMoney(getCurrentStake()), seat);
  }
}

// When one opponent is broke, all three leave.
void ControlPanel_MRVK::refreshProfile() {
  // Having exactly nothing counts as broke too. The new opponents come with new money, and start0
  // checks this before seatPlayers hands out the profiles.
  const auto isBroke = [](unsigned seat) { return qv::get<data::Money>(seat) <= 0; };
  if (std::ranges::any_of(Opponents, isBroke)) generatePlayerProfiles();
}

// The order matters: pairing gives each row its player index, and assignProfiles looks profiles up
// by that index. The count is checked first because pairing indexes the rows by the players'
// positions.
void ControlPanel_MRVK::seatPlayers() {
  registerPlayers();
  registerRankings();
  flushRankings();
  if (!stage::expect(players_.size() == rankingRows_.size(), "a row for each seat")) return;
  pairRankingWithPlayers();
  assignProfiles();
  updateUserProfile();
}

// Registers every seat's own player, seat 0 included; seatUser hands that one to the user
// afterwards. The deck is cleared first, so that a further game does not add the players twice.
void ControlPanel_MRVK::registerPlayers() {
  deck_->clearAllPlayers();
  for (CardPlayer_MRVK* player : players_) {
    player->registerEvents();
    deck_->addPlayer(player);
  }
  deck_->verify();
}

void ControlPanel_MRVK::registerRankings() {
  rankingBoard_->registerEvents();
  for (auto* row : rankingRows_) row->registerEvents();
}

void ControlPanel_MRVK::resetRankings() {
  for (auto* row : rankingRows_) row->resetPoints();
}

void ControlPanel_MRVK::flushRankings() {
  for (auto* row : rankingRows_) row->flushPoints();
}

void ControlPanel_MRVK::updateRankings() {
  rankingBoard_->updatePoints(controller().getTotalPoints(), getGamePoints(currentState()));
}

void ControlPanel_MRVK::pairRankingWithPlayers() {
  for (std::size_t i = 0; i < players_.size(); ++i) {
    rankingRows_[i]->setPlayerIndex(players_[i]->getPlayerIndex());
  }
}

void ControlPanel_MRVK::assignProfiles() {
  for (auto* player : players_) player->setProfile(profiles_.at(player->getPlayerIndex()));
  for (auto* row : rankingRows_) row->setProfile(profiles_.at(row->getPlayerIndex()));
}

// Also runs on every resume, so a newly chosen avatar reaches the table in mid-game. The user's
// view is dressed only if it carries seat 0's index.
void ControlPanel_MRVK::updateUserProfile() {
  profiles_[UserSeat] = PlayerProfile(PlayerProfile::AllProfiles[qv::get<data::Avatar>()], "");
  const auto dress = [this](auto* view) {
    if (view->getPlayerIndex() == UserSeat) view->setProfile(profiles_[UserSeat]);
  };
  std::ranges::for_each(players_, dress);
  std::ranges::for_each(rankingRows_, dress);
  dress(user_);
}

void ControlPanel_MRVK::seatUser() {
  if (!autoBind_) return;
  bind(getBottomPlayer(), false);
  checkBottomPlayerFinishingState(false);  // An instant win, say, leaves nothing to play.
}

// The seat's player falls silent before the user's view starts to listen, so the two never both
// act for one seat. The index and profile are copied before registering, and the seat must already
// have a profile.
void ControlPanel_MRVK::bind(CardPlayer_MRVK* seat, bool refresh) {
  seat->hide();
  seat->unregisterEvents();
  if (auto* computer = dynamic_cast<AiPlayer_MRVK*>(seat)) computer->handleFinishing();

  user_->setPlayerIndex(seat->getPlayerIndex());
  user_->setProfile(*seat->getProfile());
  user_->show();
  user_->registerEvents();
  if (refresh) controller().refresh();
}

// Nothing is copied back, since the seat kept its own index and profile. A refresh is asked for
// only when the returning view has missed the state.
void ControlPanel_MRVK::unbind(CardPlayer_MRVK* seat, bool refresh) {
  seat->show();
  seat->registerEvents();
  user_->hide();
  user_->unregisterEvents();
  if (refresh) controller().refresh();
}

void ControlPanel_MRVK::checkBottomPlayerFinishingState(bool refresh) {
  CardPlayer_MRVK* seat = getBottomPlayer();
  // Does nothing if the computer already holds the seat or the seat is still playing, so a
  // repeated check is harmless.
  if (seat->isRegistered() || !currentState().isFinished(seat->getPlayerIndex())) return;
  unbind(seat, refresh);
  // A frozen user has paid before any result is in; that must not vanish with the user's view.
  seat->setMoney(qv::get<data::Money>(seat->getPlayerIndex()));
  if (user_->getFinalChange() != 0) seat->showChangedPoints(user_->getFinalChange(), false);
  if (const Emotion* sticker = user_->getShownSticker()) seat->showSticker(*sticker);
  // Nor may its cards stay turned down, when the game has ended before it came back.
  auto* computer = dynamic_cast<AiPlayer_MRVK*>(seat);
  if (computer && currentState().isOver()) computer->revealFrozenCards();
}

}  // namespace morvantelisk
