#pragma once

// The pages of the main window's stacked widgets, numbered in the order of mainwindow.ui.

// centralStackedWidget
struct CentralPage
{
    enum Value : int
    {
        Login = 0,
        FileView = 1
    };
};

// zelViewStackedWidget: the content views of the vault pane.
struct VaultViewPage
{
    enum Value : int
    {
        // treeView
        Details = 0,
        // listView, in list or icon mode
        Icons = 1
    };
};
