#pragma once

#include "core/zellogger.h"
#include "vault/zelcolumn.h"
#include "views/zelview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPoint>
#include <QString>

#include <exception>

class ViewHost;
class ZELItem;

// The rows' text of the program's lists and trees: 11 pixels at the design's 96 dots per inch.
constexpr qreal kRowFontPoints = 8.25;

// The program's lists and trees are light whatever the desktop's colours: the ground given, dark text, light
// headers and editors. Given by the view's own style sheet, which every new polish applies again: a palette set
// on a widget under the window's style sheet would fall back to the desktop's colours when a style sheet above
// it is set again, and under a dark desktop the rows would be drawn light on white.
inline void keepLightGround(QAbstractItemView *view, const QColor &ground)
{
    const QString sheet = QStringLiteral("QAbstractItemView { background-color: %1; color: black; "
                                         "alternate-background-color: rgb(247, 247, 247); } "
                                         "QHeaderView::section { color: black; background-color: rgb(239, 239, 239); } "
                                         "QLineEdit { color: black; background-color: white; }")
                              .arg(ground.name());
    if (view->styleSheet() != sheet)
        view->setStyleSheet(sheet);
}

// The press, move and Return handling of the program's item views: a press reports the current index
// through clicked() (a view may take a left press into empty space for something else), Return opens
// the current index through doubleClicked(), and a left-button move of the start-drag distance starts a
// drag (never a rubber band).
template <class Base> class ZELGestureView : public Base
{
public:
    explicit ZELGestureView(QWidget *parent) : Base(parent) {}

    // Starts a drag; called once the left button has moved the start-drag distance.
    virtual void startDrag() = 0;

protected:
    // A left press into empty space: true when the view handled it, so no click is reported.
    virtual bool pressedIntoEmptySpace() { return false; }

    void mousePressEvent(QMouseEvent *event) override
    {
        const QModelIndex pressed = this->indexAt(event->pos());
        Base::mousePressEvent(event);
        const bool handled = event->button() == Qt::LeftButton && pressed.row() == -1 && pressedIntoEmptySpace();
        if (!handled && this->selectionModel())
            emit this->clicked(this->selectionModel()->currentIndex());
        if (event->button() == Qt::LeftButton)
            dragStartPosition = event->pos();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
        {
            Base::mouseMoveEvent(event);
            return;
        }
        // With the left button held the base class never sees the move: no rubber-band selection.
        if ((event->pos() - dragStartPosition).manhattanLength() < QApplication::startDragDistance())
            return;
        try
        {
            startDrag();
        }
        catch (const std::exception &e)
        {
            ZLOG(Error) << "drag not started:" << e.what();
            this->setCursor(Qt::ArrowCursor);
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        Base::keyPressEvent(event);
        if (event->key() == Qt::Key_Return && this->selectionModel())
            emit this->doubleClicked(this->selectionModel()->currentIndex());
    }

    QPoint dragStartPosition;
};

// What the details view and the icon view of the vault pane share over their Qt view: besides the
// gestures above, a press into empty space clears the selection, and empty vault containers get their
// hint painted over them.
template <class Base> class ZELItemViewBase : public ZELGestureView<Base>
{
public:
    explicit ZELItemViewBase(QWidget *parent) : ZELGestureView<Base>(parent) {}

    // The vault items of the selection (first column), in selection order.
    QList<ZELItem *> getSelectedZELItems()
    {
        QList<ZELItem *> items;
        if (!showsVaultItems() || !this->selectionModel())
            return items;
        for (const QModelIndex &index : this->selectionModel()->selectedIndexes())
        {
            if (index.column() != ZELColumn::Name)
                continue;
            if (ZELItem *item = ZELView::itemFromIndex(index))
                items.append(item);
        }
        return items;
    }

    // Decided by each drop: whether it is a move.
    bool moveAction = false;
    // The main window, assigned right after its form is built, before any model is set.
    ViewHost *mainWindow = nullptr;

protected:
    // Whether the model in use holds vault items (the details view also lists the computer's files).
    virtual bool showsVaultItems() const { return true; }

    bool pressedIntoEmptySpace() override
    {
        this->clearSelection();
        if (QItemSelectionModel *selection = this->selectionModel())
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select);
        return true;
    }

    void paintEvent(QPaintEvent *event) override
    {
        Base::paintEvent(event);
        ZELView::paint(this);
    }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        Base::dragEnterEvent(event);
        ZELView::dragEnter(event);
    }

    void dragLeaveEvent(QDragLeaveEvent *event) override
    {
        event->accept();
        Base::dragLeaveEvent(event);
    }
};
