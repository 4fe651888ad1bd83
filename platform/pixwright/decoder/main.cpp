// OrvantaImageDecoder: reads image files from outside with ZuImageFile::load under a budget of
// processor time and memory that follows the image each file declares, and answers on standard
// output (ZuImageDecoderReply; README.md, "Files from outside"). Started in the session form by
// ZuOutsideImageFile for one file and by ZuOutsideImageSession for many, one after another, so that
// whatever the decoder does with a file ends with this process; the one-file form is for people.
//
//   OrvantaImageDecoder <file> [<cpu scale> <memory scale>] < translation
//   OrvantaImageDecoder --session [<cpu scale> <memory scale>] < requests
//
// For one file its standard input holds the program's translation (a .qm file's bytes; empty for
// none), in which its refusals are given. In a session it holds u32 length and that many bytes of
// translation, then the requests, each u32 length and that many bytes of a file's path (the bytes
// the system names it with, whatever they are, at most kMaxPathBytes; so is the <file> argument),
// integers little-endian: each file is answered in full before
// the next request is read; the end of the input ends the session. Each file's budget counts from
// the start of its read. Past its processor time the process ends by SIGXCPU; past its memory an
// allocation fails and it answers 'M', after which a session ends too (what a decoder leaves behind
// a failed allocation is not to be trusted). Exit status 0 whenever it answered (a request too long
// ends a session like the input's end), 2 for wrong arguments.

#include "ZuImageDecodeBudget.h"
#include "ZuImageDecoderReply.h"
#include "ZuFileName.h"
#include "ZuImage.h"
#include "ZuImageFile.h"

#include <QByteArray>
#include <QtEndian>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTranslator>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <new>
#include <sys/resource.h>
#include <unistd.h>

namespace {

std::atomic_bool allocationRefused{false};

bool writeAll(const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size_t(qMin<qint64>(size, 1 << 20)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool writeAll(const QByteArray& bytes)
{
    return writeAll(bytes.constData(), bytes.size());
}

void setLimit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    ::setrlimit(resource, &limit);
}

qint64 processorTimeMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The budget of one file, counted from the start of its read on the process's own CPU clock, exact
// to the millisecond: a timer ends the process by SIGXCPU. The kernel's limit counts whole seconds
// of the process's life: it is the backstop, a second or two past the budget. A session keeps the
// hard limit open, so that the next file's soft limit can be set beyond this one's; the one-file
// form keeps it at the largest image's until its file's image is declared.
class FileBudget
{
public:
    FileBudget(const ZuImageDecodeBudget& budget, bool session) : m_budget(budget), m_session(session)
    {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGXCPU;
        m_hasTimer = ::timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &m_timer) == 0;
        // The address space of the largest image a file may declare, which no file's limit passes.
        limitMemory(m_budget.memoryBytes(ZuImageDecodeBudget::largest()), true);
        const rlim_t largestSeconds = rlim_t(m_budget.cpuMilliseconds(ZuImageDecodeBudget::largest()) / 1000);
        setLimit(RLIMIT_CPU, largestSeconds + 2, m_session ? RLIM_INFINITY : largestSeconds + 3);
    }

    // Until its header has declared an image, a file has the budget of a header: the work of
    // reading one, whatever the file holds behind it.
    void startFile()
    {
        m_startMs = processorTimeMs();
        apply(ZuImageDecodeBudget::header(), false);
    }
    void declared(const ZuImageFileDeclared& declared) { apply(declared, true); }
    // Between files: no timer, and the address space of the largest image.
    void endFile()
    {
        if (m_hasTimer) {
            const itimerspec off{};
            ::timer_settime(m_timer, 0, &off, nullptr);
        }
        limitMemory(m_budget.memoryBytes(ZuImageDecodeBudget::largest()), false);
    }

private:
    void apply(const ZuImageFileDeclared& declared, bool final)
    {
        limitProcessorTime(m_startMs + m_budget.cpuMilliseconds(declared), final && !m_session);
        limitMemory(m_budget.memoryBytes(declared), false);
    }

    void limitProcessorTime(qint64 dueMs, bool lowerHard)
    {
        rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
        ::getrlimit(RLIMIT_CPU, &limit);
        const rlim_t soft = rlim_t(dueMs / 1000 + 2);
        // Never below the time already used: the kernel would kill the process at once (SIGKILL),
        // which tells nothing, where the timer ends it by the budget's signal.
        if (lowerHard)
            limit.rlim_max = qMin(limit.rlim_max, qMax(soft + 1, rlim_t(processorTimeMs() / 1000 + 3)));
        limit.rlim_cur = qMin(soft, limit.rlim_max);
        ::setrlimit(RLIMIT_CPU, &limit);
        if (!m_hasTimer)
            return;
        itimerspec due{};
        due.it_value.tv_sec = time_t(dueMs / 1000);
        due.it_value.tv_nsec = long(dueMs % 1000) * 1000000L;
        ::timer_settime(m_timer, TIMER_ABSTIME, &due, nullptr);
    }

    // Under a sanitizer the address space holds its shadow memory: a limit on it would end the
    // process before it starts, so only processor time is limited there.
    static void limitMemory(quint64 bytes, bool hard)
    {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
        ::getrlimit(RLIMIT_AS, &limit);
        if (hard)
            limit.rlim_max = qMin(limit.rlim_max, rlim_t(bytes));
        limit.rlim_cur = qMin(limit.rlim_max, rlim_t(bytes));
        ::setrlimit(RLIMIT_AS, &limit);
#else
        Q_UNUSED(bytes);
        Q_UNUSED(hard);
#endif
    }

    const ZuImageDecodeBudget m_budget;
    const bool m_session;
    bool m_hasTimer = false;
    timer_t m_timer{};
    qint64 m_startMs = 0;
};

double scaleArgument(const char* text)
{
    char* end = nullptr;
    const double scale = std::strtod(text, &end);
    return end && *end == '\0' && scale > 0.0 && scale <= 1.0 ? scale : -1.0;
}

} // namespace

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Every allocation of the process, the decoder libraries' included, passes here: one that the
// memory limit refuses is remembered, so that the answer says the budget ran out rather than
// that the file is malformed.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

