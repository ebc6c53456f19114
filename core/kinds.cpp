/*
 * Hooks the global state's reset and dump into the runtime, then registers the kinds of this
 * folder by name, leaving the composer's kinds to registerComposerKinds.
 */
#include "core/kinds.hpp"

#include <memory>

#include "core/composer.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "core/startup.hpp"
#include "platform/runtime.hpp"

namespace tv {

void registerCoreKinds(Runtime& runtime) {
  runtime.onRestart(&resetGlobals);
  runtime.addGlobalsWriter(&writeGlobals);

  runtime.registerKind<objGLOBALS>(kinds::objGLOBALS);
  runtime.registerKind<objQuitTXT>(kinds::objQuitTXT);
  runtime.registerKind<objMouse>(kinds::objMouse);
  runtime.setPointerKind(kinds::objMouse);
  runtime.registerKind<objOverlay>(kinds::objOverlay);
  runtime.registerKind<objNameTxt>(kinds::objNameTxt);
  // Both label kinds share one class and differ in a constructor argument, so they need factories
  // instead of the plain template registration.
  runtime.registerKind(kinds::objPNameL, [] { return std::make_unique<objPName>(false); });
  runtime.registerKind(kinds::objPNameR, [] { return std::make_unique<objPName>(true); });
  runtime.registerKind<Logo>(kinds::Logo);
  registerComposerKinds(runtime);
}

}  // namespace tv
