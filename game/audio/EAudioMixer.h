#pragma once
// The two mixer groups a sound can be routed to.
enum class EAudioMixer : int { Music = 0, Sounds = 1 };
