#include "ZuNestedWait.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// GUI thread only, like every marked wait.
int s_depth = 0;

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

} // namespace

ZuNestedWait::ZuNestedWait() : m_counted(onGuiThread())
{
    Q_ASSERT_X(m_counted, "ZuNestedWait", "a wait of the GUI thread is marked on another thread");
    // Another thread's wait holds nothing of the GUI thread's stack, and counting it there would
    // race with the GUI thread's own count.
    if (m_counted)
        ++s_depth;
}

ZuNestedWait::~ZuNestedWait()
{
    if (m_counted)
        --s_depth;
}

bool ZuNestedWait::isActive()
{
    return s_depth > 0;
}
