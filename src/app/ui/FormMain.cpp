/*
 * The program's main window. Each disc kind gets a tab set with a record page, a notes page that
 * also holds the picture panel, and a grid, and all three pages work on the catalogue session's
 * single table. Menus, toolbar, status bar and tray menu send their commands through Guarded into
 * the session, the picture, report and maintenance commands. The settings object calls
 * INIWerteLesen and ZebINI_ProgWriteINI on every read and write, and reads and writes the window's
 * placement through Top, Left, Width, Height and their setters. Startup runs in this order: the
 * constructor builds everything, the first show queues FormShow, FormShow starts the core, and a
 * 200 ms timer then selects the film kind and writes the desktop entry. Closing goes through
 * FormClose exactly once.
 */
#include "app/ui/FormMain.h"

#include "app/ApplicationCore.h"

#include "app/ui/FormAbout.h"
#include "app/ui/FormProgrammOptionen.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/TrayMenu.h"
#include "app/ui/KindGrid.h"
#include "app/ui/Mnemonics.h"
#include "app/ui/ProgramLanguage.h"
#include "app/ui/AppIcon.h"
#include "app/ui/NavigatorBar.h"
#include "app/ui/NotesEdit.h"
#include "app/ui/RecordPage.h"
#include "catalogue/CatalogueSession.h"
#include "catalogue/GridModel.h"
#include "controls/ui/ExtrudeLabel.h"
#include "controls/ui/HintTiming.h"
#include "controls/ui/TipsDialog.h"
#include "controls/ui/ZebHint.h"
#include "controls/ui/ZebGauge.h"
#include "exchange/ui/FormExport.h"
#include "exchange/ui/FormImport.h"
#include "fulltext/FullTextIndexer.h"
#include "fulltext/ui/ProgressDialog.h"
#include "fulltext/ui/ProgressDlg.h"
#include "maintenance/ui/MaintenanceCommands.h"
#include "pictures/ui/PictureCommands.h"
#include "printing/ui/ReportCommands.h"
#include "platform/MovarixError.h"
#include "platform/TextFile.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsTable.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QProcess>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The order matters: pages, grids, tab sets and kind actions are indexed by size_t(kind), and the
// stacked widget's page int(kind) is the one KindSelected shows. The kinds must therefore be added
// in their enum order.
constexpr TDvdKind kKinds[] = {TDvdKind::Film, TDvdKind::Music, TDvdKind::Data};

} // namespace

// The settings object gets this window as its placement target, so its reads and writes of the
// window position call back into Top, SetTop and the related methods below.
TFormMain::TFormMain(TUserInterface& ui, const TFolders& folders, QWidget* parent)
    : QMainWindow(parent), ui_(ui), folders_(folders),
      zebIni_(QStringLiteral("ZebINI_Prog"), QCoreApplication::applicationDirPath(), static_cast<TFormPlacement*>(this)) {
    setWindowTitle(QStringLiteral("Movarix"));
    setMinimumSize(800, 600);
    hintTiming_ = new THintTiming(this);
    new TZebHint(*hintTiming_, this); // ZebHint1: every tool tip as a speech bubble
    resize(803, 563 + 90);

    // FormCreate: the program folder becomes the current directory; the
    // settings file lies in the Windows folder.
    folders_.EnsureProgramFolder();
    QDir::setCurrent(folders_.ProgramFolder());
    QDir().mkpath(folders_.WindowsFolder());
    zebIni_.SetINIFileName(folders_.SettingsFile());
    zebIni_.SetSaveWinPos(TSaveWinPos::swpSizePosition);
    // These callbacks run on every ReadINI and WriteINI, not just once. ReadINI runs at the end of
    // the constructor and twice in FormShow.
    zebIni_.OnReadINI = [this](TZebINI&) { INIWerteLesen(); };
    zebIni_.OnWriteINI = [this](TZebINI&) { ZebINI_ProgWriteINI(); };
    // Dates, numbers and Qt's own texts follow the program's language; the
    // pages are built with it.
    TProgramLanguage::Apply(main_.Language());
    setLocale(QLocale()); // the window was made before; its widgets inherit this
    setWindowIcon(TAppIcon::Icon());

    // The core receives the window as its catalogue status sink. The session reports kind changes,
    // counts and progress back through KindSelected, ShowRecordCount and the methods near them.
    core_ = std::make_unique<TApplicationCore>(folders_.ProgramFolder(), zebIni_, ui_,
                                               static_cast<TCatalogueStatus*>(this));
    session_ = &core_->Session();
    // A date or number typed on the page shown that cannot be stored yet
    // refuses the post; the record stays in edit.
    session_->SetPostCheck([this] { return pages_[size_t(session_->CurrentKind())]->PendingError(); });
    // Each setting is a lambda, so the picture commands read the current value of main_ and of
    // loadPicturesDirectly_ each time they use it, not a copy taken now.
    TPictureCommands::TSettings pictureSettings;
    pictureSettings.bmp = [this] { return main_.PicturesAsBmp(); };
    pictureSettings.loadDirectly = [this] { return loadPicturesDirectly_; };
    pictureSettings.picturePath = [this] {
        return main_.PicturePath(folders_.ProgramFolder());
    };
    pictureSettings.setPicturePath = [this](const QString& path) {
        main_.SetPicturePath(path);
    };
    pictureSettings.coverColumn = [this] { return main_.CoverColumn(); };
    pictures_ = new TPictureCommands(this, session_->TableDVD(), ui_, folders_.ProgramFolder(), pictureSettings);
    pictures_->SetRestart([this] { RestartProgram(); });
    reports_ = std::make_unique<TReportCommands>(ui_, this);
    reports_->SetSettings(&zebIni_);

    // The indexer is fetched from the core each time it is needed rather than passed in now.
    maintenance_ = new TMaintenanceCommands(this, session_->TableDVD(), folders_.ProgramFolder(), ui_,
                                            [this] { return core_->Indexer(); });
    maintenance_->SetSettings(&zebIni_); // the chooser also lists the automatic backups
    // After a maintenance command changes the catalogue, the record shown is reloaded, and the
    // count is refreshed if the table is open.
    connect(maintenance_, &TMaintenanceCommands::CatalogueChanged, this, [this] {
        RecordChanged();
        if (session_->TableDVD().Active())
            ShowRecordCount(session_->TableDVD().RecordCount());
    });

    BuildPages();
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();

    // All three timers are single-shot. FormShow starts them; none of them runs from construction.
    timerStartUp_ = new QTimer(this);
    timerStartUp_->setInterval(200);
    timerStartUp_->setSingleShot(true);
    connect(timerStartUp_, &QTimer::timeout, this, &TFormMain::Timer_StartUpTimer);
    timerStatus_ = new QTimer(this);
    timerStatus_->setInterval(1000);
    timerStatus_->setSingleShot(true);
    // FormShow starts this timer only when the table has no records. It prompts the user to create
    // the first one.
    connect(timerStatus_, &QTimer::timeout, this, [this] {
        ui_.ShowMessage(Tr("Drücken Sie den Knopf mit dem Pluszeichen (unten im Steuerelement) um einen neuen "
                           "Datensatz zu erzeugen...."));
    });
    timerTips_ = new QTimer(this);
    timerTips_->setInterval(1000);
    timerTips_->setSingleShot(true);
    connect(timerTips_, &QTimer::timeout, this, &TFormMain::Timer_tipsTimer);

    TAdsTable& table = session_->TableDVD();
    // Both record moves and edit-state changes reload the page and the notes of the kind shown.
    connect(&table, &TAdsTable::RecordChanged, this, &TFormMain::RecordChanged);
    connect(&table, &TAdsTable::StateChanged, this, &TFormMain::RecordChanged);

    // This first read fills the window from the settings before it is shown. FormShow reads again
    // after the core has started.
    zebIni_.ReadINI();
}

