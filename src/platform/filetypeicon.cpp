/*
 * Turns a file name's extension into a 64x64 pixmap from the desktop's icon theme.
 * getPixMapForFile() runs ensureIconTheme() first, because iconForSuffix() looks icons up by theme
 * name and finds little without a theme. The icon found, or the style's plain file icon as a last
 * resort, is then painted centred on a transparent canvas, so results have one size whatever the
 * theme delivers.
 */
#include "platform/filetypeicon.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>

namespace Cindral
{
void ensureIconTheme()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work, so the search runs once per process even if it finds no theme.
    done = true;

    QStringList paths = QIcon::themeSearchPaths();
    const QStringList dataIcons = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                            QStringLiteral("icons"), QStandardPaths::LocateDirectory);
    QStringList candidates = dataIcons;
    candidates << QStringLiteral("/usr/share/icons") << QDir::homePath() + QStringLiteral("/.icons");
    bool changed = false;
    for (const QString &p : candidates)
    {
        if (QFileInfo(p).isDir() && !paths.contains(p))
        {
            paths << p;
            changed = true;
        }
    }
    if (changed)
        QIcon::setThemeSearchPaths(paths);

    // Names that the current theme lacks are then looked up in hicolor.
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    if (!QIcon::themeName().isEmpty())
        return;
    // The theme is the outer loop, so its rank counts before the folder's: Adwaita in the last
    // path wins over breeze in the first.
    for (const QString &theme : {QStringLiteral("Adwaita"), QStringLiteral("breeze"), QStringLiteral("hicolor")})
    {
        for (const QString &p : paths)
        {
            if (QFileInfo::exists(p + QLatin1Char('/') + theme + QStringLiteral("/index.theme")))
            {
                QIcon::setThemeName(theme);
                return;
            }
        }
    }
}
} // namespace Cindral

namespace
{
QIcon iconForSuffix(const QString &suffix)
{
    // Looking up a made-up name keeps the answer a function of the suffix alone ("x.tar.gz" and "y.gz"
    // would otherwise differ under one cache key).
    QMimeDatabase db;
    // MatchExtension goes by the name alone, so "x.pdf" need not exist and no file is read.
    QMimeType type = suffix.isEmpty()
                         ? db.mimeTypeForName(QStringLiteral("application/octet-stream"))
                         : db.mimeTypeForFile(QStringLiteral("x.") + suffix, QMimeDatabase::MatchExtension);
    // Ordered from specific to general; the two names added last serve types whose own icons the
    // theme lacks.
    QStringList names;
    if (type.isValid())
        names << type.iconName() << type.genericIconName();
    names << QStringLiteral("application-x-generic") << QStringLiteral("text-x-generic");
    for (const QString &name : names)
    {
        if (name.isEmpty())
            continue;
        QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull() && !icon.availableSizes().isEmpty())
            return icon;
        // An icon may list no sizes and still be able to draw itself, so it is rendered once
        // before being given up.
        if (!icon.isNull() && !icon.pixmap(64, 64).isNull())
            return icon;
    }
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}
} // namespace

QPixmap getPixMapForFile(const QString &fileName)
{
    Cindral::ensureIconTheme();
    const int side = 64;
    QIcon icon = iconForSuffix(QFileInfo(fileName).suffix());
    QPixmap source = icon.pixmap(QSize(side, side));
    // On a dense screen the pixmap can carry a higher ratio; with 1 the sizes below count real
    // pixels.
    source.setDevicePixelRatio(1.0);

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!source.isNull())
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Larger pictures shrink and smaller ones keep their size: 128x96 becomes 64x48 at (0, 8),
        // while 48x48 stays and sits at (8, 8).
        QSize drawn = source.size().scaled(side, side, Qt::KeepAspectRatio);
        if (source.width() <= side && source.height() <= side)
            drawn = source.size();
        QRect target(QPoint((side - drawn.width()) / 2, (side - drawn.height()) / 2), drawn);
        painter.drawPixmap(target, source);
    }
    return QPixmap::fromImage(image);
}
