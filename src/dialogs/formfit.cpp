#include "dialogs/formfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

namespace
{
// Lets a text widget whose designed size bounds are tighter than its text have the room the text needs.
void letTextFit(QWidget *w, QSize need)
{
    const QSize min = w->minimumSize();
    const QSize max = w->maximumSize();
    if (min.width() > 0 || min.height() > 0)
        w->setMinimumSize(min.width() > 0 ? qMax(min.width(), need.width()) : 0,
                          min.height() > 0 ? qMax(min.height(), need.height()) : 0);
    w->setMaximumSize(qMax(max.width(), need.width()), qMax(max.height(), need.height()));
}
} // namespace

void letTextsFit(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>())
        if (!label->wordWrap() && !label->text().isEmpty())
            letTextFit(label, label->sizeHint());
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (!button->text().isEmpty())
            letTextFit(button, button->minimumSizeHint());
    // A window's layout does not grow it for the extra lines of wrapped text; the form is made as tall as
    // its width needs.
    if (QLayout *layout = form->layout(); layout && form->isWindow() && layout->hasHeightForWidth())
    {
        layout->activate();
        const int need = layout->totalHeightForWidth(form->width());
        if (need > form->height())
            form->resize(form->width(), need);
    }
}

void fixSizeToFit(QWidget *form, QSize designed)
{
    letTextsFit(form);
    QSize size = designed;
    if (QLayout *layout = form->layout())
    {
        form->setMinimumSize(0, 0);
        form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        layout->activate();
        size = size.expandedTo(layout->totalMinimumSize());
    }
    form->setFixedSize(size);
}

void fitToScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is known once the window manager has framed the window; before, borders and a title bar of
    // the common sizes are allowed for.
    QSize frame = window->frameGeometry().size() - window->geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
    {
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        frame = QSize(16, qMax(title, 32) + 8);
    }
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    const QSize size = window->size().boundedTo(room);
    if (size != window->size())
        window->resize(size);
    const QRect outer(window->frameGeometry().topLeft(), size + frame);
    if (!area.contains(outer))
    {
        QRect placed = outer;
        placed.moveCenter(area.center());
        placed.moveTopLeft(QPoint(qMax(area.left(), placed.left()), qMax(area.top(), placed.top())));
        window->move(placed.topLeft());
    }
}