// The progress dialog holds the engine made by the indexer, so it must be detached before the core
// frees the indexer.
TFormMain::~TFormMain() {
    if (progress_)
        progress_->SetEngine(nullptr);
    core_.reset(); // detaches and frees the indexer before the session
}

TFullTextIndexer* TFormMain::Indexer() const {
    return core_->Indexer();
}

// ---------------------------------------------------------------- building

void TFormMain::BuildPages() {
    // Each kind gets three tabs in this order: index 0 is the record page, 1 is the notes page
    // with the picture panel, 2 is the grid. Other code uses index 1 to test whether the picture
    // panel is visible.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    kindLabel_ = new TExtrudeLabel(central);
    kindLabel_->SetDepth(5);
    kindLabel_->setAlignment(Qt::AlignCenter);
    kindLabel_->setToolTip(Tr("Hier sehen Sie, welchen DVD-Typ Sie zur Zeit anzeigen...."));
    QFont labelFont = kindLabel_->font();
    labelFont.setBold(true);
    labelFont.setPointSizeF(labelFont.pointSizeF() * 1.8);
    kindLabel_->setFont(labelFont);
    layout->addWidget(kindLabel_);
    connect(kindLabel_, &TExtrudeLabel::DoubleClicked, this, &TFormMain::fcLabelActualDVDtypeDblClick);

    notebook_ = new QStackedWidget(central);
    TAdsTable& table = session_->TableDVD();
    for (TDvdKind kind : kKinds) {
        const size_t k = size_t(kind);
        const TDvdKindInfo& info = TDvdKinds::Info(kind);
        auto* pageSet = new QTabWidget(notebook_);
        pageSets_[k] = pageSet;

        pages_[k] = new TRecordPage(kind, table, valueLists_, folders_.ProgramFolder(), pageSet);
        connect(pages_[k], &TRecordPage::EditFailed, this,
                [this](const QString& message) { ui_.ErrorBox(QString(), message); });
        pageSet->addTab(pages_[k], Tr("1. Teil"));

        auto* notesPage = new QWidget(pageSet);
        auto* notesRow = new QHBoxLayout(notesPage);
        auto* notesLayout = new QVBoxLayout;
        notesRow->addLayout(notesLayout, 1);
        notesRow->addWidget(pictures_->CreatePanel(int(k), notesPage));
        notesLayout->addWidget(new QLabel(Tr(info.notesCaption), notesPage));
        notes_[k] = new TNotesEdit(notesPage);
        notes_[k]->setObjectName(QStringLiteral("NotesFilm"));
        // Typing in the notes writes straight into the NotesFilm field. loadingNotes_ is set
        // during the write so that the state change caused by Insert or Edit does not make
        // RecordChanged reload the notes over the text being typed. It also keeps the handler from
        // running when RecordChanged loads notes itself.
        connect(notes_[k], &QTextEdit::textChanged, this, [this, k] {
            if (loadingNotes_ || !session_->TableDVD().Active())
                return;
            Guarded([this, k] {
                TAdsTable& t = session_->TableDVD();
                loadingNotes_ = true;
                const auto restore = qScopeGuard([this] { loadingNotes_ = false; });
                // In browse state, an empty table gets a new record and otherwise the current
                // record is edited. In insert or edit state the field is set directly.
                if (t.State() == TAdsTable::TState::Browse)
                    t.IsEmpty() ? t.Insert() : t.Edit();
                t.FieldByName(QStringLiteral("NotesFilm")).SetAsString(notes_[k]->StoredText());
            });
        });
        notesLayout->addWidget(notes_[k]);
        pageSet->addTab(notesPage, Tr("2. Teil"));
        // Turning to "2. Teil" shows the picture of a record not shown there yet.
        connect(pageSet, &QTabWidget::currentChanged, this, [this](int index) {
            TAdsTable& t = session_->TableDVD();
            // picturePageRecNo_ remembers the last record whose picture was loaded here. Turning
            // back to the tab on the same record does not load it again.
            if (!loadPicturesDirectly_ || index != 1 || !t.Active() || t.State() != TAdsTable::TState::Browse ||
                t.RecNo() == picturePageRecNo_)
                return;
            Guarded([this] { session_->TableDVDAfterScroll(); });
            picturePageRecNo_ = t.RecNo();
        });

        grids_[k] = new TKindGrid(kind, table, valueLists_, folders_.ProgramFolder(), pageSet);
        grids_[k]->setObjectName(QLatin1String(info.gridName));
        connect(grids_[k], &TKindGrid::TitleClicked, this,
                [this](const QString& field) { Guarded([&] { session_->TitleClick(field); }); });
        // A double-click on a grid row turns to the record page of that kind.
        connect(grids_[k], &TKindGrid::RecordDoubleClicked, this, [this, k] { pageSets_[k]->setCurrentIndex(0); });
        connect(&grids_[k]->Model(), &TGridModel::EditFailed, this,
                [this](const QString& message) { ui_.ErrorBox(QString(), message); });
        pageSet->addTab(grids_[k], Tr("3. Teil - Listenanzeige"));
        // The grid maps a row to a record number so the picture commands can find the record
        // behind a row.
        pictures_->AddGrid(grids_[k], [grid = grids_[k]](int row) { return grid->Model().RecNoAt(row); });
        notebook_->addWidget(pageSet);
    }
    layout->addWidget(notebook_, 1);

    navigator_ = new TNavigatorBar(table, ui_, central);
    connect(navigator_, &TNavigatorBar::Failed, this, [this](const QString& message) { ui_.ErrorBox(QString(), message); });
    layout->addWidget(navigator_);
    setCentralWidget(central);
}

