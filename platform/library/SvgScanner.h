#pragma once
// The number and separator grammar that the path-data parser and the document
// parser share. Only the SVG parsers include it.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/core/Text.h"

namespace cb::svg::detail {

inline constexpr double kPi = 3.14159265358979323846;

// Thrown inside the parsers and turned into the caller's error string at the
// boundary; it never leaves them. It still lacks the element it happened in.
struct ParseError {
    std::string message;
};

[[noreturn]] inline void fail(std::string message) {
    throw ParseError{std::move(message)};
}

// A character as it reads in a message: printable ASCII as is, the rest in hex.
inline std::string describeChar(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f) return std::string("'") + c + "'";
    static const char* hex = "0123456789abcdef";
    return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
}

// Reads the number and separator grammar shared by path data, transforms,
// point lists and lengths. Failures name the byte offset in the value.
class Scanner {
  public:
    explicit Scanner(std::string_view s) : s_(s) {}

    bool atEnd() const { return i_ >= s_.size(); }
    size_t pos() const { return i_; }
    char peek() const { return atEnd() ? '\0' : s_[i_]; }
    void advance() { ++i_; }
    std::string_view rest() const { return s_.substr(i_); }

    void skipSpace() {
        while (!atEnd() && text::isSpace(s_[i_]))
            ++i_;
    }
    // Whitespace with at most one comma inside it.
    void skipSeparator() {
        skipSpace();
        if (peek() == ',') {
            ++i_;
            skipSpace();
        }
    }
    bool startsNumber() const {
        char c = peek();
        if (text::isDigit(c)) return true;
        if (c == '.' || c == '+' || c == '-') {
            size_t j = i_ + 1;
            if (c != '.' && j < s_.size() && s_[j] == '.') ++j;
            return j < s_.size() && text::isDigit(s_[j]);
        }
        return false;
    }

    [[noreturn]] void failHere(const std::string& what) const {
        std::string got = atEnd() ? "unexpected end" : "unexpected " + describeChar(peek());
        fail(what + " at offset " + std::to_string(i_) + ": " + got);
    }

    double number(const std::string& what) {
        size_t j = i_;
        if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
        size_t digits = 0;
        while (j < s_.size() && text::isDigit(s_[j]))
            ++j, ++digits;
        if (j < s_.size() && s_[j] == '.') {
            ++j;
            while (j < s_.size() && text::isDigit(s_[j]))
                ++j, ++digits;
        }
        if (digits == 0) failHere(what);
        // An exponent only counts when digits follow it, so "2em" stays "2" "em".
        if (j < s_.size() && (s_[j] == 'e' || s_[j] == 'E')) {
            size_t k = j + 1;
            if (k < s_.size() && (s_[k] == '+' || s_[k] == '-')) ++k;
            if (k < s_.size() && text::isDigit(s_[k])) {
                while (k < s_.size() && text::isDigit(s_[k]))
                    ++k;
                j = k;
            }
        }
        const char* first = s_.data() + i_;
        const char* last = s_.data() + j;
        if (*first == '+') ++first;
        double v = 0;
        auto [end, ec] = std::from_chars(first, last, v);
        if (ec != std::errc() || end != last || !std::isfinite(v)) {
            fail(what + " at offset " + std::to_string(i_) + ": number out of range");
        }
        i_ = j;
        return v;
    }

    // Arc flags may stand without separators ("a1 1 0 011 1").
    bool flag(const std::string& what) {
        char c = peek();
        if (c != '0' && c != '1') failHere(what);
        ++i_;
        return c == '1';
    }

  private:
    std::string_view s_;
    size_t i_ = 0;
};
} // namespace cb::svg::detail
