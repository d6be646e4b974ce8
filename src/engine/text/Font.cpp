/*
 * Finds installed faces through fontconfig, shapes text with HarfBuzz and draws glyph outlines
 * with FreeType. Both libraries open the same file and face index, so the glyph ids that shaping
 * yields are valid for loading outlines. Shape looks each id up through GlyphOf, which measures a
 * glyph once and caches it. Rasterize later draws into the box that was measured there.
 */
#include "engine/text/Font.h"

#include "engine/text/DistanceField.h"

#include <unordered_map>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace {

// Glyphs are drawn three times as large along each side and reduced again by MakeDistanceField,
// which needs an odd factor.
constexpr int oversampling = 3;

// The release function is part of the type, so an Owned handle stores no deleter of its own.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

struct FontFile {
    std::string path;
    int faceIndex;
};

/// Where the system keeps `family` in `weight` (fontconfig's scale). Fontconfig always offers its closest match, so
/// anything but the face asked for counts as not installed: text would be measured in a face the game was not made for.
FontFile Installed(const char* family, int weight) {
    const auto missing = [&] { return std::runtime_error(fmt::format("The font {} is not installed", family)); };
    if (!FcInit()) throw missing();
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight, nullptr));
    // Fontconfig expects both substitutions before a match: the first applies the system's rules,
    // the second fills in what is still unset.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, wanted.get(), &result));
    if (!match) throw missing();

    bool sameFamily = false;
    FcChar8* name = nullptr;
    // A face can carry several family names, for example in different languages, and one that
    // matches is enough.
    for (int n = 0; !sameFamily && FcPatternGetString(match.get(), FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        sameFamily = FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0;
    }
    // If the match states no weight, -1 remains and the face counts as not installed.
    int matchedWeight = -1, faceIndex = 0;
    FcChar8* file = nullptr;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &matchedWeight);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &faceIndex);
    if (!sameFamily || matchedWeight != weight || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw missing();
    // The path belongs to the matched pattern, so it is copied into the result before the pattern
    // is released.
    return {reinterpret_cast<const char*>(file), faceIndex};
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig loses a few bytes of its own while it reads the system's configuration, once a process, out of reach of
/// any call of ours. Its frames carry no frame pointers, so only the library's name is left to know the leak by.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

struct Font::Data {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;  ///< The library owns it.
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    // References to the values of an unordered_map survive its growth, which the pointers handed
    // out by Shape rely on.
    std::unordered_map<uint32_t, Glyph> glyphs;
};

Font& Font::Main() {
    // If the lambda throws, the static stays uninitialised and the next call tries again.
    static Font font = [] {
        const FontFile file = Installed("Open Sans", FC_WEIGHT_EXTRABOLD);
        return Font(file.path.c_str(), file.faceIndex);
    }();
    return font;
}

Font& Font::Fallback(std::string_view language) {
    constexpr const char* families[] = {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC"};
    static std::unique_ptr<Font> faces[std::size(families)];
    // Only these exact tags are told apart; anything else, including other forms of "zh", gets the
    // third family.
    const int index = language == "ja" ? 0 : language == "ko" ? 1 : language == "zh-TW" ? 3 : 2;
    // A face is loaded when first asked for, so the other families need not be installed.
    if (!faces[index]) {
        const FontFile file = Installed(families[index], FC_WEIGHT_BOLD);
        faces[index] = std::make_unique<Font>(file.path.c_str(), file.faceIndex);
    }
    return *faces[index];
}

Font::Font(const char* path, int faceIndex) : data(std::make_unique<Data>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // The library is owned before the face is opened, so the throw below still frees it.
    data->library.reset(library);
    if (FT_New_Face(library, path, faceIndex, &data->face))
        throw std::runtime_error(fmt::format("The font {} is not installed", path));

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path));
    // HarfBuzz objects are reference-counted: the face keeps the blob and the font keeps the face,
    // so these handles may go at the end.
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), unsigned(faceIndex)));
    // A new HarfBuzz font is scaled to the face's units per em, which is why Shape divides its
    // positions by that number.
    data->shaper.reset(hb_font_create(face.get()));
}

