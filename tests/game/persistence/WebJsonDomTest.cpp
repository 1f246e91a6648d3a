// The browser's JSON surface for the save reader answers as simdjson does on the desktop.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <simdjson.h>

#include "game/persistence/WebJsonDom.h"

namespace {

// The kind of each value of a one-level object, "key=kind;" in key order, read through either.
template <class Parser, class Element, class Object>
std::string Kinds(Parser& parser, const std::string& text, std::string& error) {
    Element document;
    if (parser.parse(text.data(), text.size()).get(document) != 0) {
        error = "refused";
        return {};
    }
    Object object;
    if (document.get_object().get(object) != 0) {
        error = "not an object";
        return {};
    }
    std::map<std::string, std::string> kinds;
    for (const auto member : object) {
        const auto value = member.value;
        std::string kind;
        if (value.is_null()) kind = "null";
        else if (std::string_view s; value.get_string().get(s) == 0) kind = "text:" + std::string(s);
        else if (bool b; value.get_bool().get(b) == 0) kind = b ? "true" : "false";
        else if (std::int64_t i; value.get_int64().get(i) == 0) kind = "int:" + std::to_string(i);
        else if (std::uint64_t u; value.get_uint64().get(u) == 0) kind = "uint:" + std::to_string(u);
        else if (double d; value.get_double().get(d) == 0) kind = "double";
        else kind = "other";
        kinds[std::string(member.key)] = kind;
    }
    std::string out;
    for (const auto& [k, v] : kinds) out += k + "=" + v + ";";
    return out;
}

}  // namespace

TEST(WebJsonDom, ReadsAsSimdjsonDoes) {
    const std::string cases[] = {
        R"({"a":1,"b":-2,"c":18446744073709551615,"d":1.5,"e":"x","f":true,"g":null,"h":[1],"i":{}})",
        R"({"k":1,"k":2})",           // the last of two equal keys counts
        R"({"a":"\u00e9t\u00e9"})",  // escapes become UTF-8
        R"({"a":1} trailing)",       // one value and nothing after it
        R"([1,2,3])",                // not an object
        "{\"a\":\"\xff\"}",          // not UTF-8
        R"({"a":)",                  // cut short
    };
    for (const std::string& text : cases) {
        std::string desktopError, webError;
        simdjson::dom::parser desktop;
        webjson::dom::parser web;
        const std::string expected =
            Kinds<simdjson::dom::parser, simdjson::dom::element, simdjson::dom::object>(desktop, text, desktopError);
        const std::string got = Kinds<webjson::dom::parser, webjson::dom::element, webjson::dom::object>(web, text, webError);
        EXPECT_EQ(got, expected) << text;
        EXPECT_EQ(webError, desktopError) << text;
    }
}

TEST(WebJsonDom, RefusesTextNestedDeeperThanTheReaderGoes) {
    std::string deep(1100, '[');
    deep += std::string(1100, ']');
    webjson::dom::parser web;
    webjson::dom::element document;
    EXPECT_EQ(web.parse(deep.data(), deep.size()).get(document), webjson::DEPTH_ERROR);
    std::string fine(100, '[');
    fine += std::string(100, ']');
    EXPECT_EQ(web.parse(fine.data(), fine.size()).get(document), webjson::SUCCESS);
}
