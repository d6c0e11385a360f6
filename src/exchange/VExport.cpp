/*
 * Runs the protocol every writer shares. Start validates the settings and builds the captions,
 * then Execute calls the writer's steps in a fixed order, while WalkRecords drives the record
 * loop, the events and the stop checks. It also provides the default value text (the first
 * matching user format, else the standard format of the type), the event helpers and the opening
 * or printing of the finished file through a replaceable shell handler. stopRequested_ and
 * replaced_ are cleared at each Start.
 */
#include "exchange/VExport.h"

#include "exchange/PictureFormat.h"
#include "exchange/ShellFile.h"
#include "exchange/VExportStream.h"
#include "platform/MovarixError.h"

namespace {

// "key=value" with both parts trimmed; false for an entry without "=".
bool SplitEntry(const QString& entry, QString* key, QString* value) {
    const int at = entry.indexOf(QLatin1Char('='));
    if (at < 0)
        return false;
    *key = entry.left(at).trimmed();
    *value = entry.mid(at + 1).trimmed();
    return true;
}

} // namespace

// By default the shell handler forwards to TShellFile::Execute; SetShellHandler can replace it,
// and an empty handler disables OpenExportedFile.
TVExport::TVExport() : shell_([](const QString& file, const QString& verb) { TShellFile::Execute(file, verb); }) {}

TVExport::~TVExport() = default;

void TVExport::SetDataset(TExportDataSet* dataset) {
    dataset_ = dataset;
}

// Start runs before OnBeginExport, so its errors fire no event. Any exception from BeginFile
// through EndFile runs DiscardFile and is rethrown, so FinishExport does not run.
bool TVExport::Execute() {
    Start();
    FireBeginExport();
    bool complete = false;
    try {
        BeginFile();
        // If WriteHeader returns false, the walk is skipped and the run ends as stopped. Each
        // record event fires OnRecordExported first and then the writer's RecordExported hook.
        complete = WriteHeader() && WalkRecords(RecordStep(), [this] { WriteRecord(); }, [this](int recNo) {
                       FireRecordExported(recNo);
                       RecordExported(recNo);
                   }, [this] { RecordDone(); });
        if (complete)
            WriteFooter();
        EndFile(complete);
    } catch (...) {
        DiscardFile();
        throw;
    }
    if (complete)
        FinishExport();
    return complete;
}

// done runs only after a record step that no stop ended. With NextFireStop, the event reports the
// record number after Next has moved on.
bool TVExport::WalkRecords(TRecordStep step, const std::function<void()>& perRecord,
                           const std::function<void(int recNo)>& event, const std::function<void()>& done) {
    TExportDataSet& data = *dataset_;
    // Stoppable is read once per walk.
    const bool stoppable = Stoppable();
    while (!data.Eof()) {
        perRecord();
        switch (step) {
        case TRecordStep::FireStopNext:
            event(RecNo());
            // With FireStopNext, a stop returns before Next, so the data set stays on the last
            // written record; with FireNextStop it has already moved on.
            if (stoppable && HandleStopRequest())
                return false;
            data.Next();
            break;
        case TRecordStep::FireNextStop:
            event(RecNo());
            data.Next();
            if (stoppable && HandleStopRequest())
                return false;
            break;
        case TRecordStep::NextFireStop:
            data.Next();
            event(RecNo());
            if (stoppable && HandleStopRequest())
                return false;
            break;
        }
        if (done)
            done();
    }
    return true;
}

void TVExport::Start() {
    stopRequested_ = false;
    replaced_ = 0;
    if (fileName_.isEmpty())
        throw EMovarixError(QStringLiteral("Invalid file name!"));
    if (!dataset_)
        throw EMovarixError(QStringLiteral("Dataset not assigned!"));
    if (!dataset_->Active())
        throw EMovarixError(QStringLiteral("Dataset not active!"));

    // Entries are applied in list order, and each compares its key, ignoring case, with the
    // caption as it stands at that point. So "A=B","B=C" gives C, while "B=C","A=B" gives B.
    captionList_.clear();
    for (int i = 0; i < dataset_->FieldCount(); ++i) {
        QString caption = dataset_->Fields(i).DisplayName();
        for (const QString& entry : captions_) {
            QString key, value;
            if (SplitEntry(entry, &key, &value) && key.compare(caption, Qt::CaseInsensitive) == 0)
                caption = value;
        }
        captionList_ << caption;
    }
    // Without GoToFirstRecord, the walk starts from the current record.
    if (goToFirstRecord_)
        dataset_->First();
}

bool TVExport::IsFieldExported(const TExportField& field) const {
    // An explicit list matches the field name or the display label, ignoring case, and takes blobs
    // and hidden fields too.
    if (!exportedFields_.isEmpty())
        return exportedFields_.contains(field.FieldName(), Qt::CaseInsensitive) ||
               exportedFields_.contains(field.DisplayLabel(), Qt::CaseInsensitive);
    return field.Visible() && !field.IsBlob();
}

bool TVExport::IsPictureOrSound(const TExportField& field) {
    const TExportFieldType type = field.DataType();
    return type == TExportFieldType::ftBlob || type == TExportFieldType::ftGraphic ||
           type == TExportFieldType::ftTypedBinary;
}

