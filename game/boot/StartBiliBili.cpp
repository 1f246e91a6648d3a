/*
 * Goes straight to the main scene as its login step.
 */
#include "game/boot/StartBiliBili.h"

#include "game/boot/StartLoading.h"
#include "game/server/ServerAsk.h"

void StartBiliBili::StartLogin() { ServerAsk::Single().GoToMainSence(); }
