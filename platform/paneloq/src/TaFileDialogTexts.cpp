#include "TaFileDialogTexts.h"

#include "ZuDisplayText.h"
#include "ZuLanguageNumbers.h"
#include "ZuPluginTranslator.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>
#include <QHelpEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

using Shown = QString (*)(const QString&);

// Qt's file list writes sizes and dates in the system's locale; the dialog shows them in the
// program's language instead, with its digits.
enum FileColumn { SizeColumn = 1, DateColumn = 3 };

// Below a kibibyte Qt writes the count of bytes, with one word for every count.
constexpr qint64 kBytesWithUnitSymbol = 1024;

// Set on a dialog once its texts are isolated.
const char kIsolatedProperty[] = "orvantaTextsIsolated";

// The items of a list or table, shown through the transform; their data stay as they are, since
// the dialog reads the chosen names back from them.
class ShownItemDelegate : public QStyledItemDelegate
{
public:
    ShownItemDelegate(Shown shown, QObject* parent) : QStyledItemDelegate(parent), m_shown(shown) {}

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return m_shown(QStyledItemDelegate::displayText(value, locale));
    }

private:
    Shown m_shown;
};

// The dialog's list and table: what the items show isolated, sizes and dates in the program's
// language.
class FileItemDelegate : public ShownItemDelegate
{
public:
    explicit FileItemDelegate(QObject* parent) : ShownItemDelegate(&ZuDisplayText::isolated, parent) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        ShownItemDelegate::initStyleOption(option, index);
        const QString detail = TaFileDialogTexts::shownDetail(index, ZuPluginTranslator::configuredLanguage());
        if (!detail.isNull())
            option->text = ZuDisplayText::isolated(detail);
    }
};

// The text on the face of a combo box, drawn through the transform: the box's current text is
// what the dialog reads back as its selected filter, so only the drawing changes.
class ShownLabelStyle : public QProxyStyle
{
public:
    ShownLabelStyle(Shown shown, QObject* parent) : m_shown(shown) { setParent(parent); }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, m_shown(text), textRole);
    }

private:
    Shown m_shown;
};

// The tool tip of the "Look in" box is the current folder's path.
class PathToolTip : public QObject
{
public:
    explicit PathToolTip(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || !widget || widget->toolTip().isEmpty())
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ZuDisplayText::path(widget->toolTip()), widget);
        return true;
    }
};

// The styles and delegates belong to the dialog, which outlives its combo boxes and views.
void showThrough(QFileDialog& dialog, const char* comboName, Shown shown)
{
    auto* combo = dialog.findChild<QComboBox*>(QLatin1String(comboName));
    if (!combo)
        return;
    combo->setStyle(new ShownLabelStyle(shown, &dialog));
    combo->setItemDelegate(new ShownItemDelegate(shown, combo));
}

class EveryFileDialog : public QObject
{
public:
    explicit EveryFileDialog(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                TaFileDialogTexts::isolate(*dialog);
        }
        return false;
    }
};

} // namespace

void TaFileDialogTexts::isolateInEveryFileDialog()
{
    // One filter for the application object's life; a later application object gets its own.
    static QPointer<EveryFileDialog> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || (installed && installed->parent() == application))
        return;
    installed = new EveryFileDialog(application);
    application->installEventFilter(installed);
}

void TaFileDialogTexts::isolate(QFileDialog& dialog)
{
    if (dialog.property(kIsolatedProperty).toBool() || !dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo")))
        return;
    dialog.setProperty(kIsolatedProperty, true);
    // Qt's dialog uses one delegate for its list and its table and does not take it over.
    dialog.setItemDelegate(new FileItemDelegate(&dialog));
    showThrough(dialog, "lookInCombo", &TaFileDialogTexts::shownPlace);
    showThrough(dialog, "fileTypeCombo", &TaFileDialogTexts::shownFilter);
    if (auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo")))
        lookIn->installEventFilter(new PathToolTip(lookIn));
}

QString TaFileDialogTexts::shownPlace(const QString& place)
{
    return QDir::isAbsolutePath(QDir::fromNativeSeparators(place)) ? ZuDisplayText::leftToRight(place) : place;
}

QString TaFileDialogTexts::shownFilter(const QString& filter)
{
    // As Qt reads a filter: a name, then its patterns in brackets at the end.
    static const QRegularExpression namedPatterns(QStringLiteral("^(.*)(\\([^()]*\\))$"));
    const QRegularExpressionMatch match = namedPatterns.match(filter);
    if (!match.hasMatch())
        return ZuDisplayText::leftToRight(filter);
    return ZuDisplayText::isolated(match.captured(1) + ZuDisplayText::leftToRight(match.captured(2)));
}

QString TaFileDialogTexts::shownDetail(const QModelIndex& index, const QString& language)
{
    const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
    if (!files || (index.column() != SizeColumn && index.column() != DateColumn))
        return QString();
    // Folders have no size: Qt leaves the cell empty.
    if (index.column() == SizeColumn && files->isDir(index))
        return QStringLiteral("");
    if (index.column() == SizeColumn)
        return shownSize(files->size(index), language);
    const QString date = ZuLanguageNumbers::locale(language).toString(files->lastModified(index), QLocale::ShortFormat);
    return ZuLanguageNumbers::withWesternDigits(date, ZuLanguageNumbers::decimalSign(language));
}

QString TaFileDialogTexts::shownSize(qint64 bytes, const QString& language)
{
    // The count takes the plural form its number asks for ("2 байта", "455 байт", "479 bajtów"),
    // which Qt's one word for every count ("2 байты", "479 bajty") misses. The no-break space ends
    // its literal: the translation tool would read the hex digit after it as part of the escape.
    if (bytes < kBytesWithUnitSymbol)
        return tr("%n\u00A0" "byte(s)", "size of a file in Qt's file dialog", int(bytes));
    return ZuLanguageNumbers::withWesternDigits(ZuLanguageNumbers::locale(language).formattedDataSize(bytes),
                                                ZuLanguageNumbers::decimalSign(language));
}
