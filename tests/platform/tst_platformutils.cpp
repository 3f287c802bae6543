/*
 * Checks the desktop helpers: host name shortening, the count drawn on the synchronize action,
 * waiting while events run, the icon files placed in a vault folder, and the mouse button state.
 * Before each test, init() installs a program starter that records the call in m_calls and answers
 * true, so a test can inspect which helper program was asked for and with what arguments.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include "testmain.h"

#include "platform/linuxutils.h"
#include "platform/utils.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utime.h>

namespace
{
// An unopenable file gives "<missing>" instead of an empty array, so an absent file and an empty
// one compare as different.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// QImage comparison also looks at size and format, so both sides are brought to the same size and
// to ARGB32 before their pixels are compared.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Moves a file's times into the past, so that a rewrite would show in its modification time.
void age(const QString &path)
{
    struct utimbuf t;
    t.actime = t.modtime = 1000000000;
    // A failing QCOMPARE returns from age() only: the test is marked as failed, but its caller
    // carries on.
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &t), 0);
}

struct Call
{
    QString program;
    QStringList arguments;
};
} // namespace

class TestPlatformUtils : public QObject
{
    Q_OBJECT

    QList<Call> m_calls;

private slots:
    void init()
    {
        m_calls.clear();
        // The starter captures this, so it must be taken out again before the test object is
        // destroyed; cleanupTestCase() does that.
        LinuxUtils::setProgramStarter([this](const QString &program, const QStringList &arguments) {
            m_calls.append(Call{program, arguments});
            return true;
        });
    }

    void cleanupTestCase() { LinuxUtils::setProgramStarter(nullptr); }

    void hostNameIsCutAtTheFirstDot_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("domain") << "studio.local"
                                << "studio";
        QTest::newRow("several dots") << "a.b.c"
                                      << "a";
        QTest::newRow("no dot") << "studio"
                                << "studio";
        // Cutting here would leave an empty name, so a name that starts with a dot is kept whole.
        QTest::newRow("leading dot") << ".studio.local"
                                     << ".studio.local";
        QTest::newRow("empty") << ""
                               << "";
    }
    void hostNameIsCutAtTheFirstDot()
    {
        QFETCH(QString, system);
        QFETCH(QString, expected);
        QCOMPARE(Utils::shortHostName(system), expected);
    }

    void syncIconShowsTheCount()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/res/refresh_32.png")));
        const QImage plain = imageOf(QIcon(QStringLiteral(":/res/refresh_32.png")));
        QVERIFY(!plain.isNull());

        QAction action(nullptr);
        // Starts disabled so that the check further down can tell whether setting the icon
        // switches the action on.
        action.setEnabled(false);
        Utils::setSynchronizeIcon(&action, 3);
        QCOMPARE(action.toolTip(), QStringLiteral("There are 3 file(s) to be synchronized."));
        const QImage badged = imageOf(action.icon());
        QVERIFY(badged != plain);
        // The badge is red and sits in the top-right corner, where the plain picture is not red.
        bool red = false;
        // Scans x 20 to 31 and y 0 to 11 of the 32 by 32 picture and stops at the first opaque red
        // pixel; one is enough, so the badge may change its shape or digits.
        for (int y = 0; y < 12 && !red; ++y)
            for (int x = 20; x < 32 && !red; ++x)
            {
                const QColor c = badged.pixelColor(x, y);
                red = c.red() > 180 && c.green() < 90 && c.blue() < 90 && c.alpha() > 200;
            }
        QVERIFY(red);

        Utils::setSynchronizeIcon(&action, 0);
        QCOMPARE(action.toolTip(), QStringLiteral("Start synchronizing files now."));
        // A count of zero must bring back the plain picture exactly, with no trace of the earlier
        // badge.
        QCOMPARE(imageOf(action.icon()), plain);
        QVERIFY(!action.isEnabled());

        Utils::setSynchronizeIcon(&action, 1000);
        QCOMPARE(action.toolTip(), QStringLiteral("There are 1000 file(s) to be synchronized."));
        // There is nothing to compare for a null action; the call only has to return.
        Utils::setSynchronizeIcon(nullptr, 5);
    }

    void sleepKeepsEventsRunning()
    {
        bool queued = false;
        // A queued call runs only when events are processed, so the flag shows that even a wait of
        // 0 handles what is already pending.
        QMetaObject::invokeMethod(
            this, [&queued] { queued = true; }, Qt::QueuedConnection);
        Utils::sleepWithEvents(0);
        QVERIFY(queued);

        int fired = 0;
        QTimer::singleShot(10, this, [&fired] { ++fired; });
        QElapsedTimer clock;
        clock.start();
        // The 10 ms timer falls well inside the 60 ms wait, so it must have fired during the call,
        // and just once because it is a single shot.
        Utils::sleepWithEvents(60);
        QVERIFY(clock.elapsed() >= 60);
        QCOMPARE(fired, 1);

        // A negative time must return instead of waiting on; a hang here would be the failure.
        Utils::sleepWithEvents(-5);
    }

    void vaultIconIsPlacedOnceAndNotRewritten()
    {
        QTemporaryDir base;
        // A name that begins with a dash and holds a blank must reach the helper program unharmed.
        const QString folder = base.filePath(QStringLiteral("-My Vault"));
        QVERIFY(QDir().mkpath(folder));
        // Passed with a trailing slash here and without one in the second call below; both must
        // mean the same folder, and the recorded argument must come out without the slash.
        Utils::setVaultDirIcon(folder + QLatin1Char('/'));

        const QString icns = folder + QStringLiteral("/tulp_vault.icns");
        const QString png = folder + QStringLiteral("/tulp_vault.png");
        const QString desktop = folder + QStringLiteral("/.directory");
        QCOMPARE(readAll(icns), readAll(QStringLiteral(":/res/tulp_vault.icns")));
        QCOMPARE(readAll(png), readAll(QStringLiteral(":/res/tulp_vault.png")));
        // Two unreadable files would both give "<missing>" and compare equal above, so this and
        // the next check prove that real pictures were written.
        QVERIFY(readAll(icns).startsWith("icns"));
        QVERIFY(!QImage(png).isNull());
        QCOMPARE(readAll(desktop), QByteArray("[Desktop Entry]\nIcon=./tulp_vault.png\n"));
        // QDir::Hidden is needed for ".directory" to be listed; a size of 3 also shows that no
        // temporary file stays behind.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);

        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].program, QStringLiteral("gio"));
        QCOMPARE(m_calls[0].arguments.size(), 4);
        QCOMPARE(m_calls[0].arguments[0], QStringLiteral("set"));
        // toLocalFile() is empty for anything but a file URL, so the argument must be one. It then
        // starts with the scheme, and the folder's leading dash cannot be read as an option.
        QCOMPARE(QUrl(m_calls[0].arguments[1]).toLocalFile(), folder);
        QCOMPARE(m_calls[0].arguments[2], QStringLiteral("metadata::custom-icon"));
        QCOMPARE(QUrl(m_calls[0].arguments[3]).toLocalFile(), png);

        for (const QString &f : {icns, png, desktop})
            age(f);
        Utils::setVaultDirIcon(folder);
        for (const QString &f : {icns, png, desktop})
            QCOMPARE(QFileInfo(f).lastModified().toSecsSinceEpoch(), qint64(1000000000));
        // Still the one call from before: with everything in place, the helper is not run again.
        QCOMPARE(m_calls.size(), 1);
    }

    void vaultIconKeepsWhatIsThere()
    {
        QTemporaryDir base;
        const QString folder = base.path();
        QVERIFY(writeFile(folder + QStringLiteral("/tulp_vault.icns"), "mine"));
        // This Icon belongs to the [Dolphin] group, so it does not count as the folder's icon; a
        // [Desktop Entry] group is put in front and the old text follows unchanged.
        QVERIFY(writeFile(folder + QStringLiteral("/.directory"), "[Dolphin]\nTimestamp=2024,1,2\nIcon=x\n"));
        Utils::setVaultDirIcon(folder);
        QCOMPARE(readAll(folder + QStringLiteral("/tulp_vault.icns")), QByteArray("mine"));
        QCOMPARE(readAll(folder + QStringLiteral("/.directory")),
                 QByteArray("[Desktop Entry]\nIcon=./tulp_vault.png\n\n[Dolphin]\nTimestamp=2024,1,2\nIcon=x\n"));
        QCOMPARE(m_calls.size(), 1);
    }

    void vaultIconFailuresChangeNothing()
    {
        QTemporaryDir base;
        // No folder: nothing is made.
        const QString missing = base.filePath(QStringLiteral("gone"));
        Utils::setVaultDirIcon(missing);
        QVERIFY(!QFileInfo::exists(missing));
        Utils::setVaultDirIcon(QString());

        // A ".directory" that cannot be read as a file: reported, and no helper runs.
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral(".directory"))));
        // Opening a directory as a file fails, so the icon cannot be set and the function has to
        // answer false.
        QVERIFY(!LinuxUtils::setAsCustomIconForDirectory(base.path(), QStringLiteral("tulp_vault.png")));
        Utils::setVaultDirIcon(base.path());
        QVERIFY(QFileInfo(base.filePath(QStringLiteral(".directory"))).isDir());
        // Covers the whole test: neither the missing folder, the empty path nor the blocked
        // ".directory" led to a helper call.
        QVERIFY(m_calls.isEmpty());
    }

    void directoryFileGetsTheIcon_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray icon = "Icon=./v.png";
        QTest::newRow("empty") << QByteArray() << "[Desktop Entry]\n" + icon + "\n";
        // Blanks around the equals sign do not hide the key, and the new line takes the old one's
        // place, so Name and Comment keep their order.
        QTest::newRow("other icon replaced") << QByteArray("[Desktop Entry]\nName=A\nIcon = folder-blue\nComment=c\n")
                                             << "[Desktop Entry]\nName=A\n" + icon + "\nComment=c\n";
        // Icon[de] is a different key from Icon, so a new line goes right after the group header.
        // The Icon in [Dolphin] stays, and the missing final line break is added.
        QTest::newRow("added to the group") << QByteArray("# note\n[Desktop Entry]\nIcon[de]=x\n[Dolphin]\nIcon=y")
                                            << "# note\n[Desktop Entry]\n" + icon + "\nIcon[de]=x\n[Dolphin]\nIcon=y\n";
        QTest::newRow("already set, left byte for byte")
            << QByteArray("[Desktop Entry]\r\nIcon=./v.png\r\n") << QByteArray("[Desktop Entry]\r\nIcon=./v.png\r\n");
    }
    void directoryFileGetsTheIcon()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QCOMPARE(LinuxUtils::withIcon(before, QStringLiteral("./v.png")), after);
        // Applying the icon to its own result must change nothing, or each later run would alter
        // the file again.
        QCOMPARE(LinuxUtils::withIcon(after, QStringLiteral("./v.png")), after);
    }

    void mouseStateFollowsTheButtons()
    {
        QWidget w;
        w.resize(50, 50);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(Utils::getMouseState(), 0);
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The state is 0 with no button down and 1 with the left one; the release below must bring
        // it back to 0.
        QCOMPARE(Utils::getMouseState(), 1);
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(Utils::getMouseState(), 0);
    }

private:
    // A short write counts as failure too, because the number of bytes written is compared with
    // the size.
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
};

BRELWICK_TEST_MAIN(TestPlatformUtils)
#include "tst_platformutils.moc"
