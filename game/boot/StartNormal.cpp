/*
 * Ends the start sequence by handing over to ServerAsk at once.
 */
#include "game/boot/StartNormal.h"

#include "game/server/ServerAsk.h"

void StartNormal::StartLogin() { ServerAsk::Single().GoToMainSence(); }
