#include "core/kinds.hpp"

#include <memory>

#include "core/composer.hpp"
#include "core/globals.hpp"
#include "core/screen_objects.hpp"
#include "core/startup.hpp"
#include "platform/runtime.hpp"

namespace tv {

void registerCoreKinds(Runtime& runtime) {
  runtime.onRestart(&resetGlobals);
  runtime.addGlobalsWriter(&writeGlobals);

  runtime.registerKind<objGLOBALS>("objGLOBALS");
  runtime.registerKind<objQuitTXT>("objQuitTXT");
  runtime.registerKind<objMouse>("objMouse");
  runtime.registerKind<objOverlay>("objOverlay");
  runtime.registerKind<objNameTxt>("objNameTxt");
  runtime.registerKind("objPNameL", [] { return std::make_unique<objPName>(false); });
  runtime.registerKind("objPNameR", [] { return std::make_unique<objPName>(true); });
  runtime.registerKind<Logo>("Logo");
  registerComposerKinds(runtime);
}

}  // namespace tv
