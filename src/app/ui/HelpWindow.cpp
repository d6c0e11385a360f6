/*
 * Shows the HTML help pages in a top-level text browser, opened at a topic's anchor, or a message
 * naming the missing page. ShowTopic also attaches the window to an active modal dialog so that
 * dialog does not block it.
 */
#include "app/ui/HelpWindow.h"

#include "app/HelpPages.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWindow>

THelpWindow::THelpWindow(QWidget* parent, const QString& folder)
    : QTextBrowser(parent), folder_(folder.isEmpty() ? HelpFolder() : folder) {
    // Qt::Window makes the browser its own window even when it has a parent.
    setWindowFlag(Qt::Window);
    setWindowTitle(Tr("Movarix – Hilfe"));
    setOpenExternalLinks(true);
    resize(640, 560);
}

QString THelpWindow::HelpFolder() {
    const QDir exe(QCoreApplication::applicationDirPath());
    // The folder beside the executable is tried before the installed share folder; the first that
    // exists wins, returned cleaned with a trailing slash.
    for (const QString& candidate : {exe.filePath(QStringLiteral("help")),
                                     exe.filePath(QStringLiteral("../share/movarix/help"))})
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate) + QLatin1Char('/');
    // When neither exists, the folder beside the executable is returned anyway, and ShowTopic then
    // reports the page as missing.
    return exe.filePath(QStringLiteral("help/"));
}

bool THelpWindow::ShowTopic(const QString& helpFile, const QString& topic) {
    const THelpPages::TPage page = THelpPages::Resolve(folder_, helpFile, topic);
    topic_ = topic;
    if (page.found) {
        QUrl url = QUrl::fromLocalFile(page.path);
        url.setFragment(page.topic);
        setSource(url);
        file_ = page.path;
    } else {
        file_.clear();
        // The path is escaped with the text, so characters in it cannot break the HTML.
        setHtml(QStringLiteral("<p>%1</p>").arg((Tr("Die Hilfedatei ") + page.path + Tr(" fehlt.")).toHtmlEscaped()));
    }
    // Asked for from a modal dialog, the window belongs to that dialog while
    // it is shown, so that the dialog does not block it; the blocking is
    // worked out when a window is shown.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && modal->windowHandle()) {
        // create() gives the window a native handle, so its transient parent can be set before it
        // is shown.
        create();
        if (windowHandle() && windowHandle()->transientParent() != modal->windowHandle()) {
            // Hidden first because the modal blocking is worked out again at the next show().
            hide();
            windowHandle()->setTransientParent(modal->windowHandle());
        }
    }
    show();
    raise();
    return page.found;
}

QString THelpWindow::TopicOfContext(int helpContext) {
    switch (helpContext) {
    case 20:
        return QStringLiteral("Hlp_Tips");
    case 320:
        return QStringLiteral("Hlp_Optionen");
    default:
        return QStringLiteral("Hlp_Movarix");
    }
}
