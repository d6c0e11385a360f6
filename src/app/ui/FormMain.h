#pragma once
// The main window: menus, toolbar, status bar, the kind notebook with the
// record pages, notes pages and list grids of the three kinds, and the
// navigator. It owns the catalogue session and the settings component,
// runs the start sequence when it is first shown and the orderly close.

#include "platform/FormPlacement.h"
#include "platform/MainSettings.h"
#include "platform/ZebINI.h"
#include "catalogue/CatalogueStatus.h"
#include "catalogue/DvdKind.h"
#include "catalogue/ValueLists.h"
#include "pictures/GraphicFormats.h"
#include "platform/Folders.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class TExtrudeLabel;
class THintTiming;
class TTipsDialog;
class TZebGauge;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QTimer;
class QSystemTrayIcon;
class TApplicationCore;
class TCatalogueSession;
class TFullTextIndexer;
class TrbProgressDialog;
class THelpWindow;
class TKindGrid;
class TNavigatorBar;
class TNotesEdit;
class TFormProgrammOptionen;
class TMaintenanceCommands;
class TPictureCommands;
class TRecordPage;
class TReportCommands;
class TTrayMenu;
class TUserInterface;

class TFormMain : public QMainWindow, private TCatalogueStatus, private TFormPlacement {
    Q_OBJECT

public:
    TFormMain(TUserInterface& ui, const TFolders& folders, QWidget* parent = nullptr);
    ~TFormMain() override;

    TCatalogueSession& Session() const { return *session_; }
    TFullTextIndexer* Indexer() const;
    TZebINI& ZebINI_Prog() { return zebIni_; }
    TKindGrid& Grid(TDvdKind kind) const { return *grids_[size_t(kind)]; }
    TRecordPage& Page(TDvdKind kind) const { return *pages_[size_t(kind)]; }
    QTabWidget& PageSet(TDvdKind kind) const { return *pageSets_[size_t(kind)]; }
    QAction* KindAction(TDvdKind kind) const { return kindActions_[size_t(kind)]; }
    QLineEdit& SearchBox() const { return *searchBox_; }
    QLabel& RecordNumberPanel() const { return *recordNumberPanel_; }
    QLabel& RecordCountPanel() const { return *recordCountPanel_; }
    TNavigatorBar& Navigator() const { return *navigator_; }
    TNotesEdit& Notes(TDvdKind kind) const { return *notes_[size_t(kind)]; }
    // The cover picture: menu items, panels, viewer, conversion.
    TPictureCommands& Pictures() const { return *pictures_; }
    // Backup, restore and reorganisation of the menu "Datei".
    TMaintenanceCommands& Maintenance() const { return *maintenance_; }
    // Converts all stored pictures to the picture format setting (called by
    // the options dialog after the format changed).
    void CheckBlobType();

    // The steps of the start, run once when the window is first shown; also
    // callable directly (tests). False when the catalogue could not be opened.
    bool FormShow();
    // The orderly close: settings, table, column lists.
    void FormClose();
    // The command the start-up timer runs 200 ms after the start.
    void Timer_StartUpTimer();
    // The tips timer: one second after a start that is not the first, the
    // tips dialog opens unless the user switched it off.
    void Timer_tipsTimer();
    QTimer& Timer_tips() const { return *timerTips_; }
    // Menu "Hilfe" / "Tips": the tips dialog, always.
    void Tips1Click();
    // The open tips dialog, if any.
    TTipsDialog* TipsDialog() const;
    // When tool tips appear and how long they stay, from the settings.
    THintTiming& HintTiming() const { return *hintTiming_; }

    void FilmDVD1Click() { SelectKind(TDvdKind::Film); }
    void MusicDVD1Click() { SelectKind(TDvdKind::Music); }
    void DataDVD1Click() { SelectKind(TDvdKind::Data); }
    void Reset1Click();
    // "Liste drucken" (and the toolbar's "Drucken"): the list of the kind
    // shown, over the records the view presents, in the preview.
    void PrintListClick();
    // "Report erstellen/ändern": the kind's template in the designer.
    void Reporterstellenndern1Click();
    // The report with its template, preview and designer.
    TReportCommands& ReportCommands() const { return *reports_; }
    void ToolbarCopy1BtnClick();
    void ToolbarInsert1BtnClick();

