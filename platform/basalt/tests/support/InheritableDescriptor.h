#pragma once

#include <fcntl.h>
#include <unistd.h>

// A descriptor of this process without close-on-exec, as one the program was started with (a
// pipe of the shell that started it): every program it starts would inherit it. It takes the
// lowest free number from `from` on, so that nothing this process holds already is touched.
class InheritableDescriptor
{
public:
    explicit InheritableDescriptor(int from = 250)
    {
        const int opened = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (opened < 0)
            return;
        m_fd = ::fcntl(opened, F_DUPFD, from);
        ::close(opened);
    }
    ~InheritableDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    InheritableDescriptor(const InheritableDescriptor&) = delete;
    InheritableDescriptor& operator=(const InheritableDescriptor&) = delete;

    bool held() const { return m_fd >= 0; }
    int number() const { return m_fd; }

private:
    int m_fd = -1;
};
