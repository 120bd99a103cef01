#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_services/ad_services.h"

namespace engine {

// A full-screen ad whose every event the test raises by hand.
class ScriptedAd : public FullScreenAd {
 public:
  explicit ScriptedAd(AdKind kind) : kind_(kind) {}
  AdKind kind() const override { return kind_; }
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show(std::function<void(const AdReward&)> onReward) override;
  void Destroy() override { destroyed = true; }
  std::string ResponseInfo() const override { return "scripted response"; }

  // The test's side.
  void EarnReward(AdReward reward = {10, "coins"});
  void Close();

  bool canShow = true;
  bool destroyed = false;
  int shows = 0;

 private:
  AdKind kind_;
  std::function<void(const AdReward&)> onReward_;
};

class ScriptedConsentForm : public ConsentForm {
 public:
  void Show(std::function<void(std::optional<ConsentError>)> onDismissed) override;
  // The test's side: the player closes the form (or it failed to show, with an error).
  void Dismiss(std::optional<ConsentError> error = std::nullopt);
  int shows = 0;

 private:
  std::function<void(std::optional<ConsentError>)> onDismissed_;
};

// Ad services for tests: nothing answers until the test says so, and every request is kept with
// the flags it carried.
class ScriptedAds : public MobileAds, public ConsentInformation, public SecondAdNetwork {
 public:
  AdServices services() { return {this, this}; }

  // --- Mobile ads ---
  struct LoadCall {
    AdKind kind;
    std::string unitId;
    AdRequest request;
    std::function<void(AdLoadResult)> answer;
    bool answered = false;
  };
  void SetRaiseAdEventsOnMainThread(bool onMainThread) override {
    mainThreadRequests += onMainThread ? 1 : 0;
  }
  void Initialize(std::function<void()> onComplete) override;
  void Load(AdKind kind, std::string_view unitId, const AdRequest& request,
            std::function<void(AdLoadResult)> onLoaded) override;
  ConsentInformation& consent() override { return *this; }

  // Completes every initialisation asked for so far.
  void CompleteInitialization();
  // Answers the oldest open load of the kind; false when there is none.
  std::shared_ptr<ScriptedAd> AnswerWithAd(AdKind kind);
  bool AnswerWithError(AdKind kind, std::string message);
  bool AnswerWithNothing(AdKind kind);
  int OpenLoads(AdKind kind) const;
  int LoadsOf(AdKind kind) const;

  int initializeCalls = 0;
  int mainThreadRequests = 0;
  std::vector<LoadCall> loads;

  // --- Consent ---
  void Update(const ConsentRequestParameters& parameters,
              std::function<void(std::optional<ConsentError>)> onUpdated) override;
  bool IsConsentFormAvailable() const override { return formAvailable; }
  ConsentStatus consentStatus() const override { return status; }
  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>
                    onLoaded) override;

  void AnswerUpdate(std::optional<ConsentError> error = std::nullopt);
  // Answers the open form load with a new form, or with an error (and no form).
  std::shared_ptr<ScriptedConsentForm> AnswerFormLoad(
      std::optional<ConsentError> error = std::nullopt);

  ConsentStatus status = ConsentStatus::kNotRequired;
  bool formAvailable = true;
  std::vector<ConsentRequestParameters> consentUpdates;
  int formLoads = 0;

  // --- Second ad network ---
  struct NetworkInit {
    std::string gameId;
    bool testMode;
    AdRequest request;
  };
  struct PlacementCall {
    std::string placement;
    AdRequest request;
  };
  void Initialize(std::string_view gameId, bool testMode, const AdRequest& request,
                  AdNetworkListener listener) override;
  void Load(std::string_view placement, const AdRequest& request) override;
  void Show(std::string_view placement, const AdRequest& request) override;

  std::vector<NetworkInit> networkInits;
  std::vector<PlacementCall> networkLoads;
  std::vector<PlacementCall> networkShows;
  // The latest listener: the test raises the network's callbacks through it.
  AdNetworkListener listener;

  // Every request's flags, in the order they were made: loads, network inits, loads and shows.
  std::vector<AdRequest> AllRequests() const;

 private:
  LoadCall* OpenLoad(AdKind kind);
  std::vector<std::function<void()>> initCompletions_;
  std::function<void(std::optional<ConsentError>)> pendingUpdate_;
  std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> pendingForm_;
};

}  // namespace engine
