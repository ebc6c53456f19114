// The runtime: kinds, objects by kind and handle, screens and the frame phases.
//
// [SECTION] Objects and kinds
// [SECTION] Addressing by kind
// [SECTION] Screens
// [SECTION] Input
// [SECTION] The frame
#include "platform/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/graphics.hpp"
#include "platform/log.hpp"

namespace tv {

namespace {
// Live runtimes, the newest last: the current one is the newest.
std::vector<Runtime*>& liveRuntimes() {
  static std::vector<Runtime*> live;
  return live;
}
}  // namespace

// [SECTION] Objects and kinds -------------------------------------------------

Runtime::Runtime() {
  liveRuntimes().push_back(this);
}

Runtime::~Runtime() {
  // The objects go while this runtime is still in the live list, so their destructors can still
  // find it there.
  objects_.clear();
  std::erase(liveRuntimes(), this);
}

// Runtimes nest: when the newest is destroyed, the one made before it becomes current again.
Runtime& Runtime::current() {
  if (liveRuntimes().empty()) {
    std::fputs("no runtime exists\n", stderr);
    std::abort();
  }
  return *liveRuntimes().back();
}

void Runtime::registerKind(std::string_view name, Factory factory) {
  // Registering a name a second time replaces its factory.
  factories_[std::string(name)] = std::move(factory);
}

bool Runtime::isRegistered(std::string_view name) const {
  return factories_.find(name) != factories_.end();
}

namespace {
Runtime::UnregisteredKindHook& unregisteredKindHook() {
  static Runtime::UnregisteredKindHook hook;
  return hook;
}
}  // namespace

// The hook is shared by all runtimes. The previous one is returned so a caller can put it back
// later.
Runtime::UnregisteredKindHook Runtime::setUnregisteredKindHook(UnregisteredKindHook hook) {
  return std::exchange(unregisteredKindHook(), std::move(hook));
}

// Returns null when the kind is unknown or its factory is empty or yields nothing. The object is
// fully entered in every list before onCreate runs, so onCreate can already find it by handle or
// kind. onCreate may also remove it, so a non-null result can be an object that is already marked
// removed.
Object* Runtime::create(std::string_view kind, double px, double py) {
  std::unique_ptr<Object> made;
  if (auto it = factories_.find(kind); it != factories_.end() && it->second) made = it->second();
  if (!made) {
    std::fprintf(stderr, "error: object kind %.*s is not registered; nothing created\n",
                 static_cast<int>(kind.size()), kind.data());
    if (const UnregisteredKindHook& hook = unregisteredKindHook()) hook(kind);
    return nullptr;
  }
  Object* o = made.get();
  o->kind_ = std::string(kind);
  o->id_ = nextId_++;
  o->rt_ = this;
  // Births only grow. The awake list is sorted by them and the frame passes use them to tell older
  // objects from newer ones.
  o->birth_ = births_++;
  o->x = o->xstart = o->xprevious = px;
  o->y = o->ystart = o->yprevious = py;
  objects_.push_back(std::move(made));
  byId_[o->id_] = o;
  byKind_[o->kind_].push_back(o);
  o->inAwakeList_ = true;
  awake_.push_back(o);  // the newest: the list stays in creation order
  // While busy_ is above zero, cleanup() frees nothing and screen changes are put off, so the raw
  // pointers held by callers stay valid.
  busy_++;
  o->onCreate();
  busy_--;
  return o;
}

std::vector<Object*> Runtime::snapshot() const {
  std::vector<Object*> list;
  list.reserve(objects_.size());
  for (const auto& o : objects_) {
    if (!o->removed_) list.push_back(o.get());
  }
  return list;
}

void Runtime::setAsleep(Object& o, bool asleep) {
  if (o.asleep_ == asleep) return;
  o.asleep_ = asleep;
  if (asleep) {
    // Its alarms may have been set while it was awake in this frame.
    o.watchAlarms();
    // The entry stays in awake_ until tidyAwake() drops it, so passes have to test asleep_
    // themselves.
    if (o.inAwakeList_) awakeStale_ = true;
    return;
  }
  if (o.removed_) return;
  // eachAwake() compares this count around each callback to learn that its list is out of date.
  ++wakes_;
  // An object that slept and woke before the list was tidied still has its entry; a second one
  // would give it two turns.
  if (o.inAwakeList_) return;
  o.inAwakeList_ = true;
  // With births 3 and 7 awake, waking 5 appends it after 7 and calls for a sort, while waking 9
  // keeps the order.
  if (!awake_.empty() && awake_.back()->birth_ > o.birth_) awakeUnsorted_ = true;
  awake_.push_back(&o);
}

void Object::setAsleep(bool asleep) {
  if (rt_ != nullptr) {
    rt_->setAsleep(*this, asleep);
  } else {
    asleep_ = asleep;
  }
}

void Object::watchAlarms() {
  // The flag keeps an object from being listed twice. endFrame() clears it together with the list.
  if (alarmsWatched_ || rt_ == nullptr) return;
  alarmsWatched_ = true;
  rt_->alarmsWatched_.push_back(this);
}

void Runtime::tidyAwake() {
  if (awakeUnsorted_) {
    std::sort(awake_.begin(), awake_.end(),
              [](const Object* a, const Object* b) { return a->birth_ < b->birth_; });
    awakeUnsorted_ = false;
  }
  if (!awakeStale_ && removedCount_ == 0) return;
  std::erase_if(awake_, [](Object* o) {
    const bool stale = o->removed_ || o->asleep_;
    // Clearing the flag lets a later wake enter the object again.
    if (stale) o->inAwakeList_ = false;
    return stale;
  });
  awakeStale_ = false;
}

// Gives the awake objects with from <= birth < before as a copy, so callbacks may change awake_
// while the caller walks it. With births 2, 5 and 9, from 3 and before 9 leave only 5. The binary
// searches rely on the order that tidyAwake() has just restored.
std::vector<Object*> Runtime::awakeBetween(std::uint64_t from, std::uint64_t before) {
  tidyAwake();
  if (from == 0 && before >= births_) return awake_;  // the common case: every awake object
  const auto birthBelow = [](const Object* o, std::uint64_t birth) { return o->birth_ < birth; };
  const auto first = std::lower_bound(awake_.begin(), awake_.end(), from, birthBelow);
  const auto last = std::lower_bound(first, awake_.end(), before, birthBelow);
  return {first, last};
}

void Runtime::cleanup() {
  // Does nothing inside a callback or pass, where callers further up still hold raw pointers. The
  // removed objects then wait for a later call.
  if (busy_ != 0 || removedCount_ == 0) return;
  const auto removed = [](const Object* o) { return o->removed_; };
  // Every list and index lets go of the removed objects first; erasing from objects_ below frees
  // them, and the tests here read their removed_ flag.
  std::erase_if(awake_, removed);
  std::erase_if(alarmsWatched_, removed);
  for (const auto& o : objects_) {
    if (o->removed_) byId_.erase(o->id_);
  }
  for (auto it = byKind_.begin(); it != byKind_.end();) {
    std::erase_if(it->second, [](const Object* o) { return o->removed_; });
    it = it->second.empty() ? byKind_.erase(it) : std::next(it);
  }
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->removed_; });
  removedCount_ = 0;
}

