/*
 * Builds the widgets and layouts of a dialog in code and gives them their texts. setupUi has to
 * run before any member is used: it creates the controls from top to bottom, places them in one
 * grid, and calls retranslateUi last, when every widget that needs a text exists. Two small
 * helpers make the size and frame boxes with wide provisional limits, which the dialog later
 * replaces with those of the medium. No signals are connected here; the owner of the form does
 * that.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>

namespace Ui {

// The form of the "Video Export" dialog: compressor and quality, frame rate, output size and
// frame range. Its texts are translated in the context "TaGuiClipExportData".
class TaGuiClipExportData
{
public:
    // The pointers are null until setupUi. The widgets and layouts belong to the dialog through
    // Qt's parent chain, so this class deletes nothing.
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* compressionLayout = nullptr;
    QLabel* textLabel2 = nullptr;
    // Left empty here; the dialog adds the compressors offered for its target path, each with its
    // code as item data.
    QComboBox* theCBCompressor = nullptr;
    QLabel* label = nullptr;
    // Also filled by the dialog, with a bit rate factor as the data of each entry.
    QComboBox* theCBQuality = nullptr;
    QHBoxLayout* rateLayout = nullptr;
    QLabel* textLabel3 = nullptr;
    QSpinBox* theSBFps = nullptr;
    // Its check mark decides whether the size can be edited; the dialog puts the image's own size
    // back whenever it changes.
    QGroupBox* theBGResize = nullptr;
    QGridLayout* resizeLayout = nullptr;
    QLabel* textLabel4 = nullptr;
    QSpinBox* theSBWidth = nullptr;
    QLabel* textLabel4_2 = nullptr;
    QSpinBox* theSBHeight = nullptr;
    QCheckBox* theChBAspect = nullptr;
    QGroupBox* theBGFrames = nullptr;
    QGridLayout* framesLayout = nullptr;
    // This button and theRBEnd select which end of the range the slider and the kernel's frame
    // changes act on.
    QRadioButton* theRBStart = nullptr;
    QSpinBox* theSBStart = nullptr;
    QLabel* textLabel1 = nullptr;
    QRadioButton* theRBEnd = nullptr;
    QSpinBox* theSBEnd = nullptr;
    QSlider* theSlFrame = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QPushButton* thePBOk = nullptr;
    QPushButton* thePBCancel = nullptr;

    // Call once per dialog, before filling or connecting the form. Layouts created without a
    // parent are adopted when they are added to the grid, while the widgets get their parent on
    // construction.
    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("TaGuiClipExportData"));
        dialog->resize(380, 297);
        // The grid has a single column: compression in row 0, rate in 1, size in 2, frames in 3,
        // an elastic gap in 4 and the buttons in 5.
        gridLayout = new QGridLayout(dialog);
        gridLayout->setSpacing(6);

        compressionLayout = new QHBoxLayout;
        textLabel2 = new QLabel(dialog);
        textLabel2->setObjectName(QStringLiteral("textLabel2"));
        theCBCompressor = new QComboBox(dialog);
        theCBCompressor->setObjectName(QStringLiteral("theCBCompressor"));
        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        theCBQuality = new QComboBox(dialog);
        theCBQuality->setObjectName(QStringLiteral("theCBQuality"));
        compressionLayout->addWidget(textLabel2);
        // The stretch factor gives the spare width of the row to the compressor list, while the
        // quality list keeps its natural width.
        compressionLayout->addWidget(theCBCompressor, 1);
        compressionLayout->addWidget(label);
        compressionLayout->addWidget(theCBQuality);
        gridLayout->addLayout(compressionLayout, 0, 0);

        rateLayout = new QHBoxLayout;
        textLabel3 = new QLabel(dialog);
        textLabel3->setObjectName(QStringLiteral("textLabel3"));
        theSBFps = new QSpinBox(dialog);
        theSBFps->setObjectName(QStringLiteral("theSBFps"));
        // A rate below one frame per second has no whole frame rate to write.
        theSBFps->setMinimum(1);
        // The box holds whole numbers only, from 1 to 100. The 100 set next is a starting value
        // that the dialog replaces with one derived from the medium.
        theSBFps->setMaximum(100);
        theSBFps->setValue(100);
        rateLayout->addWidget(textLabel3);
        rateLayout->addWidget(theSBFps);
        rateLayout->addStretch(1);
        gridLayout->addLayout(rateLayout, 1, 0);

        theBGResize = new QGroupBox(dialog);
        theBGResize->setObjectName(QStringLiteral("theBGResize"));
        // A checkable group box starts out checked, so the size boxes are usable from the
        // beginning.
        theBGResize->setCheckable(true);
        resizeLayout = new QGridLayout(theBGResize);
        resizeLayout->setSpacing(4);
        textLabel4 = new QLabel(theBGResize);
        textLabel4->setObjectName(QStringLiteral("textLabel4"));
        theSBWidth = sizeBox(theBGResize, "theSBWidth", 64);
        // The arrows move the width in steps of 4, but any number in range can be typed, so an odd
        // width is still possible and is rounded down when the export size is read.
        theSBWidth->setSingleStep(4);
        textLabel4_2 = new QLabel(theBGResize);
        textLabel4_2->setObjectName(QStringLiteral("textLabel4_2"));
        theSBHeight = sizeBox(theBGResize, "theSBHeight", 32);
        theChBAspect = new QCheckBox(theBGResize);
        theChBAspect->setObjectName(QStringLiteral("theChBAspect"));
        // Set before the dialog connects its slots, so no size is recalculated at this point.
        theChBAspect->setChecked(true);
        resizeLayout->addWidget(textLabel4, 0, 0);
        resizeLayout->addWidget(theSBWidth, 0, 1);
        resizeLayout->addWidget(textLabel4_2, 0, 2);
        resizeLayout->addWidget(theSBHeight, 0, 3);
        resizeLayout->addWidget(theChBAspect, 1, 0, 1, 4);
        gridLayout->addWidget(theBGResize, 2, 0);

        theBGFrames = new QGroupBox(dialog);
        theBGFrames->setObjectName(QStringLiteral("theBGFrames"));
        framesLayout = new QGridLayout(theBGFrames);
        framesLayout->setSpacing(4);
        // Radio buttons with the same parent exclude each other, so both must stay children of
        // this group box for one to switch off when the other is chosen.
        theRBStart = new QRadioButton(theBGFrames);
        theRBStart->setObjectName(QStringLiteral("theRBStart"));
        theSBStart = frameBox(theBGFrames, "theSBStart");
        // Carries the caption of the end frame, as theRBEnd gets no text of its own.
        textLabel1 = new QLabel(theBGFrames);
        textLabel1->setObjectName(QStringLiteral("textLabel1"));
        theRBEnd = new QRadioButton(theBGFrames);
        theRBEnd->setObjectName(QStringLiteral("theRBEnd"));
        theSBEnd = frameBox(theBGFrames, "theSBEnd");
        theSlFrame = new QSlider(Qt::Horizontal, theBGFrames);
        theSlFrame->setObjectName(QStringLiteral("theSlFrame"));
        // Matches the provisional limit in frameBox; the dialog lowers or raises both to the last
        // frame of the medium.
        theSlFrame->setMaximum(1000000);
        framesLayout->addWidget(theRBStart, 0, 0);
        framesLayout->addWidget(theSBStart, 0, 1);
        // The empty column 2 absorbs the spare width, keeping the start controls at the left and
        // the end controls at the right.
        framesLayout->setColumnStretch(2, 1);
        framesLayout->addWidget(theRBEnd, 0, 3);
        framesLayout->addWidget(textLabel1, 0, 4);
        framesLayout->addWidget(theSBEnd, 0, 5);
        framesLayout->addWidget(theSlFrame, 1, 0, 1, 6);
        gridLayout->addWidget(theBGFrames, 3, 0);

        // Takes up extra height when the dialog is enlarged, so the groups stay together at the
        // top and the buttons at the bottom.
        gridLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);

        buttonLayout = new QHBoxLayout;
        thePBOk = new QPushButton(dialog);
        thePBOk->setObjectName(QStringLiteral("thePBOk"));
        thePBOk->setMinimumWidth(80);
        // Enter triggers the default button, so it acts as OK.
        thePBOk->setDefault(true);
        thePBCancel = new QPushButton(dialog);
        thePBCancel->setObjectName(QStringLiteral("thePBCancel"));
        thePBCancel->setMinimumWidth(80);
        buttonLayout->addWidget(thePBOk);
        buttonLayout->addStretch(1);
        buttonLayout->addWidget(thePBCancel);
        gridLayout->addLayout(buttonLayout, 5, 0);

        retranslateUi(dialog);
    }

    // Sets texts only and leaves values and selections alone, so it can be called again after a
    // change of language. The entries of the two lists are not covered, since the dialog adds
    // them.
    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("TaGuiClipExportData", "Video Export"));
        textLabel2->setText(QCoreApplication::translate("TaGuiClipExportData", "Video compression"));
        label->setText(QCoreApplication::translate("TaGuiClipExportData", "Quality/bitrate"));
        textLabel3->setText(QCoreApplication::translate("TaGuiClipExportData", "Target Frame Rate"));
        // The no-break space separates number and unit. A suffix is only displayed; value() still
        // returns the plain number.
        theSBFps->setSuffix(QCoreApplication::translate("TaGuiClipExportData", "\u00A0" "FPS"));
        theBGResize->setTitle(QCoreApplication::translate("TaGuiClipExportData", "Resize"));
        textLabel4->setText(QCoreApplication::translate("TaGuiClipExportData", "Width"));
        theSBWidth->setSuffix(QCoreApplication::translate("TaGuiClipExportData", "\u00A0pix"));
        textLabel4_2->setText(QCoreApplication::translate("TaGuiClipExportData", "Height"));
        theSBHeight->setSuffix(QCoreApplication::translate("TaGuiClipExportData", "\u00A0pix"));
        theChBAspect->setText(QCoreApplication::translate("TaGuiClipExportData", "Keep Proportions"));
        theRBStart->setText(QCoreApplication::translate("TaGuiClipExportData", "Start Frame"));
        textLabel1->setText(QCoreApplication::translate("TaGuiClipExportData", "End Frame"));
        thePBOk->setText(QCoreApplication::translate("TaGuiClipExportData", "OK"));
        thePBCancel->setText(QCoreApplication::translate("TaGuiClipExportData", "Cancel"));
    }

private:
    static QSpinBox* sizeBox(QWidget* parent, const char* name, int minimum)
    {
        auto* box = new QSpinBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimum(minimum);
        // The maximum has to be raised before the value is set: a new QSpinBox ends at 99 and
        // would cut 4096 down to that.
        box->setMaximum(4096);
        box->setValue(4096);
        return box;
    }

    static QSpinBox* frameBox(QWidget* parent, const char* name)
    {
        auto* box = new QSpinBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        // Limits the width in pixels, because the box would otherwise grow to fit its seven-digit
        // maximum. The minimum stays at QSpinBox's default of 0, the first frame.
        box->setMaximumWidth(60);
        box->setMaximum(1000000);
        box->setValue(0);
        return box;
    }
};

} // namespace Ui