void TFormMain::BuildMenus() {
    // Each text names its usual Alt letter; TMnemonics completes the rest.
    auto m = [](const char* text, char letter) { return TMnemonics::With(Tr(text), QLatin1Char(letter)); };
    QMenu* file = menuBar()->addMenu(m(QT_TRANSLATE_NOOP("Movarix", "Datei"), 'D'));
    file->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Liste drucken"), 'd'), this, &TFormMain::PrintListClick);
    file->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Report erstellen/ändern"), 'R'), this, &TFormMain::Reporterstellenndern1Click);
    file->addSeparator();
    file->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Import"), 'I'), this, &TFormMain::Import1Click);
    file->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Export"), 'E'), this, &TFormMain::Export1Click);
    file->addSeparator();
    maintenance_->AddMenuItems(file, m);
    file->addSeparator();
    file->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Beenden"), 'B'), this, &QWidget::close);
    // The restart item stays hidden from the menu.
    QAction* restart = file->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Restart"), 't'), this, &TFormMain::RestartProgram);
    restart->setVisible(false);

    QMenu* edit = menuBar()->addMenu(m(QT_TRANSLATE_NOOP("Movarix", "Bearbeiten"), 'B'));
    edit->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Filtern"), 'n'))->setVisible(false);
    QAction* reset = edit->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Filter-Reset"), 'F'), this, &TFormMain::Reset1Click);
    reset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    edit->addSeparator();
    QAction* copy = edit->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Kopieren"), 'K'), this, &TFormMain::ToolbarCopy1BtnClick);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    QAction* paste = edit->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Einfügen"), 'E'), this, &TFormMain::ToolbarInsert1BtnClick);
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    pictures_->AddMenuItems(edit);

    QMenu* view = menuBar()->addMenu(m(QT_TRANSLATE_NOOP("Movarix", "Ansicht"), 'A'));
    auto* kinds = new QActionGroup(this);
    // The letters are indexed by int(kind), in the same order as kKinds.
    const char kindLetters[] = {'F', 'M', 'D'};
    for (TDvdKind kind : kKinds) {
        QAction* action = view->addAction(m(TDvdKinds::Info(kind).menuCaption, kindLetters[int(kind)]), this,
                                          [this, kind] { SelectKind(kind); });
        action->setCheckable(true);
        kinds->addAction(action);
        kindActions_[size_t(kind)] = action;
    }
    // The group is exclusive. The first kind is ticked until KindSelected reports the real one.
    kindActions_[0]->setChecked(true);
    view->addSeparator();
    toolbarVisible_ = view->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Toolbar sichtbar"), 'T'));
    toolbarVisible_->setCheckable(true);
    toolbarVisible_->setChecked(true);
    connect(toolbarVisible_, &QAction::toggled, this, [this](bool on) { toolbar_->setVisible(on); });

    menuBar()->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Einstellungen"), 'E'), this, &TFormMain::ProgramOptions1Click);
    QMenu* language = menuBar()->addMenu(m(QT_TRANSLATE_NOOP("Movarix", "Sprache/Language"), 'S'));
    int languageIndex = 0;
    // The position in this list, 0 to 3, is the index used by languageActions_, ChangeLanguage and
    // FormShow's language table.
    for (const char* name : {"Deutsch", "English", "France", "Nederlands"}) {
        const int index = languageIndex++;
        QAction* action = language->addAction(TMnemonics::With(QString::fromLatin1(name), QLatin1Char(name[0])), this,
                                              [this, index] { ChangeLanguage(index); });
        action->setCheckable(true);
        languageActions_[size_t(index)] = action;
    }
    QMenu* help = menuBar()->addMenu(m(QT_TRANSLATE_NOOP("Movarix", "Hilfe"), 'H'));
    help->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Hilfe"), 'H'), this, &TFormMain::Help1Click)->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Tips"), 'T'), this, &TFormMain::Tips1Click);
    help->addAction(m(QT_TRANSLATE_NOOP("Movarix", "Über"), 'b'), this, &TFormMain::ShowAbout);

    // Mnemonics are completed only after every item exists: first across the menu bar, then within
    // each menu.
    TMnemonics::Complete(menuBar()->actions());
    for (QAction* top : menuBar()->actions())
        if (top->menu())
            TMnemonics::Complete(top->menu()->actions());
}

