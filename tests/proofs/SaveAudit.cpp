/*
 * Holds each save to the one before it and collects whatever does not add up as texts. A write is
 * decoded into a `Save`, checked, and then kept as the base for the next. A changed game text is
 * judged as a move, an unchanged one as a step at home. Both rest on `before_`, the money each
 * seat had before the game: moves are reckoned from it, and steps at home shift it. `attach` has
 * to come before the first write, so that the save on disk becomes the starting point.
 */
#include "tests/proofs/SaveAudit.hpp"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "Classes/common/Money.hpp"
#include "Classes/components/GameData_MRVK.hpp"
#include "Classes/components/Preferences.hpp"
#include "platform/stage/io/File.hpp"
#include "platform/stage/io/FileUtils.hpp"

namespace proofs {
namespace {

using namespace morvantelisk;
using nlohmann::json;

constexpr long long VideoReward = 50'000;
constexpr std::array Bankrolls{10'000LL, 50'000LL};

std::string nameOf(unsigned id, const std::string& key = {}) { return std::to_string(id) + key; }

std::string moneyName(unsigned seat) {
  return nameOf(data::Money::Id, data::Money::Format::createKey(seat));
}

long long parse(const std::string& text, long long fallback) {
  long long value = 0;
  // The whole text has to be a number: "12x", an empty text and a value too large for `long long`
  // all give the fallback.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

long long number(const json& document, const std::string& name, long long fallback) {
  const auto found = document.find(name);
  // The store writes its numbers as JSON strings, so a value of any other type counts as absent.
  if (found == document.end() || !found->is_string()) return fallback;
  return parse(found->get<std::string>(), fallback);
}

// Cards only ever leave a hand in the course of a game.
bool continues(const State& later, const State& earlier) {
  for (const unsigned seat : Seats) {
    if (!earlier.getCollection(seat).contains(later.getCollection(seat))) return false;
  }
  // Whatever follows a finished game is a new one, even if its hands would fit into the old.
  return !earlier.isOver();
}

}  // namespace

void SaveAudit::attach() {
  // The callback holds `this`, so the audit has to outlive the writes of the store it watches.
  Preferences::getInstance().watchWrites([this](const std::string& bytes) { onWrite(bytes); });
  fromDisk_ = true;
}

void SaveAudit::onWrite(const std::string& bytes) {
  // The file is read only once the store can decode it; this run has not written over it yet.
  if (std::exchange(fromDisk_, false)) {
    // With no file the text is empty, and `read` gives a new player's save.
    startFrom(read(stage::readFile(getSaveFilePath()).value_or("")));
  }
  ++saves_;
  Save now = read(bytes);
  if (asides_ == 0) check(now);
  // Comes after the check, which still needs the old `last_`. Normally `before_` is carried on;
  // while an `Aside` lives it is worked out afresh from the new save.
  asides_ == 0 ? void(last_ = std::move(now)) : startFrom(std::move(now));
}

SaveAudit::Save SaveAudit::read(const std::string& bytes) {
  Save save;
  json document = json::object();
  if (!bytes.empty()) {
    save.text = stage::files().getDecryptSave(bytes);
    // Parsing without exceptions gives a discarded value for broken text, which is no object.
    // After the fault an empty object stands in, so the rest reads as defaults.
    document = json::parse(save.text, nullptr, false);
    if (!document.is_object()) {
      fault("the save does not read");
      document = json::object();
    }
  }

  save.purses[UserSeat] = Preferences::StartingMoney;
  if (const auto money = document.find(moneyName(UserSeat)); money != document.end()) {
    const std::string stored = money->is_string() ? money->get<std::string>() : "";
    // The money is stored as the amount, an underscore and a tag computed from the amount. Without
    // an underscore the whole text becomes the amount, and the comparison below fails for want of
    // a tag.
    const std::string amount = stored.substr(0, stored.find('_'));
    save.hasMoney = true;
    save.tagReads = stored == amount + "_" + Preferences::computeDataTag(amount);
    save.purses[UserSeat] = parse(amount, 0);
  }
  for (const unsigned seat : Seats) {
    if (seat != UserSeat) save.purses[seat] = number(document, moneyName(seat), 0);
  }
  const auto level = number(document, nameOf(data::StakeLevel::Id), 0);
  save.stake = getBettingMoneys().at(static_cast<std::size_t>(level));
  save.canContinue = number(document, nameOf(data::CanContinue::Id), 0) == 1;
  save.claims = number(document, nameOf(data::DailyRewardDay::Id), 0);

  const std::string game = nameOf(data::SavedCountCardGame::Id);
  if (document.contains(game) && document[game].is_string()) {
    save.gameText = document[game].get<std::string>();
    // If the record does not parse, `gameText` stays set while `game` is empty, so `check` still
    // sees a changed text.
    if (GameData_MRVK record; record.parseThirteen(save.gameText)) {
      save.game = *record.getThirteenState();
    } else {
      fault("its game does not read");
    }
  }
  return save;
}

// Whatever the save holds is taken as the player's: what each seat had before the game is what it
// has less what the game has paid it.
void SaveAudit::startFrom(Save save) {
  last_ = std::move(save);
  // A purse of 10'500 in a game that has paid 500 gives 10'000 before it. Without a game `paid` is
  // 0 and the purse itself is taken.
  for (const unsigned seat : Seats) before_[seat] = last_.purses[seat] - last_.paid(seat);
}

void SaveAudit::check(const Save& now) {
  if (!now.tagReads) fault("the money's tag does not read");
  if (last_.hasMoney && !now.hasMoney) fault("the money is gone");
  if (now.canContinue && !(now.game && !now.game->isOver())) {
    fault("Continue is offered for no game in play");
  }
  now.gameText != last_.gameText ? checkMove(now) : checkStepAtHome(now);
}

// A deal, a play or a pass, with whatever it pays.
void SaveAudit::checkMove(const Save& now) {
  if (!now.game) return fault("the game is gone");
  if (!last_.game || !continues(*now.game, *last_.game)) {
    // The deal moves no money: the game starts from what the last save had.
    ++tally_["new games"];
    // The user's money must carry over from the last save, whereas the opponents start from what
    // this one says. Their check below therefore cannot fail on the first save of a game, but the
    // user's can.
    before_[UserSeat] = last_.purses[UserSeat];
    for (const unsigned seat : Seats) {
      if (seat != UserSeat) before_[seat] = now.purses[seat] - now.paid(seat);
    }
  }
  ++tally_[now.game->isOver() ? "games finished" : "moves"];
  if (!now.game->isOver() && !now.canContinue) fault("Continue does not offer the game in play");

  const long long owed = before_[UserSeat] + now.paid(UserSeat);
  // With 1'000 before the game and -3 points at a stake of 500, the user is owed -500. Once the
  // game is over, a purse of 0 passes as a debt forgiven; during play it is a fault.
  if (now.game->isOver() && owed < 0 && now.purses[UserSeat] == 0) {
    ++tally_["debts forgiven at the end"];
  } else if (now.purses[UserSeat] != owed) {
    fault("the user has " + std::to_string(now.purses[UserSeat]) + " where the game's " +
          std::to_string(now.game->getPoints(UserSeat)) + " points leave " + std::to_string(owed));
  }
  for (const unsigned seat : Seats) {
    const long long due = before_[seat] + now.paid(seat);
    if (seat != UserSeat && now.purses[seat] != due) {
      fault("seat " + std::to_string(seat) + " has " + std::to_string(now.purses[seat]) +
            " where its points leave " + std::to_string(due));
    }
  }
}

// The game as it was: only a step at home moves the money, with all that goes with it.
void SaveAudit::checkStepAtHome(const Save& now) {
  const long long had = last_.purses[UserSeat];
  const long long has = now.purses[UserSeat];
  const bool claimed = now.claims == last_.claims + 1;
  const bool withdrawn = last_.canContinue && !now.canContinue && now.game;

  if (withdrawn) {
    // The fine must take something but not more than there is: from 300, anything from 0 to 299
    // passes. Only a player who has exactly 0 may leave without paying.
    if (has > had || has < 0 || (has == had && had > 0)) {
      return fault("Continue is withdrawn without the fine");
    }
    ++tally_["fines"];
  } else if (claimed) {
    if (has <= had) return fault("a claim without its reward");
    ++tally_["daily rewards"];
  } else if (had < 0 && has == 0) {
    ++tally_["debts forgiven off the table"];
  } else if (has > had) {
    if (has - had == VideoReward) {
      ++tally_["video rewards"];
    } else if (std::ranges::count(Bankrolls, has) > 0) {
      ++tally_["bankrolls"];
    } else {
      return fault("a reward of " + std::to_string(has - had) + " without its claim");
    }
  } else if (has < had) {
    return fault(now.canContinue ? "money taken with Continue still offered"
                                 : "money taken for no game given up");
  }
  // Keeps the reckoning right for a game still open: with 10'000 before and -500 paid the purse is
  // 9'500, and a video makes it 59'500 and `before_` 60'000. A step at fault returns earlier and
  // shifts nothing.
  before_[UserSeat] += has - had;
}

void SaveAudit::fault(const std::string& what) {
  // `saves_` counts the writes, so a fault found in the file on disk before the very first write
  // is under save 0.
  faults_.push_back("save " + std::to_string(saves_) + ", " + step_ + ": " + what);
}

}  // namespace proofs
