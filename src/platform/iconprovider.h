#pragma once

#include <QFileIconProvider>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures the views and dialogs draw: file-type icons by suffix, the folder icon, composed and
// badged icons, and pixmaps of image resources. Every result is kept in the global QPixmapCache under a
// key naming what was drawn, so repeated requests while painting cost one look-up. GUI thread only.
class IconProvider
{
public:
    static QIcon fileIcon(const QString &fileName);
    static QIcon dirIcon();
    // The image with a red count badge in its top-right corner ("999+" above 999).
    static QIcon makeIcon(const QString &path, unsigned int count);
    // The base image with the overlay drawn so that their bottom-right corners meet.
    static QIcon makeIcon(const QString &basePath, const QString &overlayPath);
    // The largest variant of the image, shown at the image's logical size.
    static QPixmap fromFile(const QString &path);
    static QPixmap fromFile(const QString &path, bool mirror);

    static QString badgeText(unsigned int count);

private:
    IconProvider() = default;
    static IconProvider *instance();

    QFileIconProvider m_provider;
    static IconProvider *self;
};
