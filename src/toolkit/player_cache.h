// Typed values kept across runs (settings, the last account, per-role switches), each stored under its key in the
// preferences as the JSON of a one-member wrapper: {"Data":true}, {"Data":5}, {"Data":"name"}. Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "toolkit/json_convert.h"

namespace platform {
class Preferences;
}

namespace PlayerCache {

// The store behind every call; the start-up code installs the process's preferences before the first use.
void Use(platform::Preferences* store);
platform::Preferences& Store();

template <class T>
struct SaveBean {
    T Data{};
};

namespace detail {
// Reads "Data" as exactly the kind asked for: a boolean is no number here, and a fraction or an out-of-range number
// is no integer.
template <class T>
T ReadStrict(const UtilsExtend::Json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw std::invalid_argument(std::string("Data is no boolean but ") + j.type_name());
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) throw std::out_of_range("Data is too large");
            return static_cast<T>(v);
        }
        if (!j.is_number_integer()) throw std::invalid_argument(std::string("Data is no integer but ") + j.type_name());
        const auto v = j.get<int64_t>();
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
            throw std::out_of_range("Data is out of range");
        }
        return static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) throw std::invalid_argument(std::string("Data is no number but ") + j.type_name());
        return j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) return {};
        if (!j.is_string()) throw std::invalid_argument(std::string("Data is no text but ") + j.type_name());
        return j.get<std::string>();
    } else {
        return j.get<T>();
    }
}
}  // namespace detail

template <class T>
void to_json(UtilsExtend::Json& j, const SaveBean<T>& bean) {
    j = UtilsExtend::Json::object();
    j["Data"] = bean.Data;
}
template <class T>
void from_json(const UtilsExtend::Json& j, SaveBean<T>& bean) {
    bean.Data = detail::ReadStrict<T>(j.at("Data"));
}

void StoreText(std::string_view key, const std::string& text);
std::optional<std::string> StoredText(std::string_view key);

// Replaces the value under the key. A float is stored as a double, so either type reads it back.
template <class T>
void StoreInLocal(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        StoreText(key, UtilsExtend::ToJson(SaveBean<double>{static_cast<double>(value)}));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        StoreText(key, UtilsExtend::ToJson(SaveBean<std::string>{std::string(std::string_view(value))}));
    } else {
        StoreText(key, UtilsExtend::ToJson(SaveBean<T>{value}));
    }
}

// The value under the key; T's default when the key is absent or its text cannot be read as a T (which logs an
// error and leaves the stored text as it is).
template <class T>
T RestoreInLocal(std::string_view key) {
    const std::optional<std::string> text = StoredText(key);
    if (!text) return T{};
    if constexpr (std::is_same_v<T, float>) {
        const auto bean = UtilsExtend::DecodeJson<SaveBean<double>>(*text);
        return bean ? static_cast<float>(bean->Data) : 0.f;
    } else {
        auto bean = UtilsExtend::DecodeJson<SaveBean<T>>(*text);
        return bean ? std::move(bean->Data) : T{};
    }
}

bool HasKey(std::string_view key);
// Removing an absent key does nothing.
void RemoveKey(std::string_view key);

}  // namespace PlayerCache
