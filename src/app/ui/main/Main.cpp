// The desktop program: the main window on the program folder.
//   movarix [--data-dir DIR] [--config-dir DIR] [--screenshots DIR]

#include "app/KLocUtils.h"
#include "app/ui/AppIcon.h"
#include "app/ui/FormAbout.h"
#include "app/ui/TrayMenu.h"
#include "app/ui/FormMain.h"
#include "catalogue/CatalogueSession.h"
#include "controls/ui/GuiUserInterface.h"
#include "controls/ui/Status4Frm.h"
#include "exchange/ui/FormExport.h"
#include "exchange/ui/FormImport.h"

#include <QAction>
#include "platform/Folders.h"
#include "platform/MainSettings.h"
#include "platform/ZebINI.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

// Saves pictures of the three kinds' record pages and grids into a folder,
// then ends the program (for the README and for checking the layout).
void TakeScreenshots(TFormMain& window, TUserInterface& ui, const QString& folder) {
    QDir().mkpath(folder);
    const struct {
        TDvdKind kind;
        const char* name;
    } kinds[] = {{TDvdKind::Film, "film"}, {TDvdKind::Music, "music"}, {TDvdKind::Data, "data"}};
    // The film list as it stands before any kind was selected again (a
    // fresh catalogue shows its default columns here).
    window.PageSet(TDvdKind::Film).setCurrentIndex(2);
    QApplication::processEvents();
    window.grab().save(folder + QStringLiteral("/start-film-list.png"));
    // The tray menu with its pictures, beside the program's icon.
    if (QMenu* tray = window.TrayMenu()) {
        tray->adjustSize();
        QPixmap picture(tray->width() + 80, std::max(tray->height(), 72));
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawPixmap(8, 8, TAppIcon::Paint(64));
        tray->render(&painter, QPoint(80, 0));
        painter.end();
        picture.save(folder + QStringLiteral("/tray-menu.png"));
    }
    for (const auto& k : kinds) {
        window.KindAction(k.kind)->trigger();
        for (int page : {0, 2}) {
            window.PageSet(k.kind).setCurrentIndex(page);
            QApplication::processEvents();
            window.grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(k.name),
                                                                   page == 0 ? QStringLiteral("record")
                                                                             : QStringLiteral("list")));
        }
    }
    // The export dialog once per target (its pages follow the target), and
    // the import dialog.
    {
        TfrmExport exportDialog(window.Session().TableDVD(), ui, nullptr, &window);
        exportDialog.show();
        for (int target = 0; target < 13; ++target) {
            exportDialog.rgExpTypeClick(target);
            for (int page = 0; page < exportDialog.Pages()->count(); ++page) {
                if (!exportDialog.Pages()->isTabVisible(page) || (page > 0 && target > 0 && page < 3))
                    continue; // the fields and formats pages look alike for every target
                exportDialog.Pages()->setCurrentIndex(page);
                QApplication::processEvents();
                exportDialog.grab().save(QStringLiteral("%1/export-%2-page%3.png").arg(folder).arg(target).arg(page));
            }
            exportDialog.Pages()->setCurrentIndex(0);
        }
    }
    {
        // with a few lines of a Windows-1252 file in its preview, so the
        // picture shows the fields, the preview and the detected encoding
        TFormImport importDialog(window.Session(), ui, nullptr, nullptr, &window);
        QTemporaryDir sample;
        const QString file = sample.filePath(QStringLiteral("import.txt"));
        QFile lines(file);
        if (sample.isValid() && lines.open(QIODevice::WriteOnly)) {
            lines.write("Metropolis;Fritz Lang;12,50\r\nDie M\xFCnchner Freiheit;Anna M\xFCller;9,90\r\n"
                        "Caf\xE9 \x80uropa;Jos\xE9 Garc\xED" "a;7\r\n");
            lines.close();
            for (const char* field : {"Title", "Director", "Price"}) {
                for (QListWidgetItem* item : importDialog.ListBox3()->findItems(QString::fromLatin1(field), Qt::MatchExactly))
                    item->setSelected(true);
                importDialog.MoveToImport();
            }
            importDialog.ShowPreview(file);
        }
        importDialog.show();
        QApplication::processEvents();
        importDialog.grab().save(folder + QStringLiteral("/import.png"));
    }
    window.close();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window
    // title ("Movarix — …"). The main window's caption is "Movarix"; message
    // boxes carry the application title "Talmer-Movarix 1.01".
    QApplication::setApplicationName(QStringLiteral("Movarix"));
    QApplication::setApplicationVersion(QStringLiteral("1.01"));
    QGuiApplication::setDesktopFileName(QStringLiteral("movarix"));
    QApplication::setWindowIcon(TAppIcon::Icon());

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder of the catalogue."),
                               QStringLiteral("DIR"));
    QCommandLineOption configDir(QStringLiteral("config-dir"), QStringLiteral("Folder of the settings file."),
                                 QStringLiteral("DIR"));
    QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                   QStringLiteral("Save pictures of the pages into DIR and quit."), QStringLiteral("DIR"));
    parser.addOption(dataDir);
    parser.addOption(configDir);
    parser.addOption(screenshots);
    parser.process(app);

    const TFolders folders({parser.value(dataDir), parser.value(configDir)}, QApplication::applicationDirPath());
    TGuiUserInterface ui(nullptr, QStringLiteral("Talmer-Movarix 1.01"));
    if (parser.isSet(screenshots)) {
        // Pictures are taken unattended: every message is answered with its
        // default button as soon as it shows.
        ui.SetDialogHook([](QDialog& dialog) { QTimer::singleShot(0, &dialog, &QDialog::accept); });
    }
    // The language module replaces the built-in German texts before the first
    // window is built; a module that fails is reported and German stays.
    {
        TZebINI settings(QStringLiteral("ZebINI_Prog"), QApplication::applicationDirPath());
        settings.SetINIFileName(folders.SettingsFile());
        TKLocUtils::Instance().StartLanguage(
            TMainSettings(settings).Language(), ui);
    }
    // The information window greets the user while the catalogue opens.
    TFormAbout splash;
    if (!parser.isSet(screenshots)) {
        splash.show();
        QApplication::processEvents();
    }
    TFormMain window(ui, folders);
    window.show();
    splash.raise();
    splash.CloseAfter(1500);
    if (parser.isSet(screenshots))
        QTimer::singleShot(1500, &window, [&] { TakeScreenshots(window, ui, parser.value(screenshots)); });
    return app.exec();
}
