/*
 * Registers the kinds of the developer tools with a Runtime, group by group, and adds the two
 * exporters that are plain ToolStarter objects around a script.
 */
#include "tools/kinds.hpp"

#include <string>

#include "platform/runtime.hpp"
#include "tools/display_objects.hpp"
#include "tools/kind_names.hpp"
#include "tools/older_compose.hpp"
#include "tools/palette_export.hpp"
#include "tools/picture_bot.hpp"
#include "tools/readouts.hpp"
#include "tools/size_export.hpp"
#include "tools/table_test.hpp"
#include "tools/viewers.hpp"

namespace tv {

void registerToolKinds(Runtime& runtime) {
  registerDisplayKinds(runtime);
  registerPaletteExportKinds(runtime);
  registerReadoutKinds(runtime);
  registerPictureBotKinds(runtime);
  registerViewerKinds(runtime);
  registerTableTestKinds(runtime);
  runtime.registerKind(kinds::objColorToFile,
                       [] { return std::make_unique<ToolStarter>(&scrColourToFile); });
  // The lambda calls scrSizetofile on the ShadeRunner it is given and hands nothing back to the
  // starter.
  runtime.registerKind(std::string(kinds::objSizetofile), [] {
    return std::make_unique<ToolStarter>([](ShadeRunner& r) { scrSizetofile(r); });
  });
}

}  // namespace tv
