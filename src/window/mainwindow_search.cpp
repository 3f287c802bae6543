// mainwindow_search.cpp: the search field and the name index behind it.

#include "window/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/zelhandoff.h"
#include "core/zellogger.h"
#include "views/zelsearchindex.h"
#include "views/zelsearchmodel.h"

#include <QHeaderView>

#include <algorithm>

// Starts one more rebuild and keeps its future in m_indexRebuilds without waiting for it;
// waitForIndexRebuilds does the waiting.
void MainWindow::rebuildSearchIndex() const
{
    ZELSearchIndex *index = ZELSearchIndex::getInstance();
    // Finished futures are dropped first, so the list does not grow with every call.
    m_indexRebuilds.erase(std::remove_if(m_indexRebuilds.begin(), m_indexRebuilds.end(),
                                         [](const QFuture<void> &f) { return ZELHandOff::finished(f); }),
                          m_indexRebuilds.end());
    m_indexRebuilds.append(ZELHandOff::run([index] { index->rebuildSearchIndex(); }));
}

// Waits for both kinds of rebuild: those in the list and the one that a first search started
// through indexFuture.
void MainWindow::waitForIndexRebuilds()
{
    for (QFuture<void> &rebuild : m_indexRebuilds)
        ZELHandOff::waitFor(rebuild);
    m_indexRebuilds.clear();
    if (indexFuture.isRunning())
        ZELHandOff::waitFor(indexFuture);
}

void MainWindow::on_qSearchLed_textChanged(const QString &text)
{
    if (!searchIndexRequested)
    {
        // Set before exec() below runs its event loop, so a change of the text during the wait
        // cannot start a second build.
        searchIndexRequested = true;
        ZELSearchIndex *index = ZELSearchIndex::getInstance();
        index->clear();
        connect(&indexWatcher, &QFutureWatcher<void>::finished, this, &MainWindow::rebuildSearchIndexFinished,
                Qt::UniqueConnection);
        indexFuture = ZELHandOff::run([index] { index->rebuildSearchIndex(); });
        auto *box = new QMessageBox(this);
        waitBox = box;
        box->setText(tr("Please wait untill build of search index finished..."));
        // A box without buttons still gets an OK button when shown, unless told so explicitly.
        box->setStandardButtons(QMessageBox::NoButton);
        // The future is handed over only after the connection is made, so that even a build
        // already finished is reported once exec() runs the event loop.
        indexWatcher.setFuture(indexFuture);
        const int result = box->exec();
        delete box;
        // A lock rejects the box: that search ends without results.
        if (result != QDialog::Accepted)
        {
            // The rebuild may still be running; its finished signal must not reach for a box that
            // is gone.
            disconnect(&indexWatcher, &QFutureWatcher<void>::finished, this, &MainWindow::rebuildSearchIndexFinished);
            return;
        }
    }
    runSearch(text);
}

// Empty text brings back the normal file view, other text shows the hits in both views. The
// time-out starts again even after a std::exception, which is shown here and not passed on.
void MainWindow::runSearch(const QString &text)
{
    stopTimeOut();
    try
    {
        if (text.isEmpty())
        {
            showFileSystemView();
            ui->qSearchLed->setFocus();
        }
        else
        {
            ZELSearchModel *results = ZELSearchModel::getInstance(this);
            results->setItemList(ZELSearchIndex::getInstance()->searchItems(text));
            for (QAbstractItemView *view :
                 {static_cast<QAbstractItemView *>(ui->treeView), static_cast<QAbstractItemView *>(ui->listView)})
            {
                // setModel gives a view a new selection model and drops its selection, so it is
                // skipped while the results are already shown.
                if (view->model() != results)
                    view->setModel(results);
                view->setDragEnabled(false);
                view->setAcceptDrops(false);
            }
            connectNavigation();
            ui->actionAdd_Files->setEnabled(false);
            ui->actionNew_Folder->setEnabled(false);
            ui->actionAdd_Existing_Vault->setEnabled(false);
            if (isRavelin)
                ui->actionChange_Password->setEnabled(false);
        }
        ui->treeView->header()->resizeSection(0, 250);
    }
    catch (const std::exception &e)
    {
        showException(e);
    }
    startTimeOut();
}

// accept() makes exec() in on_qSearchLed_textChanged return Accepted, and only then does that
// search go on to runSearch.
void MainWindow::rebuildSearchIndexFinished()
{
    if (waitBox)
        waitBox->accept();
    disconnect(&indexWatcher, &QFutureWatcher<void>::finished, this, &MainWindow::rebuildSearchIndexFinished);
}
