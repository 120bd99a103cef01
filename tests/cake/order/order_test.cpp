#include "cake/order/order.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cake/order/order_layout.h"
#include "cake/order/order_names.h"
#include "core/sound/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "tests/kit/game_host.h"

namespace {

namespace names = order::names;
constexpr double kFrame = 1.0 / 60;
const std::set<std::string> kOrderPictures{"order_note_candles", "order_note_heart",
                                           "order_note_star"};

// The real "Order" beside an empty cake selection, loaded and started.
struct OrderHost : kit::GameHost {
  explicit OrderHost(std::function<void(engine::Engine&)> tweak = {})
      : kit::GameHost(kit::SceneBeside(names::kScene, BuildOrderScene, {names::kNextScene},
                                       std::move(tweak))) {
    Load(0);
    start = engine().time().time;
  }
  double start = 0;

  double Elapsed() { return engine().time().time - start; }
  // Runs until the scene has been up this long (to the frame).
  void RunTo(double seconds) {
    while (engine().sceneName() == names::kScene && Elapsed() < seconds - 1e-6)
      host().Frame();
  }
  bool Writing() { return Require(names::kPen).GetComponent<engine::Animator>()->enabled(); }
  bool Playing(engine::Ref<engine::AudioSource> unicorn::SoundManagerUnicorn::*source) {
    auto* sounds = unicorn::SoundManagerUnicorn::instance.get();
    return sounds && (sounds->*source) && (sounds->*source)->isPlaying();
  }
  std::string NotePicture() { return Require(names::kNote).GetComponent<engine::Image>()->picture; }
};

// The steps come 2 s apart from the start; the player's touches change nothing, and the cake
// selection loads 8 s after the start.
TEST(OrderScene, RingsWritesShowsTheOrderAndLeavesAfter8SecondsWhateverThePlayerDoes) {
  struct Case {
    const char* name;
    bool touches;
  };
  for (const Case c : {Case{"left alone", false}, Case{"touched all over", true}}) {
    SCOPED_TRACE(c.name);
    OrderHost o;
    // A finger on the phone, the pen, the note's place and the screen's corners, every frame.
    const std::vector<engine::Vec2> spots{o.host().ScreenPointOf(o.Require(names::kPhone)),
                                          o.host().ScreenPointOf(o.Require(names::kPen)),
                                          o.host().ScreenPointOf(o.Require(names::kNote)),
                                          {5, 5},
                                          {1915, 1075}};
    int frame = 0;
    if (c.touches) {
      o.host().SetAfterFrame([&] {
        const engine::Vec2 at = spots[static_cast<size_t>(frame++) % spots.size()];
        o.host().PressAt(at);
        o.host().ReleaseAt(at);
      });
    }
    EXPECT_EQ(o.events(), std::vector<std::string>{"UnicornOrderStart"});
    EXPECT_TRUE(o.Playing(&unicorn::SoundManagerUnicorn::bgSound1));
    EXPECT_FALSE(o.Shown(names::kRinging));
    EXPECT_FALSE(o.Writing());
    EXPECT_FALSE(o.Shown(names::kNote));

    o.RunTo(2 - kFrame);
    EXPECT_FALSE(o.Shown(names::kRinging)) << "not before 2 s";
    o.RunTo(2);
    EXPECT_TRUE(o.Shown(names::kRinging));
    EXPECT_TRUE(o.Playing(&unicorn::SoundManagerUnicorn::phoneRingSound));
    EXPECT_FALSE(o.Writing());

    o.RunTo(4 - kFrame);
    EXPECT_FALSE(o.Writing()) << "not before 4 s";
    o.RunTo(4);
    EXPECT_TRUE(o.Writing());
    EXPECT_TRUE(o.Playing(&unicorn::SoundManagerUnicorn::writingSound));
    EXPECT_TRUE(o.Shown(names::kRinging)) << "the phone goes on ringing";

    o.RunTo(6 - kFrame);
    EXPECT_FALSE(o.Shown(names::kNote)) << "not before 6 s";
    EXPECT_EQ(o.events().size(), 1u);
    o.RunTo(6);
    EXPECT_TRUE(o.Shown(names::kNote));
    EXPECT_TRUE(kOrderPictures.count(o.NotePicture())) << o.NotePicture();
    EXPECT_EQ(o.events(), (std::vector<std::string>{"UnicornOrderStart", "UnicornOrderEnd"}));

    o.RunTo(8 - kFrame);
    EXPECT_EQ(o.engine().sceneName(), names::kScene) << "not before 8 s";
    o.RunTo(8);
    o.host().Frame();  // the load asked for applies at the start of the next frame
    EXPECT_EQ(o.engine().sceneName(), names::kNextScene);
    EXPECT_NEAR(o.Elapsed(), 8, 1.5 * kFrame);
    EXPECT_EQ(o.EventCount("UnicornOrderEnd"), 1);
    EXPECT_TRUE(o.errors().empty()) << o.errors().front();
  }
}

// Each visit draws afresh from exactly three pictures: over many visits every one of the three
// is shown, the same one may come twice in a row, and no other picture ever shows.
TEST(OrderScene, EachVisitShowsOneOfExactlyThreeOrderPictures) {
  OrderHost o;
  std::set<std::string> seen;
  std::string previous;
  bool repeated = false;
  for (int visit = 0; visit < 30; ++visit) {
    if (visit > 0) o.Load(names::kScene);
    o.start = o.engine().time().time;
    o.RunTo(6);
    ASSERT_TRUE(o.Shown(names::kNote));
    const std::string picture = o.NotePicture();
    EXPECT_TRUE(kOrderPictures.count(picture)) << picture;
    repeated = repeated || picture == previous;
    previous = picture;
    seen.insert(picture);
  }
  EXPECT_EQ(seen, kOrderPictures);
  EXPECT_TRUE(repeated) << "draws are independent, so repeats happen";
  EXPECT_TRUE(o.errors().empty()) << o.errors().front();
}

// A scene whose list of order pictures is short: the draw that finds no picture is refused with
// an error line, the note shows with the picture it has, and the scene still moves on.
TEST(OrderScene, ADrawBeyondAShortPictureListIsRefusedAndTheSceneMovesOn) {
  int refused = 0, shown = 0;
  for (int visit = 0; visit < 12; ++visit) {
    OrderHost o([visit](engine::Engine& e) {
      e.FindObjectOfType<Order>()->orderSprite = {"order_note_heart"};
      e.random().Seed(static_cast<uint64_t>(visit + 1));
    });
    const std::string before = o.NotePicture();
    o.RunTo(6);
    ASSERT_TRUE(o.Shown(names::kNote));
    if (o.errors().empty()) {
      ++shown;
      EXPECT_EQ(o.NotePicture(), "order_note_heart");
    } else {
      ++refused;
      EXPECT_EQ(o.errors().size(), 1u);
      EXPECT_NE(o.errors().front().find("orderSprite"), std::string::npos) << o.errors().front();
      EXPECT_EQ(o.NotePicture(), before);
    }
    o.RunTo(8);
    o.host().Frame();
    EXPECT_EQ(o.engine().sceneName(), names::kNextScene);
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(shown, 0);
}

}  // namespace
