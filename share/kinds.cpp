#include "share/kinds.hpp"

#include "platform/runtime.hpp"
#include "share/button_template.hpp"
#include "share/error_report.hpp"
#include "share/kind_names.hpp"
#include "share/menu.hpp"

namespace tv {

namespace {

void registerMenuKinds(Runtime& runtime) {
  runtime.registerKind<objMenuBarText>(std::string(kinds::objMenuBarText));
  runtime.registerKind<objTwitteButton>(std::string(kinds::objTwitteButton));
  runtime.registerKind<objMenuButton1>(std::string(kinds::objMenuButton1));
  runtime.registerKind<objBackButtonMenu>(std::string(kinds::objBackButtonMenu));
  runtime.registerKind<objSendErrorTxt>(std::string(kinds::objSendErrorTxt));
  runtime.registerKind<objYN>(std::string(kinds::objYN));
  runtime.registerKind<objErrorSentTxt>(std::string(kinds::objErrorSentTxt));
}

}  // namespace

void registerShareKinds(Runtime& runtime) {
  registerMenuKinds(runtime);
}

}  // namespace tv
