#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_services/ad_services.h"
#include "platform/log/log.h"
#include "platform/objects/ref.h"

namespace engine {

class Application;
class Engine;
class GameObject;

// The ad services of the desktop, web and simulator hosts: no ad network is contacted. Loads
// answer after a latency with an ad or with no inventory; a shown ad is a full-screen card that
// the engine draws over the scene, with a countdown and a close control, that closes by itself
// when the countdown ends (granting a rewarded ad's reward) or when the close control is tapped
// (a rewarded ad closed early earns nothing). Reachability is the host's: offline, every load
// fails. Each request's children's flags are written to the log and kept, so that a run can show
// them.
class SimulatedAds : public MobileAds, public ConsentInformation, public SecondAdNetwork {
 public:
  struct Options {
    bool fill = true;              // false: every load answers that there is no inventory
    double latencySeconds = 0.5;   // before a load, an initialisation or a consent update answers
    bool realTimeLatency = false;  // count the latency in real seconds rather than game seconds
    double cardSeconds = 5;        // how long a card counts down
    ConsentStatus consentStatus = ConsentStatus::kNotRequired;
    std::string cardPicture = "ad_card";
    std::string closePicture = "ad_card_close";
  };

  // What a family's hosts lend unless a developer asks for simulated ads: no ad network stands
  // behind these builds, so every load answers that there is no inventory, no placement is ever
  // ready and no card is ever shown, and the game's no-fill paths run as they would on a real
  // network with nothing for a child.
  static Options NoInventory();

  SimulatedAds(Log& log, const Application& application, Options options);
  SimulatedAds(const SimulatedAds&) = delete;
  SimulatedAds& operator=(const SimulatedAds&) = delete;
  ~SimulatedAds() override;

  // The engine whose frames advance the provider and over whose scene the card is drawn; until
  // one is attached nothing answers.
  void Attach(Engine& engine);
  AdServices services() { return {this, this}; }
  Options& options() { return options_; }

  // Each request made, with its flags: "load interstitial 'unit' child-directed=1 ...".
  const std::vector<std::string>& requests() const { return requests_; }
  bool cardShown() const;

  // --- Mobile ads ---
  void SetRaiseAdEventsOnMainThread(bool /*onMainThread*/) override {}
  void Initialize(std::function<void()> onComplete) override;
  void Load(AdKind kind, std::string_view unitId, const AdRequest& request,
            std::function<void(AdLoadResult)> onLoaded) override;
  ConsentInformation& consent() override { return *this; }

  // --- Consent ---
  void Update(const ConsentRequestParameters& parameters,
              std::function<void(std::optional<ConsentError>)> onUpdated) override;
  bool IsConsentFormAvailable() const override { return true; }
  ConsentStatus consentStatus() const override { return options_.consentStatus; }
  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>
                    onLoaded) override;

  // --- Second ad network ---
  void Initialize(std::string_view gameId, bool testMode, const AdRequest& request,
                  AdNetworkListener listener) override;
  void Load(std::string_view placement, const AdRequest& request) override;
  void Show(std::string_view placement, const AdRequest& request) override;

  // Called by the card's driver: once a frame, and when the close control is tapped.
  void Advance(double gameSeconds, double realSeconds);
  void CloseTapped();

  class Ad;
  class Form;

 private:
  struct Pending {
    double due;
    bool realTime;
    std::function<void()> answer;
  };
  struct Card {
    std::shared_ptr<Ad> ad;  // a mobile ad
    std::string placement;   // or a second-network placement
    bool form = false;       // or the consent form
    std::function<void(const AdReward&)> onReward;
    std::function<void(std::optional<ConsentError>)> onDismissed;
    double remaining = 0;
  };
  friend class Ad;
  friend class Form;

  void Note(std::string request, const AdRequest& flags);
  void After(double seconds, std::function<void()> answer);
  bool Reachable() const;
  bool OpenCard(Card card, std::string title);
  void FinishCard(bool completed);
  GameObject* CardObject();
  GameObject* CardChild(std::string_view name);

  Log& log_;
  const Application& application_;
  Options options_;
  Engine* engine_ = nullptr;
  double gameNow_ = 0, realNow_ = 0;
  std::vector<Pending> pending_;
  std::vector<std::string> requests_;
  AdNetworkListener listener_;
  std::map<std::string, bool> placementsLoaded_;
  std::optional<Card> card_;
  Ref<GameObject> root_;
};

}  // namespace engine
