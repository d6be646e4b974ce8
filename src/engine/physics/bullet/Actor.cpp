/*
 * Keeps a Bullet body and a node in step, in both directions. Component changes queue the actor,
 * and `Refresh` later takes shape, mass, layers and pose from the nodes. Around a step, forces
 * become velocities, slow bodies settle towards sleep and the pose reached is recorded;
 * `WriteNode` then blends the last two poses into the node. `world.writing` names the actor being
 * written, which tells the simulation's own moves from outside ones. Bullet's pose is that of the
 * centre of mass, so `center` is applied on the way in and taken off on the way out.
 */
#include "engine/physics/bullet/Actor.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/World.h"
#include "engine/scene/Node.h"

namespace Simulation {
namespace {

constexpr float restSpeed = 1.5f;  ///< Units per second. A body that stays slower than both falls asleep.
constexpr float restSpin = 0.3f;   ///< Radians per second.
/// A node is not moved by less than this, in units and in quaternion components: nobody could see it, and a pile
/// that barely stirs then costs nothing to draw.
constexpr float unseenShift = 1e-3f, unseenTurn = 1e-4f;

// A quaternion and its negative are the same rotation, hence the absolute value. The limit lets a
// turn of about 0.16 degrees pass as none.
bool Alike(Quaternion a, Quaternion b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

}  // namespace

Actor::Actor(Component& owner, RigidBody* body)
    : owner(owner), body(body), bullet(0, nullptr, nullptr), world(Physics::Instance->world()) {
    // `Of` gets from a Bullet object or proxy back to the actor through these pointers. Bullet
    // keeps the addresses, so an actor must stay where it was built.
    bullet.setUserPointer(this);
    bullet.setBroadphaseHandle(&proxy);
    bullet.setSleepingThresholds(restSpeed, restSpin);
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);  // Which also leaves out the costly gyroscopic force.
    proxy.m_clientObject = &bullet;
    // Bullet's own filter lets everything through; layers are judged by the world's pair finder.
    proxy.m_collisionFilterGroup = proxy.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    proxy.m_uniqueId = world.NextId();
    fixtures.reserve(1);
}

Actor::~Actor() {
    // An actor still in the queue has to be dealt with while its members exist.
    if (changed) world.Flush();
}

void Actor::Attach(Fixture& fixture) {
    fixtures.push_back(&fixture);
    fixture.actor = this;
    reshaped = true;
    MarkChanged();
}

void Actor::Detach(Fixture& fixture) {
    std::erase(fixtures, &fixture);
    fixture.actor = nullptr;
    reshaped = true;
    MarkChanged();
}

void Actor::MarkChanged() {
    // An actor is queued once until it is updated. One that is in the world but no longer wants to
    // be must get through, or it would never be taken out.
    if (changed || (!inWorld() && !wantsWorld())) return;
    changed = true;
    world.Enqueue(*this);
}

void Actor::OnMoved() {
    // Outside of writing, a move is somebody else's and needs a refresh. During writing, a fixed
    // or kinematic actor carried along by its parent needs one too, while a dynamic actor ignores
    // the move it made itself.
    if (!world.writing || !isDynamic()) return MarkChanged();
    // A simulated body is not dragged along by a simulated body above it.
    if (world.writing != this) world.Displace(*this);
}

bool Actor::wantsWorld() const {
    return !fixtures.empty() && (!body || body->settings().detectCollisions);
}

bool Actor::wantsDynamic() const {
    return body && !body->isKinematic() && wantsWorld();
}

bool Actor::Ignores(const Actor& other) const {
    if (!hasIgnores || !other.hasIgnores) return false;
    for (const Fixture* mine : fixtures) {
        for (const Fixture* theirs : other.fixtures) {
            // One ignored pair of colliders lets the two whole bodies pass through each other.
            if (mine->collider.Ignores(theirs->collider)) return true;
        }
    }
    return false;
}

Vector3 Actor::NodeCenter() const {
    return owner.node().position() + owner.node().rotation() * center;
}

void Actor::Refresh(bool wasDynamic) {
    // The order matters: inertia is worked out from the shape, and the pose below needs the new
    // `center`. There must be at least one fixture, and `dynamicIndex` must already hold the new
    // state, since `wasDynamic` carries the old one.
    RefreshShape();
    RefreshMass();
    layers = {};
    for (Fixture* fixture : fixtures) {
        fixture->layer = fixture->collider.node().layer();
        layers.bits |= 1u << fixture->layer;
    }
    layer = fixtures[0]->layer;
    hasIgnores = std::ranges::any_of(fixtures, [](const Fixture* f) { return f->collider.ignoresAny(); });

    const Pose pose{NodeCenter(), glm::normalize(owner.node().rotation())};
    // Compared with the pose last written to the node, not with Bullet's, so a node that lags
    // behind while gliding does not count as moved.
    const bool jumped = glm::distance(pose.position, drawn.position) > 1e-2f || !Alike(pose.rotation, drawn.rotation);
    if (jumped || !wasDynamic || !isDynamic()) {
        // All three poses are set, or the next write would glide over from the old place.
        before = after = drawn = pose;
        gliding = false;
        bullet.setCenterOfMassTransform(ToBullet(pose.position, pose.rotation));
    }
    disturbed |= jumped || reshaped;
    if (!isDynamic()) {
        // Fixed and kinematic actors are parked asleep; a tag of -1 is Bullet's mark for belonging
        // to no island.
        bullet.forceActivationState(ISLAND_SLEEPING);
        bullet.setIslandTag(-1);
        bullet.setCompanionId(-1);
    } else if (disturbed || !wasDynamic) {
        Wake();
    }
    // Comes last because it reads both the new shape and the new transform.
    RefreshBox();
}

void Actor::RefreshShape() {
    const Node& node = owner.node();
    // `|=` still calls `SetScale` when the flag is already set, so no fixture misses its new
    // scale.
    for (Fixture* fixture : fixtures) reshaped |= fixture->SetScale(fixture->collider.node().scale());

    Fixture& first = *fixtures[0];
    // A lone collider on the body's own node needs no compound: the centre of its hull becomes the
    // centre of mass, and its offset is nothing.
    if (fixtures.size() == 1 && &first.collider.node() == &node) {
        center = first.hull->center * node.scale();
        first.offset.setIdentity();
        bullet.setCollisionShape(first.hull->isGround() ? &world.groundShape()
                                                        : static_cast<btCollisionShape*>(&first));
        return;
    }

    const btTransform toBody = ToBullet(node.position(), node.rotation()).inverse();
    btVector3 weighted{0, 0, 0};
    float total = 0;
    for (const Fixture* fixture : fixtures) {
        // The box volume stands in for the share of the mass; using half sizes is fine, as the
        // factor 8 cancels out. Volumes 1 and 3 at x = 0 and x = 4 put the centre at 12 / 4 = 3.
        const float volume = fixture->halfSize().x * fixture->halfSize().y * fixture->halfSize().z;
        weighted += toBody * fixture->NodePose().getOrigin() * volume;
        total += volume;
    }
    center = FromBullet(weighted / total);
    for (Fixture* fixture : fixtures) {
        btTransform offset = toBody * fixture->NodePose();
        // Bullet places a body by its centre of mass, so children are measured from there.
        offset.getOrigin() -= ToBullet(center);
        // Shifts up to 0.01 and tiny turns do not count as a new shape, which would make the
        // contacts stale.
        reshaped |= offset.getOrigin().distance(fixture->offset.getOrigin()) > 1e-2f ||
                    !Alike(FromBullet(offset.getRotation()), FromBullet(fixture->offset.getRotation()));
        fixture->offset = offset;
    }
    if (!reshaped) return;
    if (!compound) compound = std::make_unique<btCompoundShape>(false, int(fixtures.size()));
    // Bullet fills a gap with the last child, so removing from the end leaves the remaining
    // indices valid.
    for (int i = compound->getNumChildShapes(); i-- > 0;) compound->removeChildShapeByIndex(i);
    // With no children left this empties the box. Adding a child only enlarges it, so the old
    // extent would otherwise stay.
    compound->recalculateLocalAabb();
    for (Fixture* fixture : fixtures) compound->addChildShape(fixture->offset, fixture);
    bullet.setCollisionShape(compound.get());
}

void Actor::RefreshMass() {
    const RigidBody::Settings settings = body ? body->settings() : RigidBody::Settings{};
    // Bullet treats mass 0 as immovable, which is what scenery and kinematic bodies need.
    const float mass = isDynamic() ? settings.mass : 0;
    btVector3 inertia{0, 0, 0};
    // Inertia left at zero becomes a zero inverse, so no torque can turn the body.
    if (mass > 0 && !settings.freezeRotation) bullet.getCollisionShape()->calculateLocalInertia(mass, inertia);
    bullet.setMassProps(mass, inertia);
    // `setMassProps` updates the local inertia only; torques use the world tensor derived from it.
    bullet.updateInertiaTensor();
    bullet.setFriction(settings.friction);
    bullet.setRestitution(settings.bounciness);
}

void Actor::RefreshBox() {
    // The ground's Bullet shape is shared through the world, so the box comes from the fixture
    // instead.
    const btCollisionShape* shape = fixtures[0]->hull->isGround() ? fixtures[0] : bullet.getCollisionShape();
    shape->getAabb(bullet.getWorldTransform(), proxy.m_aabbMin, proxy.m_aabbMax);
    // Each box grows by half the touch distance, so two shapes that far apart already have meeting
    // boxes.
    const btVector3 reach = btVector3{1, 1, 1} * (Fixture::touchDistance / 2);
    proxy.m_aabbMin -= reach;
    proxy.m_aabbMax += reach;
}

void Actor::Wake() {
    frozenAsleep = false;
    // Others stay parked asleep in Bullet; for them, clearing the flag is all that waking means.
    if (isDynamic()) bullet.activate(true);
}

void Actor::Accelerate(Vector3 gravity) {
    constexpr float step = Time::physicsStep;
    const RigidBody::Settings& settings = body->settings();
    // The exchange empties the force, so it acts for one step. Gravity is already an acceleration
    // and is not divided by the mass. `body` must not be null here.
    const Vector3 acceleration = std::exchange(force, {}) / settings.mass + (settings.useGravity ? gravity : Vector3{});
    const btVector3 turning = bullet.getInvInertiaTensorWorld() * ToBullet(std::exchange(torque, {}));
    // With a damping of 0.5 and a step of 0.02 seconds, 0.99 of the speed remains. The clamp keeps
    // a very large damping from reversing the motion.
    bullet.setLinearVelocity((bullet.getLinearVelocity() + ToBullet(acceleration) * step) *
                             Clamp01(1 - settings.linearDamping * step));
    bullet.setAngularVelocity((bullet.getAngularVelocity() + turning * step) *
                              Clamp01(1 - settings.angularDamping * step));
}

void Actor::CapSpin() {
    const btVector3& spin = bullet.getAngularVelocity();
    if (spin.length2() <= RigidBody::maxSpin * RigidBody::maxSpin) return;
    // Shortens the spin to the limit and keeps its axis.
    bullet.setAngularVelocity(spin.normalized() * RigidBody::maxSpin);
}

void Actor::Settle() {
    bullet.updateDeactivation(Time::physicsStep);
    if (!bullet.wantsSleeping()) {
        // A body that stirs before it has fallen asleep goes back to plain active.
        if (bullet.getActivationState() != DISABLE_DEACTIVATION) bullet.setActivationState(ACTIVE_TAG);
        return;
    }
    if (bullet.isStaticOrKinematicObject()) return bullet.setActivationState(ISLAND_SLEEPING);
    // This merely asks for sleep: in Bullet an island falls asleep as a whole, so a resting body
    // does not freeze while one touching it still moves.
    if (bullet.getActivationState() == ACTIVE_TAG) bullet.setActivationState(WANTS_DEACTIVATION);
    if (bullet.getActivationState() == ISLAND_SLEEPING) {
        // Clears the remaining creep, which would otherwise return on waking.
        bullet.setLinearVelocity({0, 0, 0});
        bullet.setAngularVelocity({0, 0, 0});
    }
}

void Actor::RecordPose() {
    // The end of the last step becomes the start of this one, which gives `WriteNode` its two
    // ends.
    before = after;
    after = {FromBullet(bullet.getWorldTransform().getOrigin()), FromBullet(bullet.getOrientation())};
}

void Actor::WriteNode(float blend) {
    // Of the two signs for the same rotation, the one nearer to the start makes the blend turn the
    // short way round.
    const Quaternion target = glm::dot(before.rotation, after.rotation) < 0 ? -after.rotation : after.rotation;
    const Pose pose{glm::mix(before.position, after.position, blend),
                    glm::normalize(before.rotation * (1 - blend) + target * blend)};
    // The smaller difference is the real turn, as either sign may come out of the blend.
    const float turned =
        std::min(glm::length(pose.rotation - drawn.rotation), glm::length(pose.rotation + drawn.rotation));
    // Measured from the last written pose, so a slow drift adds up until it is written. Four
    // shifts of 0.0003 in one direction make 0.0012 and pass the limit.
    if (glm::distance(pose.position, drawn.position) < unseenShift && turned < unseenTurn) return;
    drawn = pose;
    world.writing = this;
    // Steps back from the centre of mass to the node's origin, the reverse of `NodeCenter`.
    owner.node().SetPose(drawn.position - drawn.rotation * center, drawn.rotation);
    world.writing = nullptr;
    // A node reports a move only if its pose was read since the last one.
    for (const Fixture* fixture : fixtures) fixture->collider.node().matrix();
}

bool Actor::standsAlone() const {
    const Node& node = owner.node();
    // True when the parent is the root, which is the node that has no parent itself.
    return node.children().empty() && node.parent() && !node.parent()->parent();
}

}  // namespace Simulation
