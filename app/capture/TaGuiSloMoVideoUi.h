/*
 * Builds the three caption-and-value rows of the slow-motion panel inside a widget that the caller
 * hands in. The pointers are null until setupUi has run, so it must come before any use of them.
 * The form is parent to the widgets and therefore deletes them. setupUi ends with retranslateUi,
 * which sets the language-dependent texts and can run again after a language change without
 * touching the values.
 */
#pragma once

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// The slow-motion panel's form: resolution, recording time limit and slow-down ratio.
class TaGuiSloMoVideoUi
{
    // Gives this class, which is no QObject, a tr() with its own name as translation context.
    Q_DECLARE_TR_FUNCTIONS(TaGuiSloMoVideoUi)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* resolutionLbl = nullptr;
    QLabel* resolutionValLbl = nullptr;
    QLabel* label = nullptr;
    QSpinBox* theSBTimeLimit = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* theSBSlowRatio = nullptr;

    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("TaGuiSloMoVideoUi"));
        form->setFixedSize(152, 90);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setSpacing(4);
        verticalLayout->setContentsMargins(6, 6, 6, 6);
        gridLayout = new QGridLayout;
        resolutionLbl = new QLabel(form);
        resolutionLbl->setObjectName(QStringLiteral("resolutionLbl"));
        resolutionValLbl = new QLabel(QStringLiteral("0 x 0"), form);
        resolutionValLbl->setObjectName(QStringLiteral("resolutionValLbl"));
        resolutionValLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label = new QLabel(form);
        label->setObjectName(QStringLiteral("label"));
        theSBTimeLimit = field(form, "theSBTimeLimit");
        // A QSpinBox stops at 99 by default, so without this a longer time would be cut to 99.
        theSBTimeLimit->setMaximum(86400000);
        // The size hint of a spin box grows with the digits of its maximum; the cap keeps the
        // large maximum above from widening the row.
        theSBTimeLimit->setMaximumWidth(41);
        label_3 = new QLabel(form);
        label_3->setObjectName(QStringLiteral("label_3"));
        theSBSlowRatio = field(form, "theSBSlowRatio");
        // The prefix is the same in every language, so it is set here and not in retranslateUi.
        theSBSlowRatio->setPrefix(QStringLiteral("x"));
        // Each row shares out the width on its own: a caption may use what its own field leaves free,
        // not only what the widest field of the column leaves.
        addRow(0, resolutionLbl, resolutionValLbl);
        addRow(1, label, theSBTimeLimit);
        addRow(2, label_3, theSBSlowRatio);
        verticalLayout->addLayout(gridLayout);
        retranslateUi();
    }

    void retranslateUi()
    {
        resolutionLbl->setText(tr("Resolution"));
        label->setText(tr("Rec. time"));
        // The suffix is display text; value() still returns the bare number of seconds.
        theSBTimeLimit->setSuffix(tr("s"));
        label_3->setText(tr("Slowdown"));
        theSBTimeLimit->setToolTip(tr("Max duration time to record"));
        theSBTimeLimit->setStatusTip(tr("Specify the maximum duration in seconds for slow motion recording."));
        theSBSlowRatio->setToolTip(tr("Recorded video slowdown ratio"));
        theSBSlowRatio->setStatusTip(tr("Slowdown ratio of the recorded video compared to the camera input. This is an "
                                        "alternative to record Fps. Both values are related."));
    }

private:
    // Puts a nested horizontal layout into the grid's single column. The stretch takes the free
    // width, which pushes the caption to one edge and the field to the other.
    void addRow(int row, QLabel* caption, QWidget* field)
    {
        auto* line = new QHBoxLayout;
        line->addWidget(caption);
        line->addStretch(1);
        line->addWidget(field);
        gridLayout->addLayout(line, row, 0);
    }

    // The minimum of 1 also lifts the initial value from 0 to 1, so neither a zero time nor a zero
    // ratio can be entered.
    static QSpinBox* field(QWidget* form, const char* name)
    {
        auto* box = new QSpinBox(form);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimum(1);
        box->setFrame(false);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return box;
    }
};
