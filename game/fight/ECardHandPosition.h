/*
 * Numbers three hand positions from left to right, starting at 0.
 */
#pragma once
enum class ECardHandPosition : int { Left = 0, Center = 1, Right = 2 };
