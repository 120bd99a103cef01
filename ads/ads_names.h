#pragma once

// The ads objects that scripts, autoplay and tests look for.
namespace ads_names {
inline constexpr const char* kManager = "AdsManager";
inline constexpr const char* kOverlay = "AdsLoading";
inline constexpr const char* kRewardNoInternet = "RewardNoInternet";
inline constexpr const char* kReminderNoInternet = "ReminderNoInternet";
inline constexpr const char* kRetryButton = "RetryInternetButton";
inline constexpr const char* kWatchVideoButton = "WatchVideoButton";
inline constexpr const char* kNoVideoLabel = "NoVideoLabel";
}  // namespace ads_names
