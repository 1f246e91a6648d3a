#pragma once
// The qualified name of a type with '.' between namespaces ("TarrowmillGame.Tools.Foo", or
// "Foo" for a type outside any namespace).
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

std::string DemangledTypeName(const std::type_info& info);

template <class T>
std::string TypeNameOf() {
    return DemangledTypeName(typeid(T));
}

}  // namespace engine
