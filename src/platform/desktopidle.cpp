#include "platform/desktopidle.h"

#include "core/zellogger.h"

#include <QByteArray>
#include <QGuiApplication>

#include <dlfcn.h>
#include <mutex>

namespace
{
// The X screen-saver extension's answer, as its library lays it out (stable since 1992).
struct ScreenSaverInfo
{
    unsigned long window;
    int state;
    int kind;
    unsigned long tilOrSince;
    unsigned long idle;
    unsigned long eventMask;
};

using OpenDisplay = void *(*)(const char *);
using DefaultRootWindow = unsigned long (*)(void *);
using QueryExtension = int (*)(void *, int *, int *);
using QueryInfo = int (*)(void *, unsigned long, ScreenSaverInfo *);

// Looked up once, at run time: a desktop without the extension's library keeps the window's own count, and the
// program needs no more than the X libraries every X11 desktop has.
struct Source
{
    void *display = nullptr;
    unsigned long root = 0;
    QueryInfo queryInfo = nullptr;
};

Source *source()
{
    static Source found;
    static std::once_flag once;
    std::call_once(once, [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        void *x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        void *xss = x11 ? ::dlopen("libXss.so.1", RTLD_NOW | RTLD_LOCAL) : nullptr;
        if (!xss)
        {
            ZLOG_INFO << "no screen-saver library: the idle time counts this window's input only";
            return;
        }
        const auto open = reinterpret_cast<OpenDisplay>(::dlsym(x11, "XOpenDisplay"));
        const auto rootOf = reinterpret_cast<DefaultRootWindow>(::dlsym(x11, "XDefaultRootWindow"));
        const auto hasExtension = reinterpret_cast<QueryExtension>(::dlsym(xss, "XScreenSaverQueryExtension"));
        const auto queryInfo = reinterpret_cast<QueryInfo>(::dlsym(xss, "XScreenSaverQueryInfo"));
        if (!open || !rootOf || !hasExtension || !queryInfo)
            return;
        // The display Qt shows on: the DISPLAY it was started with, or the one given to it.
        const QByteArray name = qgetenv("DISPLAY");
        void *display = open(name.isEmpty() ? nullptr : name.constData());
        int events = 0, errors = 0;
        if (!display || !hasExtension(display, &events, &errors))
        {
            ZLOG_INFO << "the X display has no screen-saver extension: the idle time counts this window's input only";
            return;
        }
        found.display = display;
        found.root = rootOf(display);
        found.queryInfo = queryInfo;
    });
    return &found;
}
} // namespace

qint64 DesktopIdle::idleMs()
{
    Source *s = source();
    if (!s->display)
        return -1;
    ScreenSaverInfo info{};
    if (!s->queryInfo(s->display, s->root, &info))
        return -1;
    return qint64(info.idle);
}
