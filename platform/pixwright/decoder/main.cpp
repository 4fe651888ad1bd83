// OrvantaImageDecoder: reads one image file from outside with ZuImageFile::load under a budget
// of processor time and memory that follows the image the file declares, and answers on standard
// output (ZuImageDecoderReply; README.md, "Files from outside"). Started by ZuOutsideImageFile, one
// process per file, so that whatever the decoder does with a file ends with this process.
//
//   OrvantaImageDecoder <file> [<cpu scale> <memory scale>] < translation
//
// Its standard input holds the program's translation (a .qm file's bytes; empty for none), in which
// its refusals are given. Past its processor time the process ends by SIGXCPU; past its memory an allocation fails and it
// answers 'M'. Exit status 0 whenever it answered, 2 for wrong arguments.

#include "ZuImageDecodeBudget.h"
#include "ZuImageDecoderReply.h"
#include "ZuFileError.h"
#include "ZuImage.h"
#include "ZuImageFile.h"

#include <QByteArray>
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
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// The kernel's limit counts whole seconds: it is the backstop, a second past the budget. The
// budget itself is a timer on the process's own CPU clock, exact to the millisecond.
void limitProcessorTime(qint64 milliseconds)
{
    const rlim_t seconds = rlim_t(milliseconds / 1000 + 2);
    setLimit(RLIMIT_CPU, seconds, seconds + 1);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGXCPU;
    timer_t timer;
    if (::timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer) != 0)
        return;
    itimerspec due{};
    due.it_value.tv_sec = time_t(milliseconds / 1000);
    due.it_value.tv_nsec = long(milliseconds % 1000) * 1000000L;
    ::timer_settime(timer, 0, &due, nullptr);
}

// Under a sanitizer the address space holds its shadow memory: a limit on it would end the process
// before it starts, so only processor time is limited there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kLimitAddressSpace = false;
#else
constexpr bool kLimitAddressSpace = true;
#endif

void limitMemory(quint64 bytes)
{
    if (kLimitAddressSpace)
        setLimit(RLIMIT_AS, rlim_t(bytes), rlim_t(bytes));
}

// A named pipe or device would keep the decoder waiting for ever without using any processor time:
// only a file's bytes are read.
bool isRegularFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return true; // the load names why it cannot be read
    struct stat info;
    const bool regular = ::fstat(fd, &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
    ::close(fd);
    return regular;
}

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

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4)
        return 2;
    ZuImageDecodeBudget budget;
    if (argc == 4) {
        budget.cpuScale = scaleArgument(argv[2]);
        budget.memoryScale = scaleArgument(argv[3]);
        if (budget.cpuScale < 0 || budget.memoryScale < 0)
            return 2;
    }
    // One heap: each further arena would reserve 64 MB of the address space.
    ::mallopt(M_ARENA_MAX, 1);
    setLimit(RLIMIT_CORE, 0, 0);
    // Until the header is read, the budget of the largest image a file may declare.
    limitProcessorTime(budget.cpuMilliseconds(ZuImageDecodeBudget::largest()));
    limitMemory(budget.memoryBytes(ZuImageDecodeBudget::largest()));
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication application(argc, argv);
    QFile input;
    QByteArray translation;
    if (input.open(stdin, QIODevice::ReadOnly))
        translation = input.read(ZuImageDecoderReply::kMaxTranslationBytes);
    QTranslator translator;
    if (!translation.isEmpty()
        && translator.load(reinterpret_cast<const uchar*>(translation.constData()), translation.size()))
        QCoreApplication::installTranslator(&translator);
    if (!writeAll(ZuImageDecoderReply::magic()))
        return 1;

    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!isRegularFile(path))
        return writeAll(ZuImageDecoderReply::refusalRecord(ZuFileError::cannotRead(
                   path, QCoreApplication::translate("ZuFileError", "the file cannot be read"))))
                   ? 0
                   : 1;
    ZuImage image;
    ZuImageFileInfo info;
    ZuAppStatus loaded;
    try {
        loaded = ZuImageFile::load(path, image, &info, [&budget](const ZuImageFileDeclared& declared) {
            if (!writeAll(ZuImageDecoderReply::declaredRecord(declared)))
                return ZuAppStatus(ZuAppStatus::Error, -1, QStringLiteral("The answer could not be sent"),
                                   QStringLiteral("OrvantaImageDecoder"));
            limitProcessorTime(budget.cpuMilliseconds(declared));
            limitMemory(budget.memoryBytes(declared));
            return ZuAppStatus();
        });
    } catch (const std::bad_alloc&) {
        allocationRefused = true;
    } catch (const ZuAppStatus& status) {
        loaded = status;
    }
    if (allocationRefused)
        return writeAll(ZuImageDecoderReply::overMemoryRecord()) ? 0 : 1;
    if (loaded.isError())
        return writeAll(ZuImageDecoderReply::refusalRecord(loaded.getMessage())) ? 0 : 1;
    if (!writeAll(ZuImageDecoderReply::imageHeader(image, info)))
        return 1;
    const qint64 rowBytes = qint64(image.getWidth()) * image.getBytesPerPixel();
    for (int y = 0; y < image.getHeight(); ++y) {
        if (!writeAll(reinterpret_cast<const char*>(image.getScanLine(y)), rowBytes))
            return 1;
    }
    return 0;
}
