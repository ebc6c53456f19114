// Kind names of the developer tools.
#pragma once

#include <string_view>

namespace tv::kinds {
// Palette and size exporters.
inline constexpr std::string_view objGLOBALSColorToFIle = "objGLOBALSColorToFIle";
inline constexpr std::string_view objGLOBALSColorToFIleHTML = "objGLOBALSColorToFIleHTML";
inline constexpr std::string_view objColorToFileHTML = "objColorToFileHTML";
// Registered in registerToolKinds as a ToolStarter that runs scrColourToFile.
inline constexpr std::string_view objColorToFile = "objColorToFile";
// Also a ToolStarter, here for scrSizetofile. Creating the object is enough to run the export, as
// the size probe test reads the result without running a frame.
inline constexpr std::string_view objSizetofile = "objSizetofile";
inline constexpr std::string_view objHtmlExportDriver = "objHtmlExportDriver";
// Display objects, probes and markers.
inline constexpr std::string_view objVornelBody = "objVornelBody";
inline constexpr std::string_view objVornelHead = "objVornelHead";
// The only solid display kind. The probes need it in their path, or the entry is logged as having
// no contact and is not written.
inline constexpr std::string_view objVornelFaceCircle = "objVornelFaceCircle";
inline constexpr std::string_view objVornelOriginal = "objVornelOriginal";
// The three red dots share the art sprRedDot and are not solid.
inline constexpr std::string_view objRedDotL = "objRedDotL";
inline constexpr std::string_view objRedDotR = "objRedDotR";
inline constexpr std::string_view objRedDotU = "objRedDotU";
inline constexpr std::string_view object60 = "object60";
inline constexpr std::string_view object61 = "object61";
// Starts without an image, as does EngineGlow.
inline constexpr std::string_view objSurfaceTamsel = "objSurfaceTamsel";
inline constexpr std::string_view EngineGlow = "EngineGlow";
// Readouts and tests.
inline constexpr std::string_view objNextRoom = "objNextRoom";
inline constexpr std::string_view objFPS = "objFPS";
// Tunes global.ccolor from 0 to 256 and global.asize from 1 to 256, starting at 44 and 10.
inline constexpr std::string_view objAuraControler = "objAuraControler";
inline constexpr std::string_view objDrawcape = "objDrawcape";
inline constexpr std::string_view objBoxSizer = "objBoxSizer";
inline constexpr std::string_view objBG2CoverTest = "objBG2CoverTest";
// Its field n numbers the files Screens/Screen_n.png and goes up even when a save fails.
inline constexpr std::string_view objScreenCap = "objScreenCap";
inline constexpr std::string_view testglobal = "testglobal";
inline constexpr std::string_view object35 = "object35";
inline constexpr std::string_view objTextureTest = "objTextureTest";
inline constexpr std::string_view object6 = "object6";
inline constexpr std::string_view object7 = "object7";
inline constexpr std::string_view object10 = "object10";
// Picture bot, viewers and the table-driven test.
inline constexpr std::string_view objSaveBot = "objSaveBot";
inline constexpr std::string_view objFResult = "objFResult";
inline constexpr std::string_view objFResult_new = "objFResult_new";
inline constexpr std::string_view object2 = "object2";
inline constexpr std::string_view object8 = "object8";
inline constexpr std::string_view objGLOBALSHTMLTest = "objGLOBALSHTMLTest";
}  // namespace tv::kinds
