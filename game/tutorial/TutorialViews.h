#pragma once
// The tutorial's overlays, built from the kit: the guide (a dark veil with a hole that can be
// clicked, and its tip texts) and the floating tips' panel.
#include "engine/core/Transform.h"

class GuidUIManager;
class TipsManager;

namespace TutorialViews {

GuidUIManager* BuildGuide(engine::Transform& canvas);
TipsManager* BuildTips(engine::Transform& canvas);

}  // namespace TutorialViews