void TFormMain::BuildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Program"));
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // slot is any callable; the lambdas below call the click handlers with no arguments.
    auto add = [this](const char* caption, const char* hint, auto slot, bool enabled = true) {
        QAction* action = toolbar_->addAction(Tr(caption));
        action->setToolTip(Tr(hint));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(QT_TRANSLATE_NOOP("Movarix", "Setup"), QT_TRANSLATE_NOOP("Movarix", "Call the Optionsmenu...."), [this] { ProgramOptions1Click(); });
    add(QT_TRANSLATE_NOOP("Movarix", "Ende"), QT_TRANSLATE_NOOP("Movarix", "Dieses Programm beenden...."), [this] { close(); });
    toolbar_->addSeparator();
    add(QT_TRANSLATE_NOOP("Movarix", "Kopieren"), QT_TRANSLATE_NOOP("Movarix", "Datensatz kopieren"), [this] { ToolbarCopy1BtnClick(); });
    add(QT_TRANSLATE_NOOP("Movarix", "Einfügen"), QT_TRANSLATE_NOOP("Movarix", "Datensatz einfügen"), [this] { ToolbarInsert1BtnClick(); });
    add(QT_TRANSLATE_NOOP("Movarix", "Reset"), QT_TRANSLATE_NOOP("Movarix", "Filter aufheben...(wieder alle anzeigen)"), [this] { Reset1Click(); });
    add(QT_TRANSLATE_NOOP("Movarix", "Drucken"), QT_TRANSLATE_NOOP("Movarix", "Eine Liste ausdrucken..."), [this] { PrintListClick(); });
    // This button is not made through add. The picture commands take it over and connect it
    // themselves.
    QAction* showPicture = toolbar_->addAction(Tr("Bild zeigen"));
    showPicture->setToolTip(Tr("Ein in der Datenbank gespeichertes Bild anzeigen..."));
    pictures_->SetToolbarButton(showPicture);
    add(QT_TRANSLATE_NOOP("Movarix", "Über..."), QT_TRANSLATE_NOOP("Movarix", "Über uns..."), [this] { ShowAbout(); });
    toolbar_->addSeparator();
    add(QT_TRANSLATE_NOOP("Movarix", "Filme"), QT_TRANSLATE_NOOP("Movarix", "Umschalten auf Film-DVDs..."), [this] { FilmDVD1Click(); });
    add(QT_TRANSLATE_NOOP("Movarix", "Musik"), QT_TRANSLATE_NOOP("Movarix", "Umschalten auf Musik-DVDs..."), [this] { MusicDVD1Click(); });
    add(QT_TRANSLATE_NOOP("Movarix", "Daten"), QT_TRANSLATE_NOOP("Movarix", "Umschalten auf Daten-DVDs..."), [this] { DataDVD1Click(); });
}

void TFormMain::BuildStatusBar() {
    progressPanel_ = new QLabel(Tr("Fertig !"), this);
    progressPanel_->setMinimumWidth(150);
    progressPanel_->setVisible(false);
    gauge_ = new TZebGauge(this);
    gauge_->setObjectName(QStringLiteral("ZebGauge1"));
    gauge_->SetBoxes(25);
    gauge_->setVisible(false);
    percentPanel_ = new QLabel(QStringLiteral("0"), this);
    recordNumberPanel_ = new QLabel(QStringLiteral("0"), this);
    recordNumberPanel_->setToolTip(Tr("Zeigt die aktuelle Satznr..."));
    recordNumberPanel_->setMinimumWidth(60);
    recordCountPanel_ = new QLabel(QStringLiteral("0"), this);
    recordCountPanel_->setToolTip(Tr("Zeigt, wieviele Sätze insgesammt gespeichert sind..."));
    recordCountPanel_->setMinimumWidth(60);
    searchBox_ = new QLineEdit(Tr("Suchtext eingeben"), this);
    searchBox_->setObjectName(QStringLiteral("EditFTSSearch"));
    searchBox_->setFixedWidth(250);
    searchBox_->setToolTip(Tr("Geben Sie hier einen Suchbegriff für die Volltextsuche ein und drücken Sie "
                              "abschliessend ENTER....."));
    // Entering the search box clears it; Enter runs the search.
    searchBox_->installEventFilter(this);
    connect(searchBox_, &QLineEdit::returnPressed, this,
            [this] { Guarded([this] { session_->VolltextSucheStarten(searchBox_->text()); }); });
    // The stretching empty label pushes the search box, added as a permanent widget, to the right
    // end.
    statusBar()->addWidget(progressPanel_);
    statusBar()->addWidget(gauge_);
    statusBar()->addWidget(percentPanel_);
    statusBar()->addWidget(recordNumberPanel_);
    statusBar()->addWidget(recordCountPanel_);
    statusBar()->addWidget(new QLabel(this), 1);
    statusBar()->addPermanentWidget(searchBox_);

    // The tray menu is built even when no system tray is available. It is attached to an icon only
    // when a tray exists.
    TTrayMenu* trayMenu = BuildTrayMenu();
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon_ = new QSystemTrayIcon(TAppIcon::Icon(), this);
        trayIcon_->setToolTip(QStringLiteral("Talmer-DVD"));
        trayIcon_->setContextMenu(trayMenu);
        trayIcon_->show();
    }
}

