/*
 * Fades a menu's content and dims while dims in front of it show. AddBackdrop and AddContent
 * attach a Veiled, which on each draw asks its menu's Veil how far it is covered. The answer is
 * the greatest strength among the veils on later canvases. Both calls need a Veil that GetInParent
 * can find, as they dereference the result.
 */
#include "ui/kit/Veil.h"

#include "engine/draw/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Theme.h"

namespace {

bool Dims(const Backdrop& backdrop) {
    return backdrop.look == Backdrop::dim || backdrop.look == Backdrop::celebration;
}

class Veiled : public Element {
public:
    Veiled(Veil& veil, Ref<Backdrop> backdrop) : veil(veil), backdrop(backdrop) {}

    void Affect(DrawList& list) override {
        if (backdrop && !Dims(*backdrop)) return;
        // At 0.5, content keeps half its alpha and a dim 0.5 / 0.575, about 0.87; two dims then
        // let 0.575 * 0.26 = 0.15 through, as a single one does.
        const float covered = veil->covered();
        // A dimming keeps what makes the two together as dark as one.
        list.state.alpha *= (1 - covered) / (backdrop ? 1 - Theme::popupDim.a * covered : 1);
    }

private:
    Ref<Veil> veil;
    Ref<Backdrop> backdrop;  ///< Null for content.
};

}  // namespace

void Veil::AddBackdrop(Backdrop& backdrop) {
    Veil& veil = *backdrop.node().GetInParent<Veil>();
    veil.backdrops.emplace_back(backdrop);
    backdrop.node().Add<Veiled>(veil, backdrop);
}

void Veil::AddContent(Node& content) {
    content.Add<Veiled>(*content.GetInParent<Veil>(), nullptr);
}

float Veil::covered() const {
    float most = 0;
    bool inFront = false;
    for (const Canvas* canvas : Interface::Instance->shownCanvases()) {
        const Veil* other = canvas->node().Get<Veil>();
        if (other && inFront) most = std::max(most, other->strength());
        // Set after the check, so a veil never counts itself; if its own canvas is not shown, the
        // result is 0.
        inFront |= other == this;
    }
    return most;
}

float Veil::strength() const {
    float most = 0;
    for (const Backdrop* backdrop : backdrops) {
        if (!backdrop || !Dims(*backdrop) || !backdrop->shown()) continue;
        float alpha = backdrop->color.a;
        // Groups further up count too, so a popup that fades out lifts the veil along with it.
        for (const Node* part = &backdrop->node(); part; part = part->parent()) {
            if (const CanvasGroup* group = part->Get<CanvasGroup>()) alpha *= group->alpha;
        }
        most = std::max(most, alpha);
    }
    return most;
}
