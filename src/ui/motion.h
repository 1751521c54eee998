// Small components that make their node blink, turn, swell or bob on its own.
#pragma once

#include "engine/core/tween.h"
#include "ui/theme.h"

namespace cd {

/// Fades its widget down by `alpha` and back once a second.
class Flashing : public Component {
 public:
  /// With `time_equal` it keeps step with all others like it.
  explicit Flashing(float alpha = 1, bool time_equal = false) : alpha_(alpha), time_equal_(time_equal) {}
  void Update() override;
  void OnDisabled() override { WidgetOf(node()).alpha = 1; }

 private:
  float alpha_;
  bool time_equal_;
  float fade_time_ = 0;
};

/// Turns clockwise for ever.
class Rotate : public Component {
 public:
  explicit Rotate(float seconds = 25) : seconds_(seconds) {}
  void Update() override;

 private:
  float seconds_;
  float turned_ = 0;
};

/// Grows from one scale to another, over and over.
class scalling : public Component {
 public:
  scalling(Vec3 from, Vec3 to, float time = 1) : from_(from), to_(to), time_(time) {}
  void OnStart() override { FadeOut(); }
  void FadeOut();

 private:
  Vec3 from_;
  Vec3 to_;
  float time_;
};

/// Swells and dims its node's light, once in four times `duration`.
class Lighting : public Component {
 public:
  explicit Lighting(float duration = 1) : duration_(duration) {}
  void Update() override;

 private:
  float duration_;
};

/// Lets the alpha of its node's mesh rise by `plus_alpha` and fall back, once in `ftime` seconds.
class MaterialFlash : public Component {
 public:
  void Update() override;

  Color color;
  float ftime = 1;
  float min_alpha = 0.2f;
  float plus_alpha = 0.3f;

 private:
  float fade_time_ = 0;
};

/// Sways to `reach` from where it stands, and back.
class Bob : public Component {
 public:
  explicit Bob(Vec2 reach, float seconds = 1) : reach_(reach), seconds_(seconds) {}
  void Update() override;

 private:
  Vec2 reach_;
  float seconds_;
  Vec2 offset_{0};
};

}  // namespace cd
