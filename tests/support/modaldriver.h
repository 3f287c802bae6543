#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace brelwick_test
{
// Answers the modal windows that the code under test opens (message boxes, dialogs), one expected step
// per window, in order. It polls the application's active modal widget, so it works inside exec() and in
// loops that process events. A modal window that no step expects is recorded as a failure and closed
// (escape button or reject), so the test goes on instead of hanging. Buttons are found by standard button
// or object name, never by their (translated, "&"-carrying) texts.
//
//     ModalDriver driver;
//     driver.answerMessageBox(QMessageBox::Ok);
//     codeThatShowsABox();
//     BRELWICK_VERIFY_DRIVER(driver);
//
// When the driver is destroyed while its test function has not failed yet, unexpected windows and
// steps that never came fail the test too. Of several drivers alive at once, the one that expects a window
// as its next step (or ignores it) gets it; a window that none expects is a failure of whichever sees it.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    // What a handled window showed.
    struct Seen
    {
        QString className;
        QString objectName;
        QString title;
        QString text;         // a message box's text (and informative text on a second line)
        int icon = 0;         // QMessageBox::Icon of a message box
        QString answeredWith; // what the driver did
    };

    using Matcher = std::function<bool(QWidget *)>;
    // Returns an empty text when it acted, otherwise why it could not.
    using Action = std::function<QString(QWidget *)>;

    explicit ModalDriver(int pollMs = 20, QObject *parent = nullptr);
    ~ModalDriver() override;

    // Next window is a message box (with this object name, when given): press that standard button.
    ModalDriver &answerMessageBox(QMessageBox::StandardButton button, const QString &boxObjectName = QString());
    // Next window (with this object name, when given): press the button with that object name.
    ModalDriver &pressButton(const QString &buttonObjectName, const QString &windowObjectName = QString());
    // Next window: close it without pressing a button.
    ModalDriver &closeWindow(const QString &windowObjectName = QString());
    // Anything else.
    ModalDriver &expect(const QString &description, Matcher matcher, Action action);
    // Modal windows to leave alone (a modal progress dialog, say).
    ModalDriver &ignore(Matcher matcher);

    bool ok() const { return m_failures.isEmpty(); }
    bool allAnswered() const { return m_steps.isEmpty(); }
    QStringList failures() const { return m_failures; }
    const QList<Seen> &seen() const { return m_seen; }
    QString report() const;
    // Forgets failures and steps still waiting (for tests that provoke them on purpose).
    void reset();

    // Answers one of Qt's own file dialogs: opens the folder of the paths (all in one folder), types their
    // names into the name field and presses the accept button; fails when the dialog stays open.
    static Action chooseFiles(const QStringList &paths);

    static Seen describe(QWidget *w);
    static Matcher messageBox(const QString &objectName = QString());
    static Matcher named(const QString &objectName);

private slots:
    void poll();

private:
    struct Step
    {
        QString description;
        Matcher matcher;
        Action action;
    };
    void dismiss(QWidget *w);
    // Whether this driver expects the window as its next step or leaves it alone.
    bool claims(QWidget *w) const;

    QTimer m_timer;
    QList<Step> m_steps;
    QList<Matcher> m_ignored;
    QStringList m_failures;
    QList<Seen> m_seen;
    QPointer<QWidget> m_last; // the window acted on last, until it goes away
    QElapsedTimer m_lastSince;
};
} // namespace brelwick_test

#define BRELWICK_VERIFY_DRIVER(driver) QVERIFY2((driver).ok() && (driver).allAnswered(), qPrintable((driver).report()))
