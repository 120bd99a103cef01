#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ConsentError {
  std::string message;
};

enum class ConsentStatus { kUnknown, kNotRequired, kRequired, kObtained };
enum class DebugGeography { kDisabled, kEea, kNotEea };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::kDisabled;
  std::vector<std::string> testDeviceHashedIds;
};

// A consent form the player answers; it belongs to the consent component.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  // onDismissed runs when the player has closed it, with an error when it could not be shown.
  virtual void Show(std::function<void(std::optional<ConsentError>)> onDismissed) = 0;
};

// The mobile-ads service's consent component: what it knows of the player's consent, and its
// form.
class ConsentInformation {
 public:
  virtual ~ConsentInformation() = default;
  virtual void Update(const ConsentRequestParameters& parameters,
                      std::function<void(std::optional<ConsentError>)> onUpdated) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual void LoadForm(
      std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> onLoaded) = 0;
};

}  // namespace engine
