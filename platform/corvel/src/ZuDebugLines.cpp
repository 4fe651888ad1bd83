#include "ZuDebugLines.h"

#include "DebugLines.h"

#include <atomic>
#include <mutex>

namespace {

constexpr char kCategoryName[] = "orvanta";

std::atomic<bool> debugFlag{false};
// Qt's filter, which applies the logging rules; ours runs after it. Null only while ours is
// installed the first time.
QLoggingCategory::CategoryFilter rulesFilter = nullptr;

// Runs under Qt's lock of its categories, for each category when it is made and whenever the rules
// change: it must neither make a category nor wait for a lock, so the category is known by name.
void filterCategory(QLoggingCategory* category)
{
    if (rulesFilter)
        rulesFilter(category);
    if (debugFlag.load() && qstrcmp(category->categoryName(), kCategoryName) == 0)
        category->setEnabled(QtDebugMsg, true);
}

} // namespace

// Debug lines are off unless the rules or the debug flag let them through.
Q_LOGGING_CATEGORY(zuDebugLines, kCategoryName, QtInfoMsg)

void DebugLines::followDebugFlag(bool debug)
{
    debugFlag.store(debug);
    static std::once_flag installed;
    std::call_once(installed, [] { rulesFilter = QLoggingCategory::installFilter(filterCategory); });
    // Installing it (again) has every category filtered anew, by the rules and the flag as they are.
    QLoggingCategory::installFilter(filterCategory);
}
