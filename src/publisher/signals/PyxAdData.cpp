/*
 * Merges what is learned of one ad over time into a single record and turns that record into the
 * short-keyed object the signals carry; the impression id is left out of that object.
 */
#include "publisher/signals/PyxAdData.h"

namespace Ostrel::PYX {

// Id and Placement are not touched. A known value stays: a record with Cpm 0.5 merged with a newer
// 0.8 keeps 0.5.
void PyxAdData::Merge(const PyxAdData& newer) {
    for (const auto text :
         {&PyxAdData::AdNetwork, &PyxAdData::CreativeId, &PyxAdData::ReviewCreativeId, &PyxAdData::PromotedAppId})
        if ((this->*text).empty()) this->*text = newer.*text;
    if (!Cpm) Cpm = newer.Cpm;
    if (!IsClicked) IsClicked = newer.IsClicked;
    if (!Duration) Duration = newer.Duration;
    if (!IsSkipped) IsSkipped = newer.IsSkipped;
    Date = newer.Date;
    IsShown = newer.IsShown;
}

OrderedJson PyxAdData::ToSignal() const {
    OrderedJson signal{{"placement", Placement}};
    PutIfSet(signal, "crea_id", CreativeId);
    PutIfSet(signal, "review_crea_id", ReviewCreativeId);
    PutIfSet(signal, "ad_network", AdNetwork);
    PutIfSet(signal, "cpm", Cpm);
    PutIfSet(signal, "date", Date);
    PutIfSet(signal, "duration", Duration);
    // Written in every case, as 0 or 1.
    signal["is_shown"] = int(IsShown);
    PutIfSet(signal, "is_clicked", IsClicked);
    PutIfSet(signal, "is_skipped", IsSkipped);
    PutIfSet(signal, "promoted_app_id", PromotedAppId);
    return signal;
}

}  // namespace Ostrel::PYX
