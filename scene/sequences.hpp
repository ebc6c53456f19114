// The transformation sequence controllers, one kind per level: a build-up,
// the transformation point that raises the level and rebuilds the picture
// with the level's art, and a tail that removes the sequence's parts.
#pragma once

#include <array>
#include <string_view>

#include "scene/effect_support.hpp"

namespace tv {

// An object a controller makes with itself, at its own place or wherever the
// object puts itself.
struct MadeWith {
  std::string_view kind;
  bool atController = false;
};

struct SequenceLevel {
  int level;
  std::string_view kind;
  const char* art;
  double kx, ky;  // image scale: k x body size / image size
  int buildUp;    // frames to the point
  std::array<MadeWith, 6> madeWith;
  std::string_view front, back;
  std::string_view buildUpSilhouette;
  std::string_view thunder;    // empty at level 1
  std::string_view lightning;  // empty at level 1
};

// The controller of `level` (1 to 3), or null.
const SequenceLevel* sequenceLevel(int level);

class SequenceController : public FadingObject {
 public:
  explicit SequenceController(const SequenceLevel& level) : s_(level) {}
  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void dumpFields(FieldWriter& out) const override;

  // Still building up: the point has not run.
  bool buildingUp() const { return fade == kRising; }
  const SequenceLevel& level() const { return s_; }

 private:
  void point();
  void tail();
  const SequenceLevel& s_;
};

// Every controller still building up reaches its point in `frames` frames.
void skipBuildUps(Runtime& runtime, int frames);
// Starts the sequence of `level` at the composer's place.
void startSequence(Runtime& runtime, int level);
bool sequenceRuns(const Runtime& runtime, int level);

class Runtime;
void registerSequenceKinds(Runtime& runtime);

}  // namespace tv
