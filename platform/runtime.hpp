// The 2D object runtime: object kinds with event handlers, screens of placed
// objects and the frame loop.
//
// [SECTION] Keys and input
// [SECTION] Object: built-in fields and handlers
// [SECTION] Runtime: kinds, screens, addressing by kind, the frame
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/colour.hpp"
#include "platform/image.hpp"

namespace tv {

class Runtime;
class Object;
class FieldWriter;

// [SECTION] Keys and input ----------------------------------------------------

// Key codes: letters are 'a'..'z', digits '0'..'9'; the rest are named.
enum class Key : int {
  None = 0,
  Back = 1,  // Android Back and desktop Escape
  Space = 2,
  Ctrl = 3,
  Right = 4,
  Left = 5,
  Up = 6,
  Down = 7,
};
// The key of a letter 'a'..'z' or a digit '0'..'9'.
constexpr Key letterKey(char c) {
  return static_cast<Key>(c);
}

// Object handle: 0 is none; a handle of a removed object reaches nothing.
using Handle = std::int64_t;
constexpr Handle kNoone = 0;

// [SECTION] Object: built-in fields and handlers ------------------------------

// An object's countdown alarms, read and written as an array. A write through
// a sleeping object's alarms is reported to its runtime, so that the frame
// boundary visits only the objects whose alarms can have changed.
class Alarms {
 public:
  static constexpr std::size_t kCount = 12;
  explicit Alarms(Object* owner) : owner_(owner) {}
  Alarms(const Alarms&) = delete;
  Alarms& operator=(const Alarms&) = delete;

  static constexpr std::size_t size() { return kCount; }
  int operator[](std::size_t i) const { return values_[i]; }
  int& operator[](std::size_t i);

 private:
  friend class Runtime;
  std::array<int, kCount> values_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  Object* owner_;
};

// One object of a kind. Kinds derive from Object and override the handlers they
// have. Built-in fields are public, as scripts read and write them directly.
class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Handlers. onCreate runs at creation, before create() returns.
  virtual void onCreate() {}
  virtual void onStep() {}
  virtual void onEndStep() {}
  virtual void onAlarm(int /*index*/) {}
  virtual void onDestroy() {}
  virtual void onAnimationEnd() {}
  virtual void onTap() {}  // pointer object overlaps and the touch was released
  virtual void onKey(Key) {}
  virtual void onGlobalPress() {}    // touch went down anywhere
  virtual void onGlobalRelease() {}  // touch went up anywhere
  virtual void onNotify(int /*n*/) {}
  virtual void onOutsideRoom() {}  // the collision box (or position) left the room
  // Program start: once for the objects of the first screen, after their
  // create steps, when the program starts and after each restart.
  virtual void onProgramStart() {}
  // Own draw step: kinds with one return true from hasDraw() and draw in onDraw().
  virtual bool hasDraw() const { return false; }
  virtual void onDraw() {}
  // Public fields for the state dump, under their documented names.
  virtual void dumpFields(FieldWriter&) const {}

  const std::string& kind() const { return kind_; }
  Handle id() const { return id_; }
  bool removed() const { return removed_; }
  bool asleep() const { return asleep_; }
  // Puts this one object to sleep or wakes it, as Runtime::sleep does a kind.
  void setAsleep(bool asleep);
  Runtime& runtime() const { return *rt_; }

  // Removes this object (runs onDestroy once).
  void destroy();
  // Default drawing: the current frame at position, scale, angle, tint, alpha.
  void drawSelf() const;

  // Position and drawing.
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  int depth = 0;
  bool visible = true;
  bool solid = false;
  bool persistent = false;  // survives a change of screen (not a restart)
  ImageRef sprite;          // sprite_index; null draws nothing
  double image_index = 0;
  double image_speed = 1;
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  Colour image_blend = kWhite;
  double image_alpha = 1;
  ImageRef mask;  // collision mask image; null uses sprite
  // Collision by the box of the mask image instead of its opaque pixels.
  bool box_collision = false;

