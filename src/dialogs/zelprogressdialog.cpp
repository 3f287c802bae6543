#include "dialogs/zelprogressdialog.h"

#include "core/zellocale.h"
#include "dialogs/formfit.h"

#include "ui_zelprogressdialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

ZELProgressDialog::ZELProgressDialog(QWidget *parent, QList<ZELProgressDialog *> &dialogs)
    // A title bar without buttons: customised hints without the title hint would leave the window without
    // any frame on an X desktop.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(new Ui::ZELProgressDialog), openDialogs(dialogs)
{
    ui->setupUi(this);
    setWindowTitle(QCoreApplication::applicationName() + QChar(0x2122));
    // Nothing is done yet: the bar and its figure agree from the start (the form's sample reads 100%), and
    // the time left has no figure (the form's sample reads 0.00 minutes).
    setMainValue(0);
    showNoEstimate();
    // The texts set while it runs (longer in other languages) widen the dialog rather than being cut.
    letTextsFit(this);
    // A path of any length takes the room beside the task and is shortened in its middle to fit it.
    ui->lblFileName->setSizePolicy(QSizePolicy::Ignored, ui->lblFileName->sizePolicy().verticalPolicy());
    ui->horizontalLayout_2->setStretchFactor(ui->lblFileName, 1);
    ui->lblFileName->installEventFilter(this);
    // It shows only a path, which reads left to right in every language.
    ui->lblFileName->setLayoutDirection(Qt::LeftToRight);
}

ZELProgressDialog::~ZELProgressDialog()
{
    const int wasListed = openDialogs.removeAll(this);
    if (wasListed)
    {
        const int shift = height() / 2;
        for (ZELProgressDialog *other : openDialogs)
        {
            other->setGeometry(other->geometry().translated(0, shift));
            other->update();
        }
    }
    delete ui;
}

void ZELProgressDialog::show()
{
    setModal(false);
    setWindowModality(Qt::NonModal);
    QDialog::show();
    const int h = height();
    for (ZELProgressDialog *other : openDialogs)
    {
        other->setGeometry(other->geometry().translated(0, -(h / 2)));
        other->update();
    }
    if (!openDialogs.isEmpty())
        setGeometry(openDialogs.last()->geometry().translated(0, h + 2));
    openDialogs.append(this);
}

void ZELProgressDialog::reset()
{
    cancelRequested = false;
    ui->lblInformation->clear();
    fileName.clear();
    ui->lblFileName->clear();
    ui->lblFileName->setToolTip(QString());
    ui->lblFilePercent->clear();
    setMainValue(0);
    remainingSeconds = 0;
    totalSize = 0;
    remainSize = 0;
    curItemSize = 0;
    nextMeasureMs = kFirstMeasureMs;
    rateMeasured = false;
    mainProgressVisible = false;
    showNoEstimate();
    clock.start();
}

void ZELProgressDialog::showNoEstimate()
{
    // No figure before a rate is measured: a zero there reads as "done" while the batch has just begun.
    estimateShown = false;
    ui->lblEstimate->setText(tr("Estimated Time to Complete:"));
}

qint64 ZELProgressDialog::elapsedMs() const
{
    if (m_clockOverride)
        return m_clockOverride();
    return clock.isValid() ? clock.elapsed() : 0;
}

void ZELProgressDialog::setTaskInformation(const QString &task, const QString &name)
{
    ui->lblInformation->setText(task);
    fileName = name;
    ui->lblFileName->setToolTip(name);
    showFileName();
}

void ZELProgressDialog::showFileName()
{
    QLabel *label = ui->lblFileName;
    // A path reads left to right also among right-to-left texts.
    label->setText(ZELLocale::isolated(label->fontMetrics().elidedText(fileName, Qt::ElideMiddle, label->width())));
}

bool ZELProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lblFileName && event->type() == QEvent::Resize)
        showFileName();
    return QDialog::eventFilter(watched, event);
}

QString ZELProgressDialog::percentText(int percent)
{
    return QStringLiteral("%1%").arg(ZELLocale::number(percent));
}

void ZELProgressDialog::setMainValue(int percent)
{
    ui->progBarMain->setValue(percent);
    ui->lblPercent->setText(percentText(ui->progBarMain->value()));
}

void ZELProgressDialog::setItemValue(int percent)
{
    // A file that grew while it was read reports more than it was listed with.
    const quint64 p = quint64(qBound(0, percent, 100));
    if (mainProgressVisible)
        ui->lblFilePercent->setText(QStringLiteral(" (%1)").arg(percentText(int(p))));
    remainingSeconds = 0;
    int overall = 100;
    if (totalSize != 0)
    {
        const quint64 doneItem = p * curItemSize / 100;
        const quint64 finished = totalSize > remainSize ? totalSize - remainSize : 0;
        const quint64 done = qMin(finished + doneItem, totalSize);
        overall = int(done * 100 / totalSize);
        // A batch that never reset the dialog measures from its first progress on.
        if (!clock.isValid() && !m_clockOverride)
            clock.start();
        const quint64 elapsed = quint64(qMax<qint64>(elapsedMs(), 0));
        // A rate measured over a moment says nothing: the first one is taken once the batch has run for a
        // second or done a twentieth of its bytes, and no estimate is shown before it.
        const bool due =
            rateMeasured ? nextMeasureMs <= elapsed : (kFirstMeasureMs <= elapsed || done * 20 >= totalSize);
        if (done != 0 && elapsed != 0 && due)
        {
            rate = done / elapsed * 1000 + done % elapsed * 1000 / elapsed;
            nextMeasureMs = (rateMeasured ? nextMeasureMs : kFirstMeasureMs) + kRemeasureMs;
            rateMeasured = true;
        }
        if (!rateMeasured)
        {
            ui->progBarMain->setValue(overall);
            ui->lblPercent->setText(percentText(overall));
            return;
        }
        const quint64 left = remainSize > doneItem ? remainSize - doneItem : 0;
        quint64 seconds = rate != 0 ? left / rate : remainSize / 300;
        if (remainSize > doneItem)
            ++seconds;
        remainingSeconds = int(qMin<quint64>(seconds, quint64(INT_MAX)));
    }
    ui->progBarMain->setValue(overall);
    ui->lblPercent->setText(percentText(overall));
    drawSecondRemain();
}

void ZELProgressDialog::drawSecondRemain()
{
    estimateShown = true;
    const int s = remainingSeconds;
    int value = s;
    QString unit = tr("seconds", nullptr, value);
    if (s >= 3600)
    {
        value = s / 3600;
        unit = tr("hours", nullptr, value);
    }
    else if (s >= 60)
    {
        value = s / 60;
        unit = tr("minutes", nullptr, value);
    }
    ui->lblEstimate->setText(
        QStringLiteral("%1    %2 %3").arg(tr("Estimated Time to Complete:"), ZELLocale::number(value), unit));
}

void ZELProgressDialog::crypto_progress(int value)
{
    if (isVisible())
        setItemValue(value);
}

void ZELProgressDialog::crypto_Message(QString)
{
    writeErrorSeen = true;
}

void ZELProgressDialog::crypto_AccessDeny_Message(QString)
{
    readErrorSeen = true;
}

void ZELProgressDialog::cancel()
{
    cancelRequested = true;
    emit canceled();
}

void ZELProgressDialog::on_btnCancel_released()
{
    cancel();
}

void ZELProgressDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        setWindowTitle(QCoreApplication::applicationName() + QChar(0x2122));
        setMainValue(ui->progBarMain->value());
        if (estimateShown)
            drawSecondRemain();
        else
            showNoEstimate();
    }
}
