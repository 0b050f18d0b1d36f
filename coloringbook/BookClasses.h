#pragma once
#include <span>

#include "platform/library/Library.h"

namespace cb::book {

// A C++ class of the book and the class name it is made by.
struct BookClass {
    const char* name;
    ClassRegistry::Factory make;
};

// BookMain, ColorPaint, Symbol1A1_112, DOT, ColoringPage and SaleClip: what
// the module binds.
std::span<const BookClass> bookClasses();

// Binds them under `module`, the tag by which unloading forgets them (null:
// the app's own). False when a name is bound already.
bool bindBookClasses(const void* module);

// The book's library files, relative to the asset folder: the shell and
// palette, and the pages with their reward clips.
inline constexpr const char* BookLibrary = "coloringbook/book.json";
inline constexpr const char* PagesLibrary = "coloringbook/pages.json";

} // namespace cb::book