  // Motion, applied in the motion phase: move by (hspeed, vspeed), then reduce
  // speed by friction (not below 0).
  double hspeed = 0, vspeed = 0;
  double friction = 0;
  double speed() const;
  double direction() const;  // degrees, 0 right, 90 up
  void setSpeed(double s);
  void setDirection(double degrees);
  void setMotion(double degrees, double s);  // direction and speed at once
  // Sets the velocity towards (px, py) at speed s.
  void moveTowardsPoint(double px, double py, double s);
  // Moves in steps of one unit towards direction until one more step would
  // overlap a solid object, at most maxDistance units (0 or less: 1000).
  // True when it stopped at a solid (or already overlapped one).
  bool moveContactSolid(double degrees, double maxDistance);

  // Countdown alarms in frames; -1 is off. An alarm set to n in frame f fires
  // in the alarm phase of frame f + n (set between frames, as at screen start,
  // counts as the next frame); a sleeping object's alarms wait.
  Alarms alarm{this};

  // Collision box in room units (left, top, right, bottom: the far edges, so
  // a 10-unit image at x 0 spans 0 to 10), or false when there is no mask.
  bool bbox(double& left, double& top, double& right, double& bottom) const;
  // The same box with the object at (px, py).
  bool bboxAt(double px, double py, double& left, double& top, double& right, double& bottom) const;
  // Is the room point (px, py) inside this object's mask?
  bool containsPoint(double px, double py) const;
  // Current frame of the sprite (image_index wrapped to the frame count).
  int frameIndex() const;
  // Would this object overlap `other` if it stood at (px, py)?
  bool overlapsAt(double px, double py, const Object& other) const;
  bool overlaps(const Object& other) const { return overlapsAt(x, y, other); }

 private:
  friend class Runtime;
  friend class Alarms;
  // Asks the runtime to carry this sleeping object's alarms over the next
  // frame boundary.
  void watchAlarms();
  std::string kind_;
  Handle id_ = 0;
  bool removed_ = false;
  bool asleep_ = false;
  bool dying_ = false;    // destroy step running or done
  bool outside_ = false;  // outside the room after the last motion phase
  bool inAwakeList_ = false;
  bool alarmsWatched_ = false;
  std::uint64_t birth_ = 0;
  double dir_ = 0;  // direction kept while the speed is 0
  // Alarms as they stood at the last frame boundary: an alarm changed since
  // then was set in this frame and starts counting in the next.
  std::array<int, Alarms::kCount> alarmAtBoundary_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  Runtime* rt_ = nullptr;
};

inline int& Alarms::operator[](std::size_t i) {
  if (owner_->asleep_) owner_->watchAlarms();
  return values_[i];
}

// Writes fields of an object or of the globals into the state dump.
class FieldWriter {
 public:
  virtual ~FieldWriter() = default;
  virtual void field(std::string_view name, double value) = 0;
  virtual void field(std::string_view name, std::string_view value) = 0;
  void field(std::string_view name, int value) { field(name, static_cast<double>(value)); }
  void field(std::string_view name, bool value) { field(name, value ? 1.0 : 0.0); }
  void field(std::string_view name, const char* value) { field(name, std::string_view(value)); }
  // Any JSON text (arrays, tables), written as it stands.
  virtual void rawJson(std::string_view name, std::string_view json) = 0;
};

// [SECTION] Runtime: kinds, screens, addressing by kind, the frame ------------

struct Placement {
  Placement(std::string_view placedKind, double px, double py,
            std::function<void(Object&)> placedSetup = {})
      : kind(placedKind), x(px), y(py), setup(std::move(placedSetup)) {}
  std::string kind;
  double x = 0, y = 0;
  // Runs after the object's create step (the placed object's creation code).
  std::function<void(Object&)> setup;
};

struct Screen {
  std::string name;
  int width = 768, height = 1280;
  Colour background = kBlack;
  std::vector<Placement> placements;
};

// Pointer (touch) state seen by objects in this frame.
struct PointerState {
  double x = 0, y = 0;
  bool down = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime objects and scripts use; set by the constructor.
  static Runtime& current();

