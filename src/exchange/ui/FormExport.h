#pragma once
// The export dialog "Export-Manager": the target (one of the thirteen of
// TExportTargets), the file, the fields to write, the value formats and the
// SQL options; then it runs the target's writer over its own table on the
// catalogue file, which takes over an active filter of the window's table.
//
// The run stays on the window's thread but lets the event loop run after
// every record, so the window repaints and "Abbrechen" can stop it; the
// writers write into a temporary file and put it in place only at the end,
// so a failure leaves no half file behind.

#include "exchange/VExcelExport.h"
#include "exchange/VRTFExport.h"
#include "exchange/ui/HTMLPreview.h"

#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TFontSample;
class TAdsExportDataSet;
class TAdsTable;
class TUserInterface;
class TVExport;
class TVHTMLExport;
struct TExportTarget;

class TfrmExport : public QDialog {
    Q_OBJECT
public:
    // catalogue: the window's table (its folder, file and filter are used).
    TfrmExport(const TAdsTable& catalogue, TUserInterface& ui, std::function<void(const QString& topic)> showHelp,
               QWidget* parent = nullptr);
    ~TfrmExport() override;

    // How the target file is chosen in the save dialog; tests replace it.
    void SetFileChooser(std::function<QString(const QString& filter, const QString& proposal)> chooser) {
        chooseFile_ = std::move(chooser);
    }
    // How a changed user format is asked for (caption, prompt, value);
    // returns false when cancelled. Tests replace it.
    void SetInputBox(std::function<bool(QString& value)> input) { inputBox_ = std::move(input); }
    // How a preview colour is chosen, starting at the element's colour;
    // an invalid colour means cancelled. Tests replace it.
    void SetColorChooser(std::function<QColor(const QColor& initial)> chooser) { chooseColor_ = std::move(chooser); }
    // How an HTML template file is chosen (save: for writing); an empty
    // name means cancelled. Tests replace it.
    // How a font is chosen ("wählen..."); false when cancelled. Tests replace it.
    void SetFontChooser(std::function<bool(QFont& font)> chooser) { chooseFont_ = std::move(chooser); }
    void SetTemplateFileChooser(std::function<QString(bool save)> chooser) { chooseTemplate_ = std::move(chooser); }

    // --- the controls (named as in the form) ----------------------------
    QRadioButton* Target(int index) const;
    int TargetIndex() const { return targetIndex_; }
    QLineEdit* edFileName() const { return edFileName_; }
    QPushButton* btStart() const { return btStart_; }
    QPushButton* btCancel() const { return btCancel_; }
    QCheckBox* cbView() const { return cbView_; }
    QCheckBox* cbPrint() const { return cbPrint_; }
    QListWidget* SrcList() const { return srcList_; }
    QListWidget* DstList() const { return dstList_; }
    QComboBox* cbxFieldNames() const { return cbxFieldNames_; }
    QComboBox* cbxUserFormats() const { return cbxUserFormats_; }
    QListWidget* lbUserFormats() const { return lbUserFormats_; }
    QLineEdit* FormatEdit(int index) const { return formatEdits_[index]; } // Integer … Currency
    QTabWidget* Pages() const { return pages_; }
    // page "HTML Optionen"; HTMLExp holds the colours and the template
    TVHTMLExport& HTMLExp() const { return *htmlExp_; }
    QWidget* tsHTMLOptions() const { return htmlPage_; }
    THTMLPreview* Preview() const { return preview_; }
    QComboBox* cbxTemplate() const { return cbxTemplate_; }
    QLineEdit* edHTMLTitle() const { return edHTMLTitle_; }
    QPlainTextEdit* mmHTMLHeader() const { return mmHTMLHeader_; }
    QPlainTextEdit* mmHTMLFooter() const { return mmHTMLFooter_; }
    QRadioButton* rbCSSExternal() const { return rbCSSExternal_; }
    QLineEdit* edCSSFileName() const { return edCSSFileName_; }
    QComboBox* HTMLDefaultFont() const { return htmlDefaultFont_; }
    QCheckBox* cbMultiFile() const { return cbMultiFile_; }
    QSpinBox* seMaxRecords() const { return seMaxRecords_; }
    // pages "Excel Optionen" and "Word/RTFOptionen": the options of the run's writer
    QWidget* tsExcelOptions() const { return excelPage_; }
    QWidget* tsRTFOptions() const { return rtfPage_; }
    QLineEdit* edExcelPageHeader() const { return edExcelPageHeader_; }
    QLineEdit* edExcelPageFooter() const { return edExcelPageFooter_; }
    TExcelOptions& ExcelOptions() { return excelOptions_; }
    TRTFOptions& RTFOptions() { return rtfOptions_; }
    enum TFontChoice { fcExcelDefault, fcExcelRowHeader, fcRTFDefault, fcRTFHeader };
    TFontSample* FontSample(TFontChoice choice) const { return fontSamples_[choice]; }
    // "wählen..." beside a sample.
    void ChooseFont(TFontChoice choice);
    QLabel* ProgressNumber() const { return progressNumber_; }
    bool Exporting() const { return exporting_; }

