#pragma once

#include "publisher/services/StoredJson.h"

namespace Ostrel::PYX {

/// What is known of one ad. An empty text is one that is not known.
struct PyxAdData {
    static void ForEachField(auto& self, auto visit) {
        visit("Id", self.Id);
        visit("Placement", self.Placement);
        visit("AdNetwork", self.AdNetwork);
        visit("Cpm", self.Cpm);
        visit("CreativeId", self.CreativeId);
        visit("ReviewCreativeId", self.ReviewCreativeId);
        visit("IsShown", self.IsShown);
        visit("IsClicked", self.IsClicked);
        visit("Duration", self.Duration);
        visit("IsSkipped", self.IsSkipped);
        visit("Date", self.Date);
        visit("PromotedAppId", self.PromotedAppId);
    }

    /// Fills the gaps from a later record of the same ad, whose date and shown flag always win.
    void Merge(const PyxAdData& newer);
    OrderedJson ToSignal() const;

    std::string Id;  ///< Of the impression.
    std::string Placement, AdNetwork;
    std::optional<double> Cpm;
    std::string CreativeId, ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    std::optional<int> Duration;  ///< Seconds.
    std::optional<bool> IsSkipped;
    std::string Date, PromotedAppId;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxAdData;