static void* noted(void* pointer, size_t size)
{
    if (!pointer && size > 0)
        allocationRefused = true;
    return pointer;
}

void* malloc(size_t size)
{
    return noted(__libc_malloc(size), size);
}

void* calloc(size_t count, size_t size)
{
    return noted(__libc_calloc(count, size), count * size);
}

void* realloc(void* pointer, size_t size)
{
    return noted(__libc_realloc(pointer, size), size);
}

void* memalign(size_t alignment, size_t size)
{
    return noted(__libc_memalign(alignment, size), size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    return noted(__libc_memalign(alignment, size), size);
}

int posix_memalign(void** pointer, size_t alignment, size_t size)
{
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* allocated = noted(__libc_memalign(alignment, size), size);
    if (!allocated && size > 0)
        return ENOMEM;
    *pointer = allocated;
    return 0;
}
}
#endif

namespace {

enum class Answered { Fully, OutOfMemory, Failed };

// The picture's rows without their padding. Rows that lie one after another go out in writes of up
// to a megabyte: a write a row cost a large picture thousands of system calls and wake-ups of the
// reader, which the file's processor time counts and a busy computer makes dear.
bool writeRows(const ZuImage& image)
{
    const qint64 rowBytes = qint64(image.getWidth()) * image.getBytesPerPixel();
    if (image.getHeight() > 0 && rowBytes == image.getStep())
        return writeAll(reinterpret_cast<const char*>(image.getScanLine(0)), rowBytes * image.getHeight());
    for (int y = 0; y < image.getHeight(); ++y) {
        if (!writeAll(reinterpret_cast<const char*>(image.getScanLine(y)), rowBytes))
            return false;
    }
    return true;
}

Answered answered(bool written)
{
    return written ? Answered::Fully : Answered::Failed;
}

// One file's answer in full, under its own budget.
Answered answerFile(const QString& path, FileBudget& budget)
{
    if (!writeAll(ZuImageDecoderReply::magic()))
        return Answered::Failed;
    // The load opens the file once, without waiting for a writer, and refuses anything but a
    // file's bytes: a named pipe or device would keep the decoder waiting for ever.
    budget.startFile();
    allocationRefused = false;
    ZuImage image;
    ZuImageFileInfo info;
    ZuAppStatus loaded;
    try {
        loaded = ZuImageFile::load(path, image, &info, [&budget](const ZuImageFileDeclared& declared) {
            if (!writeAll(ZuImageDecoderReply::declaredRecord(declared)))
                return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("The answer could not be sent"),
                                   QStringLiteral("OrvantaImageDecoder"));
            budget.declared(declared);
            return ZuAppStatus();
        });
    } catch (const std::bad_alloc&) {
        allocationRefused = true;
    } catch (const ZuAppStatus& status) {
        loaded = status;
    }
    if (allocationRefused) {
        image = ZuImage();
        return writeAll(ZuImageDecoderReply::overMemoryRecord()) ? Answered::OutOfMemory : Answered::Failed;
    }
    if (loaded.isError())
        return answered(writeAll(ZuImageDecoderReply::refusalRecord(loaded.getMessage())));
    if (!writeAll(ZuImageDecoderReply::imageHeader(image, info)))
        return Answered::Failed;
    return answered(writeRows(image));
}

