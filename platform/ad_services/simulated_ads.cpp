/*
 * Answers ad and consent requests after a delay and shows ads on one on-screen card. Requests
 * queue a closure through After; the card's component calls Advance each frame, which runs the
 * closures that are due and counts down the open card. Full-screen ads, the consent form and
 * network placements share a single card slot, so a second one is refused while one is up.
 * FinishCard, reached from the cross or the countdown, empties the slot and then reports to the
 * card's owner. Requests made before Attach only queue, since the driver needs an engine.
 */
#include "platform/ad_services/simulated_ads.h"

#include <cmath>
#include <utility>

#include "platform/ad_services/simulated_ad_card.h"
#include "platform/engine.h"
#include "platform/services/application.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

namespace {
// Over every canvas a scene makes, its loading screens and fades included.
constexpr int kCardSortingOrder = 10000;
constexpr const char* kCardRoot = "SimulatedAdCanvas";
constexpr Color kCardInk{0.23f, 0.16f, 0.10f, 1};
// Marks a card that only the cross closes: Advance leaves a card with this much remaining alone.
constexpr double kNoCountdown = 1e300;
}  // namespace

// One loaded ad, good for a single show. Its opening and failure events are queued through
// closures that hold it weakly, so an ad that has gone by then raises nothing.
class SimulatedAds::Ad : public FullScreenAd {
 public:
  Ad(SimulatedAds& owner, AdKind kind, std::string unit)
      : owner_(owner), kind_(kind), unit_(std::move(unit)) {}
  AdKind kind() const override { return kind_; }
  bool CanShowAd() const override { return !shown_ && !destroyed_; }
  void Show(std::function<void(const AdReward&)> onReward) override {
    if (!CanShowAd()) {
      Fail("the ad was already shown");
      return;
    }
    Card card;
    // The card shares ownership, so an ad on the screen lives until FinishCard has reported to it,
    // even if its holder lets go.
    card.ad = self_.lock();
    card.onReward = std::move(onReward);
    card.remaining = owner_.options_.cardSeconds;
    const bool rewarded = kind_ != AdKind::kInterstitial;
    if (!owner_.OpenCard(std::move(card), rewarded ? "Watch to the end for a treat!"
                                                   : "A short break for grown-ups")) {
      Fail("another ad is on the screen");
      return;
    }
    // Set only once the card is up, so an ad refused because of another card can still be shown
    // later.
    shown_ = true;
    // Even a zero delay waits for a later Advance, so Show has returned before its events arrive.
    owner_.After(0, [weak = self_] {
      auto ad = weak.lock();
      if (!ad) return;
      if (ad->events.opened) ad->events.opened();
      if (ad->events.impressionRecorded) ad->events.impressionRecorded();
    });
  }
  void Destroy() override { destroyed_ = true; }
  std::string ResponseInfo() const override {
    return "simulated " + std::string(NameOf(kind_)) + " for '" + unit_ + "'";
  }
  void SetSelf(const std::shared_ptr<Ad>& self) { self_ = self; }

 private:
  void Fail(std::string why) {
    owner_.After(0, [weak = self_, why = std::move(why)] {
      auto ad = weak.lock();
      if (ad && ad->events.failedToOpen) ad->events.failedToOpen({why});
    });
  }
  SimulatedAds& owner_;
  AdKind kind_;
  std::string unit_;
  bool shown_ = false;
  bool destroyed_ = false;
  std::weak_ptr<Ad> self_;
};

class SimulatedAds::Form : public ConsentForm {
 public:
  explicit Form(SimulatedAds& owner) : owner_(owner) {}
  void Show(std::function<void(std::optional<ConsentError>)> onDismissed) override {
    Card card;
    card.form = true;
    // Copied, not moved: if the card is refused, the queued answer below still needs the callback.
    card.onDismissed = onDismissed;
    card.remaining = kNoCountdown;
    if (!owner_.OpenCard(std::move(card), "Privacy choices: tap the cross to agree")) {
      owner_.After(0, [onDismissed] {
        if (onDismissed) onDismissed(ConsentError{"another card is on the screen"});
      });
    }
  }

 private:
  SimulatedAds& owner_;
};