namespace
{
// A box's text with every word (a run without blanks: a name, a path) wider than room cut in its middle;
// the same text when none is that wide.
QString withLongWordsCut(const QString &text, const QFontMetrics &metrics, int room)
{
    QString out;
    QString word;
    bool cut = false;
    auto flush = [&] {
        if (metrics.horizontalAdvance(word) > room)
        {
            out += metrics.elidedText(word, Qt::ElideMiddle, room);
            cut = true;
        }
        else
        {
            out += word;
        }
        word.clear();
    };
    for (const QChar c : text)
    {
        if (c.isSpace())
        {
            flush();
            out += c;
        }
        else
        {
            word += c;
        }
    }
    flush();
    return cut ? out : text;
}

// A message box naming something very long (a name of thousands of characters) would be taller or wider
// than any screen: a word the box cannot break is cut to what fits beside the box's icon and margins, and
// the whole text stays in the tooltip and, where the box has none, in its details.
void fitBoxTexts(QMessageBox *box)
{
    QScreen *screen = box->screen();
    if (!screen || Qt::mightBeRichText(box->text()) || Qt::mightBeRichText(box->informativeText()))
        return;
    // The box grows to its longest word, and past its own bound it wraps at the width of a small screen.
    const int room = qBound(200, screen->availableGeometry().width() - 200, 1000);
    const QFontMetrics metrics(box->font());
    const QString text = box->text();
    const QString informative = box->informativeText();
    const QString shortText = withLongWordsCut(text, metrics, room);
    const QString shortInformative = withLongWordsCut(informative, metrics, room);
    if (shortText == text && shortInformative == informative)
        return;
    QString whole = text;
    if (!informative.isEmpty())
        whole += QStringLiteral("\n\n") + informative;
    box->setText(shortText);
    box->setInformativeText(shortInformative);
    box->setToolTip(whole);
    if (box->detailedText().isEmpty())
        box->setDetailedText(whole);
}

class DialogScreenFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
        {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                fitBoxTexts(box);
            if (dialog && dialog->isWindow())
                fitToScreen(dialog);
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

QObject *keepDialogsOnScreen()
{
    auto *filter = new DialogScreenFit(qApp);
    qApp->installEventFilter(filter);
    return filter;
}

namespace
{
const char *const kWholeTitle = "brelwickWholeTitle";

const QChar kIsolateStart(0x2066);
const QChar kIsolateEnd(0x2069);

// The text cut in the middle to the width. A part isolated at its end ("Files - " LRI "/a/b" PDI) is what is
// cut, inside its isolation, so that the marks stay paired and the text before it stays whole.
QString elided(const QFontMetrics &metrics, const QString &text, int width)
{
    const int start = text.indexOf(kIsolateStart);
    if (start < 0 || !text.endsWith(kIsolateEnd))
        return metrics.elidedText(text, Qt::ElideMiddle, width);
    const QString head = text.left(start);
    const QString inner = text.mid(start + 1, text.size() - start - 2);
    const int left = width - metrics.horizontalAdvance(head + kIsolateStart + kIsolateEnd);
    if (left <= metrics.horizontalAdvance(QChar(0x2026)))
        return metrics.elidedText(head.trimmed(), Qt::ElideRight, width);
    return head + kIsolateStart + metrics.elidedText(inner, Qt::ElideMiddle, left) + kIsolateEnd;
}

void fitTitleToItsWidth(QLabel *label);

void fitTitle(QLabel *label)
{
    const QString whole = label->property(kWholeTitle).toString();
    QWidget *row = label->parentWidget();
    QLayout *layout = row ? row->layout() : nullptr;
    QString shown = whole;
    if (layout)
    {
        // What the row's other widgets need, the title at its least.
        const int others = layout->minimumSize().width() - label->minimumWidth();
        const int room = row->contentsRect().width() - others;
        if (room > 0 && label->fontMetrics().horizontalAdvance(whole) > room)
            shown = elided(label->fontMetrics(), whole, room);
    }
    if (shown != label->text())
        label->setText(shown);
    // Once the layout has placed the label with this text.
    const QPointer<QLabel> placed = label;
    QTimer::singleShot(0, label, [placed] {
        if (placed)
            fitTitleToItsWidth(placed);
    });
}

// The row's other widgets may take more than their least, and the layout then gives the title less than its
// text: it is cut again to the width it got, never clipped at its end.
void fitTitleToItsWidth(QLabel *label)
{
    // The width the layout gives the label for its present text, not the one it had for the text before.
    static bool placing = false;
    if (placing)
        return;
    if (QWidget *row = label->parentWidget(); row && row->layout())
    {
        placing = true;
        row->layout()->activate();
        placing = false;
    }
    const int own = label->contentsRect().width();
    const QFontMetrics metrics = label->fontMetrics();
    if (own <= 0 || metrics.horizontalAdvance(label->text()) <= own)
        return;
    const QString shown = elided(metrics, label->property(kWholeTitle).toString(), own);
    if (shown != label->text())
        label->setText(shown);
}

class TitleFit : public QObject
{
public:
    explicit TitleFit(QLabel *label) : QObject(label), m_label(label) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The row's layout has placed its widgets before a filter sees its events.
        if (event->type() == QEvent::Resize && watched != m_label)
            fitTitle(m_label);
        else if (event->type() == QEvent::Resize)
            fitTitleToItsWidth(m_label);
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *m_label;
};
} // namespace

void showFittedTitle(QLabel *label, const QString &text)
{
    if (!label->property(kWholeTitle).isValid())
    {
        // The row gives the title what its buttons leave, however long the title is.
        label->setMinimumWidth(1);
        if (QWidget *row = label->parentWidget())
            row->installEventFilter(new TitleFit(label));
        label->installEventFilter(new TitleFit(label));
    }
    label->setProperty(kWholeTitle, text);
    label->setToolTip(text);
    fitTitle(label);
}
