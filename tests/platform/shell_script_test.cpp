// The script of headless runs and the state dump.
#include <gtest/gtest.h>

#include "platform/dump.hpp"
#include "platform/runtime.hpp"
#include "platform/script.hpp"
#include "platform/shell.hpp"
#include "runtime_fixture.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::test {
namespace {

using Verb = ScriptEvent::Verb;

TEST(ShellScript, ParsesEveryVerbAndExpandsTaps) {
  std::vector<ScriptEvent> ev;
  std::string error;
  ASSERT_TRUE(
      parseScript("# comment\n"
                  "\n"
                  "4 dump late.json\n"
                  "0 move 10.5 -3\n"
                  "1 tap 100 200\r\n"
                  "2 key back\n"
                  "2 key escape\n"
                  "2 key q\n"
                  "2 key 7\n"
                  "3\tpress\n"
                  "3 release\n"
                  "3 shot pic.png\n"
                  "9 quit",
                  ev, error))
      << error;
  ASSERT_EQ(ev.size(), 13u);
  EXPECT_EQ(ev[0].verb, Verb::Move);
  EXPECT_EQ(ev[0].x, 10.5);
  EXPECT_EQ(ev[0].y, -3);
  // tap X Y: move and press in frame F, release in F + 1.
  EXPECT_EQ(ev[1].verb, Verb::Move);
  EXPECT_EQ(ev[1].frame, 1);
  EXPECT_EQ(ev[2].verb, Verb::Press);
  EXPECT_EQ(ev[2].frame, 1);
  EXPECT_EQ(ev[3].verb, Verb::Release);
  EXPECT_EQ(ev[3].frame, 2);
  EXPECT_EQ(ev[4].key, Key::Back);
  EXPECT_EQ(ev[5].key, Key::Back);
  EXPECT_EQ(ev[6].key, letterKey('q'));
  EXPECT_EQ(ev[7].key, letterKey('7'));
  EXPECT_EQ(ev[8].verb, Verb::Press);
  EXPECT_EQ(ev[10].verb, Verb::Shot);
  EXPECT_EQ(ev[10].file, "pic.png");
  EXPECT_EQ(ev[11].verb, Verb::Dump);  // ordered by frame
  EXPECT_EQ(ev[11].line, 3);
  EXPECT_EQ(ev[12].verb, Verb::Quit);
}

TEST(ShellScript, BadLinesNameTheirLineNumber) {
  struct Case {
    const char* text;
    const char* expect;
  };
  for (const Case& c :
       {Case{"0 move 1\n", "line 1"}, Case{"# x\n\nx move 1 2\n", "line 3"},
        Case{"-1 press\n", "line 1"}, Case{"0 press 3\n", "line 1"}, Case{"0 key f1\n", "line 1"},
        Case{"0 key\n", "line 1"}, Case{"0 jump\n", "line 1"}, Case{"0\n", "line 1"},
        Case{"0 dump\n", "line 1"}, Case{"0 tap 1 nan\n", "line 1"},
        Case{"1 press\n2 release\n3 move 1 2 3\n", "line 3"}}) {
    std::vector<ScriptEvent> ev;
    std::string error;
    EXPECT_FALSE(parseScript(c.text, ev, error)) << c.text;
    EXPECT_NE(error.find(c.expect), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(ShellWindow, PointerMapsThroughTheLetterboxedRoom) {
  struct Case {
    double ww, wh, wx, wy, rx, ry;
  };
  for (const Case& c : {Case{768, 1280, 10, 20, 10, 20}, Case{384, 640, 192, 320, 384, 640},
                        Case{1000, 1280, 116, 0, 0, 0}, Case{768, 1480, 384, 100, 384, 0},
                        Case{1536, 1280, 1152, 1280, 768, 1280}}) {
    double rx = 0, ry = 0;
    windowToRoom(c.ww, c.wh, 768, 1280, c.wx, c.wy, rx, ry);
    EXPECT_DOUBLE_EQ(rx, c.rx) << c.ww << "x" << c.wh;
    EXPECT_DOUBLE_EQ(ry, c.ry) << c.ww << "x" << c.wh;
  }
}

constexpr std::string_view kFieldsKind = "fields";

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
  EXPECT_EQ(keys, (std::vector<std::string>{"kind", "id", "x", "y", "depth", "visible", "asleep",
                                            "sprite", "frame", "alpha", "xscale", "yscale", "angle",
                                            "bbox", "fields"}));
  EXPECT_EQ(o["kind"], kFieldsKind);
  EXPECT_EQ(o["id"], star->id());
  EXPECT_EQ(o["depth"], -7);
  EXPECT_EQ(o["sprite"], "ruleImage");
  EXPECT_EQ(o["alpha"], 0.5);
  EXPECT_EQ(o["bbox"], nlohmann::ordered_json::parse("[6, 17, 14, 23]"));
  EXPECT_EQ(o["fields"]["open"], 2);
  EXPECT_EQ(o["fields"]["mytext"], "Hi \"there\"");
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