// [SECTION] Addressing by kind ------------------------------------------------

Object* Runtime::find(Handle h) const {
  if (h == kNoone) return nullptr;
  auto it = byId_.find(h);
  // A removed object stays in byId_ until cleanup(), but counts as gone from the moment it is
  // marked.
  if (it == byId_.end() || it->second->removed_) return nullptr;
  return it->second;
}

// The list may still hold removed objects, so each caller has to skip them. It can also grow when
// an object is created, so do not walk it across callbacks; all() gives a copy for that.
const std::vector<Object*>* Runtime::ofKind(std::string_view kind) const {
  const auto it = byKind_.find(kind);
  return it == byKind_.end() ? nullptr : &it->second;
}

std::vector<Object*> Runtime::all(std::string_view kind) const {
  std::vector<Object*> list;
  if (const auto* objects = ofKind(kind)) {
    for (Object* o : *objects) {
      if (!o->removed_) list.push_back(o);
    }
  }
  return list;
}

std::vector<Object*> Runtime::all() const {
  return snapshot();
}

Object* Runtime::first(std::string_view kind) const {
  if (const auto* objects = ofKind(kind)) {
    for (Object* o : *objects) {
      if (!o->removed_) return o;
    }
  }
  return nullptr;
}

int Runtime::count(std::string_view kind) const {
  int n = 0;
  if (const auto* objects = ofKind(kind)) {
    for (const Object* o : *objects) n += !o->removed_;
  }
  return n;
}

