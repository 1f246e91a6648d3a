#pragma once
// The shared handle of one individual bug, for headers that hold bugs without using them.
#include <memory>

class BugData;
using BugDataPtr = std::shared_ptr<BugData>;