// With fill off, mobile-ad loads end in an error and placements in failedToLoad, so no ad becomes
// showable; the answers still arrive after the usual latency.
SimulatedAds::Options SimulatedAds::NoInventory() {
  Options options;
  options.fill = false;
  options.consentStatus = ConsentStatus::kNotRequired;
  return options;
}

// The options parameter is moved from in the initialiser list, so the body reads the member
// instead.
SimulatedAds::SimulatedAds(Log& log, const Application& application, Options options)
    : log_(log), application_(application), options_(std::move(options)) {
  // Said once, so that a run's log tells whether its ads were simulated.
  log_.Info(options_.fill ? "ads: simulated, for developers and tests"
                          : "ads: none; no ad network stands behind this build, so every load "
                            "finds no inventory");
}

SimulatedAds::~SimulatedAds() = default;

void SimulatedAds::Attach(Engine& engine) {
  engine_ = &engine;
}

bool SimulatedAds::cardShown() const {
  return card_.has_value();
}

bool SimulatedAds::Reachable() const {
  return application_.InternetReachable();
}

// The same line goes to the log and to the kept list, with the flags the request carried.
void SimulatedAds::Note(std::string request, const AdRequest& flags) {
  request += " " + Describe(flags);
  log_.Info("simulated ads: " + request);
  requests_.push_back(std::move(request));
}

void SimulatedAds::After(double seconds, std::function<void()> answer) {
  CardObject();  // its driver advances what is pending
  if (engine_) {
    // Reads the clocks afresh, since Advance may not have run yet. With a clock still at 0, an
    // answer asked for at 30 s with 0.5 s latency would fall due at 0.5 s and so come at once, not
    // at 30.5 s.
    gameNow_ = engine_->time().time;
    realNow_ = engine_->time().unscaledTime;
  }
  const double now = options_.realTimeLatency ? realNow_ : gameNow_;
  // The choice of clock is stored with the entry, so Advance compares the due time with the clock
  // it was computed from.
  pending_.push_back({now + seconds, options_.realTimeLatency, std::move(answer)});
}

void SimulatedAds::Initialize(std::function<void()> onComplete) {
  log_.Info("simulated ads: initialise");
  After(options_.latencySeconds, std::move(onComplete));
}

void SimulatedAds::Load(AdKind kind, std::string_view unitId, const AdRequest& request,
                        std::function<void(AdLoadResult)> onLoaded) {
  Note("load " + std::string(NameOf(kind)) + " '" + std::string(unitId) + "'", request);
  After(options_.latencySeconds,
        [this, kind, unit = std::string(unitId), onLoaded = std::move(onLoaded)] {
          if (!onLoaded) return;
          // Checked when the answer falls due, not when the load is made, so a connection lost
          // during the latency still fails the load.
          if (!Reachable())
            return onLoaded({nullptr, AdError{"Network error: no internet connection"}});
          if (!options_.fill) return onLoaded({nullptr, AdError{"No fill: no ad to show"}});
          auto ad = std::make_shared<Ad>(*this, kind, unit);
          // Must come before the ad is handed out: Show gives the card this pointer, and queued
          // events find the ad through it.
          ad->SetSelf(ad);
          onLoaded({ad, std::nullopt});
        });
}

void SimulatedAds::Update(const ConsentRequestParameters& parameters,
                          std::function<void(std::optional<ConsentError>)> onUpdated) {
  log_.Info(std::string("simulated ads: update consent information, under-age=") +
            (parameters.tagForUnderAgeOfConsent ? "1" : "0"));
  After(options_.latencySeconds, [this, onUpdated = std::move(onUpdated)] {
    if (!onUpdated) return;
    if (!Reachable()) return onUpdated(ConsentError{"Network error: no internet connection"});
    onUpdated(std::nullopt);
  });
}

void SimulatedAds::LoadForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> onLoaded) {
  // This answers with a form whatever the connection or the fill option; a clash with another card
  // shows up only when the form is shown.
  After(options_.latencySeconds, [this, onLoaded = std::move(onLoaded)] {
    if (onLoaded) onLoaded(std::make_shared<Form>(*this), std::nullopt);
  });
}