void Runtime::notify(std::string_view kind, int n) {
  busy_++;
  // The copy fixes who is told: objects created by a handler are left out, and the test below
  // skips those removed by an earlier one. Sleeping objects are told as well.
  for (Object* o : all(kind)) {
    if (!o->removed_) o->onNotify(n);
  }
  busy_--;
}

void Runtime::destroyAll(std::string_view kind) {
  for (Object* o : all(kind)) o->destroy();
}

void Runtime::sleep(std::string_view kind) {
  for (Object* o : all(kind)) setAsleep(*o, true);
}

void Runtime::wake(std::string_view kind) {
  for (Object* o : all(kind)) setAsleep(*o, false);
}

void Runtime::sleepAll(const Object* except) {
  for (const auto& o : objects_) {
    // With a null `except`, every object is put to sleep.
    if (o.get() != except) setAsleep(*o, true);
  }
}

void Runtime::wakeAll() {
  for (const auto& o : objects_) setAsleep(*o, false);
}

// [SECTION] Screens -----------------------------------------------------------

void Runtime::addScreen(Screen screen) {
  screens_.push_back(std::move(screen));
}

bool Runtime::hasScreen(std::string_view name) const {
  return std::any_of(screens_.begin(), screens_.end(),
                     [&](const Screen& s) { return s.name == name; });
}

std::vector<std::string> Runtime::screenNames() const {
  std::vector<std::string> names;
  for (const Screen& s : screens_) names.push_back(s.name);
  return names;
}

const Screen& Runtime::screen() const {
  // Without screens the callers still get a valid reference, to a default Screen.
  static const Screen kNone{};
  if (screenIndex_ >= screens_.size()) return kNone;
  return screens_[screenIndex_];
}

int Runtime::roomWidth() const {
  return screen().width;
}
int Runtime::roomHeight() const {
  return screen().height;
}

// Only marks the objects. They stay in memory until cleanup(), and no callback runs for them here.
void Runtime::clearObjects(bool keepPersistent) {
  for (const auto& o : objects_) {
    if (o->removed_ || (keepPersistent && o->persistent)) continue;
    o->removed_ = true;
    o->dying_ = true;
    removedCount_++;
  }
}

void Runtime::placeScreen(std::size_t index) {
  // Set before anything is created, so that onCreate and setup see the new screen's size.
  screenIndex_ = index;
  // Copied: a setup may add screens.
  const std::vector<Placement> placements = screens_[index].placements;
  // Held across all placements, so a screen change asked for by a setup is put off instead of
  // replacing the screen halfway through.
  busy_++;
  for (const Placement& p : placements) {
    Object* o = create(p.kind, p.x, p.y);
    if (o != nullptr && p.setup && !o->removed_) p.setup(*o);
  }
  busy_--;
  prepareShownArt();
}

// Gathers the current frame of each visible, awake object whose box meets the room and hands them
// over in one call. An object whose box cannot be had is left out.
void Runtime::prepareShownArt() {
  std::vector<ArtFrame> frames;
  for (const auto& o : objects_) {
    if (o->removed_ || o->dying_ || o->asleep_ || !o->visible || !o->sprite) continue;
    double l = 0, t = 0, r = 0, b = 0;
    if (!o->bbox(l, t, r, b) || r < 0 || b < 0 || l >= roomWidth() || t >= roomHeight()) continue;
    frames.push_back({o->sprite, o->frameIndex()});
  }
  if (!frames.empty()) gfx().prepareFrames(frames);
}