  // Kinds. Creating or placing a kind that is not registered is an error: it
  // creates nothing (null), writes a diagnostic line and calls the hook.
  using Factory = std::function<std::unique_ptr<Object>()>;
  void registerKind(std::string_view name, Factory factory);
  template <class T>
  void registerKind(std::string_view name) {
    registerKind(name, [] { return std::make_unique<T>(); });
  }
  bool isRegistered(std::string_view name) const;
  // Called with the kind on every attempt to create an unregistered kind, in
  // every runtime (tests fail on it); returns the hook it replaces.
  using UnregisteredKindHook = std::function<void(std::string_view kind)>;
  static UnregisteredKindHook setUnregisteredKindHook(UnregisteredKindHook hook);
  // The pointer kind: taps reach what its oldest awake object overlaps. The
  // program names it; with none set, nothing is tapped.
  void setPointerKind(std::string_view kind) { pointerKind_ = std::string(kind); }
  const std::string& pointerKind() const { return pointerKind_; }

  // Creates an object; its create step runs before this returns. Null when the
  // kind is not registered.
  Object* create(std::string_view kind, double x, double y);
  template <class T>
  T* create(std::string_view kind, double px, double py) {
    return dynamic_cast<T*>(create(kind, px, py));
  }
  // For kinds built later than their creators: creates only a registered kind,
  // else returns null with no diagnostic.
  Object* createIfRegistered(std::string_view kind, double px, double py) {
    return isRegistered(kind) ? create(kind, px, py) : nullptr;
  }

  // Addressing. Objects in creation order; removed objects are never returned.
  Object* find(Handle h) const;
  template <class T>
  T* find(Handle h) const {
    return dynamic_cast<T*>(find(h));
  }
  // Kind-addressed operations (all, first, count, notify, destroyAll) reach
  // sleeping objects too; only the frame phases and drawing skip them.
  std::vector<Object*> all(std::string_view kind) const;  // includes sleeping ones
  std::vector<Object*> all() const;
  Object* first(std::string_view kind) const;  // oldest, or null
  template <class T>
  T* first(std::string_view kind) const {
    return dynamic_cast<T*>(first(kind));
  }
  bool exists(std::string_view kind) const { return first(kind) != nullptr; }
  int count(std::string_view kind) const;
  template <class F>
  void each(std::string_view kind, F&& f) const {
    for (Object* o : all(kind)) {
      if (!o->removed()) f(*o);
    }
  }
  void notify(std::string_view kind, int n);  // every existing object, synchronously
  void destroyAll(std::string_view kind);
  // A sleeping object runs no phase, is not drawn and takes no tap.
  void sleep(std::string_view kind);
  void wake(std::string_view kind);
  void sleepAll(const Object* except = nullptr);
  void wakeAll();

  // Screens.
  void addScreen(Screen screen);
  bool hasScreen(std::string_view name) const;
  std::vector<std::string> screenNames() const;  // in screen order
  // Clears all objects but persistent ones (without destroy steps) and places
  // the screen's objects; an unknown name is logged and ignored. Inside a
  // frame it takes effect at the end of the frame.
  void startScreen(std::string_view name);
  void startFirstScreen();
  // Runs the program-start step of every existing object (the shell calls it
  // once the first screen is placed; restart calls it itself).
  void runProgramStart();
  void gotoNextScreen();  // takes effect at the end of the frame
  // Back to the first screen with every object cleared and the restart hooks
  // run; inside a frame it takes effect at the end of the frame.
  void restart();
  void endProgram();
  bool ended() const { return ended_; }
  const Screen& screen() const;
  int roomWidth() const;
  int roomHeight() const;
  // Called on restart (clear shared state) and before a dump (write globals).
  void onRestart(std::function<void()> f) { restartHooks_.push_back(std::move(f)); }
  void addGlobalsWriter(std::function<void(FieldWriter&)> f) {
    globalsWriters_.push_back(std::move(f));
  }
  void writeGlobals(FieldWriter& w) const;

