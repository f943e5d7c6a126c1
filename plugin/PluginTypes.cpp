/*
 * Fills, for each plugin category, the constant map from an enumeration value to the name of its
 * host class. The maps are explicit specializations of one static member template, so the
 * enumeration type alone picks the table. A new plugin needs its enumerator in the header and its
 * row here; a missing row compiles and shows only when the lookup finds nothing.
 */
#include "plugin/PluginTypes.hpp"

namespace halvoren::plugin {

template <>
const ClassNames<AnalyticsPluginType> PluginTypes<AnalyticsPluginType>::registeredPlugins{
    {AnalyticsPluginType::Flurry, "AnalyticsFlurry"},
    {AnalyticsPluginType::Google, "AnalyticsGoogle"},
};

// Flurry is also an analytics plugin, and Facebook a social, user and share one; the category
// prefix keeps their host class names apart.
template <>
const ClassNames<AdsPluginType> PluginTypes<AdsPluginType>::registeredPlugins{
    {AdsPluginType::Colony, "AdsColony"},         {AdsPluginType::Admob, "AdsAdmob"},
    {AdsPluginType::Chartboost, "AdsChartboost"}, {AdsPluginType::Facebook, "AdsFacebook"},
    {AdsPluginType::Flurry, "AdsFlurry"},         {AdsPluginType::Vungle, "AdsVungle"},
    {AdsPluginType::Unity, "AdsUnity"},
};

template <>
const ClassNames<DataPluginType> PluginTypes<DataPluginType>::registeredPlugins{
    {DataPluginType::GooglePlay, "DataGooglePlay"},
};

template <>
const ClassNames<SocialPluginType> PluginTypes<SocialPluginType>::registeredPlugins{
    {SocialPluginType::Facebook, "SocialFacebook"},
    {SocialPluginType::GameCenter, "SocialGameCenter"},
    {SocialPluginType::GooglePlay, "SocialGooglePlay"},
};

// Empty because the enumeration has no enumerators. The definition must still exist, since the
// header declares it and code that reads the map would not link without it.
template <>
const ClassNames<IAPPluginType> PluginTypes<IAPPluginType>::registeredPlugins{};

template <>
const ClassNames<UserPluginType> PluginTypes<UserPluginType>::registeredPlugins{
    {UserPluginType::Facebook, "UserFacebook"},
    {UserPluginType::GameCenter, "UserGameCenter"},
    {UserPluginType::GooglePlay, "UserGooglePlay"},
    {UserPluginType::GooglePlus, "UserGooglePlus"},
};

template <>
const ClassNames<BaaSPluginType> PluginTypes<BaaSPluginType>::registeredPlugins{
    {BaaSPluginType::Baasbox, "BaaSBaasbox"},
    {BaaSPluginType::Parse, "BaaSParse"},
};

template <>
const ClassNames<SharePluginType> PluginTypes<SharePluginType>::registeredPlugins{
    {SharePluginType::Facebook, "ShareFacebook"},
    {SharePluginType::GooglePlus, "ShareGooglePlus"},
};

}  // namespace halvoren::plugin