void SimulatedAds::Initialize(std::string_view gameId, bool testMode, const AdRequest& request,
                              AdNetworkListener listener) {
  Note("initialise network '" + std::string(gameId) + "'" + (testMode ? " test" : ""), request);
  // A second initialisation replaces the listener, and answers still pending go to the new one,
  // because their closures read the member when they run.
  listener_ = std::move(listener);
  After(options_.latencySeconds, [this] {
    if (listener_.initializationComplete) listener_.initializationComplete();
  });
}

void SimulatedAds::Load(std::string_view placement, const AdRequest& request) {
  Note("load placement '" + std::string(placement) + "'", request);
  After(options_.latencySeconds, [this, placement = std::string(placement)] {
    if (!Reachable() || !options_.fill) {
      // A failed reload also withdraws a placement that had loaded earlier.
      placementsLoaded_[placement] = false;
      if (listener_.failedToLoad) listener_.failedToLoad(placement, "NO_FILL", "no ad to show");
      return;
    }
    placementsLoaded_[placement] = true;
    if (listener_.loaded) listener_.loaded(placement);
  });
}

void SimulatedAds::Show(std::string_view placement, const AdRequest& request) {
  Note("show placement '" + std::string(placement) + "'", request);
  const std::string name(placement);
  Card card;
  card.placement = name;
  card.remaining = options_.cardSeconds;
  // Readiness is tested first, so an unready placement never opens the card. Looking up an unknown
  // name adds it as false, so a placement that was never loaded counts as not ready.
  if (!placementsLoaded_[name] || !OpenCard(std::move(card), "Watch to the end for a treat!")) {
    After(0, [this, name] {
      if (listener_.showFailed) listener_.showFailed(name, "NOT_READY", "placement is not ready");
    });
    return;
  }
  // One load pays for one show. A refusal above leaves the mark set, so a placement turned away by
  // another card can be tried again.
  placementsLoaded_[name] = false;
  After(0, [this, name] {
    if (listener_.showStarted) listener_.showStarted(name);
  });
}

// Builds the card, hidden, on first use; later calls return it as it stands, shown or not. It
// gives null while no engine is attached, which OpenCard turns into a refusal.
GameObject* SimulatedAds::CardObject() {
  if (!engine_) return nullptr;
  if (!root_) {
    GameObject& root = engine_->CreateObject(kCardRoot);
    root.AddComponent<Canvas>().sortingOrder = kCardSortingOrder;
    // The driver sits on the root rather than on the card, so hiding the card does not switch it
    // off.
    root.AddComponent<SimulatedAdCard>().services = this;
    // A request can still be pending when its scene is replaced; the driver has to survive that,
    // or the answer would stop advancing.
    engine_->KeepAcrossLoads(root);
    GameObject& card = engine_->CreateObject("AdCard", &root);
    auto& cover = card.AddComponent<Image>(options_.cardPicture);
    cover.size = {Canvas::kDesignWidth, Canvas::kDesignHeight};
    cover.raycastTarget = true;  // nothing under the card takes a touch while it is shown
    auto label = [&](const char* name, Vec2 at, float fontSize, Vec2 box) -> Text& {
      GameObject& object = engine_->CreateObject(name, &card);
      object.localPosition = {at.x, at.y, 0};
      auto& text = object.AddComponent<Text>();
      text.fontSize = fontSize;
      text.color = kCardInk;
      text.size = box;
      return text;
    };
    label("AdLabel", {-800, 440}, 72, {200, 110}).text = "Ad";
    label("AdTitle", {0, 120}, 72, {1400, 120});
    label("AdCountdown", {0, -10}, 56, {900, 90});
    GameObject& close = engine_->CreateObject("AdClose", &card);
    close.localPosition = {790, 400, 0};
    auto& cross = close.AddComponent<Image>(options_.closePicture);
    cross.size = {180, 180};
    cross.raycastTarget = true;
    close.AddComponent<Button>().onClick.Bind(*root.GetComponent<SimulatedAdCard>(),
                                              &SimulatedAdCard::Close);
    card.SetActive(false);
    root_ = root;
  }
  return root_->FindChild("AdCard");
}

