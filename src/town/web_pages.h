#pragma once
#include <string_view>

namespace vq {

// The two web pages the option screen opens in the player's browser.
constexpr std::string_view kOfficialSiteUrl = "https://velquor.example/";
constexpr std::string_view kStrategyWikiUrl = "https://velquor.example/wiki";

}  // namespace vq
