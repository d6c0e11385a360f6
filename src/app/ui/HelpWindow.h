#pragma once
// The help window: the shipped HTML help pages, opened at a topic, in the
// program's language or, where that page lacks, in German.

#include <QTextBrowser>

class THelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    // The pages come from `folder` (with a trailing slash); empty: HelpFolder().
    explicit THelpWindow(QWidget* parent = nullptr, const QString& folder = QString());

    // The folder of the shipped help pages: beside the executable (build
    // tree) or in share/movarix/ of an installation.
    static QString HelpFolder();
    const QString& Folder() const { return folder_; }
    // Shows the page of the help file at the topic's anchor ("Hlp_Movarix");
    // the German page when the help file or its topic is missing. When no
    // page is there at all the window says so itself; false then.
    bool ShowTopic(const QString& helpFile, const QString& topic);
    // The topic of a window's help context number: 10 the main window,
    // 20 the tips, 320 the options; any other number the main topic.
    static QString TopicOfContext(int helpContext);
    const QString& CurrentTopic() const { return topic_; }
    // The file shown (empty when none).
    const QString& CurrentFile() const { return file_; }

private:
    QString folder_;
    QString topic_;
    QString file_;
};
