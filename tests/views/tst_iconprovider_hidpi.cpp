#include "testmain.h"

#include "platform/iconprovider.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

// Double-resolution screens: Qt picks up "@2x" image files only when the application's scale is above 1,
// so this program runs scaled by 2 (set before the application object exists).
static const bool scaled = qputenv("QT_SCALE_FACTOR", "2");

class TestIconProviderHiDpi : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase()
    {
        QVERIFY(scaled);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QImage normal(32, 32, QImage::Format_ARGB32);
        normal.fill(QColor(0, 0, 255));
        QImage large(64, 64, QImage::Format_ARGB32);
        large.fill(QColor(0, 255, 0));
        m_path = m_dir.filePath(QStringLiteral("sync.png"));
        QVERIFY(normal.save(m_path));
        QVERIFY(large.save(m_dir.filePath(QStringLiteral("sync@2x.png"))));
    }

    void fromFileGivesTheLargeVariant()
    {
        QPixmap p = IconProvider::fromFile(m_path);
        QCOMPARE(p.size(), QSize(64, 64));
        QCOMPARE(p.devicePixelRatio(), 2.0);
        QCOMPARE(p.toImage().pixelColor(10, 10), QColor(0, 255, 0));
    }

    void badgeUsesTheLargerFont()
    {
        QImage img = IconProvider::makeIcon(m_path, 7).pixmap(QSize(64, 64)).toImage();
        QCOMPARE(img.width(), 64);
        QCOMPARE(img.pixelColor(2, 60), QColor(0, 255, 0)); // drawn on the large variant

        // The badge's left edge follows the text measured at 19 points.
        QImage probe(64, 64, QImage::Format_ARGB32);
        QPainter painter(&probe);
        QFont font(QStringLiteral("Arial"));
        font.setWeight(QFont::Bold);
        font.setPointSize(19);
        painter.setFont(font);
        const QRect m = painter.boundingRect(QRect(), 0, QStringLiteral("7"));
        painter.end();
        const int left = 64 - m.width() - 12;
        const int midY = m.top() + m.height() / 2;
        QCOMPARE(img.pixelColor(left + 3, midY), QColor(Qt::red));
        QCOMPARE(img.pixelColor(left - 2, midY), QColor(0, 255, 0));
    }
};

BRELWICK_TEST_MAIN(TestIconProviderHiDpi)
#include "tst_iconprovider_hidpi.moc"
