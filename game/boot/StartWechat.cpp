/*
 * Hands straight over to ServerAsk, with no step before it.
 */
#include "game/boot/StartWechat.h"

#include "game/server/ServerAsk.h"

void StartWechat::StartLogin() { ServerAsk::Single().GoToMainSence(); }
