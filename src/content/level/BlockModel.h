#pragma once

#include "content/geometry/Shape.h"
#include "engine/scene/Resources.h"

/// One distinct block, shared by all that look like it: its mesh, and the template of the cells it breaks into.
class BlockModel {
public:
    /// `shape` lies around the origin.
    explicit BlockModel(Shape shape);

    const Shape& shape() const { return whole; }
    const MeshPtr& mesh() const { return wholeMesh; }
    /// The last part of its fragment template's resource path.
    const std::string& name() const { return modelName; }
    /// The side of a cube of about its bulk, in units.
    float girth() const { return cubeSide; }

    /// The most cells it breaks into.
    int cellCount() const;
    /// Cuts it the first time.
    std::shared_ptr<const NodeTemplate> Fragments() const;

private:
    Shape whole;
    MeshPtr wholeMesh;
    std::string modelName;
    float cubeSide;
    mutable std::shared_ptr<const NodeTemplate> fragments;
};

/// Hands out one model for each distinct shape, for as long as somebody holds it.
class BlockModels {
public:
    std::shared_ptr<const BlockModel> Share(Shape shape);
    /// Null when there is none.
    std::shared_ptr<const BlockModel> Find(const std::string& name) const;

private:
    std::unordered_map<std::string, std::weak_ptr<const BlockModel>> models;
};
