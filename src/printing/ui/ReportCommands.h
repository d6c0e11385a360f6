#pragma once
// The two commands of the menu "Datei" around the report: "Liste drucken"
// loads the template of the kind shown for the language setting and shows
// the list in the preview, from which the user prints or saves a PDF file;
// "Report erstellen/ändern" loads the same template into the designer and,
// when the designer closes, asks "Reportformular speichern ?": Yes writes
// the template back into its file, No leaves the file as it was (the
// report keeps the edited layout until the next load). A missing or
// damaged template is an error; nothing is printed or designed then.
// Whether the designer snaps to other elements' edges is kept in the
// settings file (section "Designer", key "SnapToEdges", default on) when
// one is given.

#include "catalogue/DvdKind.h"
#include "printing/ReportLayout.h"

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;
class TAdsTable;
class TUserInterface;
class TZebINI;

class TReportCommands {
public:
    // How a dialog is shown: modally by default; tests drive it instead.
    using TRunDialog = std::function<void(QDialog&)>;

    TReportCommands(TUserInterface& ui, QWidget* parent);
    void SetRunDialog(TRunDialog run) { run_ = std::move(run); }
    // The settings file the designer's own settings are kept in.
    void SetSettings(TZebINI* settings) { settings_ = settings; }

    // The records are those the table presents now (kind, order, filter).
    void PrintList(const QString& programFolder, const QString& languageSetting, TDvdKind kind, TAdsTable& table);
    void DesignReport(const QString& programFolder, const QString& languageSetting, TDvdKind kind,
                      const QStringList& fields);

    // The report's layout in memory (the last loaded or designed).
    const TReportLayout& Layout() const { return layout_; }
    // The template file last chosen.
    const QString& TemplateFile() const { return templateFile_; }

private:
    void Load(const QString& programFolder, const QString& languageSetting, TDvdKind kind);

    TUserInterface& ui_;
    QWidget* parent_;
    TZebINI* settings_ = nullptr;
    TRunDialog run_;
    TReportLayout layout_;
    QString templateFile_;
};
