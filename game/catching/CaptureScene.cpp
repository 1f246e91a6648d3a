/*
 * Passes each call on to the backdrop's spots or its animator, skipping unset ones.
 */
#include "game/catching/CaptureScene.h"

void CaptureScene::Initialize() {
    for (CaptureSpot* spot : _captureSpots)
        if (spot) spot->Initialize();
}

void CaptureScene::ShowCaptureSpots(bool status) {
    for (CaptureSpot* spot : _captureSpots)
        if (spot) spot->ShowClickableSpot(status);
}

void CaptureScene::SetBackgroundBlur(bool status) {
    if (_animator) _animator->SetBool("Blur", status);
}

// Starts a search on the first spot directly; with no first spot it does nothing.
void CaptureScene::GuideGoToCapture() {
    if (!_captureSpots.empty() && _captureSpots.front()) _captureSpots.front()->GuideToClickableClicked();
}
