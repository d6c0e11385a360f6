#pragma once
// TFormProgrammOptionen: the program options ("Einstellungen / Optionen") on
// one page — the captions of the five user-defined fields, the tool tips and
// their timings, automatic disc numbering with or without gaps, automatic
// picture loading, rich text in the notes, the picture format of the
// catalogue and the automatic backup. There is no cancel: whatever the user changed is written to
// section "Main" of the settings file when the dialog closes, however it is
// closed. Choosing another picture format can check (and convert) every
// stored picture, after which the program ends.

#include "platform/FormPlacement.h"
#include "platform/MainSettings.h"
#include "platform/ZebINI.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TAutoBackupOptions;
class THintTiming;
class TUserInterface;

class TFormProgrammOptionen : public QDialog, private TFormPlacement {
    Q_OBJECT

public:
    // What the dialog asks of the main window.
    struct TMainWindow {
        std::function<void()> reReadSettings;          // INIWerteLesen
        std::function<void(bool)> setLoadPictures;     // the picture-loading flag
        std::function<void()> checkBlobType;           // converts the stored pictures
        std::function<void()> endProcess;              // ends at once, exit code 0
        std::function<void(int)> showHelpContext;      // the help topic of a help context
    };

    TFormProgrammOptionen(TZebINI& mainSettings, THintTiming& hints, TUserInterface& ui, TMainWindow main,
                          QWidget* parent = nullptr);

    // The dialog's help context: F1 opens its help topic.
    static constexpr int kHelpContext = 320;

    // The delay of a tool tip for the seconds shown: value × 1000 ms, 200 ms for 0.
    static int HintPauseMs(int seconds);

    QLineEdit* EditBenutzerdefiniertFeld(int number) const { return captions_[size_t(number - 1)]; }
    QCheckBox* CheckBoxMaushilfe() const { return maushilfe_; }
    QSpinBox* ScrollBarHintPause() const { return hintPause_; }
    QSpinBox* ScrollBarHintHidePause() const { return hintHidePause_; }
    QCheckBox* CheckBoxDVDNoInc() const { return dvdNoInc_; }
    QCheckBox* CheckBoxLueckenNutzen() const { return lueckenNutzen_; }
    QCheckBox* CheckBoxBildDirektLaden() const { return bildDirektLaden_; }
    QCheckBox* CheckBoxCoverColumn() const { return coverColumn_; }
    QCheckBox* CheckBoxRTFinMemofelder() const { return rtf_; }
    QRadioButton* RadioButtonBMP() const { return bmp_; }
    QRadioButton* RadioButtonJPG() const { return jpg_; }
    TAutoBackupOptions* AutoBackup() const { return autoBackup_; }
    TZebINI& ZebINISettings() { return settings_; }

    // A click on "BMP" or "JPG" (after the buttons changed).
    void RadioButtonMouseUp();
    // A click on "DVDNr. automatisch hochzählen".
    void CheckBoxDVDNoIncMouseUp();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void ZebINISettingsReadINI();
    void ZebINISettingsWriteINI();
    void FormClose();

    // TFormPlacement: the dialog keeps its position only.
    int Top() const override { return y(); }
    int Left() const override { return x(); }
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void SetTop(int top) override { move(x(), top); }
    void SetLeft(int left) override { move(left, y()); }
    void SetWidth(int) override {}
    void SetHeight(int) override {}
    TWindowState WindowState() const override { return TWindowState::Normal; }
    void SetWindowState(TWindowState) override {}
    void SetPosition(TFormPosition) override {}

    TZebINI& main_;
    THintTiming& hints_;
    TUserInterface& ui_;
    TMainWindow mainWindow_;
    TZebINI settings_;
    TMainSettings options_{settings_}; // section "Main" of the same file
    std::array<QLineEdit*, 5> captions_{};
    QCheckBox* maushilfe_ = nullptr;
    QSpinBox* hintPause_ = nullptr;
    QSpinBox* hintHidePause_ = nullptr;
    QCheckBox* dvdNoInc_ = nullptr;
    QCheckBox* lueckenNutzen_ = nullptr;
    QCheckBox* bildDirektLaden_ = nullptr;
    QCheckBox* coverColumn_ = nullptr;
    QCheckBox* rtf_ = nullptr;
    QRadioButton* bmp_ = nullptr;
    QRadioButton* jpg_ = nullptr;
    TAutoBackupOptions* autoBackup_ = nullptr;
    bool formatInForce_ = true; // BMP: the choice before a click on a radio button
    bool closed_ = false;
};
