/*
 * Gives a page its window flags, modality and title pictures, and adapts pictures to the reading
 * direction. Left-to-right pages use them unchanged; in right-to-left pages the logo is cropped
 * and moved, and pointing pictures are mirrored.
 */
#include "dialogs/firstrunpage.h"

#include "platform/iconprovider.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>

void setUpFirstRunPage(QDialog *page, QLabel *titleIcon, const QString &iconPath, QLabel *logo)
{
    page->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint |
                         Qt::WindowCloseButtonHint);
    page->setModal(true);
    titleIcon->setPixmap(IconProvider::fromFile(iconPath));
    const QPixmap picture = IconProvider::fromFile(QStringLiteral(":/res/pm_logo_morvane.png"));
    if (page->layoutDirection() != Qt::RightToLeft)
    {
        logo->setPixmap(picture);
        return;
    }
    // The picture draws the logo at its right end; in a mirrored page it goes to the left edge.
    const QImage image = picture.toImage();
    // Finds the leftmost column with a pixel that is not fully transparent; each hit narrows the
    // later rows' scan. In a picture 200 wide whose first such column is 140, the cut is 60 wide.
    int left = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < left; ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                left = x;
    // A wholly transparent picture is kept at full width instead of being cut to nothing.
    if (left >= image.width())
        left = 0;
    const qreal ratio = picture.devicePixelRatio();
    QPixmap cut = picture.copy(left, 0, image.width() - left, image.height());
    cut.setDevicePixelRatio(ratio);
    logo->setPixmap(cut);
    // Without AlignAbsolute, Qt would swap left for right in a right-to-left page.
    logo->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
}

QPixmap pointingPixmap(const QWidget *page, const QString &path)
{
    const QPixmap picture = IconProvider::fromFile(path);
    if (page->layoutDirection() != Qt::RightToLeft)
        return picture;
    QPixmap turned = QPixmap::fromImage(picture.toImage().mirrored(true, false));
    turned.setDevicePixelRatio(picture.devicePixelRatio());
    return turned;
}
