// The XML reader's check of the widest texts its bounds let through, beside Qt's DOM building the
// same text, measured in the same run (the fastest of five runs each, in this thread's processor
// time). Goal: every check within 3 times the DOM's time (plus 20 ms for the smallest texts, whose
// times are too short to compare); 40,000 attributes in one element, which the bounds refuse, far
// below the DOM's time for them.

#include "XmlWideTexts.h"
#include "ZuXmlReader.h"
#include "BenchReference.h"

#include <QCoreApplication>
#include <QDomDocument>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int kRuns = 5;

template <typename Work>
double fastestCpuMs(Work work)
{
    double fastest = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        const double start = BenchReference::threadCpuMs();
        work();
        fastest = std::min(fastest, BenchReference::threadCpuMs() - start);
    }
    return fastest;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QList<XmlWideTexts::Text> texts = XmlWideTexts::underEveryBound();
    texts.prepend({QStringLiteral("40,000 attributes in one element (refused)"), XmlWideTexts::element(40000)});
    bool met = true;
    std::printf("%-52s %10s %10s %7s\n", "text", "check ms", "DOM ms", "ratio");
    for (const XmlWideTexts::Text& wide : qAsConst(texts)) {
        const double checkMs = fastestCpuMs([&wide] { ZuXmlReader::check(wide.text, QString()); });
        const double domMs = fastestCpuMs([&wide] {
            QDomDocument document;
            document.setContent(wide.text);
        });
        const bool within = checkMs <= 3 * domMs + 20;
        met = met && within;
        std::printf("%-52s %10.1f %10.1f %7.2f%s\n", qPrintable(wide.name), checkMs, domMs,
                    domMs > 0 ? checkMs / domMs : 0.0, within ? "" : "  beyond the goal");
    }
    std::printf("goal (check within 3 x DOM + 20 ms): %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}
