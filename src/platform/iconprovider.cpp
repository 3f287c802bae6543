/*
 * Supplies icons and pixmaps, mostly by one pattern: build a key, look in QPixmapCache, and on a
 * miss draw the picture and store it. The cache is global, so the marks inside the keys keep
 * differently drawn pictures of one path apart. An image that cannot be loaded comes back null and
 * is not stored, so the next request tries again. The folder icon alone comes straight from the Qt
 * provider held by the single instance.
 */
#include "platform/iconprovider.h"

#include "platform/filetypeicon.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

IconProvider *IconProvider::self = nullptr;

IconProvider *IconProvider::instance()
{
    // Made on first use and kept; there is no lock, so this relies on the GUI thread being the
    // only caller.
    if (!self)
        self = new IconProvider;
    return self;
}

QIcon IconProvider::fileIcon(const QString &fileName)
{
    instance();
    // Must depend on the same part of the name as getPixMapForFile() does, or files of one key
    // would need different icons.
    const QString key = QFileInfo(fileName).suffix();
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return QIcon(pixmap);
    pixmap = getPixMapForFile(fileName);
    QPixmapCache::insert(key, pixmap);
    return QIcon(pixmap);
}

QIcon IconProvider::dirIcon()
{
    return instance()->m_provider.icon(QFileIconProvider::Folder);
}

QString IconProvider::badgeText(unsigned int count)
{
    return count > 999 ? QStringLiteral("999+") : QString::number(count);
}

namespace
{
// Number of sizes the image offers (2 with a double-resolution variant) and its largest variant.
int largestVariant(const QString &path, QPixmap *variant)
{
    QIcon icon(path);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    // A missing or unreadable image offers no size; callers notice the null pixmap and return an
    // empty result.
    if (sizes.isEmpty())
    {
        *variant = QPixmap();
        return 0;
    }
    *variant = icon.pixmap(sizes.last(), QIcon::Normal, QIcon::Off);
    return sizes.size();
}
} // namespace

QIcon IconProvider::makeIcon(const QString &path, unsigned int count)
{
    instance();
    const QString text = badgeText(count);
    // The key holds the text and not the count, so 1000 and 5000 share the one "999+" picture.
    const QString key = path + QLatin1Char('#') + text;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return QIcon(cached);

    QPixmap variant;
    const int n = largestVariant(path, &variant);
    if (variant.isNull())
        return QIcon();
    // Makes the painter's coordinates real pixels of the variant.
    variant.setDevicePixelRatio(1.0);

    QImage image(variant.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, variant);

    QFont font(QStringLiteral("Arial"));
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    // The font grows with the number of variants, since the picture drawn on does: 9 points for
    // one (9.92 cut), 19 for two (19.84 cut).
    font.setPointSize(static_cast<int>(n * 6.2 * 1.6));
    painter.setFont(font);

    const QRect measured = painter.boundingRect(QRect(), 0, text);
    const int w = measured.width();
    const int h = measured.height();
    const int t = measured.top();
    const int W = image.width();

    QPainterPath badge;
    // Leaves 4 pixels around the text on both sides and 4 to the image's edge: with W = 64 and w =
    // 20 the badge spans 32 to 60 and the text starts at 36.
    badge.addRoundedRect(QRectF(W - w - 12, t, w + 8, h), 7, 7, Qt::AbsoluteSize);
    painter.setPen(Qt::red);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(badge, QBrush(Qt::red, Qt::SolidPattern));
    painter.drawPath(badge);

    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(W - w - 8, t), QPoint(W - 9, measured.bottom())), 0, text);
    painter.end();

    QPixmap result = QPixmap::fromImage(image);
    QPixmapCache::insert(key, result);
    return QIcon(result);
}

QIcon IconProvider::makeIcon(const QString &basePath, const QString &overlayPath)
{
    instance();
    const QString key = basePath + QLatin1Char('_') + overlayPath + QStringLiteral("_0");
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return QIcon(cached);

    QPixmap base(basePath);
    QPixmap overlay(overlayPath);
    if (base.isNull())
        return QIcon();
    QImage image(base.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, base);
    // A missing overlay still gives the plain base. A 12x12 overlay on a 32x32 base is drawn at
    // (20, 20).
    if (!overlay.isNull())
        painter.drawPixmap(base.width() - overlay.width(), base.height() - overlay.height(), overlay);
    painter.end();

    QPixmap result = QPixmap::fromImage(image);
    QPixmapCache::insert(key, result);
    return QIcon(result);
}

QPixmap IconProvider::fromFile(const QString &path)
{
    instance();
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    const int n = largestVariant(path, &pixmap);
    if (pixmap.isNull())
        return QPixmap();
    // Set before the insert, so cached copies carry it too: a 32x32 variant with ratio 2 is shown
    // as 16x16.
    pixmap.setDevicePixelRatio(n);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QPixmap IconProvider::fromFile(const QString &path, bool mirror)
{
    instance();
    // The mark keeps both forms apart, and apart from the other fromFile(), which uses the bare
    // path.
    const QString key = path + QLatin1Char('M') + QLatin1Char(mirror ? '1' : '0');
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image(path);
    if (image.isNull())
        return QPixmap();
    // Flips left to right only.
    if (mirror)
        image = image.mirrored(true, false);
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}