void Runtime::startScreen(std::string_view name) {
  // Inside a callback only the name is noted, and endFrame() acts on it. The latest request wins
  // over an earlier one for a screen or for the next screen. An unknown name is therefore logged
  // only at the end of the frame.
  if (busy_ > 0) {
    pendingScreen_ = std::string(name);
    pendingNext_ = false;
    return;
  }
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    if (screens_[i].name == name) {
      // Persistent objects survive the change. The others are marked first, so lookups made while
      // the new screen is being placed no longer find them.
      clearObjects(true);
      placeScreen(i);
      cleanup();
      return;
    }
  }
  logLine("unknown screen: " + std::string(name));
}

void Runtime::startFirstScreen() {
  if (screens_.empty()) {
    logLine("no screens");
    return;
  }
  clearObjects(true);
  placeScreen(0);
  cleanup();
}

void Runtime::runProgramStart() {
  busy_++;
  // Works on a snapshot, so objects created by a handler get no call of their own. Sleeping
  // objects are included.
  for (Object* o : snapshot()) {
    if (!o->removed_ && !o->dying_) o->onProgramStart();
  }
  busy_--;
  cleanup();
}

void Runtime::gotoNextScreen() {
  if (busy_ > 0) {
    // Replaces a named screen asked for earlier in the frame.
    pendingNext_ = true;
    pendingScreen_.clear();
    return;
  }
  if (screenIndex_ + 1 >= screens_.size()) {
    logLine("no next screen");
    return;
  }
  clearObjects(true);
  placeScreen(screenIndex_ + 1);
  cleanup();
}

void Runtime::doRestart() {
  // Unlike a screen change, a restart removes persistent objects too.
  clearObjects(false);
  pendingKeys_.clear();
  pendingPress_ = pendingRelease_ = false;
  pointer_.down = pointer_.pressed = pointer_.released = false;
  // The hooks run before the first screen is placed, so its objects start from whatever the hooks
  // have reset.
  for (const auto& hook : restartHooks_) hook();
  if (!screens_.empty()) placeScreen(0);
  runProgramStart();
  cleanup();
}

void Runtime::restart() {
  if (busy_ > 0) {
    pendingRestart_ = true;
    return;
  }
  doRestart();
}

void Runtime::endProgram() {
  ended_ = true;
}

void Runtime::writeGlobals(FieldWriter& w) const {
  for (const auto& writer : globalsWriters_) writer(w);
}

// [SECTION] Input -------------------------------------------------------------

void Runtime::setPointer(double px, double py) {
  pointer_.x = px;
  pointer_.y = py;
}

void Runtime::pressPointer() {
  // Only noted here; the next runPhases() turns it into a press. Several calls before then count
  // as one.
  pendingPress_ = true;
}
void Runtime::releasePointer() {
  pendingRelease_ = true;
}
void Runtime::holdKey(Key k, bool held) {
  const auto it = std::find(heldKeys_.begin(), heldKeys_.end(), k);
  // A key is listed once however often it is reported held, so a single release is enough to clear
  // it.
  if (held && it == heldKeys_.end()) heldKeys_.push_back(k);
  if (!held && it != heldKeys_.end()) heldKeys_.erase(it);
}

bool Runtime::keyHeld(Key k) const {
  return std::find(heldKeys_.begin(), heldKeys_.end(), k) != heldKeys_.end();
}

void Runtime::pressKey(Key k) {
  // Unlike pointer presses, repeated keys are all kept and delivered in order.
  pendingKeys_.push_back(k);
}

// [SECTION] The frame ---------------------------------------------------------

template <class F>
void Runtime::eachAwake(std::uint64_t before, F&& f) {
  // Callbacks run against a copy of the list, limited to objects born before `before`; anything
  // created with that birth or later waits for another pass.
  std::vector<Object*> list = awakeBetween(0, before);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Object* o = list[i];
    // Tested at each turn, because an earlier callback of this pass may have removed the object or
    // put it to sleep.
    if (o->removed_ || o->dying_ || o->asleep_) continue;
    const std::uint64_t wakes = wakes_;
    f(*o);
    // Say births 1, 4 and 6 are awake and the callback of 4 wakes 2 and 5. The list is cut to 1, 4
    // and refilled from birth 5 on, giving 1, 4, 5, 6. Object 2 is before 4 in the order and
    // misses this pass.
    if (wakes_ != wakes) {
      // Objects woken just now that come later in creation order still take
      // their turn in this pass, as every existing object had one.
      list.resize(i + 1);
      const std::vector<Object*> rest = awakeBetween(o->birth_ + 1, before);
      list.insert(list.end(), rest.begin(), rest.end());
    }
  }
}

