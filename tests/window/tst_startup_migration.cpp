// The earlier edition's folders: its settings folder takes the new name, its vault folder stays where it
// is, and the moved settings are the ones in force (the shutdown keeps them).

#include "windowfixture.h"

#include <QPushButton>

using namespace window_test;

class TestMigration : public QObject
{
    Q_OBJECT

private slots:
    void earlierEditionAdopted()
    {
        const QString oldSettings = drive() + QStringLiteral("MorVaneTamberlin Settings");
        writeConfig(oldSettings + QStringLiteral("/config.dat"),
                    {{QStringLiteral("passwordhint"), QStringLiteral("from before")}});
        brelwick_test::makeFile(oldSettings + QStringLiteral("/filesystem.dat"), "list");
        brelwick_test::makeFile(drive() + QStringLiteral("MorVaneTamberlin Vault/index.dat"), "index");

        NeighbourCalls calls;
        MainWindow *w = makeWindow(&calls);
        QVERIFY(!w->init());
        QVERIFY(!QFileInfo::exists(oldSettings));
        QCOMPARE(brelwick_test::readWholeFile(settingsFolder() + QStringLiteral("/filesystem.dat")),
                 QByteArray("list"));
        QCOMPARE(w->defaultVaultFolder(), drive() + QStringLiteral("MorVaneTamberlin Vault"));
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("passwordHint"))->isHidden());
        // The moved folder is locked like any other.
        QVERIFY(QFileInfo::exists(settingsFolder() + QStringLiteral("/lock")));
        delete w;
        QCOMPARE(storedValue(configFile(), QStringLiteral("passwordhint")).toString(), QStringLiteral("from before"));
        QVERIFY(QFileInfo::exists(drive() + QStringLiteral("MorVaneTamberlin Vault/index.dat")));
    }
};

BRELWICK_TEST_MAIN(TestMigration)
#include "tst_startup_migration.moc"
