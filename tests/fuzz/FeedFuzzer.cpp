// Hands any document to the configuration as the feed's answer, and to the JSON reader beneath it.
// A document that the reader takes must write out as one that reads the same; one without a
// "Code" must leave the configuration as it was.

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "Classes/common/feed/Config.hpp"
#include "Classes/common/feed/JSONUtils.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "tests/fuzz/Fuzzing.hpp"

namespace {

using namespace morvantelisk;
using fuzzing::require;
using stage::Value;

const std::string Known = R"({"Code":7,"Message":"m","Url":"u","Info":{"VersionCode":"2.0",
  "Events":[{"ID":3,"ImgUrls":["a.png"],"Title":"t","BonusAdd":1.5}]}})";

// Numbers are written with 16 digits and whole ones without a point, so the text of a number may
// read as a close one of another kind.
bool isNumber(const Value& value) {
  using enum Value::Type;
  return value.type() == Int || value.type() == Double || value.type() == Float;
}

bool same(const Value& left, const Value& right) {
  if (isNumber(left) && isNumber(right)) {
    const double a = left.asDouble(), b = right.asDouble();
    return a == b || std::abs(a - b) <= 1e-14 * std::max(std::abs(a), std::abs(b));
  }
  if (left.type() != right.type()) return false;
  if (left.isVector()) {
    return std::ranges::equal(left.asVector(), right.asVector(), same);
  }
  if (left.isMap()) {
    return std::ranges::equal(left.asMap(), right.asMap(), [](const auto& a, const auto& b) {
      return a.first == b.first && same(a.second, b.second);
    });
  }
  return left == right;
}

// What the writer is to keep of a value: JSON has no infinity, which a number too large reads as,
// and a list or a dictionary that held nothing else is left out with it.
std::optional<Value> writable(const Value& value) {
  if (isNumber(value)) return std::isfinite(value.asDouble()) ? std::optional(value) : std::nullopt;
  if (value.isVector() && !value.asVector().empty()) {
    stage::ValueVector kept;
    for (const Value& element : value.asVector()) {
      if (auto keptElement = writable(element)) kept.push_back(std::move(*keptElement));
    }
    return kept.empty() ? std::nullopt : std::optional<Value>(std::move(kept));
  }
  if (value.isMap() && !value.asMap().empty()) {
    stage::ValueMap kept;
    for (const auto& [name, member] : value.asMap()) {
      if (auto keptMember = writable(member)) kept.emplace(name, std::move(*keptMember));
    }
    return kept.empty() ? std::nullopt : std::optional<Value>(std::move(kept));
  }
  return value;
}

bool same(const AppEvent& a, const AppEvent& b) {
  return a.id == b.id && a.link == b.link && a.imgUrls == b.imgUrls && a.title == b.title &&
         a.content == b.content && a.bonusAdd == b.bonusAdd && a.bonusMulti == b.bonusMulti &&
         a.eventType == b.eventType && a.bundleId == b.bundleId;
}

bool same(const Config& a, const Config& b) {
  const AppVersion &x = a.getAppVersion(), &y = b.getAppVersion();
  const auto sameEntries = [](const auto& m, const auto& n) {
    return std::ranges::equal(m, n, [](const auto& e, const auto& f) {
      return e.first == f.first && same(e.second, f.second);
    });
  };
  return a.getApiStatusCode() == b.getApiStatusCode() && a.getApiMessage() == b.getApiMessage() &&
         a.getApiUrl() == b.getApiUrl() && x.versionCode == y.versionCode &&
         x.mustUpdate == y.mustUpdate && x.updateUrl == y.updateUrl &&
         sameEntries(x.events, y.events) && sameEntries(x.promotes, y.promotes);
}

void checkEntries(const std::map<int, AppEvent>& entries) {
  for (const auto& [id, entry] : entries) {
    require(entry.id == id, "an entry is filed under its own id");
    const int count = static_cast<int>(entry.imgUrls.size());
    for (int index = 0; index < count; ++index) {
      require(!entry.getImgPath(index).empty(), "every picture has a cache path");
    }
    require(entry.getImgPath(-1).empty() && entry.getImgPath(count).empty(),
            "there is no picture beyond the list");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::watchAssertions();
  // The pictures' cache is looked into; it is empty.
  const auto folder = std::filesystem::temp_directory_path() / "morvantelisk-feed-fuzzer";
  stage::files().setWritablePath(folder.string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string document(fuzzing::asText(data, size));
  const JSONUtils& json = JSONUtils::gI();

  const Value value = json.valueFromString(document);
  const std::string written = json.JSONStringFromValue(value);
  const std::optional<Value> kept = value.isNull() ? std::nullopt : writable(value);
  require(kept.has_value() == !written.empty(), "what reads as a list or a dictionary writes out");
  if (kept) require(same(json.valueFromString(written), *kept), "it reads as it was");

  Config before;
  before.onUpdate(Known);
  Config config = before;
  config.onUpdate(document);
  if (value["Code"].isNull())
    require(same(config, before), "a feed without a code changes nothing");
  checkEntries(config.getAppVersion().events);
  checkEntries(config.getAppVersion().promotes);

  Config twice = config;
  twice.onUpdate(document);
  require(same(twice, config), "the same feed twice is the same as once");
  return 0;
}
