/*
 * Builds small animator controllers in code, steps the engine by chosen frame lengths and checks
 * the state, the animated objects and the order of fired events. SetUp gives the tests a "Bug"
 * with two children, an Idle loop and a one-second Walk. A trigger, an exit time and a bool drive
 * the transitions between them. Clip events append to the events vector of the fixture, so a
 * wrong, missing or repeated firing shows up as a different list. Some tests swap in a controller
 * of their own through SetController.
 */
#include "EngineFixture.h"
#include "engine/core/AnimationTargets.h"
#include "engine/core/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace enginetest;

namespace {
// Receives the alpha track of "Body" through the ColorTarget interface, so a test can read the
// animated value back without a UI component.
class Tint : public Component, public ColorTarget {
public:
    Color color;
    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }
};

class AnimatorTest : public EngineTest {
protected:
    // The base SetUp must run first, because it starts the engine afresh and the objects created
    // below belong to that engine.
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Bug");
        body = GameObject::Create("Body", &root->transform());
        tint = body->AddComponent<Tint>();
        spark = GameObject::Create("Spark", &root->transform());

        // Keys are pairs of time and value, blended linearly for position and alpha. At 0.25 s the
        // body is at x = 1 and its alpha is 0.75. The Active track switches at its key instead, so
        // Spark stays off until 0.5 s.
        auto walk = std::make_shared<AnimationClip>("Walk", 1.0f, false);
        walk->Position("Body", {{0, {0, 0, 0}}, {1, {4, 0, 0}}})
            .Alpha("Body", {{0, 1}, {1, 0}})
            .Active("Spark", {{0, false}, {0.5f, true}})
            .Event(0.5f, [this] { events.push_back("mid"); })
            .Event(1.0f, [this] { events.push_back("end"); });
        auto idle = std::make_shared<AnimationClip>("Idle", 0.5f, true);
        idle->Event(0.0f, [this] { events.push_back("idle"); });

        auto ctrl = std::make_shared<AnimatorController>();
        ctrl->states = {{"Idle", idle, 1}, {"Walk", walk, 1}};
        ctrl->defaultState = "Idle";
        ctrl->parameters = {{"Go", AnimatorParameterType::Trigger, 0}, {"Tired", AnimatorParameterType::Bool, 0}};
        // Idle to Walk needs the trigger. Walk to Idle has no condition and waits for exit time 1,
        // the end of the clip. The empty source name lets "Tired" lead to Idle from any state. The
        // zero after the exit time makes each change immediate instead of a cross-fade.
        ctrl->transitions = {
            {"Idle", "Walk", {{ConditionMode::If, "Go", 0}}, false, 1, 0, false},
            {"Walk", "Idle", {}, true, 1, 0, false},
            {"", "Idle", {{ConditionMode::If, "Tired", 0}}, false, 1, 0, false},
        };
        animator = root->AddComponent<Animator>();
        animator->SetController(ctrl);
    }
    // Plain pointers that the fixture doesn't delete: the engine owns these objects and destroys
    // them when TearDown initialises it again.
    GameObject *root = nullptr, *body = nullptr, *spark = nullptr;
    Tint* tint = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};
}  // namespace

TEST_F(AnimatorTest, TriggerStartsClipAndEventsFireOnceAtTheirTime) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    Frames(1, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"idle"}));
    animator->SetTrigger("Go");
    // The transition is taken at the start of this tick and Walk gets the whole 0.25 s, which is
    // why x is already 1 and not 0.
    Frames(1, 0.25);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_NEAR(body->transform().localPosition.x, 1, 1e-4);
    EXPECT_NEAR(tint->color.a, 0.75f, 1e-4);
    EXPECT_FALSE(spark->activeSelf());
    Frames(1, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"idle", "mid"}));
    EXPECT_TRUE(spark->activeSelf());
    // Two more quarters bring Walk to exactly 1.0 s. The event on the last key must still fire,
    // and the state must not change before the next tick.
    Frames(2, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"idle", "mid", "end"}));
    EXPECT_NEAR(body->transform().localPosition.x, 4, 1e-4);
    // Exit time reached: back to Idle on the next tick, the trigger was consumed.
    Frames(1, 0.1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(std::count(events.begin(), events.end(), "mid"), 1);
}

