/*
 * Lays out a title strip as two nested horizontal layouts: the outer one places an inner frame
 * between two spacers, and the inner one holds the label and the close button. setupUi creates
 * everything with the given frame as direct or indirect parent, so the widgets are deleted with
 * it. The title text is left empty for the owner to set.
 */
#pragma once

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

// The form of a split-view title strip: a name and a close button centred in a strip.
namespace Ui {

// A plain class without QObject, meant to be inherited beside a QFrame or held as a member; its
// pointers are valid after setupUi.
class TaGuiViewTitleUi
{
public:
    QHBoxLayout* theLyMain = nullptr;
    QFrame* theTitleFrame = nullptr;
    QHBoxLayout* theLyTitle_3 = nullptr;
    QLabel* theLbTitle = nullptr;
    QToolButton* theTbClose = nullptr;

    void setupUi(QFrame* title)
    {
        // A name that the owner has already set is kept, since style sheets and lookups may depend
        // on it.
        if (title->objectName().isEmpty())
            title->setObjectName(QStringLiteral("TaGuiViewTitleUi"));
        title->resize(420, 65);
        // The strip takes all the width it can get, but is no higher than its content asks for.
        title->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        theLyMain = new QHBoxLayout(title);
        theLyMain->setObjectName(QStringLiteral("theLyMain"));
        theLyMain->setSpacing(0);
        theLyMain->setContentsMargins(0, 0, 0, 0);
        // Can grow just like the spacer at the end of this layout; the two share the spare width
        // and hold the inner frame between them.
        theLyMain->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        theTitleFrame = new QFrame(title);
        theTitleFrame->setObjectName(QStringLiteral("theTitleFrame"));
        theTitleFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        theTitleFrame->setFrameShape(QFrame::NoFrame);
        theTitleFrame->setFrameShadow(QFrame::Raised);
        theLyTitle_3 = new QHBoxLayout(theTitleFrame);
        theLyTitle_3->setObjectName(QStringLiteral("theLyTitle_3"));
        theLyTitle_3->setSpacing(0);
        theLyTitle_3->setContentsMargins(0, 0, 0, 0);
        theLyTitle_3->addItem(new QSpacerItem(0, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
        theLbTitle = new QLabel(theTitleFrame);
        theLbTitle->setObjectName(QStringLiteral("theLbTitle"));
        theLbTitle->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // Keeps some width for the label while it has no text.
        theLbTitle->setMinimumSize(20, 0);
        theLyTitle_3->addWidget(theLbTitle);
        theLyTitle_3->addItem(new QSpacerItem(5, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
        theTbClose = new QToolButton(theTitleFrame);
        theTbClose->setObjectName(QStringLiteral("theTbClose"));
        theTbClose->setCheckable(false);
        theLyTitle_3->addWidget(theTbClose);
        // Fixed, unlike the other two spacers of the inner layout, so the button keeps 5 pixels
        // from the frame's edge.
        theLyTitle_3->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        theLyMain->addWidget(theTitleFrame);
        theLyMain->addItem(new QSpacerItem(43, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        title->setWindowTitle(QCoreApplication::translate("TaGuiViewTitleUi", "Form"));
        // Finds children by object name, so it has to run after they have been created and named.
        QMetaObject::connectSlotsByName(title);
    }
};

} // namespace Ui
