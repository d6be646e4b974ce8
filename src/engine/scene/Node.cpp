/*
 * Keeps the tree of nodes and the state each node derives from its parent: whether it is active in
 * the scene, and its world pose. Activity is pushed down at once by SpreadActivity, while a
 * changed pose is merely marked stale by MarkMoved and worked out by Resolve on the next read. New
 * components wait in the Scheduler while a BuildScope is open. Destroyed nodes are handed to the
 * Scheduler too, already unlinked and expired.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

BuildScope::BuildScope() {
    ++Scheduler::Instance->buildDepth;
}

BuildScope::~BuildScope() {
    Scheduler& scheduler = *Scheduler::Instance;
    // With two nested scopes the depth goes from 2 to 1 here and nothing is released; the outer
    // one takes it to 0.
    if (--scheduler.buildDepth > 0) return;
    // The list is emptied before the loop, because releasing a component can run handlers that
    // open a new scope and fill it again.
    for (Component* component : std::exchange(scheduler.held, {})) Node::Release(*component);
}

Node::Node(std::string name, Node* parent)
    : nodeName(std::move(name)), parentNode(parent), isActiveInScene(!parent || parent->isActiveInScene) {}

Node::~Node() {
    while (!components.empty()) components.pop_back();
    for (Node* child : childNodes) std::unique_ptr<Node>{child};
}

Node& Node::Create(std::string name) {
    return Scenes::Instance->activeScene().AddChild(std::move(name));
}

Node& Node::AddChild(std::string name) {
    return *childNodes.emplace_back(std::make_unique<Node>(std::move(name), this).release());
}

// The owner and flags are set before Release, whose Refresh may already rely on them.
void Node::Attach(std::unique_ptr<Component> owned, uint8_t hooks, bool duplicate) {
    Component& component = *components.emplace_back(std::move(owned));
    ++addedCount;
    component.owner = this;
    component.hooks = hooks;
    component.isDuplicate = duplicate;
    if (Scheduler::Instance->buildDepth > 0) {
        Scheduler::Instance->held.push_back(&component);
    } else {
        Release(component);
    }
}

void Node::Release(Component& component) {
    component.isHeld = false;
    component.Refresh();
}

void Node::VisitTree(void (*visit)(Component&), bool activeChildrenOnly) {
    // Handlers may change the tree, so it is listed first. Nested visits share the one stack, which never shrinks.
    std::vector<Component*>& stack = Scheduler::Instance->visitStack;
    const size_t first = stack.size();
    auto list = [&](auto& self, const Node& node) -> void {
        for (const auto& component : node.components) stack.push_back(component.get());
        for (const Node* child : node.childNodes) {
            if (child->isActive || !activeChildrenOnly) self(self, *child);
        }
    };
    list(list, *this);
    // Goes by index, since a nested visit pushes onto the same vector and may move its storage.
    // With 5 entries in use, a nested visit starts at 5 and cuts the stack back to 5 when it ends.
    for (size_t i = first, end = stack.size(); i < end; ++i) visit(*stack[i]);
    stack.resize(first);
}

void Node::Destroy() {
    if (std::exchange(isDestroyed, true)) return;
    // With isDestroyed set this computes as inactive, so components are refreshed for the loss of
    // activity before they are finished.
    RefreshActivity();
    VisitTree([](Component& component) { component.Finish(); }, false);
    // Comes after the handlers, which can thus still reach the parent and the path.
    Unlink();
    ExpireTree();
    Scheduler::Instance->Bury(std::unique_ptr<Node>{this});
}

// Marks the descendants as destroyed as well, so that a later Destroy or SetParent on one of them
// returns early.
void Node::ExpireTree() {
    isDestroyed = true;
    for (const auto& component : components) {
        component->Finish();  // One that a handler added while the tree was going down.
        component->Expire();
    }
    for (Node* child : childNodes) child->ExpireTree();
    Expire();
}

void Node::Unlink() {
    if (parentNode) std::erase(parentNode->childNodes, this);
}

std::string Node::path() const {
    return parentNode && parentNode->parentNode ? parentNode->path() + '/' + nodeName : nodeName;
}

void Node::SetLayer(int layer) {
    if (std::exchange(layerIndex, layer) != layer) ForEachComponent([](Component& c) { c.OnLayerChanged(); });
}

void Node::SetActive(bool value) {
    isActive = value;
    RefreshActivity();
}

void Node::RefreshActivity() {
    const bool was = isActiveInScene;
    // The flags of the whole subtree settle before the first handler runs. Children switched off
    // themselves are skipped below, as they were inactive before and still are.
    SpreadActivity();
    if (was != isActiveInScene) VisitTree([](Component& component) { component.Refresh(); }, true);
}

void Node::SpreadActivity() {
    const bool now = isActive && !isDestroyed && (!parentNode || parentNode->isActiveInScene);
    // If this flag stays the same, so do those derived from it, and the walk can stop.
    if (std::exchange(isActiveInScene, now) == now) return;
    for (Node* child : childNodes) child->SpreadActivity();
}

Node& Node::scene() {
    return parentNode ? parentNode->scene() : *this;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (!parent) parent = &scene();
    // A parent from the node's own subtree is refused, as it would close a loop. This also stops a
    // scene given null, since scene() then returns the node itself.
    if (isDestroyed || parent == parentNode || parent->IsUnder(*this)) return;
    if (keepWorldPose) {
        const Vector3 parentScale = parent->scale();
        // Read while still under the old parent. World scale 6 under a parent of scale 2 becomes
        // 3; on an axis where the parent's scale is 0 the local scale is kept instead of the
        // quotient.
        local = {parent->ToLocal(position()), glm::inverse(parent->rotation()) * rotation(),
                 glm::mix(scale() / parentScale, local.scale, glm::equal(parentScale, Vector3{}))};
    }
    Unlink();
    parentNode = parent;
    parent->childNodes.push_back(this);
    MarkMoved();
    VisitTree(
        [](Component& component) {
            if (component.isCreated && !component.isRemoved) component.OnReparented();
        },
        false);
    RefreshActivity();
}

int Node::siblingIndex() const {
    return parentNode ? int(std::ranges::find(parentNode->childNodes, this) - parentNode->childNodes.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parentNode || isDestroyed) return;
    Unlink();
    std::vector<Node*>& siblings = parentNode->childNodes;
    // The index counts without this node, which has just been taken out: in A, B, C, moving A to 1
    // gives B, A, C, and 9 is clamped to 2, giving B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

Node* Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    for (Node* child : childNodes) {
        if (child->nodeName != path.substr(0, slash)) continue;
        // For "a/b" this looks for "b" in a child named "a". If that fails, the next child named
        // "a" is tried.
        if (Node* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsUnder(const Node& other) const {
    return this == &other || (parentNode && parentNode->IsUnder(other));
}

void Node::SetLocalPosition(Vector3 position) {
    if (std::exchange(local.position, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(local.rotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vector3 scale) {
    if (std::exchange(local.scale, scale) != scale) MarkMoved();
}

// A scene itself never moves, so directly under it local and world are the same.
void Node::SetPosition(Vector3 position) {
    SetLocalPosition(parentNode && parentNode->parentNode ? parentNode->ToLocal(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(parentNode && parentNode->parentNode ? glm::inverse(parentNode->rotation()) * rotation : rotation);
}

void Node::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Node::ToLocal(Vector3 worldPoint) const {
    const glm::mat3 basis{matrix()};
    // A basis flattened by a zero scale has no inverse, so the result is the origin. Under a
    // parent at x = 1 with scale 2, world x = 5 gives (5 - 1) / 2 = 2.
    return glm::determinant(basis) == 0 ? Vector3{} : glm::inverse(basis) * (worldPoint - position());
}

void Node::MarkMoved() {
    // Stopping here relies on everything below being stale already. Two moves without a read of
    // the pose in between therefore cause one round of OnMoved.
    if (std::exchange(isMoved, true)) return;
    for (Node* child : childNodes) child->MarkMoved();
    for (const auto& component : components) {
        if (component->Hears(Component::moved) && component->isCreated && !component->isRemoved) component->OnMoved();
    }
}

void Node::Resolve() const {
    isMoved = false;
    const glm::mat3 turn = glm::mat3_cast(local.rotation);
    worldMatrix = {Vector4{turn[0] * local.scale.x, 0}, Vector4{turn[1] * local.scale.y, 0},
                   Vector4{turn[2] * local.scale.z, 0}, Vector4{local.position, 1}};
    worldRotation = local.rotation;
    worldScale = local.scale;
    // A scene, or a node directly under one, takes its local pose as its world pose.
    if (!parentNode || !parentNode->parentNode) return;
    // Brings the parent up to date first, and through it those above, which keeps a fresh node
    // from standing under a stale one that can move.
    const Node& above = parentNode->Resolved();
    worldMatrix = above.worldMatrix * worldMatrix;
    worldRotation = above.worldRotation * worldRotation;
    worldScale *= above.worldScale;
}
