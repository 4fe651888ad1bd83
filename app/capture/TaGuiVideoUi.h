/*
 * Lays out two caption-and-value lines in a caller's widget. setupUi creates the labels with their
 * starting values and then calls retranslateUi for the captions, which can be repeated after a
 * language change because it leaves the values alone. The label pointers are null before setupUi.
 */
#pragma once

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The video mode panel's form: elapsed time and resolution of the recording.
class TaGuiVideoUi
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* timeLeftLbl = nullptr;
    QLabel* timeLeftValLbl = nullptr;
    QLabel* resolutionLbl = nullptr;
    QLabel* resolutionValLbl = nullptr;

    void setupUi(QWidget* form)
    {
        form->setObjectName(QStringLiteral("TaGuiVideoUi"));
        form->resize(152, 95);
        // Fixes the greatest width at the starting width; the height may still grow from 95 to
        // 110.
        form->setMaximumSize(152, 110);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setContentsMargins(6, 6, 6, 6);
        gridLayout = new QGridLayout;
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setHorizontalSpacing(kCaptionSpacing);
        timeLeftLbl = label(form, "timeLeftLbl");
        timeLeftValLbl = label(form, "timeLeftValLbl");
        // Starting values hold no words, so they are set here and a language change does not reset
        // a running time.
        timeLeftValLbl->setText(QStringLiteral("00:00:00:000"));
        timeLeftValLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        gridLayout->addWidget(timeLeftLbl, 0, 0);
        gridLayout->addWidget(timeLeftValLbl, 0, 1);
        verticalLayout->addLayout(gridLayout);
        // A second grid keeps the column widths of the two lines apart. In a shared grid the long
        // resolution caption would also push the time value to the right.
        gridLayout_2 = new QGridLayout;
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        // The panel's narrow width holds a long caption ("Risoluzione:") beside the widest size
        // ("1920 x 1080") only with little room between them: the style's spacing would cut the
        // size's last digit.
        gridLayout_2->setHorizontalSpacing(kCaptionSpacing);
        resolutionLbl = label(form, "resolutionLbl");
        resolutionValLbl = label(form, "resolutionValLbl");
        resolutionValLbl->setText(QStringLiteral("0 x 0"));
        gridLayout_2->addWidget(resolutionLbl, 0, 0);
        gridLayout_2->addWidget(resolutionValLbl, 0, 1);
        verticalLayout->addLayout(gridLayout_2);
        retranslateUi();
    }

    void retranslateUi()
    {
        // The class has no tr() of its own, so the translation context is given by name.
        timeLeftLbl->setText(QCoreApplication::translate("TaGuiVideoUi", "Time:"));
        resolutionLbl->setText(QCoreApplication::translate("TaGuiVideoUi", "Resolution:"));
    }

private:
    // Pixels between caption and value, shared by both grids.
    static constexpr int kCaptionSpacing = 2;

    // The text is left empty; setupUi sets it for values and retranslateUi for captions.
    static QLabel* label(QWidget* form, const char* name)
    {
        auto* created = new QLabel(form);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    }
};
