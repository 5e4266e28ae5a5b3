// A wire text: the server tells a null text from an empty one, and both read as "".
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

class Text {
  public:
    Text() = default;
    Text(std::string value) : value_(std::move(value)), null_(false) {}
    Text(std::string_view value) : value_(value), null_(false) {}
    Text(const char* value) : value_(value), null_(false) {}

    bool IsNull() const { return null_; }
    bool empty() const { return value_.empty(); }
    std::size_t size() const { return value_.size(); }
    const std::string& str() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    operator const std::string&() const { return value_; }
    operator std::string_view() const { return value_; }

    // Equal texts read the same; whether either was null is asked with IsNull.
    friend bool operator==(const Text& a, const Text& b) { return a.value_ == b.value_; }
    friend bool operator==(const Text& a, std::string_view b) { return a.value_ == b; }
    friend bool operator==(const Text& a, const char* b) { return a.value_ == b; }
    friend std::ostream& operator<<(std::ostream& out, const Text& text) {
        return text.null_ ? out << "(null)" : out << '"' << text.value_ << '"';
    }

  private:
    std::string value_;
    bool null_ = true;
};

template <>
struct std::hash<Text> {
    std::size_t operator()(const Text& text) const noexcept { return std::hash<std::string>{}(text.str()); }
};

// Formats as the text it reads as, so a null text prints as nothing.
template <>
struct fmt::formatter<Text> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const Text& text, Context& context) const {
        return fmt::formatter<std::string_view>::format(std::string_view(text.str()), context);
    }
};
