/*
 * Plays the mobile-ads service, its consent component and the second network under a test's
 * control. Calls from the game record what they were given and keep any callback; the test later
 * runs that callback, on its own stack, with the outcome it chose. Mobile-ad loads stay listed
 * after they are answered, so they can still be counted, while consent callbacks sit in single
 * slots that are emptied when answered. Second-network calls are only recorded, and the test
 * answers them through the stored listener.
 */
#include "platform/ad_services/scripted_ads.h"

#include <algorithm>
#include <utility>

namespace engine {

// The opening events fire inside this call, so a holder must bind them before it shows the ad.
void ScriptedAd::Show(std::function<void(const AdReward&)> onReward) {
  ++shows;
  onReward_ = std::move(onReward);
  if (events.opened) events.opened();
  if (events.impressionRecorded) events.impressionRecorded();
}

// The callback is kept after it runs, so each call pays out again; an ad not yet shown earns
// nothing.
void ScriptedAd::EarnReward(AdReward reward) {
  if (onReward_) onReward_(reward);
}

void ScriptedAd::Close() {
  // Cleared before the event, so a closed handler that asks CanShowAd already sees a spent ad.
  canShow = false;
  if (events.closed) events.closed();
}

void ScriptedConsentForm::Show(std::function<void(std::optional<ConsentError>)> onDismissed) {
  ++shows;
  onDismissed_ = std::move(onDismissed);
}

void ScriptedConsentForm::Dismiss(std::optional<ConsentError> error) {
  // Emptying the slot first makes a second Dismiss do nothing, and lets the callback show the form
  // again without losing the new callback.
  auto dismissed = std::exchange(onDismissed_, nullptr);
  if (dismissed) dismissed(std::move(error));
}

void ScriptedAds::Initialize(std::function<void()> onComplete) {
  ++initializeCalls;
  initCompletions_.push_back(std::move(onComplete));
}

void ScriptedAds::Load(AdKind kind, std::string_view unitId, const AdRequest& request,
                       std::function<void(AdLoadResult)> onLoaded) {
  loads.push_back({kind, std::string(unitId), request, std::move(onLoaded)});
}

void ScriptedAds::CompleteInitialization() {
  // A completion may ask for more (loads); take the list first.
  auto completions = std::exchange(initCompletions_, {});
  for (auto& complete : completions)
    if (complete) complete();
}

ScriptedAds::LoadCall* ScriptedAds::OpenLoad(AdKind kind) {
  // Loads are appended, so the first unanswered match is the oldest. The pointer is good only
  // until the list grows.
  for (auto& load : loads)
    if (load.kind == kind && !load.answered) return &load;
  return nullptr;
}

std::shared_ptr<ScriptedAd> ScriptedAds::AnswerWithAd(AdKind kind) {
  LoadCall* load = OpenLoad(kind);
  if (!load) return nullptr;
  // Marked before the answer runs, so a load of the same kind started from inside it is the next
  // one to be found.
  load->answered = true;
  auto ad = std::make_shared<ScriptedAd>(kind);
  // The answer may start another load, which may move the list: copy the call out first.
  auto answer = load->answer;
  if (answer) answer({ad, std::nullopt});
  return ad;
}

bool ScriptedAds::AnswerWithError(AdKind kind, std::string message) {
  LoadCall* load = OpenLoad(kind);
  if (!load) return false;
  load->answered = true;
  auto answer = load->answer;
  if (answer) answer({nullptr, AdError{std::move(message)}});
  return true;
}

bool ScriptedAds::AnswerWithNothing(AdKind kind) {
  LoadCall* load = OpenLoad(kind);
  if (!load) return false;
  load->answered = true;
  auto answer = load->answer;
  if (answer) answer({});
  return true;
}

int ScriptedAds::OpenLoads(AdKind kind) const {
  return static_cast<int>(std::count_if(loads.begin(), loads.end(), [kind](const auto& load) {
    return load.kind == kind && !load.answered;
  }));
}

int ScriptedAds::LoadsOf(AdKind kind) const {
  return static_cast<int>(std::count_if(loads.begin(), loads.end(),
                                        [kind](const auto& load) { return load.kind == kind; }));
}

void ScriptedAds::Update(const ConsentRequestParameters& parameters,
                         std::function<void(std::optional<ConsentError>)> onUpdated) {
  consentUpdates.push_back(parameters);
  // There is one slot: a second update before the answer replaces the first callback, though both
  // requests stay recorded.
  pendingUpdate_ = std::move(onUpdated);
}

void ScriptedAds::LoadForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> onLoaded) {
  ++formLoads;
  pendingForm_ = std::move(onLoaded);
}

void ScriptedAds::AnswerUpdate(std::optional<ConsentError> error) {
  auto updated = std::exchange(pendingUpdate_, nullptr);
  if (updated) updated(std::move(error));
}

std::shared_ptr<ScriptedConsentForm> ScriptedAds::AnswerFormLoad(
    std::optional<ConsentError> error) {
  auto loaded = std::exchange(pendingForm_, nullptr);
  if (!loaded) return nullptr;
  std::shared_ptr<ScriptedConsentForm> form;
  if (!error) form = std::make_shared<ScriptedConsentForm>();
  // The form is still null here when there is an error, so the game receives one or the other.
  loaded(form, std::move(error));
  return form;
}

void ScriptedAds::Initialize(std::string_view gameId, bool testMode, const AdRequest& request,
                             AdNetworkListener networkListener) {
  networkInits.push_back({std::string(gameId), testMode, request});
  listener = std::move(networkListener);
}

void ScriptedAds::Load(std::string_view placement, const AdRequest& request) {
  networkLoads.push_back({std::string(placement), request});
}

void ScriptedAds::Show(std::string_view placement, const AdRequest& request) {
  networkShows.push_back({std::string(placement), request});
}

// Requests come out grouped by list, each list in call order, so a network show follows the
// mobile-ad loads whatever the time of each.
std::vector<AdRequest> ScriptedAds::AllRequests() const {
  std::vector<AdRequest> all;
  for (const auto& load : loads)
    all.push_back(load.request);
  for (const auto& init : networkInits)
    all.push_back(init.request);
  for (const auto& call : networkLoads)
    all.push_back(call.request);
  for (const auto& call : networkShows)
    all.push_back(call.request);
  return all;
}

}  // namespace engine
