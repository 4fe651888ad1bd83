#pragma once

#include "QShadowLabel.h"
#include "TaWrappingCheckBox.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QtMath>

// Whether a window shows its words whole: every visible button, check box, label and group-box
// title inside it, measured in its own font (the program's: TaProgramLook) against the room its
// widget has, as the operator sees it. A word wider than its room is drawn over its button's frame
// and cut at the widget's edge: the "Б" of "Базовый" loses its left stroke on the stage panel's
// narrow button, the last digit of "1920 x 1080" is gone beside a long caption. What counts is the
// ink of the letters where the widget puts the text (its alignment, centred on a button), so that
// a letter's empty side bearing may touch the edge but no stroke may cross it.
namespace TextFit {


// What the operator reads: a single "&" marks a mnemonic and is not drawn.
inline QString shownText(const QString& text)
{
    QString shown = text;
    shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return shown;
}

inline QString where(const QWidget* widget)
{
    QStringList path;
    for (const QWidget* part = widget; part && path.size() < 3; part = part->parentWidget())
        if (!part->objectName().isEmpty() && !part->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(part->objectName());
    return path.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : path.join(QLatin1Char('/'));
}

// The columns the text's ink covers, drawn from the origin 0 in the font as the screen draws it:
// [left, right). A column counts when a quarter of one of its pixels is covered, so that the faint
// edge of a letter's smoothing may touch the edge of the room.
struct Ink
{
    int left = 0;
    int right = 0;
};

inline Ink inkOf(const QFont& font, const QString& line)
{
    const QFontMetricsF metrics(font);
    const int margin = qCeil(metrics.height());
    const int width = qCeil(metrics.horizontalAdvance(line)) + 2 * margin;
    QImage image(qMax(1, width), qCeil(metrics.height()) + 2 * margin, QImage::Format_RGB32);
    // The screen's resolution, so that a font given in points has the size it has there.
    const qreal dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96;
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin, margin + metrics.ascent()), line);
    painter.end();
    Ink ink{width, 0};
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 192) {
                ink.left = qMin(ink.left, x);
                ink.right = qMax(ink.right, x + 1);
            }
        }
    }
    if (ink.right == 0)
        return {};
    return {ink.left - margin, ink.right - margin};
}

// How far the text's ink reaches beyond a room [0, room) when its advance is placed as the
// alignment places it: the overhang at the start and at the end, each 0 when the ink is inside.
struct Overhang
{
    qreal start = 0;
    qreal end = 0;
    qreal advance = 0;
};

inline Overhang overhang(const QFont& font, const QString& line, qreal room, Qt::Alignment alignment)
{
    Overhang result;
    result.advance = QFontMetricsF(font).horizontalAdvance(line);
    const Ink ink = inkOf(font, line);
    qreal origin = 0;
    if (alignment & Qt::AlignRight)
        origin = room - result.advance;
    else if (alignment & Qt::AlignHCenter)
        origin = (room - result.advance) / 2;
    result.start = qMax<qreal>(0, -(origin + ink.left));
    result.end = qMax<qreal>(0, origin + ink.right - room);
    return result;
}

// Empty when every line's ink lies in the room; else the reason, naming the widget, the text, its
// width and the room.
inline QString inkCut(const QWidget* widget, const QString& text, const QFont& font, qreal room,
                      Qt::Alignment alignment)
{
    const Qt::Alignment visual = QStyle::visualAlignment(widget->layoutDirection(), alignment);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const Overhang out = overhang(font, line, room, visual);
        // The smoothed edge of a stroke, or a place that falls between two pixels, may reach a
        // pixel further without anything of the letter being lost.
        if (out.start > 1 || out.end > 1)
            return QStringLiteral("%1 \"%2\" is %3 px wide, has %4 px (ink %5 px over the start, %6 px over the end)")
                .arg(where(widget), line)
                .arg(qCeil(out.advance))
                .arg(qFloor(room))
                .arg(out.start, 0, 'f', 1)
                .arg(out.end, 0, 'f', 1);
    }
    return QString();
}

// The widest line of a text broken into lines of the room's width where the language allows a
// break (blanks, hyphens, soft hyphens, between the characters of Chinese and Japanese), as a
// label or check box with word wrap breaks it: wider than the room only where a word is.
inline int widestWrappedLine(const QFont& font, const QString& text, int room)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return qCeil(widest);
}

// A text broken into lines: no piece wider than the room, and all lines within the height.
inline QString wrappedCut(const QWidget* widget, const QString& text, const QFont& font, int room, int neededHeight,
                          int height)
{
    // As for the ink of a line: a pixel more is the smoothed edge of a letter.
    const int widest = widestWrappedLine(font, text, room);
    if (widest > room + 1)
        return QStringLiteral("%1 \"%2\" has a word of %3 px in %4 px").arg(where(widget), text).arg(widest).arg(room);
    if (neededHeight > height)
        return QStringLiteral("%1 \"%2\" needs %3 px in height, has %4 px")
            .arg(where(widget), text)
            .arg(neededHeight)
            .arg(height);
    return QString();
}