TTrayMenu* TFormMain::BuildTrayMenu() {
    auto* menu = new TTrayMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu"));
    // Each item shows its cell of the tray picture strip.
    menu->addAction(TAppIcon::TrayPicture(1), TMnemonics::With(QStringLiteral("Talmer-DVD"), QLatin1Char('T')), this,
                    &TFormMain::MakeVisibleClick);
    menu->addAction(TAppIcon::TrayPicture(2), TMnemonics::With(Tr("Homepage"), QLatin1Char('H')), this,
                    &TFormMain::Help1Click);
    menu->addAction(TAppIcon::TrayPicture(3), TMnemonics::With(Tr("Über"), QLatin1Char('b')), this,
                    &TFormMain::ShowAbout);
    menu->addSeparator();
    menu->addAction(TAppIcon::TrayPicture(4), TMnemonics::With(Tr("Beenden"), QLatin1Char('B')), this,
                    &QWidget::close);
    TMnemonics::Complete(menu->actions());
    trayMenu_ = menu;
    return menu;
}

// Only the film notes editor switches between rich and plain text. The other kinds keep their
// setting.
void TFormMain::fcLabelActualDVDtypeDblClick() {
    // The next kind selection gives the label its caption back.
    kindLabel_->setText(Tr("PlainText switched"));
    TNotesEdit& film = *notes_[size_t(TDvdKind::Film)];
    film.SetRichText(!film.RichText());
    film.update();
}

void TFormMain::MakeVisibleClick() {
    showNormal();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- settings

void TFormMain::INIWerteLesen() {
    // Copies the settings into the window's own flags and pushes them into every page, notes
    // editor and grid. It also runs after the options dialog closes.
    notesAsRichText_ = main_.NotesAsRichText();
    loadPicturesDirectly_ = main_.LoadPicturesDirectly();
    // Hints: on or off for the whole program, the pause before a tip and
    // how long it stays (the seconds key is absent until the options set it;
    // the time then stays as it is).
    hintTiming_->SetActive(main_.MouseHelp());
    hintTiming_->SetHintPause(main_.HintPause(hintTiming_->HintPause()));
    const int hideSeconds = main_.HintHidePauseSeconds(-1);
    // The cap keeps seconds × 1000 within int. Any value above 2147483 seconds becomes 2147483000
    // ms.
    if (hideSeconds >= 0)
        hintTiming_->SetHintHidePause(std::min(hideSeconds, std::numeric_limits<int>::max() / 1000) * 1000);
    session_->SetFilterCounter(main_.FilterCounter());
    session_->SetLastDiscNumber(main_.LastDiscNumber());
    userCaptions_.clear();
    // One caption per user field, numbered from 1, with the same default text for each.
    for (int i = 1; i <= TMainSettings::UserFieldCount; ++i)
        userCaptions_ << main_.UserFieldCaption(i, Tr("BenutzerdefiniertFeld1"));
    for (TRecordPage* page : pages_)
        page->SetUserCaptions(userCaptions_);
    for (TNotesEdit* notes : notes_)
        notes->SetRichText(notesAsRichText_);
    for (TKindGrid* grid : grids_)
        grid->SetNotesRichText(notesAsRichText_);
}

void TFormMain::ZebINI_ProgWriteINI() {
    // Every write marks the first start as over, so FirstStart is true only until the first save.
    main_.SetProgramPath(folders_.ProgramFolder());
    main_.SetFirstStart(false);
    main_.SetMouseHelp(hintTiming_->Active());
    main_.SetHintPause(hintTiming_->HintPause());
    main_.SetHintHidePause(hintTiming_->HintHidePause());
}

// ---------------------------------------------------------------- start and close

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    // Every time focus enters, the box is emptied, including any text left from an earlier search.
    if (watched == searchBox_ && event->type() == QEvent::FocusIn)
        searchBox_->clear(); // EditFTSSearchEnter
    return QMainWindow::eventFilter(watched, event);
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ limits this to the first show. The zero-delay timer runs FormShow only after the show
    // event has finished and the event loop is running.
    if (!shown_) {
        shown_ = true;
        QTimer::singleShot(0, this, [this] { FormShow(); });
    }
}

bool TFormMain::FormShow() {
    shown_ = true;
    zebIni_.ReadINI();
    pictures_->BildAnzeigeInit();
    // The language setting chooses the help file and the ticked language.
    const struct {
        const char* setting;
        const char* helpFile;
    } languages[] = {{"GERMAN", "movarix.html"},
                     {"ENGLISH", "movarix_eng.html"},
                     {"FRANCE", "movarix_fra.html"},
                     {"NEDERLANDS", "movarix_nld.html"}};
    const QString language = main_.Language().toUpper();
    // Entry i of languages belongs to languageActions_[i]. If no setting matches, no item is
    // ticked and helpFile_ stays as it was.
    for (size_t i = 0; i < languageActions_.size(); ++i) {
        const bool chosen = language == QLatin1String(languages[i].setting);
        languageActions_[i]->setChecked(chosen);
        if (chosen)
            helpFile_ = QLatin1String(languages[i].helpFile);
    }
    // The core's start; the full-text index is built when the catalogue has
    // records and no words table yet (with the build's progress window),
    // then kept current by the record rules. A failure of the index leaves
    // the catalogue usable.
    bool opened = false;
    Guarded([&] {
        // The first callback makes the progress window for an index build. The failure callback
        // turns an index failure into an error box through Guarded, so Start can still report the
        // catalogue as opened.
        opened = core_->Start(
            [this](TFullTextIndexer& indexer) {
                progress_ = new TrbProgressDialog(this);
                progress_->SetParentWidget(this);
                progress_->SetAutoClose(true);
                progress_->SetEngine(&indexer.Make());
            },
            true, [this](const std::exception_ptr& failure) { Guarded([&] { std::rethrow_exception(failure); }); });
    });
    // If the start failed but the table file exists, the window stays open without the later start
    // steps. Only a missing table ends the program.
    if (!opened) {
        if (!QFileInfo::exists(folders_.ProgramFolder() + QStringLiteral("DVD.ADT")))
            close(); // the table could not be created: the program ends
        return false;
    }
    // Each grid holds its kind's list from now on (the saved layout, which
    // the upgrade may have extended, else the default columns), so that the
    // close saves real lists also for kinds that were never selected.
    for (TDvdKind kind : kKinds)
        grids_[size_t(kind)]->ApplyColumnList(TColumnList::ForKind(kind, folders_.ProgramFolder()));
    // The very first start opens the help; later ones show a tip.
    const bool firstStart = main_.FirstStart();
    // On the first start the help opens and the tip timer is not started. On later starts the tips
    // come instead.
    if (firstStart)
        Help1Click();
    valueLists_.LoadAtStart(folders_.ProgramFolder());
    ShowRecordCount(session_->TableDVD().RecordCount());
    notebook_->setCurrentIndex(0);
    for (QTabWidget* pageSet : pageSets_)
        pageSet->setCurrentIndex(0);
    if (!session_->TableDVD().HasRecords())
        timerStatus_->start();
    // Reads the settings again now that the table is open and the pages exist, so that
    // INIWerteLesen reaches the session and the pages with the table open.
    zebIni_.ReadINI();
    ShowRecordNumber(session_->TableDVD().RecNo());
    pictures_->ApplyRule();
    // After 200 ms the film kind is selected and the desktop entry is written.
    timerStartUp_->start();
    if (!firstStart)
        timerTips_->start();
    return true;
}

