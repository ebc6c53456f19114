#include "share/kinds.hpp"

#include "platform/runtime.hpp"
#include "share/ad_kinds.hpp"
#include "share/button_template.hpp"
#include "share/error_report.hpp"
#include "share/kind_names.hpp"
#include "share/menu.hpp"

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

}  // namespace

void registerShareKinds(Runtime& runtime) {
  registerMenuKinds(runtime);
  registerAdKinds(runtime);
}

}  // namespace tv
