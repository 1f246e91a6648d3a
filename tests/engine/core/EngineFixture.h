/*
 * Gives engine tests a fresh engine, a way to step frames by hand and a component that logs its
 * lifecycle. SetUp and TearDown both call Engine::Init, so objects left by one test are gone
 * before the next. A fixture that overrides either must call the base version.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace enginetest {

// Frame counts in the tests rest on this step: a wait of 0.5 s takes 30 frames.
constexpr double kStep = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Init({});
    }
    void TearDown() override { engine::Engine::Init({}); }
    // Lives longer than the objects of a test: TearDown destroys them while it still exists.
    std::vector<std::string> journal;
    static void Frames(int n, double dt = kStep) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame(dt);
    }
};

// Records its lifecycle calls into a shared journal as "name:Hook".
class Recorder : public engine::Component {
public:
    // The journal is not owned and must outlive the component, which still writes to it from
    // OnDestroy.
    explicit Recorder(std::vector<std::string>* journal, std::string tag = "R") : _journal(journal), _tag(std::move(tag)) {}
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* hook) { _journal->push_back(_tag + ":" + hook); }
    std::vector<std::string>* _journal;
    std::string _tag;
};

}  // namespace enginetest
