/*
 * Builds the bugs' animator controllers in code and fits them to bugs. Make keys six clips on
 * "Body" and joins them into a state machine driven by two bools and three triggers. Controller
 * keeps one result for each side, and Dress attaches the fitting one to a bug that has no
 * animator. Dress then deals with a shiny bug whose normal body is hidden and which has no shiny
 * one.
 */
#include "game/fight/FightBugAnimations.h"

#include <memory>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/fight/Bug.h"
#include "game/art/GameArt.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::ConditionMode;
using engine::Vec3;

// Only the rotations are mirrored by `forward`; the scale keys are the same for both sides.
engine::AnimatorControllerRef Make(float forward) {
    // forward: +1 when the bug looks right. A lean towards the front is a clockwise turn then.
    const float lean = -forward;
    auto idle = std::make_shared<AnimationClip>("Idle", 1.2f, true);
    idle->Scale("Body", {{0.0f, {1, 1, 1}}, {0.6f, {1.02f, 0.98f, 1}}, {1.2f, {1, 1, 1}}});
    auto push = std::make_shared<AnimationClip>("Push", 0.5f, true);
    // Looking right, lean is -1 and the angles run -7, -3, -7; looking left they run 7, 3, 7. The
    // first and last keys are equal, so the loop restarts without a jump.
    push->RotationZ("Body", {{0.0f, 7 * lean}, {0.25f, 3 * lean}, {0.5f, 7 * lean}})
        .Scale("Body", {{0.0f, {1.04f, 0.97f, 1}}, {0.25f, {0.98f, 1.02f, 1}}, {0.5f, {1.04f, 0.97f, 1}}});
    auto pushed = std::make_shared<AnimationClip>("Pushed", 0.3f, true);
    // The signs are the reverse of Push: looking right the angles are 4, 7, 3, 7, 4, a backward
    // tilt that shakes. The first and last keys match here too.
    pushed->RotationZ("Body", {{0.0f, -4 * lean}, {0.075f, -7 * lean}, {0.15f, -3 * lean}, {0.225f, -7 * lean}, {0.3f, -4 * lean}})
        .Scale("Body", {{0.0f, {0.94f, 1.04f, 1}}, {0.15f, {0.96f, 1.02f, 1}}, {0.3f, {0.94f, 1.04f, 1}}});
    auto attack1 = std::make_shared<AnimationClip>("Attack1", 0.45f);
    // Looking right, the body first draws back to 8, then swings forward to -18 while it stretches
    // to 1.25 of its width. It ends at angle 0 and scale 1, the pose Idle starts from, which
    // matters because the way back has no blend.
    attack1->RotationZ("Body", {{0.0f, 0}, {0.12f, 8 * -lean}, {0.22f, 18 * lean}, {0.45f, 0}})
        .Scale("Body", {{0.0f, {1, 1, 1}}, {0.12f, {0.9f, 1.08f, 1}}, {0.22f, {1.25f, 0.9f, 1}}, {0.45f, {1, 1, 1}}});
    auto attack2 = std::make_shared<AnimationClip>("Attack2", 0.5f);
    // The hop is scale alone: squashed to 0.85 of its height, stretched to 1.3, then back to 1. No
    // position is keyed.
    attack2->Scale("Body", {{0.0f, {1, 1, 1}}, {0.1f, {1.1f, 0.85f, 1}}, {0.25f, {0.9f, 1.3f, 1}}, {0.5f, {1, 1, 1}}})
        .RotationZ("Body", {{0.0f, 0}, {0.25f, 10 * lean}, {0.5f, 0}});
    auto lose = std::make_shared<AnimationClip>("Lose", 0.6f);
    // Falls backwards, to 80 when looking right. No transition leaves Lose, so this last pose need
    // not match Idle.
    lose->RotationZ("Body", {{0.0f, 0}, {0.6f, 80 * -lean}})
        .Scale("Body", {{0.0f, {1, 1, 1}}, {0.6f, {0.9f, 0.9f, 1}}});

    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Push", engine::AnimatorParameterType::Bool},
                     {"Pushed", engine::AnimatorParameterType::Bool},
                     {"Attack1", engine::AnimatorParameterType::Trigger},
                     {"Attack2", engine::AnimatorParameterType::Trigger},
                     {"Lose", engine::AnimatorParameterType::Trigger}};
    c->states = {{"Idle", idle},       {"Push", push},       {"Pushed", pushed},
                 {"Attack1", attack1}, {"Attack2", attack2}, {"Lose", lose}};
    c->defaultState = "Idle";
    const float blend = 0;
    // The attacks are missing from this list, so one attack never cuts into another; the way on
    // leads through Idle.
    for (const char* from : {"Idle", "Push", "Pushed"}) {
        c->transitions.push_back({from, "Attack1", {{ConditionMode::If, "Attack1"}}, false, 1, 0});
        c->transitions.push_back({from, "Attack2", {{ConditionMode::If, "Attack2"}}, false, 1, 0});
    }
    // A team pushed out tumbles whatever it was doing and stays down.
    for (const char* from : {"Idle", "Push", "Pushed", "Attack1", "Attack2"})
        c->transitions.push_back({from, "Lose", {{ConditionMode::If, "Lose"}}, false, 1, 0});
    c->transitions.push_back({"Idle", "Push", {{ConditionMode::If, "Push"}}, false, 1, blend});
    c->transitions.push_back({"Idle", "Pushed", {{ConditionMode::If, "Pushed"}}, false, 1, blend});
    // Both conditions are needed: if the two bools are set together, neither this transition nor
    // its opposite applies, and the bug keeps its state instead of flickering between the two.
    c->transitions.push_back({"Push", "Pushed", {{ConditionMode::If, "Pushed"}, {ConditionMode::IfNot, "Push"}}, false, 1, blend});
    c->transitions.push_back({"Pushed", "Push", {{ConditionMode::If, "Push"}, {ConditionMode::IfNot, "Pushed"}}, false, 1, blend});
    c->transitions.push_back({"Push", "Idle", {{ConditionMode::IfNot, "Push"}, {ConditionMode::IfNot, "Pushed"}}, false, 1, blend});
    c->transitions.push_back({"Pushed", "Idle", {{ConditionMode::IfNot, "Push"}, {ConditionMode::IfNot, "Pushed"}}, false, 1, blend});
    // With no condition, the attack returns by exit time, once its clip has played through, unless
    // Lose cuts in. From Idle, a Push or Pushed bool that is still set takes over again.
    c->transitions.push_back({"Attack1", "Idle", {}, true, 1, 0});
    c->transitions.push_back({"Attack2", "Idle", {}, true, 1, 0});
    return c;
}

}  // namespace

