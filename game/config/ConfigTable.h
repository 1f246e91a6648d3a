#pragma once
// One table's rows by key, in table order, with the lookup every table offers: the row, or none
// and the error line "<lookup>:<key> 不存在" naming the lookup and the key that was missing.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "game/config/EnumNames.h"
#include "game/config/OrderedMap.h"

template <class K, class V, class Hash = std::hash<K>>
class ConfigTable : public OrderedMap<K, V, Hash> {
public:
    ConfigTable() = default;  // an unnamed table (a loader's scratch copy)
    explicit ConfigTable(std::string_view lookupName) : _lookupName(lookupName) {}

    const V* Get(const K& key) const {
        if (const V* found = this->find(key)) return found;
        engine::Log::Error(std::string(_lookupName) + ":" + KeyText(key) + " 不存在");
        return nullptr;
    }

private:
    static std::string KeyText(const K& key) {
        if constexpr (std::is_enum_v<K>) return EnumToString(key);
        else if constexpr (std::is_arithmetic_v<K>) return std::to_string(key);
        else return std::string(key);
    }

    std::string_view _lookupName;
};