    // --- actions ----------------------------------------------------------
    void rgExpTypeClick(int index);
    void btIncludeClick();
    void btIncludeAllClick();
    void btExcludeClick();
    void btExcludeAllClick();
    void cbxFieldNamesChange();
    void AddUserFormat();
    void ChangeUserFormat();
    void DeleteUserFormat();
    void btStartExportClick();
    void btCancelClick();
    void cbxTemplateChange(int index);
    // A click on a preview element: its colour is chosen and the template becomes Custom.
    void PreviewClick(THTMLPreview::TElement element);
    void SaveHTMLTemplate();
    void LoadHTMLTemplate();

    // The text of the last final message ("%d Sätze wurden exportiert!").
    int LastRecordNumber() const { return lastRecNo_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BuildTypePage();
    QWidget* BuildFieldsPage();
    QWidget* BuildFormatsPage();
    QWidget* BuildSqlPage();
    QWidget* BuildHtmlPage();
    QWidget* BuildExcelPage();
    QWidget* BuildRtfPage();
    // A sample with its "wählen..." button, as a row of a form.
    QWidget* FontRow(QWidget* parent, TFontChoice choice);
    void ShowFontSample(TFontChoice choice);
    void ShowTemplateChoice();
    // The page "HTML Optionen" into HTMLExp, as the run starts.
    void ApplyHtmlOptions();
    const TExportTarget& CurrentTarget() const;
    void UpdateStartState();
    static void MoveItems(QListWidget* from, QListWidget* to, bool all);
    void UpdateMoveButtons();
    void SetExporting(bool exporting);
    // The writer of the current target, set up from the dialog.
    std::unique_ptr<TVExport> MakeWriter();

    TUserInterface& ui_;
    std::function<void(const QString&)> showHelp_;
    std::function<QString(const QString&, const QString&)> chooseFile_;
    std::function<bool(QString&)> inputBox_;
    std::function<QColor(const QColor&)> chooseColor_;
    std::function<QString(bool)> chooseTemplate_;
    std::unique_ptr<TVHTMLExport> htmlExp_;
    std::function<bool(QFont&)> chooseFont_;
    TExcelOptions excelOptions_;
    TRTFOptions rtfOptions_;
    std::unique_ptr<TAdsTable> table1_;
    std::unique_ptr<TAdsExportDataSet> data_;
    TVExport* running_ = nullptr;

    int targetIndex_ = 0;
    bool exporting_ = false;
    bool closeAfterRun_ = false;
    int lastRecNo_ = 0;

    QTabWidget* pages_ = nullptr;
    QWidget* sqlPage_ = nullptr;
    QWidget* formatsPage_ = nullptr;
    QList<QRadioButton*> targets_;
    QLineEdit* edFileName_ = nullptr;
    QPushButton* btFile_ = nullptr;
    QCheckBox* cbView_ = nullptr;
    QCheckBox* cbPrint_ = nullptr;
    QListWidget* srcList_ = nullptr;
    QListWidget* dstList_ = nullptr;
    QPushButton* btInclude_ = nullptr;
    QPushButton* btIncludeAll_ = nullptr;
    QPushButton* btExclude_ = nullptr;
    QPushButton* btExcludeAll_ = nullptr;
    QList<QLineEdit*> formatEdits_;
    QComboBox* cbxFieldNames_ = nullptr;
    QComboBox* cbxUserFormats_ = nullptr;
    QListWidget* lbUserFormats_ = nullptr;
    QWidget* userGroup_ = nullptr;
    QLineEdit* edSQLNullStr_ = nullptr;
    QPlainTextEdit* mmSQLHeader_ = nullptr;
    QPlainTextEdit* mmSQLFooter_ = nullptr;
    QCheckBox* cbSQLUseCommit_ = nullptr;
    QSpinBox* seSQLCommitRecCount_ = nullptr;
    QLineEdit* edSQLCommitStatement_ = nullptr;
    QCheckBox* cbSQLCommitAfter_ = nullptr;
    QCheckBox* cbSQLCreateTable_ = nullptr;
    QLineEdit* edSQLTableName_ = nullptr;
    QWidget* htmlPage_ = nullptr;
    THTMLPreview* preview_ = nullptr;
    QComboBox* cbxTemplate_ = nullptr;
    QLineEdit* edHTMLTitle_ = nullptr;
    QPlainTextEdit* mmHTMLHeader_ = nullptr;
    QPlainTextEdit* mmHTMLFooter_ = nullptr;
    QRadioButton* rbCSSInternal_ = nullptr;
    QRadioButton* rbCSSExternal_ = nullptr;
    QLineEdit* edCSSFileName_ = nullptr;
    QPushButton* btCSSFileName_ = nullptr;
    QLineEdit* edBodyAttributes_ = nullptr;
    QLineEdit* edBackground_ = nullptr;
    QComboBox* htmlDefaultFont_ = nullptr;
    QSpinBox* seCellPadding_ = nullptr;
    QSpinBox* seCellSpacing_ = nullptr;
    QSpinBox* seBorder_ = nullptr;
    QLineEdit* edTableAttributes_ = nullptr;
    QCheckBox* cbMultiFile_ = nullptr;
    QSpinBox* seMaxRecords_ = nullptr;
    QWidget* excelPage_ = nullptr;
    QWidget* rtfPage_ = nullptr;
    QLineEdit* edExcelPageHeader_ = nullptr;
    QLineEdit* edExcelPageFooter_ = nullptr;
    TFontSample* fontSamples_[4] = {};
    QLabel* progressCaption_ = nullptr;
    QLabel* progressNumber_ = nullptr;
    QPushButton* btStart_ = nullptr;
    QPushButton* btCancel_ = nullptr;
};
