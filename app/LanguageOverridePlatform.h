/*
 * A decorator that owns its backend through a unique_ptr, so the backend lives as long as the
 * wrapper. Each override is a single call on it, except the language query, which is answered from
 * a stored string.
 */
#pragma once
// Wraps the chosen backend so the game sees the language of --lang as the system language,
// whatever the machine is set to. Everything else goes straight to the backend.
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

class LanguageOverridePlatform : public engine::Platform {
public:
    // `inner` must not be null: the forwarding methods dereference it without a check.
    LanguageOverridePlatform(std::unique_ptr<engine::Platform> inner, std::string language);

    bool PumpEvents() override { return _inner->PumpEvents(); }
    double Now() override { return _inner->Now(); }
    void EndFrame(int targetFrameRate) override { _inner->EndFrame(targetFrameRate); }
    engine::Renderer& renderer() override { return _inner->renderer(); }
    engine::AudioOutput& audio() override { return _inner->audio(); }
    // Returns the name exactly as it was given to the constructor; the backend is not asked.
    std::string SystemLanguageName() override { return _language; }
    void OpenURL(std::string_view url) override { _inner->OpenURL(url); }
    std::vector<engine::Resolution> resolutions() override { return _inner->resolutions(); }
    engine::Resolution currentResolution() override { return _inner->currentResolution(); }
    void SetResolution(int w, int h, bool fullScreen) override { _inner->SetResolution(w, h, fullScreen); }
    bool fullScreen() override { return _inner->fullScreen(); }
    void SetCursorVisible(bool visible) override { _inner->SetCursorVisible(visible); }
    bool isWeb() const override { return _inner->isWeb(); }
    bool headless() const override { return _inner->headless(); }
    bool SaveScreenshot(const std::string& path) override { return _inner->SaveScreenshot(path); }

    // The reference is valid only while this wrapper exists, since ownership stays here.
    engine::Platform& inner() const { return *_inner; }

private:
    std::unique_ptr<engine::Platform> _inner;
    std::string _language;
};