// A button draws its text in the contents rectangle its style gives it (inside its frame and
// padding), clipped there: that is its room.
inline QString checkButton(const QAbstractButton* button)
{
    const QString text = shownText(button->text());
    if (text.isEmpty())
        return QString();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (auto* box = qobject_cast<const QCheckBox*>(button); box || qobject_cast<const QRadioButton*>(button)) {
        const QStyle::SubElement contents = box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        if (qobject_cast<const TaWrappingCheckBox*>(button))
            return wrappedCut(button, text, button->font(), room.width(), button->heightForWidth(button->width()),
                              button->height());
        return inkCut(button, text, button->font(), room.width(), Qt::AlignLeft);
    }
    if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return QString();
        // What the style puts around the text (frame, padding, an icon beside it) is what its
        // size hint asks for beyond the text.
        const int chrome = tool->sizeHint().width() - QFontMetrics(tool->font()).horizontalAdvance(text);
        return inkCut(button, text, button->font(), button->width() - chrome, Qt::AlignHCenter);
    }
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return inkCut(button, text, button->font(), contents.width() - icon, Qt::AlignHCenter);
}

inline QString checkLabel(const QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
        return QString();
    int room = label->contentsRect().width() - 2 * label->margin();
    if (label->indent() > 0)
        room -= label->indent();
    else if (label->indent() < 0 && label->frameWidth() > 0)
        room -= QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    const int height = label->contentsRect().height() - 2 * label->margin();
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        const QString plain = document.toPlainText();
        if (label->wordWrap())
            document.setTextWidth(room);
        if (document.idealWidth() > room + 0.5)
            return QStringLiteral("%1 \"%2\" is %3 px wide, has %4 px")
                .arg(where(label), plain)
                .arg(qCeil(document.idealWidth()))
                .arg(room);
        if (label->wordWrap() && qCeil(document.size().height()) > height)
            return QStringLiteral("%1 \"%2\" needs %3 px in height, has %4 px")
                .arg(where(label), plain)
                .arg(qCeil(document.size().height()))
                .arg(height);
        return QString();
    }
    const QString text = label->buddy() ? shownText(label->text()) : label->text();
    if (label->wordWrap())
        return wrappedCut(label, text, label->font(), room, label->heightForWidth(label->width()), label->height());
    // A caption that shrinks to fit is drawn in a smaller font where its row is narrow.
    const auto* shadow = qobject_cast<const QShadowLabel*>(label);
    return inkCut(label, text, shadow ? shadow->shownFont() : label->font(), room, label->alignment());
}

// The title, with the room the style keeps before and after it, lies within the box.
inline QString checkGroupTitle(const QGroupBox* box)
{
    const QString title = shownText(box->title());
    if (title.isEmpty())
        return QString();
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = QFontMetrics(box->font()).horizontalAdvance(title);
    const int before = box->layoutDirection() == Qt::RightToLeft ? box->width() - 1 - label.right() : label.left();
    const int after = qMax(0, label.width() - needed);
    if (before + needed + after <= box->width())
        return QString();
    return QStringLiteral("%1 title \"%2\" needs %3 px, has %4 px")
        .arg(where(box), title)
        .arg(before + needed + after)
        .arg(box->width());
}

// Empty when the widget lies within each of its parents up to the root, as far as they do not
// scroll it; else what of it is cut off.
inline QString outsideItsParents(const QWidget* widget, const QWidget* root)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
            return QString();
        const QRect inParent(widget->mapTo(parent, QPoint(0, 0)), widget->size());
        if (!parent->rect().contains(inParent))
            return QStringLiteral("%1 lies at %2,%3 %4 x %5 outside %6 (%7 x %8)")
                .arg(where(widget))
                .arg(inParent.x())
                .arg(inParent.y())
                .arg(inParent.width())
                .arg(inParent.height())
                .arg(where(parent))
                .arg(parent->width())
                .arg(parent->height());
        if (parent == root)
            break;
    }
    return QString();
}

// Whether the widget draws a text of its own (a button's icon alone is none).
inline bool showsText(const QWidget* widget)
{
    if (auto* tool = qobject_cast<const QToolButton*>(widget))
        return !tool->text().isEmpty() && (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull());
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().isEmpty();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull() && !label->movie();
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return !box->title().isEmpty();
    return false;
}

// Every text of the visible widgets inside the root (the root included) that is not shown whole.
inline QStringList cutTexts(QWidget* root)
{
    QStringList cuts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible() || (widget != root && !widget->isVisibleTo(root)))
            continue;
        QString reason;
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            reason = checkButton(button);
        else if (auto* label = qobject_cast<const QLabel*>(widget))
            reason = checkLabel(label);
        else if (auto* box = qobject_cast<const QGroupBox*>(widget))
            reason = checkGroupTitle(box);
        else
            continue;
        if (reason.isEmpty() && widget != root && showsText(widget))
            reason = outsideItsParents(widget, root);
        if (!reason.isEmpty())
            cuts << reason;
    }
    return cuts;
}

} // namespace TextFit
