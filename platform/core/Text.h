/*
 * Classifies and lower-cases single chars by plain comparison, and trim uses isSpace to narrow a
 * view from both ends without copying.
 */
#pragma once
#include <string_view>

namespace cb::text {

// The ASCII classes the markup parsers share; locale-free on purpose.
inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The result points into the caller's text, which must outlive it; all-space input gives an empty
// view.
inline std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace cb::text
