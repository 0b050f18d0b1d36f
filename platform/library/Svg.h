#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/VectorData.h"

namespace cb::svg {

// One element group of an SVG document that carries an id, with the vector
// artwork beneath it (transforms applied, in the document's coordinates).
struct Group {
    std::string id;
    std::string dataColor; // the group's data-color attribute, "" if none
    VectorGraphic art;
};

struct Document {
    double width = 0, height = 0; // from width/height or the viewBox
    VectorGraphic art;            // everything, in document order
    std::vector<Group> groups;    // the top-level <g> elements that have an id, in order
};

// Parses SVG text. On failure returns nullptr and sets `error` to a message
// that names `sourceName` and the place (element, attribute, offset).
// Documents nested deeper than 64 elements or holding more than 200000 are
// refused. Elements that draw nothing here (text, images, gradients) are
// skipped with a note in the trace.
std::shared_ptr<Document> parse(const std::string& text, const std::string& sourceName,
                                std::string& error);
std::shared_ptr<Document> parseFile(const std::string& path, std::string& error);

// Parses SVG path data ("M10 10 L 20 20 Q ... Z", all commands, relative and
// absolute, arcs converted to cubics). Returns false with `error` on bad data.
bool parsePathData(const std::string& d, std::vector<PathCmd>& out, std::string& error);

} // namespace cb::svg
