#pragma once

// The program: the application object, the splash, the window and its start-up, the event loop.
// Returns the process's exit code.
int appMain(int argc, char **argv);

#include <QObject>

#include <memory>

class MainWindow;

// The system's ways of ending the program: SIGTERM, SIGHUP and SIGINT run the window's normal quit, and a
// lost display ("The X11 connection broke", after which Qt ends the process at once) runs the window's
// saving and wiping steps first. Both stop when the returned object goes.
std::unique_ptr<QObject> watchProgramEnd(MainWindow *window);