void TFormMain::Help1Click() {
    ShowHelpTopic(QStringLiteral("Hlp_Movarix"));
}

void TFormMain::ShowHelpContext(int helpContext) {
    ShowHelpTopic(THelpWindow::TopicOfContext(helpContext));
}

void TFormMain::ShowHelpTopic(const QString& topic) {
    // The help window is created on first use and reused afterwards.
    if (!helpWindow_)
        helpWindow_ = new THelpWindow(this);
    helpWindow_->ShowTopic(helpFile_, topic); // German where the language has no page; never a message box
}

TTipsDialog* TFormMain::TipsDialog() const {
    return tips_;
}

void TFormMain::Tips1Click() {
    ShowTips(20, false);
}

void TFormMain::Timer_tipsTimer() {
    timerTips_->stop();
    ShowTips(10, true);
}

void TFormMain::ShowTips(int helpContext, bool onlyWhenEnabled) {
    // Only one tips window at a time: a second request brings the open one to the front.
    if (tips_) {
        tips_->raise();
        tips_->activateWindow();
        return;
    }
    tips_ = TTipsDialog::ShowTips(this, TTipsDialog::kFirstTip, TTipsDialog::kTipCount, zebIni_, helpContext,
                                  onlyWhenEnabled);
    // When ShowTips returns null, tips_ stays null and a later request tries again.
    if (tips_)
        connect(tips_, &TTipsDialog::HelpRequested, this, &TFormMain::ShowHelpContext);
}

void TFormMain::ProgramOptions1Click() {
    Guarded([this] {
        // The window's current values are written first, so the dialog edits the latest settings.
        // They are read back once it closes.
        zebIni_.WriteINI();
        TFormProgrammOptionen::TMainWindow main;
        main.reReadSettings = [this] { INIWerteLesen(); };
        main.setLoadPictures = [this](bool on) { loadPicturesDirectly_ = on; };
        main.checkBlobType = [this] { CheckBlobType(); };
        // Without an injected endProcess_, the dialog's end action stops the process at once
        // through std::_Exit. Destructors and the close path do not run.
        main.endProcess = endProcess_ ? endProcess_ : [] { std::_Exit(0); };
        main.showHelpContext = [this](int context) { ShowHelpContext(context); };
        TFormProgrammOptionen options(zebIni_, *hintTiming_, ui_, main, this);
        // An injected optionsShown_ receives the dialog in place of the modal exec.
        if (optionsShown_)
            optionsShown_(options);
        else
            options.exec();
        INIWerteLesen();
        pictures_->BildAnzeigeInit();
    });
}

void TFormMain::ShowAbout() {
    TFormAbout about(this);
    about.exec();
}

void TFormMain::Export1Click() {
    // the dialog's own table takes over the window's filter, if one is on
    TfrmExport dialog(session_->TableDVD(), ui_, [this](const QString& topic) { ShowHelpTopic(topic); }, this);
    dialog.exec();
}

void TFormMain::Import1Click() {
    // Escape in the dialog ends the program through the window's own close
    // (settings written, index flushed), after the dialog is gone.
    TFormImport dialog(*session_, ui_, [this] { close(); }, [this](const QString& topic) { ShowHelpTopic(topic); }, this);
    dialog.exec();
}