void Runtime::phaseAlarms() {
  eachAwake([](Object& o) {
    std::array<int, Alarms::kCount>& alarms = o.alarm.values_;
    for (std::size_t i = 0; i < alarms.size(); ++i) {
      // An onAlarm may remove its object or put it to sleep, and the remaining alarms then stay as
      // they are.
      if (o.removed_ || o.dying_ || o.asleep_) break;
      int& a = alarms[i];
      // Only an alarm that still has its value from the last endFrame() counts down. One changed
      // since then, even by another alarm in this pass, starts a frame later. An alarm standing at
      // 2 goes to 1 in this frame and fires in the next.
      if (a <= 0 || a != o.alarmAtBoundary_[i]) continue;
      if (--a == 0) {
        // Switched off before the callback, so that onAlarm can set the same alarm again.
        a = -1;
        o.onAlarm(static_cast<int>(i));
      }
    }
  });
}

void Runtime::phaseMotion() {
  const double w = roomWidth(), h = roomHeight();
  eachAwake([&](Object& o) {
    o.x += o.hspeed;
    o.y += o.vspeed;
    if (o.friction != 0) {
      const double s = o.speed();
      const double ns = std::max(0.0, s - o.friction);
      // Scaling both components keeps the direction: speed 5 with friction 1 multiplies each by
      // 4/5.
      if (s > 0 && ns > 0) {
        o.hspeed *= ns / s;
        o.vspeed *= ns / s;
      } else if (ns != s) {
        o.setMotion(o.direction(), ns);
        // Makes both components exactly zero, leaving no rounding remainder to drift on.
        if (ns == 0) o.hspeed = o.vspeed = 0;
      }
    }
    // The object's position serves as the box where bbox() leaves these values untouched.
    double l = o.x, t = o.y, r = o.x, b = o.y;
    o.bbox(l, t, r, b);
    const bool outside = r < 0 || b < 0 || l > w || t > h;
    // onOutsideRoom runs once for each time the object leaves, and outside_ is cleared when it
    // comes back. A box that just touches the edge, such as r == 0, still counts as inside.
    if (outside && !o.outside_) {
      o.outside_ = true;
      o.onOutsideRoom();
    } else if (!outside) {
      o.outside_ = false;
    }
  });
}

void Runtime::phaseTaps() {
  // Taps happen on release. The first awake object of the pointer kind stands for the pointer, and
  // without one nothing is tapped.
  if (!pointer_.released || pointerKind_.empty()) return;
  Object* mouse = nullptr;
  if (const auto* pointers = ofKind(pointerKind_)) {
    for (Object* o : *pointers) {
      if (!o->removed_ && !o->asleep_) {
        mouse = o;
        break;
      }
    }
  }
  if (mouse == nullptr) return;
  eachAwake([&](Object& o) {
    // An onTap may remove the pointer object, which ends the tapping for the rest of the pass.
    if (&o != mouse && !mouse->removed_ && mouse->overlaps(o)) o.onTap();
  });
}

void Runtime::phaseAnimation() {
  eachAwake([](Object& o) {
    if (!o.sprite) return;
    const int n = o.sprite->frameCount();
    if (n <= 0 || o.image_speed == 0) return;
    const double count = n;
    o.image_index += o.image_speed;
    if (o.image_speed > 0 && o.image_index >= count) {
      // Keeps the overshoot: with 4 frames, index 3.5 and speed 1 give 4.5, which wraps to 0.5.
      o.image_index = std::fmod(o.image_index, count);
      o.onAnimationEnd();
    } else if (o.image_speed < 0 && o.image_index < 0) {
      // Running backwards, 0.5 with speed -1 gives -0.5, which wraps to 3.5 of 4 frames.
      o.image_index = std::fmod(o.image_index, count) + count;
      // An exact multiple such as -4, or a tiny negative that rounds away, would end up at count
      // itself, one past the last frame.
      if (o.image_index >= count) o.image_index = 0;
      o.onAnimationEnd();
    }
  });
}

