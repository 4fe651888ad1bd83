/*
 * Builds the time-lapse panel from top to bottom in one vertical layout. The helpers row and
 * separator append to that layout, so the order of calls in setupUi is the order on screen. Each
 * of the four value rows has its own grid: the title in row 0, the fields in row 1, unit captions
 * in row 2 where there are any, and column 7 for a radio button. Unit captions carry their
 * untranslated text as a property, from which retranslateUi can translate them again at any time.
 * The pointers are null until setupUi has run.
 */
#pragma once

#include "QShadowLabel.h"
#include "TaCustomSpinBox.h"
#include "TaWrappingLabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

// The time-lapse panel's form: image count, duration, interval and delay rows, each value a field
// without frame and buttons, the "fixed" radio buttons, and the information frame with time and
// images left and the still resolution.
class Ui_TaGuiTimeLapseUi
{
    // The context named here lacks the class's prefix. The QT_TRANSLATE_NOOP marks in setupUi must
    // name the same context, or tr() would not find the unit texts.
    Q_DECLARE_TR_FUNCTIONS(TaGuiTimeLapseUi)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QShadowLabel* theImgCountLbl = nullptr;
    QShadowLabel* theDurationLbl = nullptr;
    QShadowLabel* theIntervalLbl = nullptr;
    QShadowLabel* theDelayLbl = nullptr;
    TaCustomSpinBox* theImgCountSpinBox = nullptr;
    TaCustomSpinBox* theDurationHoursSpinBox = nullptr;
    TaCustomSpinBox* theDurationMinsSpinBox = nullptr;
    TaCustomSpinBox* theDurationSecsSpinBox = nullptr;
    TaCustomSpinBox* theDurationMSecsSpinBox = nullptr;
    TaCustomSpinBox* theIntervalMinsSpinBox = nullptr;
    TaCustomSpinBox* theIntervalSecsSpinBox = nullptr;
    TaCustomSpinBox* theIntervalMSecsSpinBox = nullptr;
    TaCustomSpinBox* theDelayMinsSpinBox = nullptr;
    TaCustomSpinBox* theDelaySecsSpinBox = nullptr;
    TaCustomSpinBox* theDelayMSecsSpinBox = nullptr;
    QRadioButton* theImgCountRadioBtn = nullptr;
    QRadioButton* theDurationRadioBtn = nullptr;
    QRadioButton* theIntervalRadioBtn = nullptr;
    QFrame* line = nullptr;
    QFrame* line_2 = nullptr;
    QFrame* line_3 = nullptr;
    QFrame* line_4 = nullptr;
    QFrame* theInfoFrame = nullptr;
    QLabel* theTimeLeftLbl = nullptr;
    QLabel* theTimeLeftValLbl = nullptr;
    QLabel* theImageLeftLbl = nullptr;
    QLabel* theImageLeftValLbl = nullptr;
    QLabel* theResolutionLbl = nullptr;
    QLabel* theResolutionValLbl = nullptr;
    // Filled by placeTime, with one entry for each time field: 4 for the duration, 3 for the
    // interval and 3 for the delay. The labels belong to their parent widgets; the list is there
    // for retranslateUi.
    QList<QLabel*> unitCaptions;

    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("TaGuiTimeLapseUi"));
        form->resize(193, 259);
        // Must exist before the first call of row or separator, which append to it.
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setSpacing(6);
        verticalLayout->setContentsMargins(7, 5, 7, 7);

        QGridLayout* countRow = row();
        theImgCountLbl = title(form, countRow, "theImgCountLbl");
        theImgCountSpinBox = field(form, "theImgCountSpinBox", 2, 86400000);
        // Replaces the centring that field gives to every box, because this one spans the whole
        // row.
        theImgCountSpinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Spans columns 0 to 6, the same width as the titles and the time fields, and leaves
        // column 7 to the radio button.
        countRow->addWidget(theImgCountSpinBox, 1, 0, 1, 7);
        theImgCountRadioBtn = radio(form, countRow, "theImgCountRadioBtn");
        line = separator(form, "line");

        QGridLayout* durationRow = row();
        theDurationLbl = title(form, durationRow, "theDurationLbl");
        // Hours are the largest unit here, so the fields reach from 0 to 99:59:59:999. The ranges
        // bound each field by itself; a total of zero can be entered.
        theDurationHoursSpinBox = field(form, "theDurationHoursSpinBox", 0, 99);
        theDurationMinsSpinBox = field(form, "theDurationMinsSpinBox", 0, 59);
        theDurationSecsSpinBox = field(form, "theDurationSecsSpinBox", 0, 59);
        theDurationMSecsSpinBox = field(form, "theDurationMSecsSpinBox", 0, 999);
        // Boxes and units are matched by index, so both lists need the same order and length.
        placeTime(form, durationRow,
                  {theDurationHoursSpinBox, theDurationMinsSpinBox, theDurationSecsSpinBox, theDurationMSecsSpinBox},
                  {QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "h"), QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "m"),
                   QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "s"), QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "ms")});
        theDurationRadioBtn = radio(form, durationRow, "theDurationRadioBtn");
        line_2 = separator(form, "line_2");

        QGridLayout* intervalRow = row();
        theIntervalLbl = title(form, intervalRow, "theIntervalLbl");
        // There is no hours field in this row, so minutes run to 99 instead of 59 and the longest
        // interval is 99:59:999.
        theIntervalMinsSpinBox = field(form, "theIntervalMinsSpinBox", 0, 99);
        theIntervalSecsSpinBox = field(form, "theIntervalSecsSpinBox", 0, 59);
        theIntervalMSecsSpinBox = field(form, "theIntervalMSecsSpinBox", 0, 999);
        // QT_TRANSLATE_NOOP leaves the literal unchanged and marks it for the translation tools;
        // the translation itself happens in retranslateUi.
        placeTime(form, intervalRow, {theIntervalMinsSpinBox, theIntervalSecsSpinBox, theIntervalMSecsSpinBox},
                  {QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "m"), QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "s"),
                   QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "ms")});
        theIntervalRadioBtn = radio(form, intervalRow, "theIntervalRadioBtn");
        line_3 = separator(form, "line_3");

        QGridLayout* delayRow = row();
        theDelayLbl = title(form, delayRow, "theDelayLbl");
        // Same ranges as the interval's fields, which helps the two rows to line up.
        theDelayMinsSpinBox = field(form, "theDelayMinsSpinBox", 0, 99);
        theDelaySecsSpinBox = field(form, "theDelaySecsSpinBox", 0, 59);
        theDelayMSecsSpinBox = field(form, "theDelayMSecsSpinBox", 0, 999);
        placeTime(form, delayRow, {theDelayMinsSpinBox, theDelaySecsSpinBox, theDelayMSecsSpinBox},
                  {QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "m"), QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "s"),
                   QT_TRANSLATE_NOOP("TaGuiTimeLapseUi", "ms")});
        // The delay has no "fixed" button, but its fields stand under the interval's: a hidden
        // button of the same kind keeps its place, so that both rows share one layout.
        auto* placeHolder = new QRadioButton(form);
        placeHolder->setObjectName(QStringLiteral("theDelayPlaceHolder"));
        // Radio buttons with the same parent form one exclusive group. This one shares the form
        // with the three real buttons and has to stay out of their group.
        placeHolder->setAutoExclusive(false);
        placeHolder->setEnabled(false);
        QSizePolicy keepPlace = placeHolder->sizePolicy();
        // A layout normally gives a hidden widget no room, and column 7 would collapse in this
        // row. The policy is a copy, so it takes effect with the setSizePolicy that follows.
        keepPlace.setRetainSizeWhenHidden(true);
        placeHolder->setSizePolicy(keepPlace);
        placeHolder->hide();
        delayRow->addWidget(placeHolder, 1, 7);
        line_4 = separator(form, "line_4");

        // The information rows sit in a frame of their own, so they can be shown, hidden or styled
        // together.
        theInfoFrame = new QFrame(form);
        theInfoFrame->setObjectName(QStringLiteral("theInfoFrame"));
        auto* info = new QGridLayout(theInfoFrame);
        info->setContentsMargins(0, 2, 0, 0);
        info->setVerticalSpacing(2);
        // infoRow returns the caption and sets the value label's pointer through its reference
        // parameter, so one call fills two members.
        theTimeLeftLbl = infoRow(info, 0, "theTimeLeftLbl", theTimeLeftValLbl, "theTimeLeftValLbl", "00:00:00:000");
        theImageLeftLbl = infoRow(info, 1, "theImageLeftLbl", theImageLeftValLbl, "theImageLeftValLbl", "0");
        theResolutionLbl = infoRow(info, 2, "theResolutionLbl", theResolutionValLbl, "theResolutionValLbl", "0 x 0");
        verticalLayout->addWidget(theInfoFrame);
        // Takes up the spare height, so the rows stay together at the top when the panel grows.
        verticalLayout->addStretch(1);
        // Comes last because it dereferences the labels and walks the list that placeTime has
        // filled.
        retranslateUi();
    }

    void retranslateUi()
    {
        theImgCountLbl->setText(tr("Image Count"));
        theDurationLbl->setText(tr("Duration"));
        theIntervalLbl->setText(tr("Interval"));
        theDelayLbl->setText(tr("Delay"));
        theTimeLeftLbl->setText(tr("Time Left"));
        theImageLeftLbl->setText(tr("Image Left"));
        theResolutionLbl->setText(tr("Resolution"));
        // Reads the source text, such as "ms", from the property and not from the label. The label
        // may already show a translation, which could not be looked up again after a second
        // language change.
        for (QLabel* caption : unitCaptions)
            caption->setText(tr(caption->property("unit").toByteArray().constData()));
    }