void TFormMain::ChangeLanguage(int index) {
    // The names each language goes by in the setting, and the confirmation
    // in that language (not translated: the user reads it in the language
    // just chosen).
    static const struct {
        const char* setting;
        const char* message;
    } languages[] = {
        {"German", "Sprache auf Deutsch umgeschaltet, Programm startet jetzt erneut !"},
        {"English", "Language switched to English, program restart now !"},
        {"France", "Langue changée en français, le programme redémarre maintenant !"},
        {"Nederlands", "Taal omgeschakeld naar Nederlands, het programma start nu opnieuw !"},
    };
    // Example: the setting is "English" and the user clicks Deutsch. The loop ticks index 1 and
    // leaves index 0 unticked, so the code goes on and switches. Clicking the current language
    // leaves it ticked, and the method returns.
    QAction* clicked = languageActions_[size_t(index)];
    const QString current = main_.Language();
    // The items are radio items: the click toggled the tick, the setting
    // says which one holds it.
    for (size_t i = 0; i < languageActions_.size(); ++i)
        languageActions_[i]->setChecked(current.compare(QLatin1String(languages[i].setting), Qt::CaseInsensitive) == 0);
    if (clicked->isChecked())
        return;
    const QRect bounds = geometry();
    // The window is hidden while the program restarts. If the switch throws, the catch block puts
    // it back at the saved geometry.
    hide();
    try {
        main_.SetLanguage(QLatin1String(languages[index].setting));
        ui_.ShowMessage(QString::fromUtf8(languages[index].message));
        for (QAction* action : languageActions_)
            action->setChecked(action == clicked);
        if (restart_)
            restart_();
        else
            RestartProgram();
    } catch (const std::exception& error) {
        // The window comes back where it was; the language stays.
        setGeometry(bounds);
        show();
        // The project's own error class supplies its message text. Any other exception is shown
        // through what().
        const auto* own = dynamic_cast<const EMovarixError*>(&error);
        ui_.ErrorBox(QString(), own ? own->Message() : QString::fromLocal8Bit(error.what()));
    }
}

void TFormMain::RestartProgram() {
    // The new process gets the same arguments without the program path. close then runs FormClose,
    // so settings are written before this process quits.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    hide();
    close();
    QCoreApplication::quit();
}

void TFormMain::Timer_StartUpTimer() {
    // The single-shot timer has already stopped, so stopping it again has no effect.
    timerStartUp_->stop();
    FilmDVD1Click();
    // Writing the desktop entry can throw. Guarded turns a failure into an error box without
    // ending the startup.
    Guarded([this] { CheckAppPaths(); });
}

void TFormMain::CheckAppPaths() {
    // Falls back to ~/.local/share when XDG_DATA_HOME is unset or empty.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = data + QStringLiteral("/applications/");
    QDir().mkpath(folder);
    // The icon goes into the user's hicolor theme, where the entry's
    // "Icon=movarix" finds it.
    TAppIcon::InstallForDesktop(data + QStringLiteral("/icons"));
    const QString executable = QCoreApplication::applicationFilePath();
    // Exec holds the quoted path of the running executable, and Path holds the program folder as
    // the working directory.
    TTextFile::WriteAtomically(folder + QStringLiteral("movarix.desktop"),
                               QStringLiteral("[Desktop Entry]\nType=Application\nName=Movarix\n"
                                              "Comment=Katalog für DVDs und CDs\nExec=\"%1\"\nPath=%2\n"
                                              "Icon=movarix\nTerminal=false\nCategories=Office;Database;\n")
                                   .arg(executable, folders_.ProgramFolder())
                                   .toUtf8());
}

void TFormMain::FormClose() {
    // Restarting and the tray's end item can both close the window. closing_ makes the close steps
    // run only once.
    if (closing_)
        return;
    closing_ = true;
    timerTips_->stop();
    if (tips_)
        tips_->reject(); // writes whether tips show at the next start
    THourglass hourglass(ui_);
    try {
        // A pending edit is cancelled first, so that closing the core does not post half-edited
        // values.
        core_->CancelPendingEdit();
        zebIni_.WriteINI(); // the window's values and placement
        core_->Close();     // the run-wide values, the table, the words table
        QElapsedTimer waited;
        waited.start();
        // For half a second the event loop keeps running in 10 ms steps after the core has closed.
        while (waited.elapsed() < 500) {
            ui_.ProcessEvents();
            QThread::msleep(10);
        }
    } catch (const EMovarixError&) {
        // On failure closing_ is reset so that a later close can try again. The generic error
        // makes closeEvent keep the window open.
        closing_ = false;
        throw EMovarixError(Tr("Fehler beim Programm beenden..."));
    }
    // Column lists are saved only after a close without errors.
    for (TKindGrid* grid : grids_)
        grid->SaveColumnList();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    try {
        FormClose();
        event->accept();
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
        event->ignore();
    }
}

// ---------------------------------------------------------------- commands

void TFormMain::Guarded(const std::function<void()>& command) {
    // Every command runs through here. A refusal by the record rules ends it silently, the
    // project's own errors become an error box, and any other exception passes on to the caller.
    try {
        command();
    } catch (const EAbort&) {
        // Refused by the record rules, which said why.
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
    }
}

void TFormMain::SelectKind(TDvdKind kind) {
    Guarded([&] {
        // The action group has already moved the tick to the clicked kind. If the session refuses
        // the switch, the tick goes back to the kind still shown.
        if (!session_->SelectKind(kind))
            kindActions_[size_t(session_->CurrentKind())]->setChecked(true);
    });
}

void TFormMain::Reset1Click() {
    Guarded([this] { session_->FilterReset(); });
}

void TFormMain::PrintListClick() {
    Guarded([this] {
        reports_->PrintList(folders_.ProgramFolder(),
                            main_.Language(),
                            session_->CurrentKind(), session_->TableDVD());
    });
}

void TFormMain::Reporterstellenndern1Click() {
    Guarded([this] {
        QStringList fields;
        const TAdsTable& table = session_->TableDVD();
        // A closed table gives the report designer an empty field list.
        for (int i = 0; table.Active() && i < table.FieldCount(); ++i)
            fields << table.Fields(i).FieldName();
        reports_->DesignReport(folders_.ProgramFolder(),
                               main_.Language(),
                               session_->CurrentKind(), fields);
    });
}

void TFormMain::ToolbarCopy1BtnClick() {
    Guarded([this] { session_->Copy(); });
}

void TFormMain::ToolbarInsert1BtnClick() {
    Guarded([this] { session_->Paste(); });
}

