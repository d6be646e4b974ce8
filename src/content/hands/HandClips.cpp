/*
 * Builds the keyed animations of both hands and works out the pose of a clip at a given time.
 * HandClipsFor starts from the fixed poses, adds an idle and a throw clip for each bomb type, and
 * then the clips that belong to no bomb. At eases between two neighbouring keys and adds breathing
 * to looping clips. The same numbers serve either side, because the glove mirrors them when it is
 * placed.
 */
#include "content/hands/HandClips.h"

#include "content/hands/HandsRig.h"
#include "engine/anim/Easing.h"

namespace {

using namespace HandStates;
using Shape = HandShape;

// Length of a held clip and so of one breath, since At fits a single wave into the duration.
constexpr float breathSeconds = 2.6f;

/// What the clips start from. Made on demand, because the shapes are themselves set up before `main`.
struct Poses {
    HandPose bomb{Shape::cradle, {3.2f, -5.2f, 0}, {0, 0, 4}};
    HandPose detonator{Shape::handle, {3.4f, -5.4f, 0}, {0, 8, 20}};
    HandPose gun{Shape::handle, {3.2f, -6.5f, 0}, {-26, -22, 6}};
    HandPose ready{Shape::release, {3.5f, -6.2f, 0}, {18, 0, 6}};
    // A spread of 0 fixes these hands about the middle, because they must meet on one object
    // however wide the screen is. Mirrored, the two barrel hands stand at x -1.75 and 1.75.
    HandPose barrel{Shape::clasp, {1.75f, -5.2f, 0}, {}, 0};
    HandPose button{Shape::clasp, {2.1f, -5.3f, 0}, {}, 0};
    HandPose finger{Shape::pointing, {0.5f, -2.7f, -1}, {}, 0};
    HandPose like{Shape::thumbsUp, {2.9f, -3.8f, -1.5f}, {0, 0, -4}};
    HandPose away{Shape::cradle, {5, -16.5f, 0}, {30, 0, 0}};
};

/// With a gun in the left hand, the right one only feeds it.
bool IsFired(BombType type) {
    return type == BombType::ball || type == BombType::rocket;
}

HandClip Hold(std::string_view name, const HandPose& pose) {
    // Both keys are equal, so the only movement is the breathing that At adds.
    return {name, {{0, pose}, {breathSeconds, pose}}, 0.24f, true};
}

/// The bomb leaves at once, so there is no wind-up: a flick forward, and down to fetch the next.
HandClip Toss(std::string_view name, const HandPose& from, Vector3 reach, const HandPose& end) {
    // The grip opens while the hand moves, as shape and position mix together. A bomb at (3.2,
    // -5.2, 0) thrown with reach (-0.9, 2.6, 3) is let go at (2.3, -2.6, 3).
    const HandPose out = from.With(Shape::release).Moved(reach, {24, 0, 8});
    return {name, {{0, from}, {0.1f, out}, {0.22f, out.Moved({-0.3f, -0.9f, 0.8f}, {22, 0, 4})}, {0.48f, end}}, 0.05f};
}

/// Knocked aside and back again.
HandClip Jolt(std::string_view name, const HandPose& pose, Vector3 by, Vector3 turn, std::string_view next) {
    // Ends on the pose it began with, so going on to `next` causes no leap.
    return {name, {{0, pose}, {0.07f, pose.Moved(by, turn)}, {0.42f, pose}}, 0.05f, false, next};
}

void AddDetonatorHand(std::vector<HandClip>& clips, const Poses& poses, BombType type) {
    const std::string_view idle = idle_names[int(type)], thrown = throw_names[int(type)];
    if (type == BombType::gen) {
        clips.insert(clips.end(),
                     {Hold(idle, poses.detonator), Jolt(thrown, poses.detonator, {0.2f, -0.5f, 0}, {0, 0, -5}, idle)});
    } else if (IsFired(type)) {
        clips.insert(clips.end(),
                     {Hold(idle, poses.gun), Jolt(thrown, poses.gun, {0.3f, 0.2f, -1.8f}, {-20, 0, 0}, idle)});
    } else if (type == BombType::mul) {
        clips.insert(clips.end(),
                     {Hold(idle, poses.ready), Jolt(thrown, poses.ready, {0.5f, -1.2f, 0}, {0, 0, -12}, idle)});
    } else {
        // The left hand has no part in these throws, but still gets both states so that the names
        // exist for either hand. At y -16.5 it waits well below the lower edge at -10.
        clips.insert(clips.end(), {Hold(idle, poses.away), Hold(thrown, poses.away)});
    }
}

void AddThrowingHand(std::vector<HandClip>& clips, const Poses& poses, BombType type) {
    // A fired bomb is carried left towards the gun; others go up and forward.
    const Vector3 reach = IsFired(type) ? Vector3{-2, 0.2f, 1} : Vector3{-0.9f, 2.6f, 3};
    clips.insert(clips.end(), {Hold(idle_names[int(type)], poses.bomb),
                               Toss(throw_names[int(type)], poses.bomb, reach, poses.away)});
}

void AddFinish(std::vector<HandClip>& clips, const Poses& poses, Glove::Side side) {
    // The right hand's finger lands as the left hand gives way under it.
    const HandPose& hover = side == Glove::Side::left ? poses.button : poses.finger;
    // The finger drops by 2 while the hand under it yields by 0.5, both within 0.08 seconds.
    const HandPose down = hover.Moved({0, side == Glove::Side::left ? -0.5f : -2, 0});
    // 14 lower is out of view for both: the finger goes from -2.7 to -16.7.
    const HandPose gone = hover.Moved({0, -14, 0});
    clips.push_back(Hold(finish_it_idle, hover));
    clips.push_back(
        {finish_it_press, {{0, hover}, {0.08f, down}, {0.55f, down.Moved({0, 0.15f, 0})}, {1.05f, gone}}, 0.04f});

    const HandPose& up = poses.like;
    // The thumb shoots 0.9 too high, settles, then bounces once more to 0.9 * 0.6 = 0.54 before it
    // rests.
    const HandPose raised = up.Moved({0, 0.9f, 0}, {0, 0, -9});
    clips.push_back(
        {like,
         {{0, up.Moved({1, -12, 0})}, {0.28f, raised}, {0.5f, up}, {0.7f, raised.Mixed(up, 0.4f)}, {0.95f, up}},
         0.08f});
}

}  // namespace

