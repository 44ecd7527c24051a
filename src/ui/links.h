#pragma once
// The web pages the program opens, and the one routine that opens them.

#include <QUrl>

namespace zodiara::ui {

class UserDialogs;

enum class WebPage {
    OnlineHelp,         // the program's help page
    ForumHome,          // the Starhall forum
    Download,           // the program's download page
    Donate,
    FullyBranded,       // the branded-edition offer
    CoBrand,            // co-branding information
    SoftwareCatalogue,  // the maker's other programs, on the forum site
    ProgramForumPage,   // the program's own page on the forum site
    ReferFriend,        // the friend-referral page (query added by the exit screen)
};

QUrl PageUrl(WebPage page);

// The manual installed with the program when it is there (zodiara/manual/index.html in the
// desktop's data folders, then in ../share next to the executable), the online help page
// otherwise.
QUrl HelpAddress();

// Asks the desktop to open the address; never waits and reports nothing.
void OpenWebPage(UserDialogs& dialogs, const QUrl& url);
inline void OpenWebPage(UserDialogs& dialogs, WebPage page);

}  // namespace zodiara::ui

inline void zodiara::ui::OpenWebPage(UserDialogs& dialogs, WebPage page) {
    OpenWebPage(dialogs, PageUrl(page));
}
