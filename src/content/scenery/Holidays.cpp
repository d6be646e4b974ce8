/*
 * Fills the two holiday lists of the skins with templates that only draw a prop of the kit,
 * without making it breakable.
 */
#include "content/scenery/Holidays.h"

#include "content/Content.h"
#include "economy/skins/SkinsManager.h"
#include "engine/render/MeshRenderer.h"

namespace {

std::shared_ptr<const NodeTemplate> Decoration(const std::string& model) {
    return std::make_shared<NodeTemplate>(model, [model](Node& root) {
        // Looked up when the template's function runs, so `Content::Instance` must be set by then.
        const Blueprint::Block& prop = Content::Instance->Prop(model);
        Node& look = root.AddChild("Look");
        // The mesh lies around its own middle; this offset puts it back where the prop stands
        // relative to the root.
        look.SetLocalPosition(prop.frame.origin);
        look.Add<MeshRenderer>(prop.model->mesh());
    });
}

}  // namespace

void StockHolidayDecorations(SkinsManager& skins) {
    skins.obj_hall = {Decoration("pumpkinLantern"), Decoration("pumpkinHeap"), Decoration("ghost"),
                      Decoration("cauldron")};
    skins.obj_chris = {Decoration("festiveTree"), Decoration("presents"), Decoration("candyCane"),
                       Decoration("smallSnowman")};
}
