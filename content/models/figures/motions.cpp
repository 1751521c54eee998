/*
 * Builds the named animation clips of the shared rig as lists of tracks, where a track moves one
 * body part on one channel. Idle() and Walk() vary with the gait and Gesture() frames the one-off
 * story clips, while WithArms() and Lively() take a clip and return it with arm, wing and tail
 * tracks appended. Looping clips start and end in the same pose, so they repeat without a jump. No
 * key states a time: the rhythm lies in how many keys a track has and which values repeat.
 */
#include "content/models/figures/motions.h"

#include "content/models/kit/tracks.h"

namespace cd::content {
namespace {

// Lengths of one waiting loop and one walking loop. A walking loop swings each leg forward and
// back once, so a single step takes half of kStride, 0.22.
constexpr float kBreath = 2.4f;
constexpr float kStride = 0.44f;

/// Adds the same movement of both arms: `forward` and `outward` in degrees, key by key.
Clip WithArms(Clip clip, const std::vector<glm::vec2>& keys) {
  // The arms share the forward swing and mirror the outward one: the key {30, 60} becomes (-30, 0,
  // 60) on the right and (-30, 0, -60) on the left.
  Track right{kRightArm, Channel::Turn};
  Track left{kLeftArm, Channel::Turn};
  for (const glm::vec2 key : keys) {
    right.keys.emplace_back(-key.x, 0, key.y);
    left.keys.emplace_back(-key.x, 0, -key.y);
  }
  clip.tracks.insert(clip.tracks.end(), {right, left});
  return clip;
}

/// Adds beating wings and a swaying tail.
Clip Lively(Clip clip, int beats) {
  // Starts at -1 and gains a 1 and a -1 per beat, so 2 beats give -1, 1, -1, 1, -1. Ending where
  // it began keeps the wings from jerking when a loop restarts.
  Amounts swings{-1};
  for (int i = 0; i < beats; ++i) swings.insert(swings.end(), {1, -1});
  clip.tracks.push_back(Along(kRightWing, Channel::Turn, {0, -14, 16}, swings));
  clip.tracks.push_back(Along(kLeftWing, Channel::Turn, {0, 14, -16}, swings));
  clip.tracks.push_back(Yaw(kTail, {-16, 16, -16}));
  return clip;
}

Clip Idle(const std::string& name, Gait gait) {
  Clip clip = Loop(name, kBreath, {Roll(kHead, {-2, 2, -2}), Twirl(kOrbit, 360)});
  switch (gait) {
    case Gait::Walk: clip.tracks.push_back(Stretch(kBody, {0, 0.025, 0, 0.025, 0})); break;
    case Gait::Hop: clip.tracks.push_back(Stretch(kBody, {-0.06, 0.06, -0.06, 0.06, -0.06})); break;
    case Gait::Float: clip.tracks.push_back(Lift(kBody, {0, 0.16, 0})); break;
    // The lean stays at 6 in both keys while the second number runs from 0 to 720: two whole
    // turns, so the loop closes on the same heading.
    case Gait::Spin: clip.tracks.push_back({kBody, Channel::Spin, {{6, 0, 0}, {6, 720, 0}}}); break;
  }
  // A floating figure beats its wings five times per breath, the others twice.
  return Lively(WithArms(clip, {{0, 0}, {3, 6}, {0, 0}}), gait == Gait::Float ? 5 : 2);
}

// Each arm swings against the leg on its own side. `heading` turns the body away from the front,
// but it has no effect for Gait::Spin, whose body track is a plain twirl without lean or heading.
Clip Walk(const std::string& name, Gait gait, float heading) {
  Clip clip = Loop(name, kStride,
                   {Pitch(kRightLeg, {-35, 35, -35}), Pitch(kLeftLeg, {35, -35, 35}), Pitch(kRightArm, {30, -30, 30}),
                    Pitch(kLeftArm, {-30, 30, -30})});
  const float lean = gait == Gait::Float ? 16 : 5;
  clip.tracks.push_back(gait == Gait::Spin ? Twirl(kBody, 360)
                                           : Along(kBody, Channel::Turn, {0, 0, 3}, {-1, 1, -1}, {lean, heading, 0}));
  // A hop leaves the ground once per loop; the other gaits bob twice, once for each step.
  clip.tracks.push_back(gait == Gait::Hop ? Lift(kBody, {0, 0.35, 0}) : Lift(kBody, {0, 0.07, 0, 0.07, 0}));
  if (gait == Gait::Hop) clip.tracks.push_back(Stretch(kBody, {-0.15, 0.15, -0.15}));
  return Lively(clip, 1);
}

// The last value names the "storywait" clip, which GestureClips() supplies, so renaming one means
// renaming both.
Clip Gesture(const char* name, float seconds, std::vector<Track> tracks) {
  return Lively({name, seconds, std::move(tracks), "storywait"}, 1);
}

}  // namespace

// The attack writes its own arm tracks because the two arms move differently, which WithArms()
// can't express. The death clip alone ends away from the neutral pose, with the body pitched to
// -78 and the arms spread.
std::vector<Clip> ActorClips(Gait gait) {
  return {
      Idle("wait", gait),
      Walk("walk", gait, 0),
      {"attack",
       0.45f,
       {Lunge(kBody, {0, -0.12, 0.6, 0.4, 0}),
        {kBody, Channel::Turn, {{}, {-12, 22, 0}, {20, -22, 0}, {10, -12, 0}, {}}},
        Pitch(kRightArm, {0, -160, -40, -20, 0}),
        Pitch(kLeftArm, {0, -30, 35, 20, 0})}},
      WithArms({"damage",
                0.4f,
                {Lunge(kBody, {0, -0.3, -0.15, 0}), Pitch(kBody, {0, -22, 6, 0}), Stretch(kBody, {0, -0.16, 0.06, 0})}},
               {{}, {30, 60}, {10, 20}, {}}),
      WithArms({"death",
                0.5f,
                {Pitch(kBody, {0, 12, -84, -78}), Lift(kBody, {0, 0.3, 0.2, 0.25}), Lunge(kBody, {0, 0.1, 0.6, 0.7}),
                 Grow(kOrbit, {1, 0})},
                ""},
               {{}, {20, 70}}),
  };
}

// The bite begins in the pose where the wind-up loop starts and ends: body pitched -14, arms at
// {60, 70}. Change these keys in both clips together, or the body will jump between them.
std::vector<Clip> DrainClips() {
  return {
      Lively(WithArms(Loop("wait47", 0.6f, {Pitch(kBody, {-14, -20, -14}), Stretch(kBody, {0.05, 0.12, 0.05})}),
                      {{60, 70}, {70, 85}, {60, 70}}),
             2),
      WithArms({"attack47", 0.7f, {Lunge(kBody, {0, 0.9, 0.8, 0.9, 0}), Pitch(kBody, {-14, 30, 22, 30, 0})}},
               {{60, 70}, {90, -10}, {90, -10}, {}}),
  };
}

// Two equal keys in a row hold a pose, as in the bow's {0, 18, 18, 0}. The full 360 of
// "Reaction03" brings the body back to the front.
std::vector<Clip> GestureClips() {
  return {
      Idle("storywait", Gait::Walk),
      Walk("storywalk", Gait::Walk, 65),
      Lively(WithArms(Loop("clear", 0.8f, {Lift(kBody, {0, 0.4, 0}), Stretch(kBody, {-0.08, 0.08, -0.08})}),
                      {{20, 60}, {20, 115}, {20, 60}}),
             2),
      Gesture(
          "Reaction01", 1.5f,
          {Along(kRightArm, Channel::Turn, {-0.2, 0, 1}, {0, 115, 75, 115, 75, 115, 0}), Roll(kHead, {0, 10, 10, 0})}),
      WithArms(
          Gesture("Reaction02", 1.1f,
                  {Lift(kBody, {0, 0, 0.35, 0, 0.25, 0, 0}), Stretch(kBody, {0, -0.12, 0.08, -0.1, 0.06, -0.06, 0})}),
          {{}, {10, 90}, {10, 40}, {10, 90}, {}}),
      WithArms(Gesture("Reaction03", 1.2f, {Yaw(kBody, {0, 360}), Lift(kBody, {0, 0.2, 0})}),
               {{}, {0, 65}, {0, 65}, {}}),
      Gesture("talk", 1.8f,
              {Along(kRightArm, Channel::Turn, {-1, 0.4, 0.3}, {0, 70, 50, 75, 0}), Pitch(kHead, {0, 6, -3, 5, 0})}),
      Gesture("nod", 1, {Pitch(kHead, {0, 16, 0, 14, 0})}),
      Gesture("bow", 1.8f,
              {Pitch(kBody, {0, 18, 18, 0}), Pitch(kHead, {0, 20, 20, 0}),
               Along(kRightArm, Channel::Turn, {-1, -0.8, 0}, {0, 70, 70, 0})}),
      WithArms(Gesture("laugh", 1.4f,
                       {Pitch(kHead, {0, -16, -8, -16, -8, -16, 0}),
                        Stretch(kBody, {0, 0.05, -0.03, 0.05, -0.03, 0.05, -0.03, 0})}),
               {{}, {60, -20}, {60, -20}, {}}),
      WithArms(Gesture("surprise", 1, {Lift(kBody, {0, 0.3, 0, 0, 0}), Pitch(kBody, {0, -12, -8, -6, 0})}),
               {{}, {20, 100}, {20, 80}, {20, 70}, {}}),
      WithArms(Gesture("sad", 2.4f, {Pitch(kHead, {0, 22, 25, 22, 0}), Stretch(kBody, {0, -0.05, -0.05, 0})}),
               {{}, {20, -18}, {20, -18}, {}}),
      WithArms(Gesture("angry", 1.3f,
                       {Roll(kBody, {0, 5, -5, 5, -5, 5, 0}), Pitch(kHead, {0, 10, 10, 0}),
                        Pitch(kRightLeg, {0, -40, 0, -40, 0, 0})}),
               {{}, {120, 20}, {40, 20}, {120, 20}, {40, 20}, {}}),
      Gesture(
          "think", 2.2f,
          {Roll(kHead, {0, -14, -16, -14, 0}), Along(kRightArm, Channel::Turn, {-1, -0.4, 0}, {0, 105, 105, 105, 0})}),
  };
}

// The base of 180 points the back of the head forwards, where Doll() puts the second face; the
// head then rocks 12 degrees to either side of that.
Clip ChangedClip() {
  return WithArms(
      Loop("ChangeWait01", 1.6f,
           {Along(kHead, Channel::Turn, {0, 0, 12}, {-1, 1, -1}, {0, 180, 0}), Lift(kBody, {0.05, 0.14, 0.05})}),
      {{10, 60}, {25, 45}, {10, 60}});
}

// The leading zeros in the lift hold the body down until the second last key, so the single hop
// comes late in the clip.
Clip WeighingClip() {
  return WithArms({"Tenbin",
                   3,
                   {Roll(kBody, {0, 14, -14, 10, -10, 0, 0}), Roll(kHead, {0, 12, -12, 9, -9, 0, 0}),
                    Lift(kBody, {0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0})}},
                  {{}, {0, 70}, {0, 70}, {0, 70}, {60, 0}, {20, 115}, {}});
}

// `turns` should be whole, or the body ends facing elsewhere: 2 gives a yaw of 720, and 0 keeps it
// still. A `height` of 0.4 lifts the body through 0, 0.2, 0.4, 0.4 and back to 0.
std::vector<Clip> FortuneClips() {
  const auto conjure = [](const char* name, float seconds, float turns, float height) {
    return WithArms({name,
                     seconds,
                     {Lift(kBody, {0, height / 2, height, height, 0}), Yaw(kBody, {0, 0, 360 * turns, 360 * turns}),
                      Twirl(kOrbit, 1440), Grow(kOrbit, {1, 0.8, 1.2, 1.6, 1})}},
                    {{}, {75, 0}, {60, 25}, {20, 80}, {20, 115}, {85, 20}, {}});
  };
  return {conjure("tap1", 3.2f, 0, 0.3f), conjure("tap", 3.2f, 2, 0.6f), conjure("trade", 4.5f, 1, 0.4f)};
}

}  // namespace cd::content