void TVExport::FormatField(const TExportField& field, QString& text) {
    if (field.IsNull() || IsPictureOrSound(field)) {
        text.clear();
        return;
    }
    text = field.AsString();
    const TExportFieldType type = field.DataType();
    const TFormatSettings& settings = formats_.Settings();

    // The first matching entry decides and returns, even for types the switch leaves out, which
    // keep their AsString text. Booleans under a user format are formatted as numbers through
    // AsInteger.
    for (const QString& entry : userFormats_) {
        QString key, format;
        if (!SplitEntry(entry, &key, &format))
            continue;
        if (key.compare(field.DisplayLabel(), Qt::CaseInsensitive) != 0 &&
            key.compare(field.FieldName(), Qt::CaseInsensitive) != 0)
            continue;
        switch (type) {
        case TExportFieldType::ftSmallint:
        case TExportFieldType::ftInteger:
        case TExportFieldType::ftWord:
        case TExportFieldType::ftBoolean:
        case TExportFieldType::ftAutoInc:
        case TExportFieldType::ftLargeint:
            text = TPictureFormat::FormatFloat(format, double(field.AsInteger()), settings);
            break;
        case TExportFieldType::ftFloat:
        case TExportFieldType::ftBCD:
            text = TPictureFormat::FormatFloat(format, field.AsFloat(), settings);
            break;
        case TExportFieldType::ftCurrency:
            text = TPictureFormat::FormatCurrency(format, field.AsCurrency(), settings);
            break;
        case TExportFieldType::ftDate:
        case TExportFieldType::ftTime:
        case TExportFieldType::ftDateTime:
            text = TPictureFormat::FormatDateTime(format, field.AsDateTime(), settings);
            break;
        default:
            break;
        }
        return;
    }

    // With no matching entry, types not listed keep the plain AsString text.
    switch (type) {
    case TExportFieldType::ftSmallint:
    case TExportFieldType::ftInteger:
    case TExportFieldType::ftWord:
    case TExportFieldType::ftAutoInc:
    case TExportFieldType::ftLargeint:
        text = TPictureFormat::FormatFloat(formats_.IntegerFormat(), double(field.AsInteger()), settings);
        break;
    case TExportFieldType::ftBoolean:
        text = field.AsBoolean() ? formats_.BooleanTrue() : formats_.BooleanFalse();
        break;
    case TExportFieldType::ftFloat:
    case TExportFieldType::ftBCD:
        text = TPictureFormat::FormatFloat(formats_.FloatFormat(), field.AsFloat(), settings);
        break;
    case TExportFieldType::ftCurrency:
        text = TPictureFormat::FormatCurrency(formats_.CurrencyFormat(), field.AsCurrency(), settings);
        break;
    case TExportFieldType::ftDate:
        text = TPictureFormat::FormatDateTime(formats_.DateFormat(), field.AsDateTime(), settings);
        break;
    case TExportFieldType::ftTime:
        text = TPictureFormat::FormatDateTime(formats_.TimeFormat(), field.AsDateTime(), settings);
        break;
    case TExportFieldType::ftDateTime:
        text = TPictureFormat::FormatDateTime(formats_.DateTimeFormat(), field.AsDateTime(), settings);
        break;
    default:
        break;
    }
}

void TVExport::DoStopExport() {
    // Writers that override this must call it to fire OnStopExport.
    if (OnStopExport)
        OnStopExport(*this);
}

void TVExport::EscapeText(const QString& source, QString& result) {
    // Copies the text unchanged; writers that need escaping override this.
    result = source;
}

void TVExport::OpenExportedFile() {
    if (!shell_)
        return;
    // Open and print are independent; with both set, the file is opened and then printed.
    if (showFile_)
        shell_(fileName_, QStringLiteral("open"));
    if (printFile_)
        shell_(fileName_, QStringLiteral("print"));
}

QString TVExport::FormattedText(const TExportField& field) {
    QString text;
    FormatField(field, text);
    return text;
}

QString TVExport::Escaped(const QString& text) {
    QString result;
    EscapeText(text, result);
    return result;
}

QString TVExport::GetExportText(const TExportField& field, const QString& text) {
    QString result = text;
    // The handler changes the text through its reference argument.
    if (OnGetExportText)
        OnGetExportText(*this, field, result);
    return result;
}

QList<int> TVExport::ExportedFieldIndexes() const {
    QList<int> indexes;
    for (int i = 0; i < dataset_->FieldCount(); ++i)
        if (IsFieldExported(dataset_->Fields(i)))
            indexes << i;
    return indexes;
}

void TVExport::FireBeginExport() {
    if (OnBeginExport)
        OnBeginExport(*this);
}

void TVExport::FireRecordExported(int recNo) {
    if (OnRecordExported)
        OnRecordExported(*this, recNo);
}

void TVExport::FinishExport() {
    if (OnEndExport)
        OnEndExport(*this);
    OpenExportedFile();
}

bool TVExport::HandleStopRequest() {
    if (!stopRequested_)
        return false;
    // The request is cleared only after DoStopExport has run.
    DoStopExport();
    stopRequested_ = false;
    return true;
}

int TVExport::RecNo() const {
    // 0 when no data set is assigned, or once dataset_ has been cleared because the data set was
    // destroyed.
    return dataset_ ? dataset_->RecNo() : 0;
}

void TVExport::CloseOutput(TVExportStream& out) {
    // The stream is closed before its replaced count is read.
    out.Close();
    CountReplaced(out.Replaced());
}
