/*
 * Gives each plugin category its own enumeration and a static map from its values to host class
 * names. The enumeration type is the template argument that selects the map, so values of two
 * categories can't be mixed up in a lookup.
 */
#pragma once

#include <map>
#include <string>

namespace halvoren::plugin {

enum class AnalyticsPluginType { Flurry, Google };
enum class AdsPluginType { Colony, Admob, Chartboost, Facebook, Flurry, Vungle, Unity };
enum class DataPluginType { GooglePlay };
enum class SocialPluginType { Facebook, GameCenter, GooglePlay };
enum class IAPPluginType {};
enum class UserPluginType { Facebook, GameCenter, GooglePlay, GooglePlus };
enum class BaaSPluginType { Baasbox, Parse };
enum class SharePluginType { Facebook, GooglePlus };

// Ordered by enumerator value, so a walk over the map follows the order in the enumeration, not
// that of the rows.
template <class Type>
using ClassNames = std::map<Type, std::string>;

// The host class behind each value of one of the enumerations above.
template <class Type>
struct PluginTypes {
  // Has no generic definition: a type without its own specialization compiles but fails to link
  // when its map is used.
  static const ClassNames<Type> registeredPlugins;
};

// These declarations tell every includer that the specializations are defined elsewhere. They must
// come before any use of the maps.
template <>
const ClassNames<AnalyticsPluginType> PluginTypes<AnalyticsPluginType>::registeredPlugins;
template <>
const ClassNames<AdsPluginType> PluginTypes<AdsPluginType>::registeredPlugins;
template <>
const ClassNames<DataPluginType> PluginTypes<DataPluginType>::registeredPlugins;
template <>
const ClassNames<SocialPluginType> PluginTypes<SocialPluginType>::registeredPlugins;
template <>
const ClassNames<IAPPluginType> PluginTypes<IAPPluginType>::registeredPlugins;
template <>
const ClassNames<UserPluginType> PluginTypes<UserPluginType>::registeredPlugins;
template <>
const ClassNames<BaaSPluginType> PluginTypes<BaaSPluginType>::registeredPlugins;
template <>
const ClassNames<SharePluginType> PluginTypes<SharePluginType>::registeredPlugins;

}  // namespace halvoren::plugin
