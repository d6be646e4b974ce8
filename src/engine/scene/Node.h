#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>

/// While one lives, new components wait. When the outermost ends they are created and enabled in the order in which
/// they were added, so that each finds its whole tree built and its fields set.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

enum class Inactive { skip, include };

/// An object in a scene: a transform, components and children. A scene is itself a node without a parent.
class Node final : public Object {
public:
    /// Use `Create` or `AddChild`.
    Node(std::string name, Node* parent);

    /// A new node at the top of the active scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name);
    /// Takes the node and everything under it out of play at once; the memory stays until the frame is over.
    void Destroy();

    const std::string& name() const { return nodeName; }
    void SetName(std::string name) { nodeName = std::move(name); }
    /// The names from below the scene down to this node, joined by '/'.
    std::string path() const;
    int layer() const { return layerIndex; }
    void SetLayer(int layer);

    bool active() const { return isActive; }
    /// Active, and so is everything above it.
    bool activeInScene() const { return isActiveInScene; }
    void SetActive(bool value);

    Node* parent() const { return parentNode; }
    Node& scene();
    /// Null moves it to the top of its scene. It becomes the last child.
    void SetParent(Node* parent, bool keepWorldPose = true);
    /// Do not add, move or destroy children while walking this.
    std::span<Node* const> children() const { return childNodes; }
    int siblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(int index);
    /// The descendant at "child/grandchild", or null.
    Node* Find(std::string_view path);
    /// Also true for `other` itself.
    bool IsUnder(const Node& other) const;

    const Vector3& localPosition() const { return local.position; }
    const Quaternion& localRotation() const { return local.rotation; }
    const Vector3& localScale() const { return local.scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3{scale}); }

    Vector3 position() const { return matrix()[3]; }
    Quaternion rotation() const { return Resolved().worldRotation; }
    /// Exact unless a turned node stands under an unevenly scaled one.
    Vector3 scale() const { return Resolved().worldScale; }
    const Matrix4& matrix() const { return Resolved().worldMatrix; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    /// Turns it about its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(glm::normalize(local.rotation * Euler(degrees))); }
    void LookAt(Vector3 target, Vector3 up = Axis::up) { SetRotation(LookRotation(target - position(), up)); }

    Vector3 right() const { return rotation() * Axis::right; }
    Vector3 up() const { return rotation() * Axis::up; }
    Vector3 forward() const { return rotation() * Axis::forward; }
    Vector3 ToWorld(Vector3 localPoint) const { return matrix() * Vector4{localPoint, 1}; }
    Vector3 ToLocal(Vector3 worldPoint) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        bool duplicate = false;
        if constexpr (requires { component.PublishInstance(); }) duplicate = !component.PublishInstance();
        Attach(std::move(owned), HooksOf<T>(), duplicate);
        return component;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    /// Every component of this node that is a `T`, created or not.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : components) {
            if (T* found = As<T>(*component)) all.push_back(found);
        }
        return all;
    }
    /// Only ever grows, so whoever keeps a list of the components can tell that it is stale.
    unsigned componentsAdded() const { return addedCount; }

    /// On this node or the nearest above it.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !parentNode ? found : parentNode->GetInParent<T>();
    }

    /// On this node or below it, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::skip) const {
        if (T* found = Get<T>()) return found;
        for (const Node* child : childNodes) {
            if (!child->isActive && inactive == Inactive::skip) continue;
            if (T* found = child->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::skip) const {
        std::vector<T*> all;
        Collect(all, inactive);
        return all;
    }

    /// Calls `visit` for each of this node's created components. It may add, remove and destroy.
    template <class Visit>
    void ForEachComponent(Visit visit) {
        for (size_t i = 0; i < components.size(); ++i) {
            if (components[i]->isCreated && !components[i]->isRemoved) visit(*components[i]);
        }
    }

    ~Node() override;

private:
    friend class BuildScope;
    friend class Scheduler;

    template <class T>
    static T* As(Component& component) {
        return component.isRemoved ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<T*>& all, Inactive inactive) const {
        for (const auto& component : components) {
            if (T* found = As<T>(*component)) all.push_back(found);
        }
        for (const Node* child : childNodes) {
            if (child->isActive || inactive == Inactive::include) child->Collect(all, inactive);
        }
    }

    /// A hook that `T` leaves alone is still a member of `Component`; an override is not, or is private.
    template <class T>
    static constexpr uint8_t HooksOf() {
#define HOOK(bit, method)                                                                                              \
    int(!requires { requires std::is_same_v<decltype(&T::method), decltype(&Component::method)>; }) << Component::bit
        return HOOK(frame, OnFrame) | HOOK(lateFrame, OnLateFrame) | HOOK(physicsStep, OnPhysicsStep) |
               HOOK(started, OnStarted) | HOOK(moved, OnMoved) | HOOK(contact, OnContact) | HOOK(trigger, OnTrigger);
#undef HOOK
    }

    void Attach(std::unique_ptr<Component> component, uint8_t hooks, bool duplicate);
    static void Release(Component& component);
    /// Runs `visit` on the components of this node and all below it, which may change the tree meanwhile.
    void VisitTree(void (*visit)(Component&), bool activeChildrenOnly);
    void RefreshActivity();
    void SpreadActivity();
    void Unlink();
    void ExpireTree();
    void MarkMoved();
    const Node& Resolved() const {
        if (isMoved) Resolve();
        return *this;
    }
    void Resolve() const;

    std::string nodeName;
    Node* parentNode;
    std::vector<Node*> childNodes;  ///< Owned; see `Scheduler::Bury`.
    std::vector<std::unique_ptr<Component>> components;
    unsigned addedCount = 0;
    int layerIndex = 0;
    bool isActive = true, isActiveInScene, isDestroyed = false;

    struct {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
    } local;
    mutable bool isMoved = true;  ///< The world pose is stale. Then so is that of every node below.
    mutable Matrix4 worldMatrix;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale;
};
