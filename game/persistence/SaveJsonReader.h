#pragma once
// Reads save text straight into the records, without building a JSON tree first: the parser's
// events are routed to the field they name, so a collection of a thousand bugs costs one pass
// over the text and no tree to build and tear down.
//
// A good file is read exactly as SaveJson::ReadRecord reads its parsed tree: a missing field
// keeps its zero value, an unknown one is skipped, null gives the zero value, and when a key
// comes twice the last one counts. At the first thing the fast reader does not take (text that
// is not JSON, a field of the wrong kind) it gives up, and ReadSaveText reads the tree instead,
// so a damaged file gets the very same verdict and names the same field as before.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/persistence/SaveJson.h"

namespace SaveJson {

struct SinkOps;

// Where the next value of the text goes: a field of a record, or nowhere (skipped).
struct Sink {
    void* target = nullptr;
    const SinkOps* ops = nullptr;
};

// What a field of one type takes. Each scalar handler is false when the value is of the wrong
// kind; beginRecord/beginList are null for a field that is not a record/list.
struct SinkOps {
    bool (*null)(void*);
    bool (*boolean)(void*, bool);
    bool (*integer)(void*, std::int64_t);
    bool (*unsignedInteger)(void*, std::uint64_t);
    bool (*floating)(void*, double);
    bool (*text)(void*, std::string&);
    void (*beginRecord)(void*);
    Sink (*field)(void*, std::string_view key, std::size_t& hint);
    void (*beginList)(void*);
    Sink (*element)(void*);
};

template <class T>
const SinkOps& SinkOpsFor();

template <class T>
Sink SinkTo(T& value) {
    return {&value, &SinkOpsFor<T>()};
}

template <class T>
struct FieldSinks {
    static T& Ref(void* p) { return *static_cast<T*>(p); }
    static constexpr bool kInteger = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

    template <class Convert>
    static bool ToInteger(void* p, Convert convert) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!convert(raw)) return false;
            Ref(p) = static_cast<T>(raw);
            return true;
        } else {
            return convert(Ref(p));
        }
    }

    static bool Null(void* p) {
        Ref(p) = T{};
        return true;
    }
    static bool Boolean(void* p, bool v) {
        if constexpr (std::is_same_v<T, bool>) {
            Ref(p) = v;
            return true;
        } else {
            return false;
        }
    }
    static bool Integer(void* p, std::int64_t v) {
        if constexpr (kInteger) {
            return ToInteger(p, [v](auto& out) { return IntegerFromSigned(v, out); });
        } else {
            return false;
        }
    }
    static bool Unsigned(void* p, std::uint64_t v) {
        if constexpr (kInteger) {
            return ToInteger(p, [v](auto& out) { return IntegerFromUnsigned(v, out); });
        } else {
            return false;
        }
    }
    static bool Floating(void* p, double v) {
        if constexpr (kInteger) {
            return ToInteger(p, [v](auto& out) { return IntegerFromFloat(v, out); });
        } else {
            return false;
        }
    }
    static bool Text(void* p, std::string& v) {
        if constexpr (std::is_same_v<T, std::string>) {
            Ref(p) = std::move(v);
            return true;
        } else {
            return false;
        }
    }

    // ---- records: a key names the field that takes the next value
    static void BeginRecord(void* p) { Ref(p) = T{}; }

    template <std::size_t I>
    static Sink FieldSink(void* p) {
        constexpr auto field = std::get<I>(SaveLayout<T>::Fields());
        return SinkTo(Ref(p).*(field.member));
    }

    template <std::size_t... I>
    static Sink FindField(void* p, std::string_view key, std::size_t& hint, std::index_sequence<I...>) {
        constexpr std::size_t count = sizeof...(I);
        if constexpr (count == 0) {
            return {};
        } else {
            static constexpr std::array<std::string_view, count> names{std::get<I>(SaveLayout<T>::Fields()).name...};
            static constexpr std::array<Sink (*)(void*), count> sinks{&FieldSink<I>...};
            // The game writes the fields in declaration order, so the one after the last match
            // is tried first.
            for (std::size_t k = 0; k < count; ++k) {
                std::size_t i = hint + k;
                if (i >= count) i -= count;
                if (names[i] == key) {
                    hint = i + 1 == count ? 0 : i + 1;
                    return sinks[i](p);
                }
            }
            return {};
        }
    }
    static Sink Field(void* p, std::string_view key, std::size_t& hint) {
        constexpr std::size_t count = std::tuple_size_v<decltype(SaveLayout<T>::Fields())>;
        return FindField(p, key, hint, std::make_index_sequence<count>{});
    }

    // ---- lists: every value is a new element
    static void BeginList(void* p) { Ref(p).clear(); }
    static Sink Element(void* p) {
        static_assert(!std::is_same_v<T, std::vector<bool>>, "a list of flags has no addressable elements");
        return SinkTo(Ref(p).emplace_back());
    }

    static constexpr SinkOps Make() {
        SinkOps ops{&Null, &Boolean, &Integer, &Unsigned, &Floating, &Text, nullptr, nullptr, nullptr, nullptr};
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || kInteger) {
            // a scalar: nothing more
        } else if constexpr (IsVector<T>::value) {
            ops.beginList = &BeginList;
            ops.element = &Element;
        } else {
            ops.beginRecord = &BeginRecord;
            ops.field = &Field;
        }
        return ops;
    }
};

