/*
 * Declares a second ad network whose calls return nothing: outcomes come back through the listener
 * given to Initialize. There is no ad object to hold, so the placement id is what ties a callback
 * to its load or show. Any callback may be left empty, so an implementation tests each one before
 * calling it.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ad_services/ad_request.h"

namespace engine {

enum class ShowCompletionState { kCompleted, kSkipped, kUnknown };

// The second ad network reports through these; a holder binds them weakly
// (engine::WeakCallback).
struct AdNetworkListener {
  std::function<void()> initializationComplete;
  std::function<void(const std::string& error, const std::string& message)> initializationFailed;
  std::function<void(const std::string& placement)> loaded;
  std::function<void(const std::string& placement, const std::string& error,
                     const std::string& message)>
      failedToLoad;
  std::function<void(const std::string& placement, const std::string& error,
                     const std::string& message)>
      showFailed;
  std::function<void(const std::string& placement)> showStarted;
  std::function<void(const std::string& placement)> showClicked;
  // Completion and skipping arrive through this one callback, so the state must be read before a
  // reward is given.
  std::function<void(const std::string& placement, ShowCompletionState state)> showComplete;
};

// The second ad network: placements by id, with one listener.
class SecondAdNetwork {
 public:
  virtual ~SecondAdNetwork() = default;
  virtual void Initialize(std::string_view gameId, bool testMode, const AdRequest& request,
                          AdNetworkListener listener) = 0;
  virtual void Load(std::string_view placement, const AdRequest& request) = 0;
  virtual void Show(std::string_view placement, const AdRequest& request) = 0;
};

}  // namespace engine
