#pragma once

#include "content/geometry/Shape.h"

class Spec;

/// A small flat drawing on the unit square (x right, y up) that is painted onto faces: a door, a clock, a sign.
class Motif {
public:
    /// How far above a face each kind of paintwork starts, in steps too small to see.
    enum Coat { edgeCoat = 1, trimCoat, fittingCoat, signCoat = 5 };

    /// Reads the list of strokes `name` in `spec`.
    Motif(const Spec& spec, const std::string& name);

    /// Stretches it over `face`, which belongs to `shape`.
    void Cover(Shape& shape, const Facet& face, Coat coat) const;
    /// Casts it, spanning `right` and `up` from `corner`, onto the open faces of `shape` that look at it from no more
    /// than `reach` away.
    void Project(Shape& shape, Vector3 corner, Vector3 right, Vector3 up, float reach) const;

    /// The light and dark rims of a toy block, for a face that is no rectangle: the shader cannot follow its edges.
    static void PaintEdges(Shape& shape, const Facet& face);
    /// Paints the lowest `height` of `face`.
    static void PaintBand(Shape& shape, const Facet& face, float height, Color color);
    /// Towards white above 0, towards ink below.
    static Color Shade(Color color, float amount);

private:
    struct Stroke {
        std::vector<Vector2> outline;
        std::optional<Color> color;  ///< Without one it takes the face's.
        float shade = 0;
        int layer = 0;  ///< One above the highest stroke that it covers.
    };

    void Add(Stroke stroke);
    void Paint(Shape& shape, const Facet& face, Vector3 corner, Vector3 right, Vector3 up, Coat coat) const;

    std::vector<Stroke> strokes;
};
