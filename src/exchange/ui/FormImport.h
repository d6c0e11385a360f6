#pragma once
// The import dialog "ASCII-Daten in Datenbank importieren": the user moves
// catalogue fields into the import list (the order of the file's columns),
// picks a semicolon-separated file, sees its first five lines split into
// those fields and starts the import, which adds one record per line
// through the catalogue session (see TSemicolonImport). The file's encoding
// is shown as detected and can be changed; the preview and the import follow
// the choice.
//
// Escape asks before it ends the program and then ends it through the
// window's orderly close (settings written, index flushed), not abruptly;
// during an import it first stops the import after the record being added.

#include "platform/TextEncoding.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TCatalogueSession;
class TUserInterface;

class TFormImport : public QDialog {
    Q_OBJECT
public:
    // endProgram: the orderly close of the program (run after the dialog has
    // closed); showHelp: opens a help topic.
    TFormImport(TCatalogueSession& session, TUserInterface& ui, std::function<void()> endProgram,
                std::function<void(const QString& topic)> showHelp, QWidget* parent = nullptr);

    // How the source file is chosen; empty: cancelled. Tests replace it.
    void SetFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }

    QListWidget* ListBox3() const { return listBox3_; } // "Felderliste"
    QListWidget* ListBox4() const { return listBox4_; } // "Importfelderliste"
    QTableWidget* Preview() const { return preview_; }
    QPushButton* StartButton() const { return start_; }
    QRadioButton* CommaButton() const { return comma_; }
    QRadioButton* SemicolonButton() const { return semicolon_; }
    // The encoding the preview and the import read the file in; disabled
    // until a file is chosen, then set to the detected one.
    QComboBox* EncodingBox() const { return encodingBox_; }
    QLabel* DetectedLabel() const { return detected_; }
    TTextEncoding::TKind Encoding() const;

    // Moves the selected entries of "Felderliste" to the end of
    // "Importfelderliste", and back.
    void MoveToImport();
    void MoveFromImport();
    // The fields of the import list, in order.
    QStringList ImportFields() const;
    // Shows the first five lines of file split into the import fields. A
    // file other than the one shown has its encoding detected and chosen;
    // for the same file the user's choice stays. Throws EMovarixError when
    // the file cannot be read.
    void ShowPreview(const QString& file);
    // "&Start": choose the file, show the preview, ask, import.
    void BitBtnImportStartClick();
    // Escape: asks, then closes the dialog and ends the program in order.
    void EscapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static void MoveSelected(QListWidget* from, QListWidget* to);
    // Closes the dialog and, once its event loop has ended, the program.
    void EndProgram();
    // The preview again after a change of fields or encoding; a file that
    // can no longer be read is reported.
    void RefreshPreview();

    TCatalogueSession& session_;
    TUserInterface& ui_;
    std::function<void()> endProgram_;
    std::function<void(const QString&)> showHelp_;
    std::function<QString()> chooseFile_;
    QString previewFile_;
    bool importing_ = false;
    bool stopRequested_ = false; // Escape during an import: stop, then end the program

    QListWidget* listBox3_ = nullptr;
    QListWidget* listBox4_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QLabel* previewCaption_ = nullptr;
    QPushButton* start_ = nullptr;
    QRadioButton* comma_ = nullptr;
    QRadioButton* semicolon_ = nullptr;
    QComboBox* encodingBox_ = nullptr;
    QLabel* detected_ = nullptr;
};