engine::AnimatorControllerRef FightBugAnimations::Controller(bool facingRight) {
    // Built on the first call and then shared by all bugs of a side, so a change to a controller
    // would reach each of them.
    static const engine::AnimatorControllerRef right = Make(1), left = Make(-1);
    return facingRight ? right : left;
}

void FightBugAnimations::Dress(Bug& bug, bool isLeftTeam) {
    if (!bug.animator) {
        auto* animator = bug.gameObject().GetComponent<engine::Animator>();
        // An animator that came with the figure keeps its own controller; only one added here is
        // given ours.
        if (!animator) {
            animator = bug.gameObject().AddComponent<engine::Animator>();
            animator->SetController(Controller(isLeftTeam));
        }
        bug.animator = animator;
    }
    // A shiny bug whose figure has no shiny body would otherwise vanish with its normal body:
    // keep the normal body and mark it with a golden star.
    const bool shiny = bug.Data() && bug.Data()->IsShiny();
    if (shiny && !bug.shinyBody && bug.normalBody && !bug.normalBody->activeSelf()) {
        bug.normalBody->SetActive(true);
        // The mark is a child of the normal body, so it moves and hides with it. Looking for it
        // first prevents a second star if the body is hidden and the bug dressed again.
        if (!bug.normalBody->transform().Find("ShinyMark")) {
            engine::GameObject* mark = engine::GameObject::Create("ShinyMark", &bug.normalBody->transform());
            mark->transform().localPosition = {0, 0.75f, 0};
            mark->transform().localScale = {0.6f, 0.6f, 1};
            auto* star = mark->AddComponent<engine::SpriteRenderer>();
            star->sprite = GameArt::Get().starFull;
            star->sortingOrder = 5;
        }
    }
}