    // Writes the desktop entry that registers the program with the desktop.
    void CheckAppPaths();
    // F1: the main help topic of the current help file.
    void Help1Click();
    // The help topic of a window's help context.
    void ShowHelpContext(int helpContext);
    // Starts a new instance of the program and ends this one.
    void RestartProgram();
    // Menu "Sprache/Language" (0 Deutsch, 1 English, 2 France, 3 Nederlands):
    // writes "Language", confirms in the new language and restarts; the
    // ticked language does nothing.
    void ChangeLanguage(int index);
    QAction* LanguageAction(int index) const { return languageActions_[size_t(index)]; }
    // Tests: what a restart does instead of starting a new process.
    void SetRestart(std::function<void()> restart) { restart_ = std::move(restart); }
    // "Datei › Export": the export dialog, modal.
    void Export1Click();
    // "Datei › Import": the import dialog, modal.
    void Import1Click();
    void ShowAbout();
    // Menu "Einstellungen" and the toolbar's "Setup": the options dialog,
    // then the settings read again.
    void ProgramOptions1Click();
    // Tests: what happens while the dialog is up (instead of running it
    // modally), and how the process ends after a picture-format check.
    void SetOptionsShown(std::function<void(TFormProgrammOptionen&)> shown) { optionsShown_ = std::move(shown); }
    void SetEndProcess(std::function<void()> end) { endProcess_ = std::move(end); }
    // Tray item "Talmer-DVD": the window back from the tray, in front.
    void MakeVisibleClick();
    // The menu of the notification-area icon (also when no tray exists).
    TTrayMenu* TrayMenu() const { return trayMenu_; }
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }
    // The kind label over the pages; a double click switches the film
    // notes between plain and rich text.
    TExtrudeLabel& KindLabel() const { return *kindLabel_; }
    void fcLabelActualDVDtypeDblClick();
    THelpWindow* HelpWindow() const { return helpWindow_; }
    const QString& HelpFile() const { return helpFile_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void BuildPages();
    TTrayMenu* BuildTrayMenu();
    void SelectKind(TDvdKind kind);
    void INIWerteLesen();
    void ShowTips(int helpContext, bool onlyWhenEnabled);
    void ShowHelpTopic(const QString& topic);
    void ZebINI_ProgWriteINI();
    void RecordChanged();
    // Runs a command; an error is shown in the error box and the program goes on.
    void Guarded(const std::function<void()>& command);

    // TCatalogueStatus
    void ShowRecordNumber(qint64 recno) override;
    void ShowRecordCount(int count) override;
    void SetProgressCaption(const QString& caption) override;
    void SetProgressVisible(bool visible) override;
    void SetSearchText(const QString& text) override;
    void KindSelected(TDvdKind kind, const QList<TColumnDef>& columns) override;
    void RecordScrolled() override;

    // TFormPlacement
    int Top() const override;
    int Left() const override;
    int Width() const override;
    int Height() const override;
    void SetTop(int top) override;
    void SetLeft(int left) override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    TWindowState WindowState() const override;
    void SetWindowState(TWindowState state) override;
    void SetPosition(TFormPosition position) override;
    // Keeps the placement of the window in its normal state: the position of
    // its frame (what move() sets, so a restore puts the window exactly
    // where it was) and the size of its client area (what resize() sets).
    void RememberNormalPlacement();

    TUserInterface& ui_;
    TFolders folders_;
    TZebINI zebIni_;
    TMainSettings main_{zebIni_};
    TValueLists valueLists_;
    std::unique_ptr<TApplicationCore> core_; // the session and the indexer, started and closed in order
    TCatalogueSession* session_ = nullptr;   // the core's
    TrbProgressDialog* progress_ = nullptr;     // the build's progress window
    TGraphicFormats::TGifRegistration gifRegistration_; // picture objects accept GIF files while the program runs
    TPictureCommands* pictures_ = nullptr;
    std::unique_ptr<TReportCommands> reports_;
    TMaintenanceCommands* maintenance_ = nullptr;
    std::function<void(TFormProgrammOptionen&)> optionsShown_;
    std::function<void()> endProcess_;
    std::function<void()> restart_;
    qint64 picturePageRecNo_ = 0; // the record a page change last showed the picture of

    // values read from the settings
    bool notesAsRichText_ = true;
    bool loadPicturesDirectly_ = false;
    THintTiming* hintTiming_ = nullptr; // hints on, hint pause, hint hide pause
    QStringList userCaptions_;

    TExtrudeLabel* kindLabel_ = nullptr;
    TZebGauge* gauge_ = nullptr;
    QStackedWidget* notebook_ = nullptr;
    std::array<QTabWidget*, 3> pageSets_{};
    std::array<TRecordPage*, 3> pages_{};
    std::array<TNotesEdit*, 3> notes_{};
    std::array<TKindGrid*, 3> grids_{};
    std::array<QAction*, 3> kindActions_{};
    std::array<QAction*, 4> languageActions_{};
    QString helpFile_ = QStringLiteral("movarix.html");
    THelpWindow* helpWindow_ = nullptr;
    QAction* toolbarVisible_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    TNavigatorBar* navigator_ = nullptr;
    QLabel* progressPanel_ = nullptr;
    QLabel* percentPanel_ = nullptr;
    QLabel* recordNumberPanel_ = nullptr;
    QLabel* recordCountPanel_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    TTrayMenu* trayMenu_ = nullptr;
    QTimer* timerStartUp_ = nullptr;
    QTimer* timerStatus_ = nullptr;
    QTimer* timerTips_ = nullptr;
    QPointer<TTipsDialog> tips_;
    QRect normalPlacement_; // frame position, client size; invalid until known
    bool shown_ = false;
    bool closing_ = false;
    bool loadingNotes_ = false;
};
