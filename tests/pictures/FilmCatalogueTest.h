#pragma once
// A fixture for picture tests on a real catalogue: a new DVD.ADT in a
// temporary folder, opened through the catalogue session on the film kind,
// with records added and their stored pictures read back.

#include "PictureTestSupport.h"

#include "catalogue/CatalogueSession.h"
#include "platform/ZebINI.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

class FilmCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        session = std::make_unique<TCatalogueSession>(folder.Path(), settings, ui);
        ASSERT_TRUE(session->Open());
        ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    }

    TAdsTable& Table() { return session->TableDVD(); }

    // A posted record with this title and nothing else.
    void Add(const QString& title) {
        Table().Insert();
        Table().FieldByName(QStringLiteral("Title")).SetAsString(title);
        Table().Post();
    }

    // The current record's stored picture.
    QByteArray Stored() { return Table().FieldByName(QStringLiteral("Picture")).AsBytes(); }

    bool application = (EnsureApplication(), true); // before any widget of a derived fixture
    TTempFolder folder;
    TRecordingUserInterface ui;
    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    std::unique_ptr<TCatalogueSession> session;
};
