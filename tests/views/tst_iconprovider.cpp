/*
 * Checks the pictures handed out by IconProvider and getPixMapForFile, and the QPixmapCache
 * entries the provider leaves behind. Generated image files go in by path, and the results are
 * turned into QImage so that single pixels can be compared. Cache entries are looked up by their
 * key strings, which makes the form of those keys part of the tested behaviour. The cache belongs
 * to the whole process, so a check that a key is absent depends on what has run before it.
 */
#include "testmain.h"

#include "platform/filetypeicon.h"
#include "platform/iconprovider.h"

#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>

class TestIconProvider : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so paths stay valid between tests; each generated picture
    // has its own name, which keeps pictures cached by path apart.
    QTemporaryDir m_dir;

    QString makeImage(const QString &name, QSize size, QColor color)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

private slots:
    void badgeText_data()
    {
        QTest::addColumn<unsigned int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0u << "0";
        QTest::newRow("5") << 5u << "5";
        QTest::newRow("999") << 999u << "999";
        // 999 is the last count shown in full. 4000000000 fits an unsigned int but not a signed
        // one, so a signed conversion on the way would turn it negative.
        QTest::newRow("1000") << 1000u << "999+";
        QTest::newRow("huge") << 4000000000u << "999+";
    }
    void badgeText()
    {
        QFETCH(unsigned int, count);
        QFETCH(QString, text);
        QCOMPARE(IconProvider::badgeText(count), text);
    }

    void badgeIsDrawnOnceAndCached()
    {
        const QString path = makeImage(QStringLiteral("sync.png"), QSize(32, 32), QColor(0, 0, 255));
        QIcon first = IconProvider::makeIcon(path, 5);
        QPixmap cached;
        QVERIFY(QPixmapCache::find(path + QStringLiteral("#5"), &cached));
        QIcon second = IconProvider::makeIcon(path, 5);
        // Equal cache keys mean both icons share one pixmap; a badge drawn a second time would
        // have equal pixels but a new key.
        QCOMPARE(first.pixmap(32, 32).cacheKey(), second.pixmap(32, 32).cacheKey());

        QImage img = first.pixmap(32, 32).toImage();
        QCOMPARE(img.size(), QSize(32, 32));
        // Badge lies in the top-right corner: red there, the untouched image at bottom left.
        bool redTopRight = false;
        // The badge's width follows its text, so the corner is searched for one pure red pixel
        // instead of testing a fixed position.
        for (int x = 16; x < 30 && !redTopRight; ++x)
            for (int y = 0; y < 16 && !redTopRight; ++y)
                redTopRight = img.pixelColor(x, y) == QColor(Qt::red);
        QVERIFY(redTopRight);
        QCOMPARE(img.pixelColor(1, 30), QColor(0, 0, 255));
        QVERIFY(!QPixmapCache::find(path + QStringLiteral("#6"), &cached));
    }

    void unreadableImageGivesEmptyPictures()
    {
        const QString missing = m_dir.filePath(QStringLiteral("nothing.png"));
        QVERIFY(IconProvider::fromFile(missing).isNull());
        QVERIFY(IconProvider::fromFile(missing, true).isNull());
        QVERIFY(IconProvider::makeIcon(missing, 3).isNull());
        QVERIFY(IconProvider::makeIcon(missing, missing).isNull());
    }

    void fileIconKeysBySuffix()
    {
        QPixmap p;
        IconProvider::fileIcon(QStringLiteral("a.PDF"));
        QVERIFY(QPixmapCache::find(QStringLiteral("PDF"), &p));
        // Has to come before b.pdf is asked for, which creates the lower-case entry. Keys keep the
        // case of the suffix and start after the last dot: "archive.tar.gz" gives "gz".
        QVERIFY(!QPixmapCache::find(QStringLiteral("pdf"), &p));
        IconProvider::fileIcon(QStringLiteral("b.pdf"));
        QVERIFY(QPixmapCache::find(QStringLiteral("pdf"), &p));
        IconProvider::fileIcon(QStringLiteral("archive.tar.gz"));
        QVERIFY(QPixmapCache::find(QStringLiteral("gz"), &p));
        QVERIFY(!QPixmapCache::find(QStringLiteral("tar.gz"), &p));
        IconProvider::fileIcon(QStringLiteral("README"));
        QVERIFY(QPixmapCache::find(QString(), &p));
        QCOMPARE(p.size(), QSize(64, 64));
    }

    void systemFileIcons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("known type") << "report.pdf";
        QTest::newRow("image") << "photo.png";
        QTest::newRow("no suffix") << "a";
        QTest::newRow("unknown suffix") << "a.zzqq";
        QTest::newRow("empty") << "";
    }
    void systemFileIcons()
    {
        QFETCH(QString, name);
        QPixmap pixmap = getPixMapForFile(name);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(64, 64));
        // Without an alpha channel each pixel would read as opaque, and the scan below would pass
        // on a blank picture.
        QVERIFY(pixmap.hasAlphaChannel());
        // Something was drawn: not fully transparent.
        QImage img = pixmap.toImage();
        bool painted = false;
        for (int y = 0; y < 64 && !painted; ++y)
            for (int x = 0; x < 64 && !painted; ++x)
                painted = qAlpha(img.pixel(x, y)) != 0;
        QVERIFY(painted);
    }

    void fileTypesAreToldApart()
    {
        // The desktop theme answers by type: a document and an unknown binary look different.
        QCOMPARE(QIcon::themeName().isEmpty(), false);
        // QImage compares pixels, so two separately made but identical pictures would fail here.
        QVERIFY(getPixMapForFile(QStringLiteral("a.pdf")).toImage() !=
                getPixMapForFile(QStringLiteral("a.zzqq")).toImage());
    }

    void overlayMeetsBottomRightAndIsClipped()
    {
        const QString base = makeImage(QStringLiteral("base.png"), QSize(20, 20), QColor(0, 255, 0));
        const QString small = makeImage(QStringLiteral("small.png"), QSize(5, 5), QColor(255, 0, 0));
        const QString big = makeImage(QStringLiteral("big.png"), QSize(30, 30), QColor(0, 0, 255));

        // The 5x5 overlay starts at 20 - 5 = 15 in both directions: pixel 15 is already red, pixel
        // 14 still shows the base.
        QImage composed = IconProvider::makeIcon(base, small).pixmap(20, 20).toImage();
        QCOMPARE(composed.size(), QSize(20, 20));
        QCOMPARE(composed.pixelColor(19, 19), QColor(255, 0, 0));
        QCOMPARE(composed.pixelColor(15, 15), QColor(255, 0, 0));
        QCOMPARE(composed.pixelColor(14, 14), QColor(0, 255, 0));
        QCOMPARE(composed.pixelColor(0, 0), QColor(0, 255, 0));

        // An overlay larger than its base must not enlarge the result: the 30x30 picture covers
        // all of the 20x20 one.
        QImage clipped = IconProvider::makeIcon(base, big).pixmap(20, 20).toImage();
        QCOMPARE(clipped.size(), QSize(20, 20));
        QCOMPARE(clipped.pixelColor(0, 0), QColor(0, 0, 255));
        QCOMPARE(clipped.pixelColor(19, 19), QColor(0, 0, 255));
    }

    void fromFileMirrorsAndKeepsTwoEntries()
    {
        QImage image(4, 2, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // One black pixel in a corner tells the directions apart: mirroring takes x to 3 - x, so
        // it moves to (3, 0), while a vertical flip would move it to row 1.
        image.setPixelColor(0, 0, Qt::black);
        const QString path = m_dir.filePath(QStringLiteral("m.png"));
        QVERIFY(image.save(path));

        QImage plain = IconProvider::fromFile(path, false).toImage();
        QImage mirrored = IconProvider::fromFile(path, true).toImage();
        QCOMPARE(plain.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(mirrored.pixelColor(3, 0), QColor(Qt::black));
        QCOMPARE(mirrored.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(mirrored.pixelColor(3, 1), QColor(Qt::white)); // not flipped vertically
        QPixmap p;
        // The digit separates plain from mirrored, so neither request is answered with the other's
        // picture.
        QVERIFY(QPixmapCache::find(path + QStringLiteral("M0"), &p));
        QVERIFY(QPixmapCache::find(path + QStringLiteral("M1"), &p));

        QPixmap one = IconProvider::fromFile(path);
        QCOMPARE(one.size(), QSize(4, 2));
        QCOMPARE(one.devicePixelRatio(), 1.0);
        QCOMPARE(IconProvider::fromFile(path).cacheKey(), one.cacheKey());
    }

    void resourceImagesLoad()
    {
        // The name doubles as the failure message, so the output tells which picture did not load.
        for (const char *name : {"accept.png", "tulp_about.png", "greenballon2.png", "grayballon.png",
                                 "folder_lock_32.png", "contract_32.png", "infoOptional.png"})
            QVERIFY2(!IconProvider::fromFile(QStringLiteral(":/res/") + QLatin1String(name)).isNull(), name);
    }

    void dirIconExists() { QVERIFY(!IconProvider::dirIcon().isNull()); }
};

BRELWICK_TEST_MAIN(TestIconProvider)
#include "tst_iconprovider.moc"