HandPose HandClip::At(float seconds) const {
    // Starts at the second key, so a clip needs at least two; a time past the end stays in the
    // last stretch. In a Toss with keys at 0, 0.1, 0.22 and 0.48, 0.3 seconds falls between the
    // last two, 0.08 / 0.26 or about 0.31 of the way before easing.
    size_t to = 1;
    while (to + 1 < keys.size() && keys[to].seconds < seconds) ++to;
    const Key& from = keys[to - 1];
    const HandPose pose =
        from.pose.Mixed(keys[to].pose, Ease::InOut(InverseLerp(from.seconds, keys[to].seconds, seconds)));
    if (!loop) return pose;
    // One full wave per duration, so the end of the loop meets its start.
    const float phase = 2 * pi * seconds / duration();
    // A quarter of the way in, the hand is 0.14 higher and untilted. Scaling the tilt by spread
    // keeps two hands on one object from rocking against each other.
    return pose.Moved({0, 0.14f * std::sin(phase), 0}, {0, 0, 1.4f * std::cos(phase) * pose.spread});
}

std::vector<HandClip> HandClipsFor(Glove::Side side) {
    const Poses poses;
    // Lasts as long as its fade, so the hand has sunk out of view by the time Animate hides the
    // glove.
    std::vector<HandClip> clips{{hidden, {{0, poses.away}, {0.4f, poses.away}}, 0.4f}};
    for (BombType type : enumValues<BombType>) {
        // Both hands carry the barrel, so either side gets the same clips.
        if (type == BombType::barrel) {
            clips.push_back(Hold(idle_names[int(type)], poses.barrel));
            clips.push_back(Toss(throw_names[int(type)], poses.barrel, {0.6f, 3, 3}, poses.barrel.Moved({0, -12, 0})));
        } else {
            (side == Glove::Side::left ? AddDetonatorHand : AddThrowingHand)(clips, poses, type);
        }
    }
    // The thumb stays down from 0.08 to 0.35 seconds, long enough to be seen, before it lifts.
    const HandPose pressed = poses.detonator.With(Shape::handlePressed).Moved({-0.2f, 0.35f, 0}, {8, 0, 4});
    clips.push_back({press,
                     {{0, poses.detonator}, {0.08f, pressed}, {0.35f, pressed}, {0.5f, poses.detonator}},
                     0.04f,
                     false,
                     hidden});
    AddFinish(clips, poses, side);
    return clips;
}

HandPose ThrowOriginPose(BombType type) {
    // Placed as for the right hand, x -2 lies left of the middle, on the side of the gun.
    if (IsFired(type)) return {.position = {-2, -3, 3}, .spread = 0};
    return type == BombType::barrel ? HandPose{.position = {0, -5, 0}, .spread = 0} : Poses{}.bomb;
}

HandPose DetonatorRestPose() {
    // Moved outward and tilted 28 degrees further than in the hand; at rest it stands at (4.8, -6,
    // 0) before mirroring.
    return Poses{}.detonator.Moved({1.4f, -0.6f, 0}, {0, 0, 28});
}
