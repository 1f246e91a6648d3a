/*
 * Steps the tween system with chosen frame lengths and compares values and callback counts with
 * hand-computed times. Setters write into locals captured by reference, so each assertion reads
 * what the last frame delivered. Tweens start on creation and advance once per frame, by scaled
 * time unless told otherwise. Sequences take ownership of the timing of the tweens placed in them.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

using namespace engine;
using namespace enginetest;

namespace {
class TweenTest : public EngineTest {};

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};
}  // namespace

TEST(TweenEase, PennerCurvesAtSamplePoints) {
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. The Back curves overshoot on purpose,
    // so InBack dips below 0 and OutBack passes 1; results must not be clamped.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.2f, 0.3025f},   {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutCubic, Ease::OutSine, Ease::InBack, Ease::OutBack, Ease::OutBounce,
                   Ease::InQuad, Ease::InOutQuad}) {
        // Whatever happens in between, a curve has to start at 0 and end at 1, or a tween would
        // miss its end values.
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6);
    }
}

TEST_F(TweenTest, FloatTweenWithDelayAndCompletion) {
    // Starts at -1, outside the tweened range, to show that the setter isn't called during the
    // delay, not even with the start value 0.
    float v = -1;
    int completes = 0, kills = 0;
    Tween t = Tween::Float(0, 10, 1.0f, [&](float x) { v = x; })
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f)
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    Frames(14, 1.0 / 30);  // still in the delay
    EXPECT_EQ(v, -1);
    // Thirty frames make 1.0 s; less the 0.5 s delay, the one-second tween is half way, at 5.
    Frames(16, 1.0 / 30);
    EXPECT_NEAR(v, 5, 1e-3);
    Frames(30, 1.0 / 30);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(completes, 1);
    // OnKill fires on a natural finish as well, not only after an explicit Kill.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    float a = 0, b = 0;
    int aComplete = 0, bComplete = 0;
    Tween ta = Tween::Float(0, 1, 1, [&](float x) { a = x; }).OnComplete([&] { ++aComplete; });
    Tween tb = Tween::Float(0, 1, 1, [&](float x) { b = x; }).OnComplete([&] { ++bComplete; });
    Frames(6);
    // A plain Kill leaves the value where it was and skips OnComplete. Kill(true) first jumps to
    // the end value and reports completion.
    ta.Kill();
    tb.Kill(true);
    EXPECT_LT(a, 1);
    EXPECT_EQ(aComplete, 0);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(bComplete, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    float r = 0, y = 0;
    Tween::Float(0, 1, 0.5f, [&](float x) { r = x; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Tween::Float(0, 1, 0.5f, [&](float x) { y = x; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // After 0.75 s both tweens read 0.5, one rising and the other falling, so only the final
    // values tell the loop types apart.
    Frames(3, 0.25);  // 0.75 s: second pass half way
    EXPECT_NEAR(r, 0.5f, 1e-5);
    EXPECT_NEAR(y, 0.5f, 1e-5);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(r, 1);
    EXPECT_FLOAT_EQ(y, 0);  // yoyo ends where it began
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, PauseUnscaledAndTimeScale) {
    float scaled = 0, unscaled = 0;
    Tween ts = Tween::Float(0, 1, 1, [&](float x) { scaled = x; }).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween run on unscaled time, so it advances even while the time
    // scale is 0.
    Tween::Float(0, 1, 1, [&](float x) { unscaled = x; }).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    Time::SetTimeScale(1);
    // With the time scale back at 1, only the pause can hold the tween still. Paused time isn't
    // made up: after Play, one 0.25 s frame gives 0.25.
    ts.Pause();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FALSE(ts.IsPlaying());
    ts.Play();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
}

TEST_F(TweenTest, TargetDeathKillsTweenWithoutCompleting) {
    GameObject* go = GameObject::Create("Mover");
    int completes = 0;
    Tween move = Tween::Move(go->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    float v = 0;
    // Move is tied to its transform already, whereas a Float tween knows no object and needs
    // SetTarget to end along with one.
    Tween bound = Tween::Float(0, 1, 1, [&](float x) { v = x; }).SetTarget(*go);
    Frames(30);
    EXPECT_NEAR(go->transform().localPosition.x, 5, 1e-3);
    Destroy(go);
    Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, DelayedCallAndIntTween) {
    int calls = 0, value = -1;
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    Tween::Int(0, 3, 1, [&](int x) { value = x; }).SetEase(Ease::Linear);
    // At 60 frames a second, 29 frames fall just short of 0.5 s and the thirtieth reaches it.
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value, 2);  // 1.5 rounds to the even neighbour
    Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, SequenceAppendJoinIntervalAndCallbacks) {
    GameObject* go = GameObject::Create("Box");
    float alpha = 0;
    std::vector<std::string> calls;
    // Timeline: move and alpha share 0 to 0.5 s, "mid" fires at 0.5, the interval lasts until 1.0
    // and the scale runs until 1.5. Join starts with the tween appended before it, so it adds no
    // length.
    Sequence s = Sequence::Create()
                     .Append(Tween::Move(go->transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
                     .Join(Tween::Float(0, 1, 0.5f, [&](float x) { alpha = x; }).SetEase(Ease::Linear))
                     .AppendCallback([&] { calls.push_back("mid"); })
                     .AppendInterval(0.5f)
                     .Append(Tween::Scale(go->transform(), {2, 2, 2}, 0.5f).SetEase(Ease::Linear))
                     .OnComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    EXPECT_EQ(Tween::ActiveCount(), 1);  // the nested tweens play as part of it
    Frames(1, 0.25);
    EXPECT_NEAR(go->transform().localPosition.x, 0.5f, 1e-5);
    EXPECT_NEAR(alpha, 0.5f, 1e-5);
    Frames(1, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid"}));
    // Five frames make 1.25 s, half way through the scale from 1 to 2, hence 1.5.
    Frames(3, 0.25);
    EXPECT_NEAR(go->transform().localScale.x, 1.5f, 1e-5);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, RestartingSequenceReplaysCallbacksEachLoop) {
    int calls = 0;
    float v = 0;
    Sequence::Create()
        .Append(Tween::Float(0, 1, 0.5f, [&](float x) { v = x; }).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3);
    // Each pass lasts 0.5 s, so two have ended by now and their callbacks have run. The callback
    // sits at the very end of a pass, and the last one must still fire as the sequence completes
    // at 1.5 s.
    Frames(5, 0.25);  // 1.25 s: third pass half way
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(v, 0.5f, 1e-5);
    Frames(1, 0.25);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}
