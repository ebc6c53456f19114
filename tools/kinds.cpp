#include "tools/kinds.hpp"

#include <string>

#include "platform/runtime.hpp"
#include "tools/display_objects.hpp"
#include "tools/kind_names.hpp"
#include "tools/palette_export.hpp"
#include "tools/readouts.hpp"
#include "tools/size_export.hpp"

namespace tv {

void registerToolKinds(Runtime& runtime) {
  registerDisplayKinds(runtime);
  registerPaletteExportKinds(runtime);
  registerReadoutKinds(runtime);
  runtime.registerKind(std::string(kinds::objSizetofile), [] {
    return std::make_unique<ToolStarter>([](ShadeRunner& r) { scrSizetofile(r); });
  });
}

}  // namespace tv
