#pragma once

// The program: the application object, the splash, the window and its start-up, the event loop.
// Returns the process's exit code.
int appMain(int argc, char **argv);
