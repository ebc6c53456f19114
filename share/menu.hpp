// The link button and the menu: menu buttons that a screen places with their
// kind and caption, and the menu back button.
#pragma once

#include <string>
#include <string_view>

#include "share/button_template.hpp"

namespace tv {

// Menu button kinds (`buttontype`).
enum MenuKind : int { kMenuProfilePage = 0, kMenuCompanionPage = 1, kMenuErrorReport = 2 };

// Percent-encodes everything but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
// The companion page with the shown pair as its query "?p1=L&p2=R".
std::string companionPageAddress(int left, int right);

// Removes every menu button (with its caption) and the menu back button.
void closeMenu(Runtime& runtime);

// The link button: opens the social-network profile page.
class objTwitteButton : public TemplateButton {
 public:
  objTwitteButton() : TemplateButton("sprTwitteButton") {}
  void onTap() override;
};

class objMenuButton1 : public TemplateButton {
 public:
  objMenuButton1() : TemplateButton("sprMenuButton") {}
  void onCreate() override;
  void onTap() override;
  void onKey(Key key) override;  // Back closes the menu
};

class objBackButtonMenu : public Object {
 public:
  void onCreate() override;
  void onTap() override;
};

}  // namespace tv
