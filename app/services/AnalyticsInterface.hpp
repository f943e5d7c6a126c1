/*
 * Defines how the game reports screens, events, purchases and the start and end of a game, and
 * offers two implementations: one that ignores everything and one that passes each report to a
 * list of trackers. The calls are const and return nothing, so a caller cannot tell whether a
 * report was heard.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace morvantelisk {

// Hears what the player does.
class AnalyticsInterface {
public:
  using Text = const std::string&;

  // The value of an event that has none.
  static constexpr float NoValue = -1;

  virtual ~AnalyticsInterface() = default;

  virtual void trackScreen(Text name) const = 0;
  // The defaults belong to this declaration, and the overrides below do not repeat them. They
  // apply only to calls made through an AnalyticsInterface pointer or reference.
  virtual void trackEvent(Text category, Text action, Text label = "",
                          float value = NoValue) const = 0;
  virtual void trackEcommerce(Text id, Text name, Text category, float price, bool paid) const = 0;
  virtual void trackGameStart(Text action, Text label) const = 0;
  virtual void trackGameEnd(Text action, Text label, int score) const = 0;
};

// Also a base for trackers that support only some reports: whatever they do not override is
// silently dropped.
class NullAnalytics : public AnalyticsInterface {
public:
  void trackScreen(Text) const override {}
  void trackEvent(Text, Text, Text, float) const override {}
  void trackEcommerce(Text, Text, Text, float, bool) const override {}
  void trackGameStart(Text, Text) const override {}
  void trackGameEnd(Text, Text, int) const override {}
};

// Tells each of its trackers, in the order in which they were added.
class MultiAnalytics : public AnalyticsInterface {
public:
  void addAnalytics(std::unique_ptr<AnalyticsInterface> tracker) {
    // A null tracker is dropped here, which is why the loops below can call through their pointers
    // unchecked.
    if (tracker) trackers_.push_back(std::move(tracker));
  }

  void trackScreen(Text name) const override {
    for (const auto& tracker : trackers_) tracker->trackScreen(name);
  }
  void trackEvent(Text category, Text action, Text label, float value) const override {
    for (const auto& tracker : trackers_) tracker->trackEvent(category, action, label, value);
  }
  void trackEcommerce(Text id, Text name, Text category, float price, bool paid) const override {
    for (const auto& tracker : trackers_) tracker->trackEcommerce(id, name, category, price, paid);
  }
  void trackGameStart(Text action, Text label) const override {
    for (const auto& tracker : trackers_) tracker->trackGameStart(action, label);
  }
  void trackGameEnd(Text action, Text label, int score) const override {
    for (const auto& tracker : trackers_) tracker->trackGameEnd(action, label, score);
  }

private:
  // Owned here and destroyed with this object. With an empty list, reports go nowhere.
  std::vector<std::unique_ptr<AnalyticsInterface>> trackers_;
};

}  // namespace morvantelisk