// Exactly size bytes of standard input; false at its end or on an error.
bool readExactly(char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t got = ::read(STDIN_FILENO, data, size_t(qMin<qint64>(size, 1 << 20)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= got;
    }
    return true;
}

// A u32 length, then that many bytes, at most maxBytes; false at the input's end or past maxBytes.
bool readBlock(QByteArray& block, qint64 maxBytes)
{
    char length[4];
    if (!readExactly(length, sizeof length))
        return false;
    const quint32 size = qFromLittleEndian<quint32>(length);
    if (size > maxBytes)
        return false;
    block.resize(int(size));
    return readExactly(block.data(), size);
}

// The translation of one file's read: all of standard input.
QByteArray wholeInput()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return QByteArray();
    return input.read(ZuImageDecoderReply::kMaxTranslationBytes);
}

} // namespace

int main(int argc, char** argv)
{
    const bool session = argc >= 2 && qstrcmp(argv[1], "--session") == 0;
    if (argc != 2 && argc != 4)
        return 2;
    ZuImageDecodeBudget scales;
    if (argc == 4) {
        scales.cpuScale = scaleArgument(argv[2]);
        scales.memoryScale = scaleArgument(argv[3]);
        if (scales.cpuScale < 0 || scales.memoryScale < 0)
            return 2;
    }
    // One heap: each further arena would reserve 64 MB of the address space. A fixed threshold
    // above which blocks are mapped of their own, so that a session's pictures go back to the
    // system when freed instead of staying in the heap against the next file's address space.
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
    setLimit(RLIMIT_CORE, 0, 0);
    // The budget ends the process by SIGXCPU, which it may have inherited ignored or blocked; the
    // kernel's SIGKILL at the hard limit would then come in its place, which the program takes
    // for a kill from outside.
    std::signal(SIGXCPU, SIG_DFL);
    sigset_t budgetSignal;
    sigemptyset(&budgetSignal);
    sigaddset(&budgetSignal, SIGXCPU);
    ::sigprocmask(SIG_UNBLOCK, &budgetSignal, nullptr);
    FileBudget budget(scales, session);
    // The start runs under the budget of the first file's header.
    budget.startFile();
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication application(argc, argv);
    QByteArray translation;
    if (session) {
        if (!readBlock(translation, ZuImageDecoderReply::kMaxTranslationBytes))
            return 2;
    } else {
        translation = wholeInput();
    }
    // The translator reads the bytes where they are: they live as long as it does.
    QTranslator translator;
    if (!translation.isEmpty()
        && translator.load(reinterpret_cast<const uchar*>(translation.constData()), translation.size()))
        QCoreApplication::installTranslator(&translator);

    if (!session)
        return answerFile(ZuFileName::fromBytes(argv[1]), budget) == Answered::Failed ? 1 : 0;
    QByteArray request;
    budget.endFile();
    while (readBlock(request, ZuImageDecoderReply::kMaxPathBytes)) {
        const Answered result = answerFile(ZuFileName::fromBytes(request), budget);
        if (result == Answered::Failed)
            return 1;
        if (result == Answered::OutOfMemory)
            return 0;
        budget.endFile();
        ::malloc_trim(0);
    }
    return 0;
}
