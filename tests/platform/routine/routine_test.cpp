/*
 * Checks when coroutine routines start, resume and end. Test behaviours write down the frame or
 * time at each step, and the tests move the clock with the fixture and compare those notes. A
 * routine runs at once up to its first wait, later steps come with the frames, and it ends early
 * when it is stopped, its object is hidden or its scene unloads.
 */
#include <gtest/gtest.h>

#include "tests/kit/fixture.h"

namespace {

using kit::GameObject;

struct Sequencer : engine::Behaviour<Sequencer> {
  struct Mark {
    std::string label;
    int64_t frame;
    double time;
  };
  std::vector<Mark> marks;
  void Note(const std::string& label) {
    marks.push_back({label, engine().time().frameCount, engine().time().time});
  }
  // Covers three kinds of wait in one run: a time, another routine and a single frame. At 60 fps
  // from time 0 the notes after "begin" fall on frames 30, 36, 36 and 37.
  engine::Routine Steps() {
    Note("begin");
    co_await engine::Wait(0.5);
    Note("half");
    // Waits until Child has finished, then goes on in the same frame.
    co_await Child();
    Note("after child");
    co_await engine::NextFrame();
    Note("next frame");
  }
  engine::Routine Child() {
    co_await engine::Wait(0.1);
    Note("child");
  }
};

TEST(Routines, RunSynchronouslyToTheFirstWaitAndResumeOnTheFirstFramePastIt) {
  kit::Fixture f;  // 60 fps; frame k runs at game time k/60
  auto& seq = f.Object("Seq").Add<Sequencer>();
  seq.StartRoutine(seq.Steps());
  ASSERT_EQ(seq.marks.size(), 1u) << "runs until its first wait at once";
  f.RunFor(2);
  ASSERT_EQ(seq.marks.size(), 5u);
  // Started at time 0: 0.5 s is frame 30 exactly, despite 1/60 not adding up in binary.
  EXPECT_EQ(seq.marks[1].frame, 30);
  EXPECT_NEAR(seq.marks[1].time, 0.5, 1e-9);
  EXPECT_EQ(seq.marks[2].frame, 36);
  EXPECT_EQ(seq.marks[3].frame, seq.marks[2].frame) << "the parent continues at once";
  EXPECT_EQ(seq.marks[4].frame, seq.marks[3].frame + 1);
}

TEST(Routines, AreDroppedWhenTheirObjectIsHiddenOrItsSceneUnloads) {
  kit::Fixture f({.extraScenes = {"Next"}});
  auto& seq = f.Object("Seq").Add<Sequencer>();
  auto handle = seq.StartRoutine(seq.Steps());
  EXPECT_TRUE(f.engine().routines().IsRunning(handle));
  // Hiding takes effect at once: the handle is checked without running a frame in between.
  seq.gameObject().SetActive(false);
  EXPECT_FALSE(f.engine().routines().IsRunning(handle));
  seq.gameObject().SetActive(true);
  f.RunFor(1);
  EXPECT_EQ(seq.marks.size(), 1u) << "showing again does not bring it back";

  auto second = seq.StartRoutine(seq.Steps());
  f.engine().LoadScene("Next");
  // The load happens at the start of this frame and destroys the sequencer, so only the handle is
  // used from here on, not seq.
  f.Frame();
  EXPECT_FALSE(f.engine().routines().IsRunning(second));
  EXPECT_EQ(f.engine().routines().activeCount(), 0u);
}

TEST(Routines, StopByHandleAndRefuseToStartOnAHiddenObject) {
  kit::Fixture f;
  auto& seq = f.Object("Seq").Add<Sequencer>();
  auto handle = seq.StartRoutine(seq.Steps());
  seq.StopRoutine(handle);
  // Well past the 0.5 s wait, so a routine that was still alive would have added a note.
  f.RunFor(1);
  EXPECT_EQ(seq.marks.size(), 1u);
  seq.gameObject().SetActive(false);
  EXPECT_FALSE(seq.StartRoutine(seq.Steps()));
  EXPECT_TRUE(f.Logged("routine not started"));
}

TEST(Routines, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
  kit::Fixture f({.fps = 10});
  struct Both : engine::Behaviour<Both> {
    // -1 marks a wait that has not finished. Both routines note the unscaled clock, which makes
    // their times comparable.
    double gameDone = -1, realDone = -1;
    engine::Routine Game() {
      co_await engine::Wait(1);
      gameDone = engine().time().unscaledTime;
    }
    engine::Routine Real() {
      co_await engine::WaitRealtime(1);
      realDone = engine().time().unscaledTime;
    }
  };
  auto& both = f.Object("Both").Add<Both>();
  f.engine().time().timeScale = 0.5f;
  const double start = f.engine().time().unscaledTime;
  both.StartRoutine(both.Game());
  both.StartRoutine(both.Real());
  // 30 frames at 10 fps are 3 real seconds. At half speed one game second takes 2 of them, so both
  // waits finish within the run.
  f.Frames(30);
  EXPECT_NEAR(both.realDone - start, 1.0, 1e-9);
  EXPECT_NEAR(both.gameDone - start, 2.0, 1e-9);
}

// A next-frame wait started inside Update resumes on the next frame, not later in the same one
// (routines resume after the per-frame calls).
struct WaitsAFrameFromUpdate : engine::Behaviour<WaitsAFrameFromUpdate> {
  std::vector<int> frames;  // the frame count at each step
  bool started = false;
  int frame = 0;
  void Update() override {
    // Counted before the routine starts, so its first step sees 1. Resuming later in the same
    // frame would give {1, 1} instead of {1, 2}.
    ++frame;
    if (started) return;
    started = true;
    StartRoutine(Steps());
  }
  engine::Routine Steps() {
    frames.push_back(frame);
    co_await engine::NextFrame();
    frames.push_back(frame);
  }
};

TEST(Routines, ANextFrameWaitStartedInUpdateResumesOnTheNextFrame) {
  kit::Fixture f;
  auto& waiter = f.Object("Waiter").Add<WaitsAFrameFromUpdate>();
  f.Frames(3);
  EXPECT_EQ(waiter.frames, (std::vector<int>{1, 2}));
}

}  // namespace
