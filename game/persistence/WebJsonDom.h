#pragma once
// The browser build's JSON reading for the save reader: the few parts of simdjson's DOM that
// SaveJson uses (elements, objects, arrays, their types and checked reads), over nlohmann::json,
// which the browser build has while simdjson's compiled part is not there. The desktop reads with
// simdjson itself; both give the reader the same answers: the last of two equal keys counts,
// numbers keep whether they were written signed, unsigned or with a fraction, and a text that is
// not one JSON value (or nests deeper than 1,024) is refused.
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace webjson {

enum error_code { SUCCESS = 0, INCORRECT_TYPE, TAPE_ERROR, DEPTH_ERROR };

inline const char* error_message(error_code code) {
    switch (code) {
        case SUCCESS: return "no error";
        case INCORRECT_TYPE: return "the value is of another kind";
        case DEPTH_ERROR: return "nested too deep";
        default: return "not a JSON document";
    }
}

template <class T>
class simdjson_result {
public:
    simdjson_result(T value, error_code error) : _value(value), _error(error) {}
    error_code get(T& out) const {
        if (_error == SUCCESS) out = _value;
        return _error;
    }
    T value_unsafe() const { return _value; }

private:
    T _value;
    error_code _error;
};

namespace dom {

enum class element_type { ARRAY, OBJECT, INT64, UINT64, DOUBLE, STRING, BOOL, NULL_VALUE };

class object;
class array;

class element {
public:
    element() = default;
    explicit element(const nlohmann::json* json) : _json(json) {}

    element_type type() const {
        using V = nlohmann::json::value_t;
        switch (_json ? _json->type() : V::null) {
            case V::array: return element_type::ARRAY;
            case V::object: return element_type::OBJECT;
            case V::number_integer: return element_type::INT64;
            // As simdjson: a whole number that fits a signed 64-bit one is INT64.
            case V::number_unsigned: return FitsSigned() ? element_type::INT64 : element_type::UINT64;
            case V::number_float: return element_type::DOUBLE;
            case V::string: return element_type::STRING;
            case V::boolean: return element_type::BOOL;
            default: return element_type::NULL_VALUE;
        }
    }
    bool is_null() const { return !_json || _json->is_null(); }
    simdjson_result<bool> get_bool() const {
        return {_json && _json->is_boolean() && _json->get<bool>(), _json && _json->is_boolean() ? SUCCESS : INCORRECT_TYPE};
    }
    simdjson_result<std::string_view> get_string() const {
        if (!_json || !_json->is_string()) return {{}, INCORRECT_TYPE};
        return {_json->get_ref<const std::string&>(), SUCCESS};
    }
    simdjson_result<std::int64_t> get_int64() const {
        const bool ok = _json && ((_json->is_number_integer() && !_json->is_number_unsigned()) || FitsSigned());
        return {ok ? _json->get<std::int64_t>() : 0, ok ? SUCCESS : INCORRECT_TYPE};
    }
    simdjson_result<std::uint64_t> get_uint64() const {
        const bool ok = _json && _json->is_number_integer() && (_json->is_number_unsigned() || _json->get<std::int64_t>() >= 0);
        return {ok ? _json->get<std::uint64_t>() : 0, ok ? SUCCESS : INCORRECT_TYPE};
    }
    simdjson_result<double> get_double() const {
        return {_json && _json->is_number() ? _json->get<double>() : 0.0,
                _json && _json->is_number() ? SUCCESS : INCORRECT_TYPE};
    }
    inline simdjson_result<object> get_object() const;
    inline simdjson_result<array> get_array() const;

private:
    bool FitsSigned() const {
        return _json && _json->is_number_unsigned() &&
               _json->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
    }

    const nlohmann::json* _json = nullptr;
};

struct key_value_pair {
    std::string_view key;
    element value;
};

class object {
public:
    object() = default;
    explicit object(const nlohmann::json* json) : _json(json) {}
    class iterator {
    public:
        explicit iterator(nlohmann::json::const_iterator it) : _it(it) {}
        key_value_pair operator*() const { return {_it.key(), element(&_it.value())}; }
        iterator& operator++() {
            ++_it;
            return *this;
        }
        bool operator!=(const iterator& other) const { return _it != other._it; }

    private:
        nlohmann::json::const_iterator _it;
    };
    iterator begin() const { return iterator(_json->cbegin()); }
    iterator end() const { return iterator(_json->cend()); }

private:
    const nlohmann::json* _json = nullptr;
};

class array {
public:
    array() = default;
    explicit array(const nlohmann::json* json) : _json(json) {}
    std::size_t size() const { return _json->size(); }
    class iterator {
    public:
        explicit iterator(nlohmann::json::const_iterator it) : _it(it) {}
        element operator*() const { return element(&*_it); }
        iterator& operator++() {
            ++_it;
            return *this;
        }
        bool operator!=(const iterator& other) const { return _it != other._it; }

    private:
        nlohmann::json::const_iterator _it;
    };
    iterator begin() const { return iterator(_json->cbegin()); }
    iterator end() const { return iterator(_json->cend()); }

private:
    const nlohmann::json* _json = nullptr;
};

inline simdjson_result<object> element::get_object() const {
    const bool ok = _json && _json->is_object();
    return {ok ? object(_json) : object(), ok ? SUCCESS : INCORRECT_TYPE};
}

inline simdjson_result<array> element::get_array() const {
    const bool ok = _json && _json->is_array();
    return {ok ? array(_json) : array(), ok ? SUCCESS : INCORRECT_TYPE};
}

// Keeps the last document parsed: its elements point into it until the next parse.
class parser {
public:
    simdjson_result<element> parse(const char* data, std::size_t size) {
        constexpr int kMaxDepth = 1024;
        bool tooDeep = false;
        const auto depthCheck = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        };
        _document = nlohmann::json::parse(data, data + size, depthCheck, /*allow_exceptions=*/false);
        if (tooDeep) return {element(), DEPTH_ERROR};
        if (_document.is_discarded()) return {element(), TAPE_ERROR};
        return {element(&_document), SUCCESS};
    }

private:
    nlohmann::json _document;
};

}  // namespace dom
}  // namespace webjson
