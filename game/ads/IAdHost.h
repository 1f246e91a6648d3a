#pragma once
// The advertisement host class the Android component talks to: static methods called by name,
// with no argument or one bool.
#include <optional>
#include <string_view>

class IAdHost {
public:
    virtual ~IAdHost() = default;
    virtual void CallStatic(std::string_view method, std::optional<bool> argument = std::nullopt) = 0;
};
