/*
 * Checks cameras, sprite bounds, click boxes, sorting layers and particle bursts on live objects,
 * with the engine started before each case and shut down after it. Cases assign component fields
 * directly and then query the component, so answers must follow the fields as they stand. The
 * sorting layer list is static, so teardown puts it back to the lone Default layer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/ParticleEmitter.h"
#include "engine/scene2d/PointerTarget2D.h"
#include "engine/scene2d/SortingLayer.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace engine {
namespace {

class Scene2DTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Init(); }
    void TearDown() override {
        Engine::Shutdown();
        SortingLayer::SetLayers({"Default"});
    }
};

TEST_F(Scene2DTest, CameraConvertsBetweenCanvasAndWorld) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* go = GameObject::Create("Cam");
    auto* cam = go->AddComponent<Camera>();
    GameObject* other = GameObject::Create("Main");
    other->tag = "MainCamera";
    auto* main = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), cam);

    // The canvas is 1920 by 1080 and orthographicSize is half the view height, so the top right
    // corner lies 5 up and 5 * 16 / 9 across from the camera. The input z is the distance in front
    // of it: -10 + 10 gives world z 0.
    go->transform().localPosition = Vec3{3, -2, -10};
    cam->orthographicSize = 5;
    const Vec3 w = cam->ScreenToWorldPoint(Vec3{1920, 1080, 10});
    EXPECT_NEAR(w.x, 3 + 5 * 16.0f / 9.0f, 1e-4);
    EXPECT_NEAR(w.y, 3, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    const Vec3 s = cam->WorldToScreenPoint(Vec3{3, -2, 0});
    EXPECT_NEAR(s.x, 960, 1e-3);
    EXPECT_NEAR(s.y, 540, 1e-3);
    EXPECT_NEAR(s.z, 10, 1e-4);
    const Rect view = cam->ViewRect();
    EXPECT_NEAR(view.height, 10, 1e-4);
    EXPECT_NEAR(view.width, 160.0f / 9.0f, 1e-4);
}

TEST_F(Scene2DTest, SpriteBoundsAndClickBoxFollowTheTransform) {
    auto sprite = std::make_shared<Sprite>();
    // 200 by 100 pixels at 100 per unit, doubled by the scale, make 4 by 2 units; the
    // bottom-centre pivot at (1, 1) puts the left edge at 1 - 2 = -1.
    sprite->rect = Rect{0, 0, 200, 100};
    sprite->pivot = Vec2{0.5f, 0};
    sprite->pixelsPerUnit = 100;
    GameObject* go = GameObject::Create("Bug");
    go->transform().localPosition = Vec3{1, 1, 0};
    go->transform().localScale = Vec3{2, 2, 1};
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    const Rect b = sr->bounds();
    EXPECT_NEAR(b.x, -1, 1e-4);
    EXPECT_NEAR(b.y, 1, 1e-4);
    EXPECT_NEAR(b.width, 4, 1e-4);
    EXPECT_NEAR(b.height, 2, 1e-4);

    auto* target = go->AddComponent<PointerTarget2D>();  // zero size: the sprite's bounds
    EXPECT_TRUE(target->OverlapPoint({2.9f, 2.9f}));
    EXPECT_FALSE(target->OverlapPoint({1, 0.9f}));
    // An explicit size is scaled too: 1 by 1 becomes a 2 by 2 box around (1, 1), so x = 1.9 hits
    // and 2.1 misses.
    target->size = {1, 1};
    EXPECT_TRUE(target->OverlapPoint({1.9f, 1.9f}));
    EXPECT_FALSE(target->OverlapPoint({2.1f, 1}));
}

TEST_F(Scene2DTest, SortingLayersByNameWithUnknownOnDefault) {
    SortingLayer::SetLayers({"Background", "Default", "Bugs"});
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Background"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Bugs"), 2);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 1);
    // A list without Default gets it added in front.
    SortingLayer::SetLayers({"Back"});
    EXPECT_EQ(SortingLayer::layers().front(), "Default");
}

TEST_F(Scene2DTest, ParticleEmitterBurstsAndDies) {
    GameObject* go = GameObject::Create("Sparks");
    auto* fx = go->AddComponent<ParticleEmitter>();  // plays on awake
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), fx->burstCount);
    fx->Simulate(0.5f);
    EXPECT_EQ(fx->particleCount(), 10);
    fx->Simulate(0.6f);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->IsAlive());

    fx->loop = true;
    fx->emissionRate = 4;
    fx->Play();
    fx->Simulate(1.0f);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_GT(fx->particleCount(), 0);
    // Stop ends emission, and two seconds outlast the particles still in flight.
    fx->Stop();
    fx->Simulate(2.0f);
    EXPECT_FALSE(fx->IsAlive());
}

}  // namespace
}  // namespace engine
