#include "Classes/components/Preferences.hpp"

#include <random>

#include "BuildSettings.hpp"
#include "Classes/components/DataRules.hpp"
#include "libraries/qv-library/src/Classes/hash/Sha1.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/File.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/UserDefaults.hpp"

namespace morvantelisk {
namespace {

using Handler = qv::DataHandler;

std::string nameOf(unsigned id, const std::string& key) { return std::to_string(id) + key; }

const std::string UserMoneyName = nameOf(data::Money::Id, data::Money::Format::createKey(UserSeat));

// Written out, because `std::shuffle` differs from one library to the next and every player's money
// depends on the result.
std::string permuted(std::string salt, std::mt19937& random) {
  for (std::size_t count = salt.size(); count > 1; --count) {
    std::swap(salt[count - 1], salt[random() % count]);
  }
  return salt;
}

}  // namespace

Preferences& Preferences::getInstance() { return stage::shared<Preferences>(); }

void Preferences::initialize() {
  if (!stage::expect(!handler_, "the store is initialised once")) return;
  stage::removeLeftoversOfWrites(stage::files().writablePath());
  // A save that is a link is written beside the file that it names, perhaps in another folder.
  stage::removeLeftoversOfWritesTo(getSaveFilePath());
  document_ = readSaveFile();
  writer_ = std::make_unique<stage::FileWriter>(getSaveFilePath());
  handler_ = std::make_unique<Handler>(0);
  handler_->setCallback(Handler::SaveCallback(std::bind_front(&Preferences::onSaving, this)))
      .setCallback(Handler::LoadCallback(std::bind_front(&Preferences::onLoading, this)))
      .setCallback([](unsigned id, const std::string& key) {
        stage::userDefaults().remove(nameOf(id, key));
      });
  loadLastSavedGame();
}

std::string Preferences::computeDataTag(const std::string& value) {
  std::mt19937 random(settings::SaltSeed);
  const std::string before = permuted(settings::FirstSalt, random);
  return qv::generateSha1(before + value + permuted(settings::SecondSalt, random));
}

void Preferences::onSaving(unsigned id, const std::string& key, const std::string& value) {
  if (!stage::expect(findDataRule(id).has_value(), "the data id is in use")) return;
  const std::string name = nameOf(id, key);
  if (id == data::DeveloperMode::Id) {
    developerMode_ = data::DeveloperMode::Traits::load(value);
  } else {
    flush({{name, name == UserMoneyName ? value + "_" + computeDataTag(value) : value}});
  }
}

bool Preferences::onLoading(unsigned id, const std::string& key, std::string& value) const {
  const auto rule = findDataRule(id);
  if (!stage::expect(rule.has_value(), "the data id is in use")) return false;
  const std::string name = nameOf(id, key);
  if (id == data::DeveloperMode::Id) {
    value = data::DeveloperMode::Traits::store(developerMode_);
  } else {
    value = name == UserMoneyName ? readUserMoney() : rule->answer(find(name));
  }
  return true;
}

std::string Preferences::readUserMoney() const {
  DataRule rule = *findDataRule(data::Money::Id);
  rule.fallback = std::to_string(StartingMoney);
  const std::string* stored = find(UserMoneyName);
  if (!stored) return rule.fallback;
  const std::string amount = stored->substr(0, stored->find('_'));
  return rule.answer(*stored == amount + "_" + computeDataTag(amount) ? &amount : nullptr);
}

const std::string* Preferences::find(const std::string& name) const {
  const auto found = document_.find(name);
  return found == document_.end() ? nullptr : &found->second;
}

void Preferences::flush(const SaveDocument& changes) {
  for (const auto& [name, value] : changes) {
    const std::string* known = find(name);
    unwritten_ = unwritten_ || !known || *known != value;
    document_[name] = value;
  }
  // A write that failed is tried again with the next change, be it none.
  if (heldWrites_ > 0 || !writer_ || !(unwritten_ || writer_->isFailing())) return;
  std::string bytes = encodeSaveFile(document_);
  if (watch_) watch_(bytes);
  writer_->write(std::move(bytes));
  ++writes_;
  unwritten_ = false;
}

bool Preferences::waitForWrites() { return !writer_ || writer_->wait(); }

// A change that is held would reach the disk after the verdict, or never.
Preferences::LastSave Preferences::finishWrites(const stage::FileWriter::Meanwhile& meanwhile) {
  stage::expect(heldWrites_ == 0, "no writes are held at the end");
  if (!writer_ || writer_->retry(meanwhile)) return LastSave::Kept;
  if (writer_->isBusy()) return LastSave::Unfinished;
  // The write may have ended just as the wait was given up.
  if (!writer_->isFailing()) return LastSave::Kept;
  // The file may hold the last save all the same, if only the folder's sync failed.
  const auto stored = stage::readFile(getSaveFilePath());
  return stored == encodeSaveFile(document_) ? LastSave::Unconfirmed : LastSave::Lost;
}

unsigned Preferences::countRefusals() const { return writer_ ? writer_->countFailingRuns() : 0; }

Preferences::HeldWrites::HeldWrites() { ++getInstance().heldWrites_; }

Preferences::HeldWrites::~HeldWrites() {
  Preferences& store = getInstance();
  if (--store.heldWrites_ == 0) store.flush({});
}

// A game and the offer to continue it are written together, or a crash could leave one without
// the other.
void Preferences::saveGame(PointMode mode, const GameData_MRVK& game) {
  const HeldWrites together;
  savedGames_[mode] = game;
  if (mode == PointMode::Score) qv::set<data::SavedScoreGame>(game.toString());
  if (mode != PointMode::CountCard) return;
  qv::set<data::SavedCountCardGame>(game.toString());
  qv::set<data::CanContinue>(true);
}

const GameData_MRVK* Preferences::getLastSavedGame(PointMode mode) const {
  return hasSavedGame(mode) ? &savedGames_.at(mode) : nullptr;
}

void Preferences::loadLastSavedGame() {
  const auto load = [this](PointMode mode, const std::string& text) {
    if (GameData_MRVK game; game.parseThirteen(text)) savedGames_[mode] = game;
  };
  load(PointMode::Score, qv::get<data::SavedScoreGame>());
  load(PointMode::CountCard, qv::get<data::SavedCountCardGame>());

  // Nobody is to be fined for giving up a game that is not there.
  if (!hasSavedGame(PointMode::CountCard) && qv::get<data::CanContinue>()) {
    qv::set<data::CanContinue>(false);
  }
}

}  // namespace morvantelisk
