/*
 * Builds a JSON snapshot of the running game and writes it to a file. stateDump collects the
 * frame, screen, globals, objects and the service events currently held, calling objectDump for
 * each object. The runtime and the objects add their own values through a JsonFieldWriter.
 * ordered_json keeps keys in insertion order, so the order of the assignments is the order in the
 * file.
 */
#include "platform/dump.hpp"

#include <cmath>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/services.hpp"

namespace tv {

namespace {

using json = nlohmann::ordered_json;

// Whole numbers are written as integers, others as reals.
json number(double v) {
  // JSON has no NaN or infinity, so these become null.
  if (!std::isfinite(v)) return nullptr;
  // Below 2^53 a double holds every whole number exactly, so the cast loses nothing: 3.0 is
  // written as 3, while 2.5 stays real.
  if (v == std::floor(v) && std::fabs(v) < 9007199254740992.0) {
    return static_cast<std::int64_t>(v);
  }
  return v;
}

class JsonFieldWriter : public FieldWriter {
 public:
  // Only a reference is held, so the target must outlive the writer and be moved away only after
  // the last field is written.
  explicit JsonFieldWriter(json& out) : out_(out) {}
  void field(std::string_view name, double value) override {
    out_[std::string(name)] = number(value);
  }
  void field(std::string_view name, std::string_view value) override {
    out_[std::string(name)] = std::string(value);
  }
  void rawJson(std::string_view name, std::string_view text) override {
    // With exceptions off, a parse failure yields a discarded value; the text is then kept as a
    // plain string and the dump goes on.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
      logLine("dump: field " + std::string(name) + " is not JSON");
      out_[std::string(name)] = std::string(text);
    } else {
      out_[std::string(name)] = std::move(parsed);
    }
  }
  using FieldWriter::field;

 private:
  json& out_;
};

}  // namespace

json objectDump(const Object& o) {
  json e = json::object();
  e["kind"] = o.kind();
  e["id"] = o.id();
  e["x"] = number(o.x);
  e["y"] = number(o.y);
  e["depth"] = o.depth;
  e["visible"] = o.visible;
  e["asleep"] = o.asleep();
  e["sprite"] = o.sprite ? json(o.sprite->name()) : json(nullptr);
  // Without a sprite the frame is image_index rounded down: 2.7 gives 2 and -0.5 gives -1.
  e["frame"] = o.sprite ? o.frameIndex() : static_cast<int>(std::floor(o.image_index));
  e["alpha"] = number(o.image_alpha);
  e["xscale"] = number(o.image_xscale);
  e["yscale"] = number(o.image_yscale);
  e["angle"] = number(o.image_angle);
  double l = 0, t = 0, r = 0, b = 0;
  if (o.bbox(l, t, r, b)) {
    e["bbox"] = json::array({number(l), number(t), number(r), number(b)});
  } else {
    e["bbox"] = nullptr;
  }
  json fields = json::object();
  JsonFieldWriter w(fields);
  o.dumpFields(w);
  e["fields"] = std::move(fields);
  return e;
}

json stateDump(const Runtime& runtime, long frame) {
  json d = json::object();
  d["frame"] = frame;
  d["screen"] = runtime.screen().name;
  json globals = json::object();
  JsonFieldWriter w(globals);
  runtime.writeGlobals(w);
  d["globals"] = std::move(globals);
  json objects = json::array();
  for (const Object* o : runtime.all()) objects.push_back(objectDump(*o));
  d["objects"] = std::move(objects);
  json events = json::array();
  for (const ServiceEvent& ev : serviceEvents()) {
    events.push_back(
        json{{"frame", ev.frame}, {"service", ev.service}, {"call", ev.call}, {"args", ev.args}});
  }
  d["events"] = std::move(events);
  return d;
}

bool writeStateDump(const Runtime& runtime, long frame, const std::string& path) {
  // dump(1) indents by one space per level, giving entries their own lines.
  return writeFileAtomic(workPath(path), stateDump(runtime, frame).dump(1) + "\n");
}

}  // namespace tv