TEST_F(AnimatorTest, LoopingClipFiresEventEveryPass) {
    Frames(5, 0.25);  // 1.25 s of a 0.5 s loop: passes at 0, 0.5 and 1.0
    EXPECT_EQ(std::count(events.begin(), events.end(), "idle"), 3);
    // The value counts whole passes and doesn't wrap to 0..1: 1.25 s / 0.5 s = 2.5.
    EXPECT_NEAR(animator->normalizedTime(), 2.5f, 1e-4);
}

TEST_F(AnimatorTest, AnyStateTransitionAndReset) {
    animator->SetTrigger("Go");
    Frames(1, 0.1);
    ASSERT_EQ(animator->currentStateName(), "Walk");
    // Walk is far from its exit time here, so the any-state transition is what brings Idle back.
    animator->SetBool("Tired", true);
    Frames(1, 0.1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_FALSE(animator->GetBool("Tired"));  // disabling starts the animator over
    LogCapture log;
    // A parameter name the controller doesn't have is reported in the log by name and doesn't stop
    // the test.
    animator->SetTrigger("Missing");
    EXPECT_TRUE(log.Contains("Missing"));
}

// Colour and alpha tracks reach the engine's own picture and group components.
TEST_F(AnimatorTest, ColorAndAlphaTracksDriveImageAndCanvasGroup) {
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    GameObject* icon = GameObject::Create("Icon", &root->transform());
    auto* image = icon->AddComponent<Image>();
    auto fade = std::make_shared<AnimationClip>("Fade", 1.0f, false);
    fade->Alpha("Panel", {{0, 1}, {1, 0}}).ColorTrack("Icon", {{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 1)}});
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->states = {{"Fade", fade, 1}};
    animator->SetController(ctrl);
    // Halfway through the one-second fade, alpha is 0.5 and the colour is an even mix of red and
    // blue.
    Frames(2, 0.25);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4);
    EXPECT_NEAR(image->color.b, 0.5f, 1e-4);
}

// While cross-fading, every event of the state being faded into fires, not just its first.
TEST_F(AnimatorTest, EventsOfTheFadedIntoStateAllFireDuringACrossFade) {
    auto hop = std::make_shared<AnimationClip>("Hop", 1.0f, false);
    hop->Event(0.1f, [this] { events.push_back("a"); }).Event(0.2f, [this] { events.push_back("b"); });
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->states = {{"Idle", idle, 1}, {"Hop", hop, 1}};
    ctrl->parameters = {{"Go", AnimatorParameterType::Trigger, 0}};
    // The 1.0f is the length of the cross-fade, long enough for the 0.3 s tick below to end inside
    // it.
    ctrl->transitions = {{"Idle", "Hop", {{ConditionMode::If, "Go", 0}}, false, 1, 1.0f, false}};
    animator->SetController(ctrl);
    Frames(1, 0.05);
    animator->SetTrigger("Go");
    // One tick passes both event times, 0.1 and 0.2, so both must fire in order within a single
    // update.
    Frames(1, 0.3);
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
}

// Swapping the controller drops the bindings into the old clips at once.
TEST_F(AnimatorTest, SwappingTheControllerRebindsAndReleasesTheOldClips) {
    animator->SetTrigger("Go");
    Frames(1, 0.25);
    ASSERT_EQ(animator->currentStateName(), "Walk");
    // The local pointer from SetUp is gone, so the animator holds the last strong reference. A
    // weak pointer can then tell whether the swap let go of the controller.
    std::weak_ptr<const AnimatorController> old = animator->GetController();
    auto still = std::make_shared<AnimationClip>("Still", 1.0f, true);
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->states = {{"Still", still, 1}};
    animator->SetController(ctrl);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(animator->GetController(), ctrl);
    EXPECT_EQ(animator->currentStateName(), "Still");
    // "Still" has no tracks. If a binding of Walk survived the swap, the body would go on moving
    // from here.
    const float x = body->transform().localPosition.x;
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(body->transform().localPosition.x, x);
}
