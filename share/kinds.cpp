/*
 * Ties the kind names of this folder to the classes built for them, so that other code can create
 * an object by passing only a name to the runtime. registerShareKinds is the way in: it passes the
 * runtime to one helper for the menu and the error report, one for saving and pausing, and
 * registerAdKinds for the adverts.
 */
#include "share/kinds.hpp"

#include <memory>

#include "core/kind_names.hpp"
#include "platform/runtime.hpp"
#include "share/ad_kinds.hpp"
#include "share/button_template.hpp"
#include "share/error_report.hpp"
#include "share/kind_names.hpp"
#include "share/menu.hpp"
#include "share/older_share.hpp"
#include "share/save_objects.hpp"
#include "share/save_popup.hpp"

namespace tv {

namespace {

void registerMenuKinds(Runtime& runtime) {
  runtime.registerKind<objMenuBarText>(kinds::objMenuBarText);
  runtime.registerKind<objTwitteButton>(kinds::objTwitteButton);
  runtime.registerKind<objMenuButton1>(kinds::objMenuButton1);
  runtime.registerKind<objBackButtonMenu>(kinds::objBackButtonMenu);
  runtime.registerKind<objSendErrorTxt>(kinds::objSendErrorTxt);
  runtime.registerKind<objYN>(kinds::objYN);
  runtime.registerKind<objErrorSentTxt>(kinds::objErrorSentTxt);
}

void registerSaveKinds(Runtime& runtime) {
  runtime.registerKind<objNewSaveButton>(kinds::objNewSaveButton);
  runtime.registerKind<Obj_SharePictureImage_New>(kinds::Obj_SharePictureImage_New);
  // Both notices are the same class with a different text, so each name gets a small factory that
  // passes its text to the constructor.
  runtime.registerKind(kinds::objSavingTXT,
                       [] { return std::make_unique<SaveNotice>(kSavingText); });
  runtime.registerKind(kinds::objImageSavedTXT,
                       [] { return std::make_unique<SaveNotice>(kSavedText); });
  runtime.registerKind<objShareButtonNew>(kinds::objShareButtonNew);
  runtime.registerKind<objCloseButtonShare>(kinds::objCloseButtonShare);
  runtime.registerKind<objLoadingImage>(kinds::objLoadingImage);
  runtime.registerKind<objShareButton>(kinds::objShareButton);
  runtime.registerKind<objLogoS>(kinds::objLogoS);
  runtime.registerKind<object156>(kinds::object156);
  runtime.registerKind<Obj_SharePictureImage_Parent>(kinds::Obj_SharePictureImage_Parent);
  runtime.registerKind<Obj_SharePictureImage_Parent_new>(kinds::Obj_SharePictureImage_Parent_new);
  // obj_pause::resume casts every object found under this name to object0_new_new unchecked, so
  // the name must stay tied to that class or one derived from it.
  runtime.registerKind<object0_new_new>(kinds::object0_new_new);
  runtime.registerKind<obj_pause>(kinds::obj_pause);
  runtime.registerKind<objMouse_new>(kinds::objMouse_new);
  runtime.registerKind<objDrawPause>(kinds::objDrawPause);
}

}  // namespace

void registerShareKinds(Runtime& runtime) {
  registerMenuKinds(runtime);
  registerSaveKinds(runtime);
  registerAdKinds(runtime);
}

}  // namespace tv
