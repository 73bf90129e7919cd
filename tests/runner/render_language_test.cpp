// The render expectations of the play-script language: what they report, and script mistakes.
#include <gtest/gtest.h>

#include "common/game_run.h"
#include "common/test_engine.h"

namespace {

// Lines to play in the room scene and how the run must end. Status 1 means a value was looked up
// and differs, or is not there yet, like an own material; 2 means the line itself is mistaken.
struct LanguageCase {
  const char* name;
  const char* lines;  // after "load room" and one frame
  int status;
  // For met expectations this is just PASS. Elsewhere the text pins down the reason, as statuses 1
  // and 2 each cover several causes.
  const char* says;
};

class RenderLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(RenderLanguage, StatusAndMessage) {
  const LanguageCase& c = GetParam();
  const auto run = testcommon::playOn(testcommon::fixture("render"),
                                      std::string("load room\nframes 1\n") + c.lines, {},
                                      testcommon::Runner::GameWithToys);
  EXPECT_EQ(run.status, c.status) << run.output;
  EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
}

// Path indices count from 0 among objects of one name: lamp[0] is the plain path, lamp[2] the
// third. An object really called `lamp[1]` is found before the index is applied. An index past the
// last object means no such object, so `exists` with false holds, whereas one past a list's end is
// a mistake: textures has 2 elements, 0 and 1. Likewise pixel x = 4 is outside a texture 4 wide,
// whose columns run from 0 to 3. A field whose texture was destroyed fails the expectation (1),
// while a field of another type is a mistake (2).
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderLanguage,
    testing::Values(
        LanguageCase{"OwnNotMadeYet", "expect material /Clouds/cloud own color _Color 1 1 1 1\n", 1,
                     "found no own material in slot 0"},
        LanguageCase{"ColourFound",
                     "expect material /Clouds/cloud shared color _TintColor 1 1 1 1\n", 1,
                     "found (0.5, 0.5, 0.5, 0.25)"},
        LanguageCase{"ColourOfThreeNumbers", "expect ambient 1 1 1\n", 2, "usage: ambient"},
        LanguageCase{"ColourWordNotANumber", "expect ambient 1 1 1 x\n", 2,
                     "a colour is four numbers R G B A, got \"x\""},
        LanguageCase{"NoRenderer", "expect material /Sun shared queue == 2000\n", 2,
                     "/Sun has no Renderer"},
        LanguageCase{"BadSlotWord", "expect material /Clouds/cloud mine queue == 2000\n", 2,
                     "expected shared or own"},
        LanguageCase{"IndexPastTheLast", "expect exists /Clouds/cloud[3] false\n", 0, "PASS"},
        LanguageCase{"IndexFindsTheNth", "print /Lamps/lamp[2]\n", 0, "tag=third"},
        LanguageCase{"ARealNameWinsOverAnIndex", "print /Lamps/lamp[1]\n", 0, "tag=literal"},
        LanguageCase{"IndexZeroIsThePlainPath", "print /Lamps/lamp[0]\n", 0, "tag=first"},
        LanguageCase{"UnknownClassField", "expect field Painter::nothing == 1\n", 2,
                     "Painter has no class-wide field nothing"},
        LanguageCase{"ClassFieldFound", "expect field Painter::copies == 3\n", 1, "found 0"},
        LanguageCase{"ListIndexPastTheEnd", "expect field /Probe Painter.textures[5] == x\n", 2,
                     "index 5 is past the list's 2 elements"},
        LanguageCase{"IndexOfAScalar", "expect field /Sun Light.intensity[0] == 1\n", 2,
                     "not a list"},
        LanguageCase{"SetAListElement",
                     "set /Probe Painter.textures[1] checker\n"
                     "expect field /Probe Painter.textures[1] == checker\n",
                     0, "PASS"},
        LanguageCase{"PixelOutside", "expect pixel checker 4 0 0 0 0 0\n", 2,
                     "pixel (4, 0) is outside the 4 x 2 texture"},
        LanguageCase{"DestroyedTexture",
                     "call /Sampler Painter.dropTexture\n"
                     "expect pixel /Sampler Painter.texture 0 0 0 0 0 0\n",
                     1, "found Painter.texture holds no texture"},
        LanguageCase{"NotATextureField", "expect pixel /Sampler Painter.tint 0 0 0 0 0 0\n", 2,
                     "Painter.tint is not a texture (color)"},
        LanguageCase{"RendersOfANonCamera", "expect renders /Sun == 1\n", 2, "/Sun has no Camera"},
        LanguageCase{"VertexOutside", "expect mesh /Ground vertex 9 0 0 0\n", 2,
                     "vertex 9 is outside the mesh's 4"},
        LanguageCase{"LightKey", "expect light /Sun shadows soft\n", 1, "found hard"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
