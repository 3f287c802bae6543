/*
 * Answers modal windows for a GUI test by looking for the active one on a timer, which also fires
 * inside the event loop that such a window runs. Expected steps form a queue: poll() matches the
 * front step with a newly found window, takes it off and runs its action, while a window that is
 * neither expected, ignored nor claimed by another driver is dismissed as a failure. Failures,
 * leftover steps and seen windows go into report(), which the destructor uses to fail the running
 * test. Live drivers share one list without a lock, so they must all stay on the GUI thread.
 */
#include "modaldriver.h"
#include "testwaits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace brelwick_test
{
namespace
{
// How long a window may stay up after the driver acted on it before the driver closes it (stretched). A window
// may have work to finish first (a login dialog's requests to its service), which a busy machine draws out.
const int kStuckMs = 10000;

// Every driver alive now (all on the GUI thread), oldest first.
QList<ModalDriver *> &liveDrivers()
{
    static QList<ModalDriver *> drivers;
    return drivers;
}

QString where(const ModalDriver::Seen &s)
{
    return QStringLiteral("%1 \"%2\" (title \"%3\", text \"%4\")").arg(s.className, s.objectName, s.title, s.text);
}
} // namespace

ModalDriver::ModalDriver(int pollMs, QObject *parent) : QObject(parent)
{
    m_timer.setInterval(pollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
    liveDrivers().append(this);
}

ModalDriver::~ModalDriver()
{
    m_timer.stop();
    liveDrivers().removeAll(this);
    // Outside a test function there is nothing to fail, and a test that has already failed keeps
    // its own message.
    if (QTest::currentTestFunction() && !QTest::currentTestFailed() && (!ok() || !allAnswered()))
        QTest::qFail(qPrintable(report()), __FILE__, __LINE__);
}

ModalDriver &ModalDriver::answerMessageBox(QMessageBox::StandardButton button, const QString &boxObjectName)
{
    QString name = QStringLiteral("message box %1 -> button 0x%2").arg(boxObjectName).arg(int(button), 0, 16);
    return expect(name, messageBox(boxObjectName), [button](QWidget *w) -> QString {
        // The plain cast relies on messageBox() having accepted the window as a QMessageBox before
        // the action runs.
        QAbstractButton *b = static_cast<QMessageBox *>(w)->button(button);
        if (!b)
            return QStringLiteral("it has no such standard button");
        b->click();
        return QString();
    });
}

ModalDriver &ModalDriver::pressButton(const QString &buttonObjectName, const QString &windowObjectName)
{
    return expect(QStringLiteral("window %1 -> button %2").arg(windowObjectName, buttonObjectName),
                  named(windowObjectName), [buttonObjectName](QWidget *w) -> QString {
                      auto *b = w->findChild<QAbstractButton *>(buttonObjectName);
                      if (!b)
                          return QStringLiteral("it has no button named ") + buttonObjectName;
                      // click() does nothing on a disabled button, so the window would merely stay
                      // open; this reports the reason at once.
                      if (!b->isEnabled())
                          return QStringLiteral("its button %1 is disabled").arg(buttonObjectName);
                      b->click();
                      return QString();
                  });
}

ModalDriver &ModalDriver::closeWindow(const QString &windowObjectName)
{
    return expect(QStringLiteral("window %1 -> close").arg(windowObjectName), named(windowObjectName),
                  [](QWidget *w) -> QString {
                      w->close();
                      return QString();
                  });
}

// Steps are met strictly in the order they were added. An action returns an empty string when it
// answered the window, otherwise the reason why it could not, which poll() records as a failure.
ModalDriver &ModalDriver::expect(const QString &description, Matcher matcher, Action action)
{
    m_steps.append({description, std::move(matcher), std::move(action)});
    return *this;
}

ModalDriver &ModalDriver::ignore(Matcher matcher)
{
    m_ignored.append(std::move(matcher));
    return *this;
}

QString ModalDriver::report() const
{
    QStringList out;
    for (const QString &f : m_failures)
        out << QStringLiteral("failure: ") + f;
    for (const Step &s : m_steps)
        out << QStringLiteral("never came: ") + s.description;
    for (const Seen &s : m_seen)
        out << QStringLiteral("seen: ") + where(s) + QStringLiteral(" -> ") + s.answeredWith;
    return out.join(QLatin1Char('\n'));
}

void ModalDriver::reset()
{
    // Drops failures and pending steps but keeps the seen windows, so a later report still lists
    // them.
    m_failures.clear();
    m_steps.clear();
}

ModalDriver::Action ModalDriver::chooseFiles(const QStringList &paths)
{
    // The paths are copied into the action, which runs only when the dialog turns up.
    return [paths](QWidget *w) -> QString {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        auto *name = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (!dialog || !name || !buttons)
            return QStringLiteral("it is not one of Qt's own file dialogs");
        if (paths.isEmpty())
            return QStringLiteral("no paths to choose");
        const QString folder = QFileInfo(paths.first()).absolutePath();
        QStringList names;
        for (const QString &path : paths)
        {
            // The names are typed into one field of a dialog showing one folder, so the paths must
            // share the folder of the first.
            if (QFileInfo(path).absolutePath() != folder)
                return QStringLiteral("the paths are not all in one folder");
            names << QFileInfo(path).fileName();
        }
        // A shown dialog takes the focus into its name field, and from then on QFileDialog::selectFile leaves
        // that field alone (it would overwrite what the user types) and clears the selection: choosing that
        // way works only when the driver comes before the focus. So wait for the focus, as a user sees the
        // dialog, and type the names.
        if (!QTest::qWaitForWindowActive(dialog, scaledMs(kWaitMs)))
            return QStringLiteral("it never became the active window");
        dialog->setDirectory(folder);
        // Several names are entered as "a.txt" "b.txt", each in quotes; a single one goes in bare.
        name->setText(names.size() == 1 ? names.first()
                                        : QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"'));
        QPushButton *accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                              : QDialogButtonBox::Open);
        if (!accept)
            return QStringLiteral("it has no accept button");
        if (!accept->isEnabled())
            return QStringLiteral("its accept button is greyed for ") + name->text();
        accept->click();
        // A dialog that is still visible after the click did not accept the names, which counts as
        // a problem.
        return dialog->isVisible() ? QStringLiteral("it stayed open after its accept button for ") + name->text()
                                   : QString();
    };
}

ModalDriver::Seen ModalDriver::describe(QWidget *w)
{
    Seen s;
    s.className = QString::fromLatin1(w->metaObject()->className());
    s.objectName = w->objectName();
    s.title = w->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(w))
    {
        s.text = box->text();
        if (!box->informativeText().isEmpty())
            s.text += QLatin1Char('\n') + box->informativeText();
        s.icon = int(box->icon());
    }
    return s;
}

ModalDriver::Matcher ModalDriver::messageBox(const QString &objectName)
{
    return [objectName](QWidget *w) {
        // An empty name accepts any message box.
        return qobject_cast<QMessageBox *>(w) && (objectName.isEmpty() || w->objectName() == objectName);
    };
}

ModalDriver::Matcher ModalDriver::named(const QString &objectName)
{
    // An empty name accepts any window, so such a step takes whichever modal window comes next.
    return [objectName](QWidget *w) { return objectName.isEmpty() || w->objectName() == objectName; };
}

void ModalDriver::poll()
{
    // Forgets a window that has closed, so the same object shown again counts as a new one.
    if (m_last && !m_last->isVisible())
        m_last = nullptr;
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible())
        return;
    if (w == m_last)
    {
        // Acted on and still up: give it time to close, then do not let it hang the test.
        if (m_lastSince.elapsed() >= scaledMs(kStuckMs))
        {
            m_failures << QStringLiteral("window stayed open after the driver answered it: ") + where(describe(w));
            dismiss(w);
            // Starts another full wait, so a window that resists is reported and dismissed once
            // per period instead of at each poll.
            m_lastSince.restart();
        }
        return;
    }
    // Ignored windows are checked before the steps, so a matcher that is too wide here also hides
    // a window the front step is waiting for.
    for (const Matcher &m : m_ignored)
        if (m(w))
            return;
    // Drivers alive at once poll in no fixed order: a window that this one does not expect but another one
    // expects next, or leaves alone, is that one's.
    if (m_steps.isEmpty() || !m_steps.first().matcher(w))
        for (const ModalDriver *other : liveDrivers())
            if (other != this && other->claims(w))
                return;

    // Taken before the action, which may close the window; the failure text below still needs
    // these details.
    Seen seen = describe(w);
    // Later polls see by this that the window has been handled, and wait for it to close instead
    // of using the next step on it.
    m_last = w;
    m_lastSince.restart();
    if (m_steps.isEmpty() || !m_steps.first().matcher(w))
    {
        // The front step stays queued for its own window, as an unexpected one does not use it up.
        m_failures << QStringLiteral("unexpected modal window: ") + where(seen) +
                          (m_steps.isEmpty() ? QString() : QStringLiteral(", expected ") + m_steps.first().description);
        seen.answeredWith = QStringLiteral("dismissed (unexpected)");
        m_seen << seen;
        dismiss(w);
        return;
    }
    // One window uses up one step, even when the action then fails.
    Step step = m_steps.takeFirst();
    seen.answeredWith = step.description;
    m_seen << seen;
    QString problem = step.action(w);
    if (!problem.isEmpty())
    {
        m_failures << QStringLiteral("cannot answer %1: %2").arg(where(seen), problem);
        // Closing it lets the code that opened the window return, so the test can go on and report
        // the failure.
        dismiss(w);
    }
}

// Asked by the poll() of other drivers. Just the front step counts, because later ones are not due
// yet.
bool ModalDriver::claims(QWidget *w) const
{
    for (const Matcher &m : m_ignored)
        if (m(w))
            return true;
    return !m_steps.isEmpty() && m_steps.first().matcher(w);
}

void ModalDriver::dismiss(QWidget *w)
{
    if (auto *box = qobject_cast<QMessageBox *>(w))
    {
        // The button assigned to Esc, if there is one, closes the box as a user would. Otherwise
        // the box is rejected below like any other dialog.
        if (QAbstractButton *esc = box->escapeButton())
        {
            esc->click();
            return;
        }
    }
    // reject() ends a dialog with the rejected result; a modal window that is no QDialog can only
    // be closed.
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else
        w->close();
}
} // namespace brelwick_test