template <class T>
const SinkOps& SinkOpsFor() {
    static constexpr SinkOps ops = FieldSinks<T>::Make();
    return ops;
}

// The event handler for nlohmann::json::sax_parse. Every handler returns false to stop the
// parse at the first value the record does not take.
class SaveJsonReader {
public:
    using Json = nlohmann::json;

    template <SaveRecord T>
    explicit SaveJsonReader(T& record) : _root(SinkTo(record)) {
        _stack.reserve(8);
    }

    bool null() { return Scalar([](const Sink& s) { return s.ops->null(s.target); }); }
    bool boolean(bool v) { return Scalar([v](const Sink& s) { return s.ops->boolean(s.target, v); }); }
    bool number_integer(Json::number_integer_t v) {
        return Scalar([v](const Sink& s) { return s.ops->integer(s.target, v); });
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        return Scalar([v](const Sink& s) { return s.ops->unsignedInteger(s.target, v); });
    }
    bool number_float(Json::number_float_t v, const Json::string_t&) {
        return Scalar([v](const Sink& s) { return s.ops->floating(s.target, v); });
    }
    bool string(Json::string_t& v) { return Scalar([&v](const Sink& s) { return s.ops->text(s.target, v); }); }
    bool binary(Json::binary_t&) { return false; }  // text never holds any

    bool start_object(std::size_t) {
        Sink s;
        if (!NextSink(s)) return false;
        if (s.ops != nullptr) {
            if (s.ops->beginRecord == nullptr) return false;
            s.ops->beginRecord(s.target);
        }
        _stack.push_back({s, false, 0});
        _field = {};
        return true;
    }
    bool key(Json::string_t& name) {
        Frame& top = _stack.back();
        _field = top.container.ops != nullptr ? top.container.ops->field(top.container.target, name, top.hint) : Sink{};
        return true;
    }
    bool end_object() {
        _stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Sink s;
        if (!NextSink(s) || _stack.empty()) return false;  // the record itself is an object
        if (s.ops != nullptr) {
            if (s.ops->beginList == nullptr) return false;
            s.ops->beginList(s.target);
        }
        _stack.push_back({s, true, 0});
        return true;
    }
    bool end_array() {
        _stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Frame {
        Sink container;  // the record or list being filled; no ops when it is skipped
        bool isList;
        std::size_t hint;  // records: the field expected next
    };

    // Where the value that starts now goes.
    bool NextSink(Sink& out) {
        if (_stack.empty()) {
            if (_rootTaken) return false;
            _rootTaken = true;
            out = _root;
            return true;
        }
        const Frame& top = _stack.back();
        if (!top.isList) {
            out = _field;
        } else if (top.container.ops != nullptr) {
            out = top.container.ops->element(top.container.target);
        } else {
            out = {};
        }
        return true;
    }

    template <class Take>
    bool Scalar(Take take) {
        Sink s;
        if (_stack.empty() || !NextSink(s)) return false;  // the record itself is an object
        return s.ops == nullptr || take(s);
    }

    Sink _root;
    bool _rootTaken = false;
    Sink _field;
    std::vector<Frame> _stack;
};

enum class ReadTextResult { Read, NotJson, Damaged };

// Reads a whole save text into `record`. NotJson when the text is not JSON; Damaged when a field
// is of the wrong kind, with `error` naming it by its path as ReadRecord does. `record` holds
// the file only when Read; else it is left as a fresh record.
template <SaveRecord T>
ReadTextResult ReadSaveText(std::string_view text, T& record, std::string& error) {
    SaveJsonReader reader(record);
    if (nlohmann::json::sax_parse(text, &reader)) return ReadTextResult::Read;

    // Something is wrong: the tree is built after all, and it tells what.
    record = T{};
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return ReadTextResult::NotJson;
    if (!ReadRecord(json, record, error)) {
        record = T{};
        return ReadTextResult::Damaged;
    }
    return ReadTextResult::Read;
}

}  // namespace SaveJson
