#pragma once

#include "content/kit/Motif.h"
#include "content/kit/Spec.h"

#include <map>

/// The library that blueprints and scenery draw on: the named colours, motifs and models under assets/kit.
class Kit {
public:
    /// Throws `std::runtime_error` when one of the files is malformed.
    Kit();
    Kit(const Kit&) = delete;
    Kit& operator=(const Kit&) = delete;

    /// The outermost scope of every content file: it holds the shared colours.
    const Spec& palette() const { return scope; }
    /// Fails at `user` when there is none of that name.
    const Motif& FindMotif(const Spec& user, const Json& name) const;
    /// Null when there is none.
    const Json* FindModel(const std::string& name) const;

private:
    Json paletteFile, models;
    Spec scope;
    std::map<std::string, Motif> motifs;
};
