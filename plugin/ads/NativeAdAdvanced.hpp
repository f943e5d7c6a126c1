/*
 * Collects the settings of a native advanced ad as a map of strings, in the form that
 * `createNativeAdvancedAd` takes for its details. The setters come in two families, flags and view
 * ids, which write to the same keys through one private method and return the builder for
 * chaining.
 */
#pragma once

#include <string>

#include "platform/bridge/Value.hpp"

namespace halvoren::plugin::ads::admob {

// The host defines the values; they are handed to it unchanged.
enum class NativeAdAdvancedType : int {};

// Lists the assets that a native advanced ad shows, each by a flag or by the id of the view that
// takes it. The last word on an asset holds.
class NativeAdAdvancedDetailBuilder {
  using Builder = NativeAdAdvancedDetailBuilder;

public:
  // These keys go to the host as they are, so their text must match what it reads. An asset has
  // one key, shared by its flag setter and its id setter.
  static constexpr const char* AssetHeadline = "asset_headline";
  static constexpr const char* AssetBody = "asset_body";
  static constexpr const char* AssetImage = "asset_image";
  static constexpr const char* AssetCallToAction = "asset_call_to_action";
  static constexpr const char* AssetIcon = "asset_icon";
  static constexpr const char* AssetMedia = "asset_media";
  static constexpr const char* AssetStarRating = "asset_star_rating";
  static constexpr const char* AssetStore = "asset_store";
  static constexpr const char* AssetPrice = "asset_price";
  static constexpr const char* AssetAdvertiser = "asset_advertiser";
  static constexpr const char* AssetLogo = "asset_logo";

  Builder& setUsingHealine(bool used) { return setFlag(AssetHeadline, used); }
  Builder& setUsingBody(bool used) { return setFlag(AssetBody, used); }
  Builder& setUsingImage(bool used) { return setFlag(AssetImage, used); }
  Builder& setUsingCallToAction(bool used) { return setFlag(AssetCallToAction, used); }
  Builder& setUsingIcon(bool used) { return setFlag(AssetIcon, used); }
  Builder& setUsingMedia(bool used) { return setFlag(AssetMedia, used); }
  Builder& setUsingStarRating(bool used) { return setFlag(AssetStarRating, used); }
  Builder& setUsingStore(bool used) { return setFlag(AssetStore, used); }
  Builder& setUsingPrice(bool used) { return setFlag(AssetPrice, used); }
  Builder& setUsingAdvertiser(bool used) { return setFlag(AssetAdvertiser, used); }
  Builder& setUsingLogo(bool used) { return setFlag(AssetLogo, used); }

  // Replaces the flag of the same asset: `setUsingBody(true)` followed by
  // `setUsingBodyId("body_view")` leaves only "body_view" under "asset_body". In the opposite
  // order, "true" remains and the id is lost.
  Builder& setUsingHealineId(const std::string& id) { return set(AssetHeadline, id); }
  Builder& setUsingBodyId(const std::string& id) { return set(AssetBody, id); }
  Builder& setUsingImageId(const std::string& id) { return set(AssetImage, id); }
  Builder& setUsingCallToActionId(const std::string& id) { return set(AssetCallToAction, id); }
  Builder& setUsingIconId(const std::string& id) { return set(AssetIcon, id); }
  Builder& setUsingMediaId(const std::string& id) { return set(AssetMedia, id); }
  Builder& setUsingStarRatingId(const std::string& id) { return set(AssetStarRating, id); }
  Builder& setUsingStoreId(const std::string& id) { return set(AssetStore, id); }
  Builder& setUsingPriceId(const std::string& id) { return set(AssetPrice, id); }
  Builder& setUsingAdvertiserId(const std::string& id) { return set(AssetAdvertiser, id); }
  Builder& setUsingLogoId(const std::string& id) { return set(AssetLogo, id); }

  // Returns a reference to the builder's own map, not a copy. It shows later changes and ends with
  // the builder, so copy the map if it must outlive a temporary chain.
  const bridge::StringMap& build() const { return details_; }

private:
  // Turning an asset off stores "false" rather than removing the key, so the host can tell it from
  // an asset that was never mentioned.
  Builder& setFlag(const char* asset, bool used) { return set(asset, used ? "true" : "false"); }

  Builder& set(const char* asset, const std::string& value) {
    // Assignment overwrites an earlier value; an insert would keep the first one instead.
    details_[asset] = value;
    return *this;
  }

  bridge::StringMap details_;
};

}  // namespace halvoren::plugin::ads::admob
