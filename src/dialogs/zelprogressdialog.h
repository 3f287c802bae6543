#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <functional>

namespace Ui
{
class ZELProgressDialog;
}

// The small modeless window of a file batch: task and file name, the file's and the batch's percent, an
// estimate of the time left and Cancel. It never closes itself; Cancel only asks, and the batch reads
// cancelRequested. Every open one stands in the window's list and they stack one below the other.
class ZELProgressDialog : public QDialog
{
    Q_OBJECT

public:
    ZELProgressDialog(QWidget *parent, QList<ZELProgressDialog *> &openDialogs);
    ~ZELProgressDialog() override;

    bool writeErrorSeen = false;
    bool readErrorSeen = false;
    bool cancelRequested = false;

    void setTaskInformation(const QString &task, const QString &name);
    void setTotalSize(quint64 size) { totalSize = size; }
    void setRemainSize(quint64 size) { remainSize = size; }
    void setCurItemSize(quint64 size) { curItemSize = size; }
    quint64 getRemainSize() const { return remainSize; }
    void setMainProgressVisible(bool visible) { mainProgressVisible = visible; }
    bool isMainProgressVisible() const { return mainProgressVisible; }
    void setMainValue(int percent);
    // The current file's percent: updates the batch's percent and the estimate.
    void setItemValue(int percent);
    void drawSecondRemain();

    int getRemainingSeconds() const { return remainingSeconds; }
    quint64 getRate() const { return rate; }
    quint64 getNextMeasureMs() const { return nextMeasureMs; }

    // Milliseconds since reset(); 0 when reset() never ran. Tests replace the clock.
    qint64 elapsedMs() const;
    void setElapsedClock(std::function<qint64()> clock) { m_clockOverride = std::move(clock); }

public slots:
    void show();
    void reset();
    void crypto_progress(int value);
    void crypto_Message(QString msg);
    void crypto_AccessDeny_Message(QString msg);
    void cancel();

signals:
    void canceled();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_btnCancel_released();

private:
    static QString percentText(int percent);
    // The file name as wide as its label allows, cut in the middle.
    void showFileName();
    // The remaining-time line without a figure, until the first estimate.
    void showNoEstimate();

    Ui::ZELProgressDialog *ui;
    QString fileName;
    int remainingSeconds = 0;
    quint64 totalSize = 0;
    quint64 remainSize = 0;
    quint64 curItemSize = 0;
    quint64 rate = 1500000;
    QElapsedTimer clock;
    static constexpr quint64 kFirstMeasureMs = 1000;
    static constexpr quint64 kRemeasureMs = 5000;
    quint64 nextMeasureMs = kFirstMeasureMs;
    bool rateMeasured = false;
    bool estimateShown = false;
    bool mainProgressVisible = false;
    QList<ZELProgressDialog *> &openDialogs;
    std::function<qint64()> m_clockOverride;
};