void Runtime::runPhases() {
  busy_++;
  // Cleared at the start of a frame and not at its end, so drawing still sees this frame's press
  // and release.
  pointer_.pressed = pointer_.released = false;

  phaseAlarms();

  if (!pendingKeys_.empty()) {
    // Taken out first, so a key pressed from within onKey waits for the next frame.
    const std::vector<Key> keys = std::move(pendingKeys_);
    pendingKeys_.clear();
    // Fixed for all the keys: an object created by the handler of one key does not receive the
    // keys after it.
    const std::uint64_t before = births_;
    for (Key k : keys) eachAwake(before, [k](Object& o) { o.onKey(k); });
  }

  // Both may fall in one frame. The press is then delivered first, and the pointer ends up not
  // down.
  const bool press = pendingPress_, release = pendingRelease_;
  pendingPress_ = pendingRelease_ = false;
  if (press) {
    pointer_.pressed = pointer_.down = true;
    eachAwake([](Object& o) { o.onGlobalPress(); });
  }
  if (release) {
    pointer_.released = true;
    pointer_.down = false;
    eachAwake([](Object& o) { o.onGlobalRelease(); });
  }

  {
    const std::uint64_t before = births_;
    // A pass of its own, so the positions are recorded before the first onStep can move another
    // object.
    eachAwake(before, [](Object& o) {
      o.xprevious = o.x;
      o.yprevious = o.y;
    });
    eachAwake(before, [](Object& o) { o.onStep(); });
  }
  phaseMotion();
  phaseTaps();
  eachAwake([](Object& o) { o.onEndStep(); });
  phaseAnimation();
  busy_--;
}

void Runtime::drawFrame() {
  gfx().beginFrame(screen().background);
  busy_++;
  std::vector<Object*> list = awakeBetween(0, births_);
  // Higher depths are drawn first and so lie underneath. The sort is stable, which keeps objects
  // of equal depth in creation order.
  std::stable_sort(list.begin(), list.end(),
                   [](const Object* a, const Object* b) { return a->depth > b->depth; });
  for (Object* o : list) {
    if (o->removed_ || o->dying_ || o->asleep_ || !o->visible) continue;
    if (o->hasDraw()) {
      o->onDraw();
    } else {
      o->drawSelf();
    }
  }
  busy_--;
}

void Runtime::drawObject(Object& o) {
  // Draws on request even when the object is asleep or not visible, but only if it has a draw of
  // its own.
  if (o.removed_ || !o.hasDraw()) return;
  busy_++;
  o.onDraw();
  busy_--;
}

void Runtime::endFrame() {
  // Alarms set from here on count as set in the next frame. A sleeping object
  // that is not watched has not had its alarms changed since the last
  // boundary, so its boundary values stand.
  for (Object* o : awake_) o->alarmAtBoundary_ = o->alarm.values_;
  for (Object* o : alarmsWatched_) {
    o->alarmAtBoundary_ = o->alarm.values_;
    o->alarmsWatched_ = false;
  }
  alarmsWatched_.clear();
  frame_++;
  // A restart beats a named screen, which beats the next screen, and it drops both. This has to
  // run with busy_ back at zero, or the calls below would only queue themselves again.
  if (pendingRestart_) {
    pendingRestart_ = pendingNext_ = false;
    pendingScreen_.clear();
    doRestart();
  } else if (!pendingScreen_.empty()) {
    // The request is cleared before it is carried out, so one made while the new screen is being
    // placed is kept for the next endFrame().
    const std::string name = std::move(pendingScreen_);
    pendingScreen_.clear();
    startScreen(name);
  } else if (pendingNext_) {
    pendingNext_ = false;
    gotoNextScreen();
  }
  cleanup();
}

void Runtime::runFrame() {
  runPhases();
  drawFrame();
  endFrame();
}

// A whole frame without drawing: alarms, input, movement and screen changes proceed as in
// runFrame(), but no onDraw runs from here.
void Runtime::runFrameLogic() {
  runPhases();
  endFrame();
}

}  // namespace tv
