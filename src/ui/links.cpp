/*
 * Maps each WebPage value to a fixed address in one table. Help is served from an installed manual
 * when one is found, and from the online help page otherwise. Every open request is forwarded to
 * UserDialogs.
 */
#include "links.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include "dialogs.h"

namespace zodiara::ui {
namespace {

// All addresses in one place. The forum, the program's sub-site and the help site are
// the maker's own domains.
struct PageAddress {
    WebPage page;
    const char* url;
};

constexpr PageAddress kPages[] = {
    {WebPage::OnlineHelp, "https://zodiara.starhall.example/zodiara-help.html"},
    {WebPage::ForumHome, "https://www.starhall.example/"},
    {WebPage::Download, "https://zodiara.starhall.example/download-zodiara.html"},
    {WebPage::Donate, "https://help.starhall.example/donate.html"},
    {WebPage::FullyBranded, "https://help.starhall.example/fully-branded.html"},
    {WebPage::CoBrand, "https://help.starhall.example/co-brand.html"},
    {WebPage::SoftwareCatalogue, "https://www.starhall.example/software/"},
    {WebPage::ProgramForumPage, "https://www.starhall.example/zodiara/"},
    {WebPage::ReferFriend, "https://www.starhall.example/qvzd-refer-a-friend.php"},
};

}  // namespace

// Searches kPages in order; a page with no table entry gives an empty QUrl.
QUrl PageUrl(WebPage page) {
    for (const auto& entry : kPages)
        if (entry.page == page) return QUrl(QString::fromLatin1(entry.url));
    return {};
}

QUrl HelpAddress() {
    const QString manual = QStringLiteral("zodiara/manual/index.html");
    QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, manual);
    // The place beside the program is tried only when the desktop data folders hold no manual. Its
    // path is made canonical so that "../share" is resolved.
    if (path.isEmpty()) {
        const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + manual;
        if (QFileInfo(besideProgram).isFile()) path = QFileInfo(besideProgram).canonicalFilePath();
    }
    // An empty path at this point means neither place holds the file.
    return path.isEmpty() ? PageUrl(WebPage::OnlineHelp) : QUrl::fromLocalFile(path);
}

void OpenWebPage(UserDialogs& dialogs, const QUrl& url) {
    dialogs.openUrl(url);
}

}  // namespace zodiara::ui
