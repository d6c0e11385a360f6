/*
 * Builds the records as text in text_ and puts that text on the system clipboard. BeginFile starts
 * it with the title and header lines. WriteHeader adds the captions, and for fixed columns first
 * measures every record. WriteRecord appends one line per record, and EndFile or DoStopExport
 * publish the result. Lines end with CR LF. Values are formatted and passed through GetExportText,
 * with no escaping.
 */
#include "exchange/VClipboardExport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <vector>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString RightAligned(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

} // namespace

TVClipboardExport::TVClipboardExport() {
    SetFileName(QStringLiteral("Clipboard"));
}

QString TVClipboardExport::ValueText(const TExportField& field) {
    return GetExportText(field, FormattedText(field));
}

void TVClipboardExport::Publish() {
    QGuiApplication::clipboard()->setText(text_);
}

void TVClipboardExport::OpenExportedFile() {
    // An empty viewer name or Clipbrd.exe starts nothing. Otherwise FileName is switched to the
    // viewer for the base class's call and set back afterwards.
    if (clipboardViewer_.isEmpty() || clipboardViewer_.compare(QLatin1String("Clipbrd.exe"), Qt::CaseInsensitive) == 0)
        return;
    const QString fileName = FileName();
    SetFileName(clipboardViewer_);
    TVExport::OpenExportedFile();
    SetFileName(fileName);
}

bool TVClipboardExport::Execute() {
    // Reset on each run, so the file name is Clipboard whatever was set before.
    SetFileName(QStringLiteral("Clipboard"));
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !QGuiApplication::clipboard())
        throw EClipboardFormatError();
    return TVExport::Execute();
}

void TVClipboardExport::DoStopExport() {
    // a stop leaves what was built so far on the clipboard
    Publish();
    TVExport::DoStopExport();
}

void TVClipboardExport::BeginFile() {
    fields_ = ExportedFieldIndexes();
    widths_.clear();
    text_.clear();
    if (!Title().isEmpty())
        text_ += Title() + kCrLf;
    for (const QString& line : Header())
        text_ += line + kCrLf;
    if (!Header().isEmpty())
        text_ += kCrLf;
}

bool TVClipboardExport::WriteHeader() {
    TExportDataSet& data = *Dataset();
    if (exportType_ == TExportType::etSeparated) {
        if (ColHeaders()) {
            QStringList captions;
            for (int i : fields_)
                captions << Caption(i);
            text_ += captions.join(QString(separator_)) + kCrLf;
        }
        return true;
    }
    // widths_ is indexed by position in fields_. Each width starts at the caption's length when
    // headers are written, else at 0, and the measuring pass raises it to the longest value.
    // Example: the caption Title (5), a longest value of 12 characters and spacing 2 give width
    // 14.
    for (int i : fields_)
        widths_.push_back(ColHeaders() ? int(Caption(i).size()) : 0);
    const bool measured = WalkRecords(
        TRecordStep::FireNextStop,
        [&] {
            for (int k = 0; k < fields_.size(); ++k)
                widths_[size_t(k)] = qMax(widths_[size_t(k)], int(ValueText(data.Fields(fields_[k])).size()));
        },
        [this](int recNo) {
            if (OnRecordFetched)
                OnRecordFetched(*this, recNo);
        });
    if (!measured)
        return false;
    for (int& width : widths_)
        width += spacing_;
    if (ColHeaders()) {
        for (int k = 0; k < fields_.size(); ++k)
            text_ += RightAligned(Caption(fields_[k]), widths_[size_t(k)]);
        text_ += kCrLf;
    }
    // Rewinds after the measuring pass so that the writing pass sees every record.
    data.First();
    return true;
}

void TVClipboardExport::WriteRecord() {
    TExportDataSet& data = *Dataset();
    if (exportType_ == TExportType::etSeparated) {
        QStringList values;
        for (int i : fields_)
            values << ValueText(data.Fields(i));
        text_ += values.join(QString(separator_)) + kCrLf;
        return;
    }
    for (int k = 0; k < fields_.size(); ++k)
        text_ += RightAligned(ValueText(data.Fields(fields_[k])), widths_[size_t(k)]);
    text_ += kCrLf;
}

void TVClipboardExport::WriteFooter() {
    for (const QString& line : Footer())
        text_ += line + kCrLf;
}

void TVClipboardExport::EndFile(bool complete) {
    // Only a complete run is published here; after a stop, DoStopExport has already published the
    // partial text.
    if (complete)
        Publish();
}
