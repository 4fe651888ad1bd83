/*
 * Fills a caller's widget with a single check box and its texts. setupUi must run before the
 * pointers are used, and it calls retranslateUi last because that needs the check box to exist.
 */
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

// The still mode panel's form: one check box for the fast-record switch.
class TaGuiSnapshotUi
{
public:
    QGridLayout* gridLayout = nullptr;
    QCheckBox* theChBFastRec = nullptr;

    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("TaGuiSnapshotUi"));
        form->setFixedSize(152, 52);
        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(4);
        gridLayout->setContentsMargins(3, 3, 3, 3);
        theChBFastRec = new QCheckBox(form);
        theChBFastRec->setObjectName(QStringLiteral("theChBFastRec"));
        gridLayout->addWidget(theChBFastRec, 0, 0);
        retranslateUi();
    }

    void retranslateUi()
    {
        // Translated once and used twice, as the status tip and inside the What's This markup, so
        // both help texts stay the same in every language.
        const QString statusTip = QCoreApplication::translate(
            "TaGuiSnapshotUi", "If checked, recorded image will be taken quickly from the live view stream instead of "
                               "making camera shot.");
        theChBFastRec->setText(QCoreApplication::translate("TaGuiSnapshotUi", "Fast Snap"));
        theChBFastRec->setToolTip(QCoreApplication::translate("TaGuiSnapshotUi", "Fast record on/off"));
        theChBFastRec->setStatusTip(statusTip);
        // The paragraph markup makes Qt treat the text as rich text, which wraps long lines.
        theChBFastRec->setWhatsThis(QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(statusTip));
    }
};
