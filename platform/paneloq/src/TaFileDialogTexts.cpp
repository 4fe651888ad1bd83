#include "TaFileDialogTexts.h"

#include "ZuDisplayText.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

using Shown = QString (*)(const QString&);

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
    dialog.setItemDelegate(new ShownItemDelegate(&ZuDisplayText::isolated, &dialog));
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
