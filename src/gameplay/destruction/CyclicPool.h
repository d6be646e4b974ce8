#pragma once

#include "engine/scene/Resources.h"

/// Instances of one template, all built at once and handed out in turn, whether or not they are still in use.
template <class Item>
class CyclicPool {
public:
    CyclicPool() = default;
    /// Builds them in a folder of their own under `parent`. The template's root must carry an `Item`.
    CyclicPool(const NodeTemplate& recipe, int count, Node& parent) {
        Node& folder = parent.AddChild(recipe.name);
        for (int i = 0; i < count; ++i) items.emplace_back(Instantiate(recipe, &folder).template Get<Item>());
    }

    const std::vector<Ref<Item>>& all() const { return items; }
    /// The one that `Take` gives next.
    Item& next() const { return *items[index]; }
    Item& Take() {
        Item& item = next();
        index = (index + 1) % items.size();
        return item;
    }

private:
    std::vector<Ref<Item>> items;
    size_t index = 0;
};
