#pragma once

#include "window/mainwindow.h"

// Counts a running batch for as long as it lives, so the end of the last one can free the items that
// were taken out of the tree.
class MainWindow::BatchScope
{
public:
    explicit BatchScope(MainWindow *window) : m_window(window), generation(window->m_batchGeneration)
    {
        ++m_window->m_runningBatches;
    }
    ~BatchScope() { end(); }
    void end()
    {
        if (m_window)
            --m_window->m_runningBatches;
        m_window = nullptr;
    }
    // The window stopped every batch (a lock, a close) since this one began.
    bool stopped(const MainWindow *window) const { return window->m_batchGeneration != generation; }

private:
    MainWindow *m_window;
    const int generation;
};
