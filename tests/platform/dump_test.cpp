// The state dump: frame, screen, globals, objects with their fields, events.
#include "platform/dump.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "runtime_fixture.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::test {
namespace {

// Builds a runtime with two objects, one that writes fields of several types and one left plain,
// and checks the JSON that stateDump makes of it. The first object comes from the screen's own
// list and the second from create(), and the dump lists them in that order. Globals reach the dump
// through a writer callback added to the runtime.
constexpr std::string_view kFieldsKind = "fields";

// Covers an integer, text with quotes that need escaping, a bool, a fraction and ready-made JSON.
// The text given to rawJson must already be valid JSON, because it has to read back as a nested
// array.
struct Fields : Object {
  void dumpFields(FieldWriter& w) const override {
    w.field("open", 2);
    w.field("mytext", "Hi \"there\"");
    w.field("grab", true);
    w.field("wait", 0.25);
    w.rawJson("list", R"([["Aa", 3], ["Bb", 4]])");
  }
};

TEST(ShellDump, HoldsFrameScreenGlobalsObjectsAndEvents) {
  Runtime rt;
  rt.registerKind<Fields>(kFieldsKind);
  testing::registerPlainKinds(rt, {"plain"});
  rt.addScreen(Screen{"main", 768, 1280, kBlack, {{kFieldsKind, 10, 20, {}}}});
  rt.startFirstScreen();
  rt.addGlobalsWriter([](FieldWriter& w) {
    w.field("global.fusedname", "Abcd");
    w.field("global.charcount", 105);
    w.rawJson("global.mastarcharlist", R"([["Aa", 1]])");
  });
  Object* star = rt.first(kFieldsKind);
  star->sprite = boxImage(8, 6, 4, 3);
  star->depth = -7;
  star->image_alpha = 0.5;
  rt.create("plain", 1.5, 2);
  const auto d = stateDump(rt, 12);
  EXPECT_EQ(d["frame"], 12);
  EXPECT_EQ(d["screen"], "main");
  EXPECT_EQ(d["globals"]["global.fusedname"], "Abcd");
  EXPECT_EQ(d["globals"]["global.charcount"], 105);
  EXPECT_TRUE(d["globals"]["global.charcount"].is_number_integer());
  EXPECT_EQ(d["globals"]["global.mastarcharlist"][0][1], 1);
  ASSERT_EQ(d["objects"].size(), 2u);
  const auto& o = d["objects"][0];
  std::vector<std::string> keys;
  for (const auto& [k, v] : o.items()) keys.push_back(k);
  // The comparison includes the order of the keys, which an ordered JSON object keeps as they were
  // inserted.
  EXPECT_EQ(keys, (std::vector<std::string>{"kind", "id", "x", "y", "depth", "visible", "asleep",
                                            "sprite", "frame", "alpha", "xscale", "yscale", "angle",
                                            "bbox", "fields"}));
  EXPECT_EQ(o["kind"], kFieldsKind);
  EXPECT_EQ(o["id"], star->id());
  EXPECT_EQ(o["depth"], -7);
  EXPECT_EQ(o["sprite"], "ruleImage");
  EXPECT_EQ(o["alpha"], 0.5);
  // The origin (4, 3) lies at (10, 20), so the box starts at (6, 17). Adding the size of 8 by 6
  // gives (14, 23).
  EXPECT_EQ(o["bbox"], nlohmann::ordered_json::parse("[6, 17, 14, 23]"));
  EXPECT_EQ(o["fields"]["open"], 2);
  EXPECT_EQ(o["fields"]["mytext"], "Hi \"there\"");
  // A bool is dumped as a number, so true reads as 1.
  EXPECT_EQ(o["fields"]["grab"], 1);
  EXPECT_EQ(o["fields"]["wait"], 0.25);
  EXPECT_EQ(o["fields"]["list"][1][0], "Bb");
  const auto& plain = d["objects"][1];
  EXPECT_EQ(plain["x"], 1.5);
  EXPECT_TRUE(plain["sprite"].is_null());
  EXPECT_TRUE(plain["bbox"].is_null());
  EXPECT_TRUE(d["events"].is_array());
}

}  // namespace
}  // namespace tv::test
