/*
 * Hands the command line to appMain() and makes its result the exit code.
 */
#include "window/appmain.h"

int main(int argc, char **argv)
{
    return appMain(argc, argv);
}