// Defined here because Data must be a complete type where it is destroyed.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t id;
    return hb_font_get_nominal_glyph(data->shaper.get(), character, &id);
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view text, std::string_view language) {
    hb_buffer_t* buffer = data->buffer.get();
    // The buffer is reused from call to call, so its results are copied out before returning.
    hb_buffer_reset(buffer);
    // The text goes in as UTF-32, so a cluster is the index of a character in it.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language.data(), int(language.size())));
    // Fills in only what is unset, such as the script; the direction and language above stay.
    hb_buffer_guess_segment_properties(buffer);
    // A caret must be able to stand between "f" and "i".
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(data->shaper.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // In a face of 1000 units per em, an advance of 600 becomes 0.6, which callers can multiply by
    // any text size.
    const float em = data->face->units_per_EM;
    std::vector<Shaped> shaped;
    shaped.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({&GlyphOf(infos[i].codepoint), int(infos[i].cluster), float(positions[i].x_advance) / em,
                          Vector2(positions[i].x_offset, positions[i].y_offset) / em});
    }
    return shaped;
}

const Glyph& Font::GlyphOf(uint32_t id) {
    const auto [found, isNew] = data->glyphs.try_emplace(id, Glyph{this, id});
    Glyph& glyph = found->second;
    const FT_Face face = data->face;
    // A blank glyph such as a space, or one that does not load, stays in the cache without a
    // measured box and is not loaded again.
    if (!isNew || FT_Load_Glyph(face, id, FT_LOAD_NO_SCALE) || face->glyph->outline.n_points == 0) return glyph;

    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const float toPixels = float(Glyph::emPixels) / face->units_per_EM;
    // Rounding outward keeps the box on whole pixels: an outline from 1.3 to 20.6 takes 1 to 21,
    // before the margin for the distance field is added on both sides.
    const Vector2 min = glm::floor(Vector2(box.xMin, box.yMin) * toPixels) - float(Glyph::spreadPixels);
    const Vector2 max = glm::ceil(Vector2(box.xMax, box.yMax) * toPixels) + float(Glyph::spreadPixels);
    glyph.pixels = max - min;
    // The area is in ems, so it does not depend on the pixel size.
    glyph.area = {min / float(Glyph::emPixels), max / float(Glyph::emPixels)};
    return glyph;
}

std::vector<uint8_t> Font::Rasterize(const Glyph& glyph) const {
    const Vector2Int size = glyph.pixels * oversampling;
    // It starts as zeros, so a glyph that fails to load gives a field that is outside everywhere.
    std::vector<uint8_t> coverage(size_t(size.x * size.y));

    const FT_Face face = data->face;
    if (!FT_Load_Glyph(face, glyph.id, FT_LOAD_NO_SCALE)) {
        // Outlines are in 64ths of a pixel, and matrices in 65,536ths.
        constexpr double em = Glyph::emPixels * oversampling * 64;
        // Maps units_per_EM font units to em, the enlarged em in 64ths of a pixel.
        const auto scale = FT_Fixed(em * 65536 / face->units_per_EM);
        const FT_Matrix matrix{scale, 0, 0, scale};
        FT_Outline* outline = &face->glyph->outline;
        FT_Outline_Transform(outline, &matrix);
        // Moves the lower left corner of the measured box to the origin, where the bitmap begins.
        FT_Outline_Translate(outline, std::lround(-glyph.area.min.x * em), std::lround(-glyph.area.min.y * em));
        // Rows come before the width here. The pitch equals the width, so the rows lie without
        // padding, as MakeDistanceField indexes them; being positive, it puts the top row first.
        const FT_Bitmap bitmap{unsigned(size.y), unsigned(size.x), size.x, coverage.data(), 256, FT_PIXEL_MODE_GRAY};
        FT_Outline_Get_Bitmap(data->library.get(), outline, &bitmap);
    }
    // The reduction undoes the oversampling, leaving one byte for each of the glyph's pixels.
    return MakeDistanceField(coverage, size, oversampling, Glyph::spreadPixels);
}
