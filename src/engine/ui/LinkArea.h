#pragma once

#include "engine/ui/Control.h"

/// Takes the taps on the `<link=id>` parts of the label on its node.
class LinkArea : public Control {
public:
    explicit LinkArea(std::function<void(const std::string& id)> onLink) : onLink(std::move(onLink)) {}

    Hit HitAt(Vector2 point) const override { return LinkAt(point) ? Hit::inside : Hit::miss; }
    void OnTap(Vector2 point) override;

private:
    std::optional<std::string> LinkAt(Vector2 localPoint) const;

    std::function<void(const std::string&)> onLink;
};
