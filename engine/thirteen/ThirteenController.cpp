/*
 * Each change of the game runs as a command through processCommand(), which drops what the state
 * refuses, withdraws any computer move, records the step in the history, queues its events and,
 * unless paused, announces the next turn. think() starts a search for such a turn. What it finds
 * goes to holdMove(), waits on a scheduler timer and returns through applyAction() as an ordinary
 * play or pass. Two flags follow that path: `movePending_` says that the timer is set, and
 * `stepping_` that a single step still awaits its move. Undo, redo and new hands bypass
 * processCommand(), so they call withdrawMove() themselves.
 */
#include "engine/thirteen/ThirteenController.hpp"

#include <limits>
#include <utility>

#include "engine/core/GenericAiPack.hpp"
#include "engine/core/StateTree.hpp"
#include "engine/thirteen/Ai.hpp"
#include "engine/thirteen/Events.hpp"
#include "engine/thirteen/Rehearsal.hpp"

namespace engine_mrvk::thirteen {

namespace {

// The key that holdMove() schedules under and cancelSearch() unschedules by, so the two must
// agree.
constexpr const char* WaitingTimer = "waiting";

core::ControllerManager& manager() { return core::ControllerManager::getInstance(); }
core::EventDispatcher& dispatcher() { return *manager().getEventDispatcher(); }

}  // namespace

ThirteenController::ThirteenController(PointMode mode)
    : pointMode_(mode),
      history_(core::StateTree<State>::create()),
      searches_(std::make_unique<core::GenericAiPack<State>>()) {
  // First of all listeners, so that the others find the totals up to date.
  listeners_.addListener<GameOverEvent>([this] { addUpPoints(); }, std::numeric_limits<int>::max());
}

// The timer's callback holds `this`, so it must not outlive the controller.
ThirteenController::~ThirteenController() { withdrawMove(); }

ThirteenController* ThirteenController::getCurrent() {
  return dynamic_cast<ThirteenController*>(manager().getController().get());
}

void ThirteenController::newGame() { beginGame(command::NewGame(StateBuilder(pointMode_)), {}); }

void ThirteenController::demoGame(const Hands& hands) {
  beginGame(command::NewGame(StateBuilder(pointMode_).setCardCollections(hands)), {});
}

// The command is built before the queue is cleared, because clearing may destroy the event that
// owns `state`. A state of another type makes the cast throw before anything has changed.
void ThirteenController::loadGame(const StateBase& state, const TotalPoints& totals) {
  const command::LoadGame load(dynamic_cast<const State&>(state));  // It may be a queued event's.
  dispatcher().clearEvents();
  beginGame(load, totals);
}

// Hands the running totals back in, where newGame() and demoGame() begin with fresh ones.
void ThirteenController::continueGame() {
  beginGame(command::ContinueGame(*getCurrentState()), totalPoints_);
}

void ThirteenController::beginGame(const Command& command, TotalPoints totals) {
  totalPoints_ = totals;
  processCommand(command);
}

void ThirteenController::resume() {
  paused_ = false;
  announceTurn();
}

// `paused_` stays as it is. In a paused game this announces one turn, and the move that answers it
// announces no further one.
void ThirteenController::step() {
  stepping_ = true;
  announceTurn();
}

// The queued events tell of the state just left, so they go too. No turn is announced here: the
// game waits for resume() or step().
void ThirteenController::undo() {
  if (!canUndo()) return;
  history_->undo();
  withdrawMove();
  dispatcher().clearEvents();
}

void ThirteenController::redo() {
  if (!history_->redo()) return;
  withdrawMove();
  dispatcher().clearEvents();
}

// A series starts without a state, so a previous leaf may exist and still have nothing to show.
// Going back to it is refused.
bool ThirteenController::canUndo() const {
  const auto previous = history_->getCurrentLeaf()->undo().lock();
  return previous && previous->hasState();
}

bool ThirteenController::canRedo() const { return history_->canRedo(); }

void ThirteenController::refresh() {
  stepping_ = false;  // Its turn event may be among those dropped.
  dispatcher().clearEvents();
  dispatcher().dispatchEvent(core::generateEvent<StateLoadedEvent>(*getCurrentState()));
}

// Goes straight to the history: the events it returns are not queued, and no turn is announced.
void ThirteenController::assignCollections(const Hands& hands) {
  command::AssignCollection assign;
  for (const unsigned seat : Seats) assign.setCollection(seat, hands[seat]);
  withdrawMove();
  history_->processCommand(assign);
}

const State* ThirteenController::getCurrentState() const {
  return history_->getCurrentLeaf()->getState();
}

State* ThirteenController::getCurrentState() { return history_->getCurrentLeaf()->getState(); }

void ThirteenController::processCommand(const Command& command) {
  // Checked before the withdrawal, so that a refused command leaves a running search or a held
  // move alone.
  if (command.isRefused(getCurrentState())) return;
  withdrawMove();
  dispatcher().pushEvents(history_->processCommand(command));
  if (!paused_) announceTurn();
}

void ThirteenController::processCommand(const CommandBase& command) {
  // The cast also picks the other overload. Without it this function would call itself.
  processCommand(dynamic_cast<const Command&>(command));
}

bool ThirteenController::canProcessCommand(const CommandBase& command) const {
  return dynamic_cast<const Command&>(command).canProcess(getCurrentState());
}

void ThirteenController::think(unsigned /*player*/, std::chrono::milliseconds thinking,
                               std::chrono::milliseconds waiting) {
  cancelSearch();  // A turn that is announced twice still gets one move.
  if (!canSearch(*getCurrentState())) return;

  // The search takes its time out of the wait, and holdMove() gets the rest. Thinking 800 ms of a
  // 2000 ms wait leaves a delay of 1200 ms; thinking 3000 ms is cut to 2000 ms and leaves none.
  // The minimum keeps the delay from going negative.
  const auto time = std::min(thinking, waiting);
  const auto rehearsed = Rehearsal::getSearch();
  auto ai = createAi(rehearsed.value_or(Parameter::forTime(time)));
  ai->computeMove(*getCurrentState());
  searches_->compute(
      std::move(ai), [this, delay = waiting - time](const Action& move) { holdMove(move, delay); },
      std::chrono::milliseconds::zero());
  if (rehearsed) waitForSearches();
}

void ThirteenController::waitForSearches() { searches_->waitAll(); }

void ThirteenController::applyAction(const Action& action) {
  // The timer has fired, so the withdrawal in processCommand() must find nothing left to
  // unschedule.
  movePending_ = false;
  action.isPass() ? pass() : play(action.getCollection());
}

bool ThirteenController::verify(CardCollection selection) const {
  return selection.empty() || getCurrentState()->isLegalPlay(selection);
}

bool ThirteenController::isGameOn() const {
  // The order matters: without a state there is nothing to ask isOver() of.
  return history_->hasState() && !getCurrentState()->isOver();
}

void ThirteenController::announceTurn() {
  if (isGameOn()) dispatcher().pushEvent(getCurrentState()->nextTurnEvent());
}

// Called by the listener from the constructor, and reads the points of the state that is current
// at that moment.
void ThirteenController::addUpPoints() {
  if (pointMode_ != PointMode::Score || !history_->hasState()) return;
  for (const unsigned seat : Seats) totalPoints_[seat] += getCurrentState()->getPoints(seat);
}

// However fast the search was, an opponent takes its time.
void ThirteenController::holdMove(const Action& move, std::chrono::milliseconds delay) {
  manager().getScheduler()->scheduleOnce(
      WaitingTimer, [this, move](auto) { applyAction(move); }, delay);
  stepping_ = false;
  movePending_ = true;
}

// A move belongs to the state that it was found for, and must never reach another.
void ThirteenController::withdrawMove() {
  cancelSearch();
  stepping_ = false;
}

// Stops both stages of a move, the search and the wait. `stepping_` is left to withdrawMove(),
// since think() calls this at the start of the very turn that step() asked for.
void ThirteenController::cancelSearch() {
  searches_->cancelAll();
  if (std::exchange(movePending_, false)) manager().getScheduler()->unschedule(WaitingTimer);
}

}  // namespace engine_mrvk::thirteen
