/*
 * Draws the backgrounds of the vault views, maps indexes to vault items, and packs and runs drags.
 * itemDragData() and itemDragPaths() are the two ends of one format and must change together.
 * runDrag() publishes the running drag's data in g_ownDragData, which drop handling compares with
 * the data it receives, and afterwards keeps the drag object alive. This state is static and
 * unlocked, so drags belong on the GUI thread.
 */
#include "views/zelview.h"

#include "platform/dragselection.h"
#include "platform/iconprovider.h"
#include "vault/zelitem.h"
#include "vault/zelitemcontainer.h"
#include "views/zelfilesystemmodel.h"
#include "views/zelfilesystemtreemodel.h"
#include "views/zelsearchmodel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDrag>
#include <QFont>
#include <QMimeData>
#include <QModelIndex>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

namespace
{
ZELView::DragRunner &dragRunner()
{
    // Created on first use and empty until setDragRunner() fills it; empty means QDrag::exec.
    static ZELView::DragRunner runner;
    return runner;
}
} // namespace

// The data of the drag our views are running, so drops can tell our items from another program's.
const QMimeData *g_ownDragData = nullptr;

void ZELView::paint(QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QString modelName = model->objectName();
    const int w = view->width() - 1;
    const int h = view->height() - 1;
    const bool rtl = view->layoutDirection() == Qt::RightToLeft;

    if (modelName == QLatin1String("ZELFileSystemModel"))
    {
        // Qt allows painting on the viewport only during its paint event, so paint() must be
        // called from within paintEvent.
        QPainter painter(view->viewport());
        const QPixmap watermark = IconProvider::fromFile(QStringLiteral(":/res/morvane_watermark_vault.png"), rtl);
        if (model->rowCount() < 1)
        {
            painter.setPen(Qt::lightGray);
            QFont font(QStringLiteral("Arial"), 18, 75, false);
            painter.setFont(font);
            const auto *vaultModel = qobject_cast<const ZELFileSystemModel *>(model);
            const ZELItemContainer *root = vaultModel ? vaultModel->rootItem() : nullptr;
            const QString text =
                root && root->GetClassID() == ZELItem::ClassFileSystem
                    ? QCoreApplication::translate("MainWindowClass", "Add a vault here")
                    : QCoreApplication::translate("MainWindowClass", "Add a file or create a folder here");
            // Left to right, the rectangle is shifted 100 pixels to the left: with w = 800 it runs
            // from -100 to 700, so the text is centred at 300 instead of 400.
            const int x0 = rtl ? 0 : -100;
            painter.drawText(QRect(QPoint(x0, 0), QPoint(x0 + w, h)), Qt::AlignHCenter | Qt::AlignVCenter, text);
        }
        // Set after the hint is drawn, so only the watermark is faint.
        painter.setOpacity(2.0 / 9.0);
        // As w is the width less one, w + 1 is the right edge: a 200 pixel picture in a 600 pixel
        // view starts at 400.
        painter.drawPixmap(rtl ? 0 : w + 1 - watermark.width(), 0, watermark);
    }
    else if (modelName == QLatin1String("ZELSearchModel"))
    {
        QPainter painter(view->viewport());
        const QPixmap magnifier = IconProvider::fromFile(QStringLiteral(":/res/magnifyglass256.png"), !rtl);
        painter.setOpacity(1.0 / 9.0);
        // Pushed 20 pixels past the edge: in a 600 pixel view a 256 pixel picture starts at 364
        // and ends at 620, where the view cuts it off.
        painter.drawPixmap(rtl ? -20 : w + 21 - magnifier.width(), 20, magnifier);
    }
}

ZELItem *ZELView::itemFromIndex(const QModelIndex &index)
{
    // An invalid index has a null model, which fails each cast and ends in the null result.
    if (const auto *m = qobject_cast<const ZELFileSystemModel *>(index.model()))
        return m->itemFromIndex(index);
    if (const auto *m = qobject_cast<const ZELSearchModel *>(index.model()))
        return m->itemFromIndex(index);
    if (const auto *m = qobject_cast<const ZELFileSystemTreeModel *>(index.model()))
        return m->itemFromIndex(index);
    return nullptr;
}

QMimeData *ZELView::itemDragData(const QList<ZELItem *> &items)
{
    QStringList paths;
    for (const ZELItem *item : items)
        paths.append(item->GetFullDisplayPath());
    const QString text = QChar(QChar::ByteOrderMark) + paths.join(QLatin1Char('|'));
    auto *data = new QMimeData;
    // The length is in bytes, two for each UTF-16 unit: "a|b" with its mark is four units, so
    // eight bytes. QByteArray copies them, as text ends with this function.
    data->setData(QStringLiteral("application/x-zelitem"),
                  QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * int(sizeof(char16_t))));
    return data;
}

QStringList ZELView::itemDragPaths(const QMimeData *data)
{
    if (!data || !data->hasFormat(QStringLiteral("application/x-zelitem")))
        return QStringList();
    const QByteArray bytes = data->data(QStringLiteral("application/x-zelitem"));
    // fromUtf16 reads the byte-order mark, takes the writer's byte order from it and drops it.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    // Empty text still yields one empty string, so callers have to skip empty paths.
    return text.split(QLatin1Char('|'));
}

void ZELView::setDragAndDropCursor(QDrag *drag, bool several)
{
    const QPixmap picture(several ? QStringLiteral(":/res/files_24.png") : QStringLiteral(":/res/file_24.png"));
    drag->setHotSpot(QPoint(picture.width() - 20, 0));
    drag->setPixmap(picture);
}

Qt::DropAction ZELView::runDrag(QDrag *drag, Qt::DropActions actions, Qt::DropAction defaultAction)
{
    // exec runs an event loop in which another drag could start; restoring the previous value
    // keeps the outer drag recognised.
    const QMimeData *previous = g_ownDragData;
    g_ownDragData = drag->mimeData();
    DragSelection::setData(drag->mimeData());
    const Qt::DropAction result =
        dragRunner() ? dragRunner()(drag, actions, defaultAction) : drag->exec(actions, defaultAction);
    g_ownDragData = previous;
    // On X11 the target asks for the data after the drop, when exec has returned: the drag and its data
    // stay until the platform lets go of them (after the target finished) or the next drag replaces them.
    static QPointer<QDrag> kept;
    // The QPointer is null if the earlier drag was already deleted, and the comparison keeps a
    // drag that is run again from being scheduled for deletion.
    if (kept && kept != drag)
        kept->deleteLater();
    kept = drag;
    return result;
}

void ZELView::setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}