// Unlike CardObject, this never builds the card: it gives null when there is none yet.
GameObject* SimulatedAds::CardChild(std::string_view name) {
  GameObject* card = root_ ? root_->FindChild("AdCard") : nullptr;
  return card ? card->FindChild(name) : nullptr;
}

bool SimulatedAds::OpenCard(Card card, std::string title) {
  // Refusing before anything is touched leaves the open card's title, countdown and callbacks as
  // they were.
  if (card_) return false;
  GameObject* object = CardObject();
  if (!object) return false;
  if (GameObject* titleObject = object->FindChild("AdTitle"))
    titleObject->GetComponent<Text>()->text = std::move(title);
  // Clears what the last card left. A consent form never writes a countdown, so old text would
  // otherwise stay on it.
  if (GameObject* countdown = object->FindChild("AdCountdown"))
    countdown->GetComponent<Text>()->text = "";
  card_ = std::move(card);
  object->SetActive(true);
  log_.Info("simulated ads: the ad card is shown");
  return true;
}

void SimulatedAds::CloseTapped() {
  if (!card_) return;
  // Changed before FinishCard runs onDismissed, so a handler that reads the status there sees
  // kObtained.
  if (card_->form) options_.consentStatus = ConsentStatus::kObtained;
  // A rewarded ad closed before its countdown has ended has not earned its reward.
  FinishCard(card_->form || card_->remaining <= 0);
}

void SimulatedAds::FinishCard(bool completed) {
  if (!card_) return;
  // The slot is emptied and the card hidden before any callback runs, so a callback may open the
  // next card at once; this local copy keeps the ad alive meanwhile.
  Card card = std::move(*card_);
  card_.reset();
  if (root_)
    if (GameObject* object = root_->FindChild("AdCard")) object->SetActive(false);
  log_.Info(std::string("simulated ads: the ad card is closed") +
            (completed ? "" : " before its end"));
  if (card.form) {
    if (card.onDismissed) card.onDismissed(std::nullopt);
  } else if (card.ad) {
    // The reward and paid events come before closed, so a closed handler can already tell whether
    // the reward was earned. Tapping the cross with 2 s remaining gives completed as false, and
    // only closed runs.
    if (completed && card.onReward) card.onReward({10, "coins"});
    // The value is in micros, so 1000 is 0.001 USD.
    if (completed && card.ad->events.paid) card.ad->events.paid({1000, "USD"});
    if (card.ad->events.closed) card.ad->events.closed();
  } else if (listener_.showComplete) {
    listener_.showComplete(card.placement, completed ? ShowCompletionState::kCompleted
                                                     : ShowCompletionState::kSkipped);
  }
}

void SimulatedAds::Advance(double gameSeconds, double realSeconds) {
  // Must be taken before realNow_ is overwritten. The countdown uses unscaled time, so it runs on
  // while game time is stopped.
  const double realStep = realSeconds - realNow_;
  gameNow_ = gameSeconds;
  realNow_ = realSeconds;
  // An answer may ask for more; those wait for their own time.
  std::vector<Pending> due;
  // Due answers are moved out before any runs, because an answer that calls After would grow
  // pending_ under the iterator. They keep their queue order.
  for (auto it = pending_.begin(); it != pending_.end();) {
    const double now = it->realTime ? realNow_ : gameNow_;
    // The margin absorbs rounding in the due time: an answer due at 0.3 runs when the clock reads
    // 0.2999999.
    if (now + 1e-6 >= it->due) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& pending : due)
    if (pending.answer) pending.answer();

  // Looked at after the answers, since one of them may have opened or closed the card. Consent
  // forms stop here and wait for the cross.
  if (!card_ || card_->remaining >= kNoCountdown) return;
  card_->remaining -= realStep;
  if (card_->remaining <= 1e-6) {
    card_->remaining = 0;
    FinishCard(true);
    return;
  }
  // Rounded up, so the text never reads 0 while the card is open: 4.2 s left shows 5, and 0.3 s
  // shows 1.
  if (GameObject* countdown = CardChild("AdCountdown"))
    countdown->GetComponent<Text>()->text =
        "Back to the kitchen in " + std::to_string(static_cast<int>(std::ceil(card_->remaining)));
}

}  // namespace engine
