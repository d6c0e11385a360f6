#pragma once
// TPictureCommands: the cover picture in the main window. It owns the
// picture items of the menu "Bearbeiten" (show, write out, read in, clear)
// and the toolbar button "Bild zeigen", the picture panels on the "2. Teil"
// pages of the three kinds, the flag BildIstJpeg, and runs the record
// change's picture step and the viewer. The main window creates it, puts
// its actions and panels where they belong and tells it when the current
// record or a page changes.
//
// Covers also come in by drag and drop (a picture file or image dropped on a
// picture panel or on the viewer) and from the clipboard (Ctrl+V on a
// panel or in the viewer, the menu item "Bild aus Zwischenablage
// einfügen"); they are stored
// in the catalogue's picture format with the read-in's question and
// messages.

#include "pictures/PictureStore.h"

#include <QObject>
#include <QPointer>
#include <QTableView>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QImage;
class TFormPicView;
class TCoverCache;
class QFrame;
class QLabel;
class QMenu;
class TAdsTable;
class TUserInterface;
class TZebImage;

class TPictureCommands : public QObject {
    Q_OBJECT

public:
    // The settings the commands read and write (section "Main").
    struct TSettings {
        std::function<bool()> bmp;                          // "BMP", default true
        std::function<bool()> loadDirectly;                 // "BildDirektLaden", default false
        std::function<QString()> picturePath;               // "PicturePath", default the program folder
        std::function<void(const QString&)> setPicturePath; // after a read-in
        std::function<bool()> coverColumn;                  // "CoverColumn", default false (unset: off)
    };
    // The file dialogs; tests replace them. Both get the folder to open in
    // and the filter in the program's form ("Text (*.EXT)|*.EXT"); an empty
    // answer means cancelled.
    using TChooseFile = std::function<QString(const QString& folder, const QString& filter)>;

    TPictureCommands(QWidget* window, TAdsTable& table, TUserInterface& ui, const QString& programFolder,
                     TSettings settings);
    ~TPictureCommands() override;

    // --- where the main window puts them ------------------------------------------
    void AddMenuItems(QMenu* edit);
    // The toolbar button "Bild zeigen" (same command as the viewer item).
    void SetToolbarButton(QAction* button);
    // The picture panel of a kind's "2. Teil" (0 film, 1 music, 2 data).
    QFrame* CreatePanel(int kind, QWidget* parent);
    QFrame* Panel(int kind) const { return panels_[size_t(kind)]; }
    // A list grid that shows the cover column while "CoverColumn" is on;
    // recnoAt gives the record number of a grid row.
    void AddGrid(QTableView* grid, std::function<qint64(int row)> recnoAt);
    TCoverCache* Covers() const { return covers_.get(); }
    TZebImage& Image(int kind) const { return *images_[size_t(kind)]; }

    QAction* ShowItem() const { return showItem_; }
    QAction* Bildauslesen1() const { return bildauslesen1_; }
    QAction* Bildeinlesen1() const { return bildeinlesen1_; }
    QAction* BildausDatenbankloeschen1() const { return bildausDatenbankloeschen1_; }
    QAction* BildAusZwischenablage1() const { return bildAusZwischenablage1_; }
    QAction* ToolbarButton() const { return toolbarButton_; }

    // CheckBlobType shows its converted count here ("PanelAktuell") and
    // restarts the program through this when it converted pictures.
    void SetProgressPanel(QLabel* panel) { progressPanel_ = panel; }
    void SetRestart(std::function<void()> restart) { restart_ = std::move(restart); }

    void SetChooseOpenFile(TChooseFile choose) { chooseOpenFile_ = std::move(choose); }
    void SetChooseSaveFile(TChooseFile choose) { chooseSaveFile_ = std::move(choose); }

    bool BildIstJpeg() const { return bildIstJpeg_; }

    // --- commands ---------------------------------------------------------------
    void Bildeinlesen1Click();
    void Bildauslesen1Click();
    void BildausDatenbankloeschen1Click();
    // The clipboard's image as the current record's cover.
    void BildAusZwischenablage1Click();
    // A dropped picture file or image as the current record's cover.
    void DropCover(const QString& file, const QImage& image);
    // The viewer command: hourglass; the viewer when the record has a picture.
    void ShowPictureClick();
    // Opens the viewer on the current record's picture.
    void zebShowPic();

    // Converts every stored picture to the format of the setting "BMP",
    // showing the progress as the window's caption ("17/250"); when it
    // converted any, says how many and restarts the program. A picture
    // neither reader decodes is left as it is and counted in a message. After
    // an error the window is as it was before the pass.
    void CheckBlobType();

    // --- the main window's steps ---------------------------------------------------
    // The picture commands rule: show, write out and clear are enabled
    // exactly when the current record has a picture.
    void ApplyRule();
    // Shows the three panels exactly when "BildDirektLaden" is on, and the
    // grids' cover column exactly when "CoverColumn" is on.
    void BildAnzeigeInit();
    // The record change's picture step for the kind shown; secondPartShown:
    // its "2. Teil" is the active tab.
    void RecordChanged(int kind, bool secondPartShown);

signals:
    // The viewer is open (tests close it from here).
    void ViewerShown(QWidget* viewer);

private:
    // The read-in's steps for a cover that arrives as a file or an image:
    // the overwrite question, the bytes in the catalogue's format, the
    // store, "PicturePath" (for a file), the rule and the picture shown.
    // True when it was stored.
    bool StoreCover(const QString& file, const QImage& image);
    // The clipboard's image through StoreCover; says so when there is none.
    bool PasteCover();
    // The picture step again for the page whose picture is on screen.
    void ShowStoredCover();
    // The viewer shows the current record's picture; false after the
    // reader's error (already shown).
    bool LoadViewer(TFormPicView& viewer);
    void ViewerMoveRecord(TFormPicView& viewer, int delta);

    QWidget* window_;
    TAdsTable& table_;
    TUserInterface& ui_;
    QString programFolder_;
    TSettings settings_;
    TPictureStore store_;
    TChooseFile chooseOpenFile_;
    TChooseFile chooseSaveFile_;
    QLabel* progressPanel_ = nullptr;
    std::function<void()> restart_;
    bool bildIstJpeg_ = false;
    QAction* showItem_ = nullptr;
    QAction* bildauslesen1_ = nullptr;
    QAction* bildeinlesen1_ = nullptr;
    QAction* bildausDatenbankloeschen1_ = nullptr;
    QAction* bildAusZwischenablage1_ = nullptr;
    QAction* toolbarButton_ = nullptr;
    std::array<QFrame*, 3> panels_{};
    std::array<TZebImage*, 3> images_{};
    std::vector<std::pair<QPointer<QTableView>, std::function<qint64(int)>>> grids_;
    std::unique_ptr<TCoverCache> covers_; // made when the column is first shown
};
