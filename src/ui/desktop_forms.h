#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace okey {

// What the desktop offers where a phone would hand over to another
// application: its link opener, its clipboard and a small dialog.
struct DesktopHooks {
  // Opens an http(s) link with the desktop's opener; false when it cannot.
  std::function<bool(const std::string& url)> openLink;
  // Puts a text on the clipboard; false when it cannot.
  std::function<bool(const std::string& text)> copyText;
  // Asks for 1 to 5 stars; 0 when the player declines.
  std::function<int(const std::string& title, const std::string& question, const std::string& later)> askStars;
  // Where the reviews given in the dialog are kept, one JSON object a line.
  std::filesystem::path reviewsFile;
};

// Installs the window's URL opener, send-intent handler and review dialog;
// Uninstall takes them away again.
void InstallDesktopForms(DesktopHooks hooks);
void UninstallDesktopForms();

// A web link goes to the desktop's opener; a store link, which no desktop
// opens, and a link the opener refuses tell the player so in a notice.
void OpenLinkOnDesktop(const std::string& url, const std::function<bool(const std::string&)>& openLink);

}  // namespace okey
