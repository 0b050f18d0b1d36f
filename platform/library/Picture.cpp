/*
 * Builds display symbols and timelines from the groups of a parsed SVG document. readPicture takes
 * the region groups in document order, appends each one's artwork and then the clip that places
 * it, and stacks the clips by a running counter. The line group is set aside during that loop and
 * added last. The symbols go into the caller's vector, while the picture's own timeline is just
 * returned.
 */
#include "platform/library/Picture.h"

#include <stdexcept>

#include "platform/library/Library.h"

namespace cb {
namespace {
uint32_t hexColor(const std::string& s, const std::string& where) {
    if (s.size() == 7 && s[0] == '#') {
        try {
            size_t used = 0;
            unsigned long v = std::stoul(s.substr(1), &used, 16);
            // stoul stops at the first character it cannot read: "#12345g" gives used = 5 and
            // falls through to the throw below.
            if (used == 6) return uint32_t(v);
        } catch (const std::logic_error&) {
        }
    }
    throw std::runtime_error(where + ": region colour \"" + s + "\" is not #rrggbb");
}

std::shared_ptr<TimelineData> frames(int count) {
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = count;
    t->scenes.push_back({"Scene 1", 1, count, {}});
    return t;
}
} // namespace

std::shared_ptr<TimelineData> readPicture(const std::string& className, const svg::Document& doc,
                                          const std::string& where, std::vector<SymbolDef>& defs) {
    auto picture = frames(1);
    const svg::Group* lines = nullptr;
    int id = 0;
    for (const auto& g : doc.groups) {
        if (g.id == "lines") {
            lines = &g;
            continue;
        }
        // Group "sky" of class "Page" yields the shape "Page_sky_art" and the clip "Page_sky", so
        // a repeated group id repeats a class name.
        std::string shape = className + "_" + g.id + "_art";
        SymbolDef art;
        art.className = shape;
        art.kind = SymbolDef::Kind::Shape;
        art.art = std::make_shared<VectorGraphic>(g.art);
        defs.push_back(std::move(art));

        auto region = frames(2);
        Keyframe k;
        k.color = ColorTransform::tint(hexColor(g.dataColor, where + " group " + g.id));
        // Both frames place the same shape through an instance of their own; first = last = f
        // shows one of them at a time.
        for (int f = 1; f <= 2; ++f) {
            PlacedInstance in;
            in.id = f;
            in.symbol = shape;
            in.first = in.last = f;
            k.frame = f;
            in.keys.push_back(k);
            region->instances.push_back(in);
        }
        SymbolDef rd;
        rd.className = className + "_" + g.id;
        rd.kind = SymbolDef::Kind::Clip;
        rd.timeline = region;
        defs.push_back(std::move(rd));

        PlacedInstance in;
        in.id = id;
        // Later groups lie above earlier ones. After the loop `id` equals the number of regions,
        // which puts the line layer over them.
        in.depth = id++;
        in.symbol = className + "_" + g.id;
        in.name = g.id;
        in.keys.push_back({});
        picture->instances.push_back(in);
    }
    if (!lines) throw std::runtime_error(where + ": the picture has no \"lines\" group");

    SymbolDef lineArt;
    lineArt.className = className + "_lines_art";
    lineArt.kind = SymbolDef::Kind::Shape;
    lineArt.art = std::make_shared<VectorGraphic>(lines->art);
    defs.push_back(std::move(lineArt));
    auto linesClip = frames(1);
    PlacedInstance la;
    la.symbol = className + "_lines_art";
    la.keys.push_back({});
    linesClip->instances.push_back(la);
    SymbolDef ld;
    ld.className = className + "_lines";
    ld.kind = SymbolDef::Kind::Clip;
    ld.timeline = linesClip;
    defs.push_back(std::move(ld));

    PlacedInstance li;
    li.id = id;
    li.depth = id;
    li.symbol = className + "_lines";
    li.name = "lines_movie";
    li.keys.push_back({});
    picture->instances.push_back(li);

    return picture;
}

} // namespace cb
