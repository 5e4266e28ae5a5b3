// Objects to and from JSON text, for stored preferences and posted records. A record takes part by listing its
// members once with JSON_MEMBERS, which keeps them in declaration order. Include this only where JSON is written or
// read: the mapper is heavy to compile.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace UtilsExtend {
// Members keep the order in which they were written.
using Json = nlohmann::ordered_json;
}  // namespace UtilsExtend

// Inside a record: JSON_MEMBERS(Record, Name, Level) writes and reads those members under their own names.
#define JSON_MEMBERS(Type, ...)                                                                \
    friend void to_json(::UtilsExtend::Json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))               \
    }                                                                                          \
    friend void from_json(const ::UtilsExtend::Json& nlohmann_json_j, Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))             \
    }

namespace UtilsExtend {

namespace detail {
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<T*> : std::true_type {};

template <class T>
bool IsNothing(const T& value) {
    if constexpr (IsNullable<T>::value) {
        return !value;
    } else {
        return false;
    }
}

// Writes the mapper's text; bytes that are not UTF-8 are replaced rather than failing the write.
inline std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void LogDecodeFailure(std::string_view what, std::string_view json);
}  // namespace detail

// A text unchanged (not quoted); anything else the mapper's JSON text, nothing giving null.
template <class T>
std::string EncodeObject(const T& obj) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return "null";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(obj));
    } else if constexpr (detail::IsNullable<T>::value) {
        if (!obj) return "null";
        return EncodeObject(*obj);
    } else {
        return detail::Dump(Json(obj));
    }
}

// The empty text for nothing, otherwise EncodeObject: a stored text is the text itself, every other value JSON.
template <class T>
std::string ToJson(const T& obj) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else {
        if (detail::IsNothing(obj)) return {};
        return EncodeObject(obj);
    }
}

// A new T read from the text, or nothing after one error entry in the log (the failure, then the text).
template <class T>
std::optional<T> DecodeJson(std::string_view json) {
    try {
        return Json::parse(json).get<T>();
    } catch (const std::exception& e) {
        detail::LogDecodeFailure(e.what(), json);
        return std::nullopt;
    }
}

// The elements' texts joined with ","; commas at either end of the whole are dropped. `format` is not read.
template <class List>
std::string Format(const List& list, std::string_view format = {}) {
    (void)format;
    std::string text;
    for (const auto& element : list) {
        text += EncodeObject(element);
        text += ',';
    }
    const size_t begin = text.find_first_not_of(',');
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(',') + 1 - begin);
}
template <class List>
std::string Format(const List* list, std::string_view format = {}) {
    return list ? Format(*list, format) : std::string();
}

}  // namespace UtilsExtend
