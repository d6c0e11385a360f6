#pragma once
// TAutoBackupOptions: the automatic backup's part of the options dialog —
// on or off, on close or daily at the first start, the folder (empty: the
// program folder) and the number of automatic archives to keep. It reads
// and writes TAutoBackupSettings; the dialog decides when.

#include <QGroupBox>

class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TAutoBackupSettings;
class TZebINI;

class TAutoBackupOptions : public QGroupBox {
    Q_OBJECT

public:
    explicit TAutoBackupOptions(QWidget* parent = nullptr);

    void Read(const TZebINI& settings);
    void Write(TZebINI& settings) const;

    QRadioButton* OnClose() const { return onClose_; }
    QRadioButton* Daily() const { return daily_; }
    QLineEdit* FolderEdit() const { return folder_; }
    QToolButton* FolderButton() const { return browse_; }
    QSpinBox* Copies() const { return copies_; }

private:
    void Read(const TAutoBackupSettings& settings);
    void ChooseFolder();

    QRadioButton* onClose_ = nullptr;
    QRadioButton* daily_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QToolButton* browse_ = nullptr;
    QSpinBox* copies_ = nullptr;
};
