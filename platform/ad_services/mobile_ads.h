#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ad_services/ad_request.h"

namespace engine {

class ConsentInformation;

struct AdError {
  std::string message;
};

// What an ad earned its publisher: micros of the currency.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

struct AdReward {
  double amount = 0;
  std::string type;
};

enum class AdKind { kInterstitial, kRewarded, kRewardedInterstitial };
std::string_view NameOf(AdKind kind);

// The events of one loaded full-screen ad. The service raises them on the game's thread, in a
// frame; a holder binds them weakly (engine::WeakCallback) so that none reaches a component that
// has gone.
struct FullScreenAdEvents {
  std::function<void(const AdValue&)> paid;
  std::function<void()> impressionRecorded;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void(const AdError&)> failedToOpen;
  std::function<void()> closed;
};

// One loaded interstitial, rewarded ad or rewarded interstitial.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual AdKind kind() const = 0;
  // A held ad may have expired or already been shown.
  virtual bool CanShowAd() const = 0;
  // onReward is called when a rewarded kind has earned its reward; interstitials ignore it.
  virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;
  FullScreenAdEvents events;
};

// A load answers with an ad, or an error, or (a service fault) neither.
struct AdLoadResult {
  std::shared_ptr<FullScreenAd> ad;
  std::optional<AdError> error;
};

// The mobile-ads service.
class MobileAds {
 public:
  virtual ~MobileAds() = default;
  virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void Load(AdKind kind, std::string_view unitId, const AdRequest& request,
                    std::function<void(AdLoadResult)> onLoaded) = 0;
  virtual ConsentInformation& consent() = 0;
};

}  // namespace engine