  // Input for the next frame (set by the shell before runFrame()).
  void setPointer(double px, double py);
  void pressPointer();
  void releasePointer();
  void pressKey(Key k);
  // Held keys: a key is held from its key-down to its key-up.
  void holdKey(Key k, bool held);
  bool keyHeld(Key k) const;
  const PointerState& pointer() const { return pointer_; }

  // Runs one frame: alarms, keys, presses/releases, step, motion, taps, end step,
  // animation, drawing by depth into the current target.
  void runFrame();
  // Runs all phases but drawing (benchmarks, logic-only tests).
  void runFrameLogic();
  void drawFrame();
  long frame() const { return frame_; }

  // Runs one object's own draw step now (into whatever target is set).
  void drawObject(Object& o);

  // Environment seen by the program.
  std::string osType = "linux";  // "linux", "android", "ios"
  double measuredFps = 30;
  int targetFps = 30;

 private:
  friend class Object;
  std::vector<Object*> snapshot() const;
  void setAsleep(Object& o, bool asleep);
  // Drops the entries of awake_ that fell asleep or were removed and restores
  // creation order.
  void tidyAwake();
  // The awake objects born in [from, before), in creation order (some may be
  // dying).
  std::vector<Object*> awakeBetween(std::uint64_t from, std::uint64_t before);
  void cleanup();
  void placeScreen(std::size_t index);
  // Decodes together, on several threads, the art that the objects in the
  // room show, which the screen's first frame would decode one by one.
  void prepareShownArt();
  void clearObjects(bool keepPersistent);
  void doRestart();
  // Runs f for every object awake when its turn comes among those that
  // existed when the pass began (born before `before`), in creation order.
  template <class F>
  void eachAwake(std::uint64_t before, F&& f);
  template <class F>
  void eachAwake(F&& f) {
    eachAwake(births_, std::forward<F>(f));
  }
  void phaseAlarms();
  void phaseMotion();
  void phaseTaps();
  void phaseAnimation();
  void runPhases();
  void endFrame();

  std::map<std::string, Factory, std::less<>> factories_;
  std::string pointerKind_;
  std::vector<std::unique_ptr<Object>> objects_;  // creation order
  std::unordered_map<Handle, Object*> byId_;
  // The objects of each kind, in creation order, so that kind-addressed
  // operations cost the same however many objects of other kinds exist.
  std::map<std::string, std::vector<Object*>, std::less<>> byKind_;
  const std::vector<Object*>* ofKind(std::string_view kind) const;
  // The frame phases and drawing go through the awake objects only, so that
  // sleeping ones cost a frame nothing. Every awake object is listed, in
  // creation order once sorted; entries that fell asleep or were removed are
  // dropped when the list is next read.
  std::vector<Object*> awake_;
  bool awakeUnsorted_ = false;
  bool awakeStale_ = false;  // an entry fell asleep
  std::uint64_t wakes_ = 0;  // counts wakings, so that a pass sees them
  // Sleeping objects whose alarms may differ from their value at the last
  // frame boundary: the ones put to sleep or written to since.
  std::vector<Object*> alarmsWatched_;
  std::size_t removedCount_ = 0;
  std::vector<Screen> screens_;
  std::size_t screenIndex_ = 0;
  bool pendingNext_ = false, pendingRestart_ = false, ended_ = false;
  std::string pendingScreen_;  // startScreen inside a frame
  Handle nextId_ = 100000;
  std::uint64_t births_ = 0;
  long frame_ = 0;
  int busy_ = 0;  // handlers running; removed objects are freed only at 0
  PointerState pointer_;
  bool pendingPress_ = false, pendingRelease_ = false;
  std::vector<Key> pendingKeys_;
  std::vector<Key> heldKeys_;
  std::vector<std::function<void()>> restartHooks_;
  std::vector<std::function<void(FieldWriter&)>> globalsWriters_;
};

// Short form for scripts.
inline Runtime& rt() {
  return Runtime::current();
}

}  // namespace tv
