/*
 * Chooses the finish and decoration of wall blocks by course and column, then adds a door and a
 * roof. Create it before the wall's blocks, since it notes the block count, and call AddDoor after
 * them, since the door is projected from that count on. It keeps references to the site and spec,
 * which must outlive it.
 */
#include "content/kit/Facade.h"

Facade::Facade(const Site& site, const Spec& spec)
    : site(site), spec(spec), firstBlock(site.assembly.blocks.size()), base(spec.Paint("base")),
      trim(spec.Paint("trim")), window(site.kit, spec, "windows"),
      spacing(glm::max(spec.Pair("spacing", Vector2{2}), 1.0f)), alternate(spec.Flag("alternate")) {}

Finish Facade::FinishOf(int row, int column) const {
    Finish finish = site.FinishOf(spec, alternate ? column : row);
    if (base && row == 0) finish = {*base, Substance::stone, Pattern::none, finish.edges};
    return finish;
}

void Facade::Decorate(Shape& shape, Facet& face, int row, int column) const {
    if (base && row == 0) return;
    // Spacing 2 picks courses 1, 3, 5; spacing 1 picks all, since 1 % 1 is 0.
    if (row % spacing.y != 1 % spacing.y) return;
    if (trim) Motif::PaintBand(shape, face, 1.5f, *trim);
    if (column % spacing.x == 1 % spacing.x) window.Put(shape, face);
}

void Facade::AddDoor(float front) const {
    const Vector2 size = spec.Pair("doorSize", Vector2{10, 12});
    if (const Motif* door = site.MotifOf(spec, "door")) site.Project(*door, firstBlock, {0, 0, -front}, size, 12);
}

void Facade::AddRoof(float height, Json footprint) const {
    const Json* roof = spec.Find("roof");
    if (!roof) return;
    if (const Json* color = spec.Inherited("color")) footprint["wall"] = *color;
    if (const Json* pattern = spec.Inherited("pattern")) footprint["wallPattern"] = *pattern;
    footprint["pattern"] = nullptr;
    site.Moved({{0, height, 0}}).Build(Spec{*roof, &spec, "roof"}, footprint);
}