void TFormMain::RecordChanged() {
    TAdsTable& table = session_->TableDVD();
    // Runs on every record move and state change. A closed table leaves the status bar and pages
    // as they are.
    if (!table.Active())
        return;
    ShowRecordNumber(table.RecNo());
    const size_t k = size_t(session_->CurrentKind());
    pages_[k]->Load();
    if (!loadingNotes_) {
        // A note that cannot be read (an I/O error) must not leave the flag
        // set: the notes page could never store a change again.
        loadingNotes_ = true;
        const auto restore = qScopeGuard([this] { loadingNotes_ = false; });
        const QString notes = table.FieldByName(QStringLiteral("NotesFilm")).AsString();
        // The notes are reloaded only when the field differs from what the editor last stored, so
        // the user's own edit is not reset while the record changes state.
        if (notes_[k]->LastStoredText() != notes)
            notes_[k]->LoadStoredText(notes);
    }
}

// ---------------------------------------------------------------- status

void TFormMain::ShowRecordNumber(qint64 recno) {
    recordNumberPanel_->setText(QString::number(recno));
}

void TFormMain::ShowRecordCount(int count) {
    recordCountPanel_->setText(QString::number(count));
}

void TFormMain::SetProgressCaption(const QString& caption) {
    progressPanel_->setText(caption);
}

void TFormMain::SetProgressVisible(bool visible) {
    progressPanel_->setVisible(visible);
}

void TFormMain::SetSearchText(const QString& text) {
    searchBox_->setText(text);
}

void TFormMain::KindSelected(TDvdKind kind, const QList<TColumnDef>& columns) {
    const TDvdKindInfo& info = TDvdKinds::Info(kind);
    kindActions_[size_t(kind)]->setChecked(true);
    QString caption = Tr(info.labelCaption);
    // Label captions carry doubled ampersands from menu use; the label shows a single one.
    caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
    kindLabel_->setText(caption);
    QPalette palette = kindLabel_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    kindLabel_->setPalette(palette);
    kindLabel_->SetFarColour(info.labelFarColour);
    grids_[size_t(kind)]->ApplyColumnList(columns);
    notebook_->setCurrentIndex(int(kind));
    // Loads the current record into the page set just shown.
    RecordChanged();
}

void TFormMain::RecordScrolled() {
    const size_t k = size_t(session_->CurrentKind());
    // The picture panel is on tab 1. The picture commands are told whether it is visible at the
    // moment.
    pictures_->RecordChanged(int(k), pageSets_[k]->currentIndex() == 1);
}

void TFormMain::CheckBlobType() {
    // During the check, progress is shown in the record number panel.
    pictures_->SetProgressPanel(recordNumberPanel_);
    pictures_->CheckBlobType();
}

// ---------------------------------------------------------------- placement

void TFormMain::RememberNormalPlacement() {
    // Minimised, maximised and full-screen geometry is never recorded. The saved placement stays
    // the last normal one.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    normalPlacement_ = QRect(pos(), size());
}

void TFormMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RememberNormalPlacement();
}

void TFormMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RememberNormalPlacement();
}

void TFormMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        RememberNormalPlacement();
}

// Position and size are saved as they are set: the position of the frame
// (pos(), move()) and the size of the client area (size(), resize()).
// Mixing the two (the client area's top saved, the frame moved there) let
// the window creep down by its title bar at every start.
int TFormMain::Top() const {
    // Until a normal placement is recorded, the window's current geometry is used.
    return normalPlacement_.isValid() ? normalPlacement_.top() : y();
}

int TFormMain::Left() const {
    return normalPlacement_.isValid() ? normalPlacement_.left() : x();
}

int TFormMain::Width() const {
    return normalPlacement_.isValid() ? normalPlacement_.width() : width();
}

int TFormMain::Height() const {
    return normalPlacement_.isValid() ? normalPlacement_.height() : height();
}

// The settings give the normal placement; it is kept as given even when the
// window is maximised at that moment.
void TFormMain::SetTop(int top) {
    // The first setter fills the rectangle from the current geometry so the other three values
    // keep sensible numbers. Each setter then changes one edge.
    if (!normalPlacement_.isValid())
        normalPlacement_ = QRect(pos(), size());
    normalPlacement_.moveTop(top);
    move(x(), top);
}

void TFormMain::SetLeft(int left) {
    if (!normalPlacement_.isValid())
        normalPlacement_ = QRect(pos(), size());
    normalPlacement_.moveLeft(left);
    move(left, y());
}

void TFormMain::SetWidth(int width) {
    if (!normalPlacement_.isValid())
        normalPlacement_ = QRect(pos(), size());
    resize(width, height());
    normalPlacement_.setWidth(this->width()); // within the minimum size
}

void TFormMain::SetHeight(int height) {
    if (!normalPlacement_.isValid())
        normalPlacement_ = QRect(pos(), size());
    resize(width(), height);
    // The window's height after resize is stored, which respects the 600-pixel minimum height.
    normalPlacement_.setHeight(this->height());
}

TWindowState TFormMain::WindowState() const {
    // A full-screen window is reported as Normal.
    if (windowState() & Qt::WindowMinimized)
        return TWindowState::Minimised;
    if (windowState() & Qt::WindowMaximized)
        return TWindowState::Maximised;
    return TWindowState::Normal;
}

void TFormMain::SetWindowState(TWindowState state) {
    switch (state) {
    case TWindowState::Minimised:
        setWindowState(Qt::WindowMinimized);
        break;
    case TWindowState::Maximised:
        setWindowState(Qt::WindowMaximized);
        break;
    default:
        setWindowState(Qt::WindowNoState);
        break;
    }
}

void TFormMain::SetPosition(TFormPosition position) {
    // Only screen-centre placement acts here; every other position leaves the window where it is.
    if (position != TFormPosition::ScreenCentre)
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Example: an available area of 1920 × 1040 at (0, 0) has its centre at (959, 519). A
        // window of 803 × 653 subtracts (401, 326) and moves to (558, 193).
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
}
