/*
 * Builds the localisation key from the step's id: with _id 3 it is "guide_3".
 */
#include "game/tutorial/GuideData.h"

#include "game/localization/LocalInit.h"

std::string GuideData::desc() const { return LocalInit::Get("guide_" + std::to_string(_id)); }