private:
    // Adds an empty grid at the current end of the vertical layout, which then owns it; the caller
    // fills it afterwards. The zero horizontal spacing lets fields and radio button stand close
    // together.
    QGridLayout* row()
    {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(0);
        grid->setVerticalSpacing(1);
        verticalLayout->addLayout(grid);
        return grid;
    }

    // The title has no text yet; retranslateUi supplies it. It covers columns 0 to 6 of row 0,
    // above the fields.
    static QShadowLabel* title(QWidget* form, QGridLayout* grid, const char* name)
    {
        auto* label = new QShadowLabel(form);
        label->setObjectName(QString::fromLatin1(name));
        grid->addWidget(label, 0, 0, 1, 7);
        return label;
    }

    // Creates a box that is in no layout yet; the caller or placeTime places it. The range
    // includes both ends.
    static TaCustomSpinBox* field(QWidget* form, const char* name, int minimum, int maximum)
    {
        auto* box = new TaCustomSpinBox(form);
        box->setObjectName(QString::fromLatin1(name));
        box->setFrame(false);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setRange(minimum, maximum);
        box->setAlignment(Qt::AlignCenter);
        return box;
    }

    // Exclusive among buttons with the same parent. All three are children of the form, so
    // checking one unchecks the other two although they stand in different grids.
    static QRadioButton* radio(QWidget* form, QGridLayout* grid, const char* name)
    {
        auto* button = new QRadioButton(form);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoExclusive(true);
        grid->addWidget(button, 1, 7);
        return button;
    }

    QFrame* separator(QWidget* form, const char* name)
    {
        auto* separatorLine = new QFrame(form);
        separatorLine->setObjectName(QString::fromLatin1(name));
        separatorLine->setFrameShape(QFrame::HLine);
        separatorLine->setFrameShadow(QFrame::Sunken);
        verticalLayout->addWidget(separatorLine, 0, Qt::AlignHCenter);
        return separatorLine;
    }

    // Fields with ":" between them and their unit captions under them, in rows 1 and 2 of the
    // row's grid. A time reads "h : m : s : ms" from left to right in every language, so the
    // fields keep that order also where the panel is mirrored for a right-to-left language.
    void placeTime(QWidget* form, QGridLayout* grid, const QList<TaCustomSpinBox*>& boxes, const QList<const char*>& units)
    {
        // The direction can be set on a widget but not on a layout, so the fields need a widget of
        // their own to be kept from mirroring with the form.
        auto* time = new QWidget(form);
        time->setLayoutDirection(Qt::LeftToRight);
        auto* fields = new QGridLayout(time);
        fields->setContentsMargins(0, 0, 0, 0);
        fields->setHorizontalSpacing(0);
        fields->setVerticalSpacing(1);
        for (int i = 0; i < boxes.size(); ++i) {
            // Fields take the even columns and colons the odd ones. Four boxes use columns 0, 2, 4
            // and 6 with colons in 1, 3 and 5; three boxes end at column 4.
            fields->addWidget(boxes.at(i), 0, 2 * i);
            // The last field has no colon after it.
            if (i + 1 < boxes.size()) {
                auto* colon = new QLabel(QStringLiteral(":"), time);
                // A dynamic property that a style sheet can select on. It is set before the label
                // is first shown, since Qt does not restyle a widget when such a property changes
                // later.
                colon->setProperty("grayText", true);
                fields->addWidget(colon, 0, 2 * i + 1);
            }
            auto* caption = new QLabel(time);
            // Keeps the untranslated text with the label as a byte array, the form in which
            // retranslateUi reads it back.
            caption->setProperty("unit", QByteArray(units.at(i)));
            caption->setAlignment(Qt::AlignCenter);
            // Same column as its field, so the caption stays centred under it whatever the widths
            // are.
            fields->addWidget(caption, 1, 2 * i);
            unitCaptions << caption;
        }
        // Two rows high, because the widget holds both the fields and their captions.
        grid->addWidget(time, 1, 0, 2, 7);
    }

    // A caption breaks into lines where the language's words are wider than the value leaves them
    // ("Tempo rimanente" beside "00:00:00:000"), so that neither the caption nor the value is cut.
    static QLabel* infoRow(QGridLayout* grid, int at, const char* name, QLabel*& value, const char* valueName,
                           const char* initial)
    {
        // Created without a parent: addWidget hands both labels to the widget that the grid is
        // installed on, here the information frame. The grid must therefore already be installed
        // when this runs.
        auto* label = new TaWrappingLabel;
        label->setObjectName(QString::fromLatin1(name));
        value = new QLabel(QString::fromLatin1(initial));
        value->setObjectName(QString::fromLatin1(valueName));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, at, 0);
        grid->addWidget(value, at, 1);
        return label;
    }
};
