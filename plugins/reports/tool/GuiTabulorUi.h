#pragma once

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widget tree of the report tool's panel (152 x 150): the editor, export and statistics
// buttons in a row, a rule, then "Template:" with the browse button over the list of recently used
// templates. The plug-in addresses the widgets by these member names, which are also their object
// names. The texts are translated in the context "GuiTabulorUi".
class GuiTabulorUi
{
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QToolButton* theEditorButton = nullptr;
    QToolButton* theExportButton = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QToolButton* theStatisticsButton = nullptr;
    QFrame* measureline_3 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QToolButton* theBrowseButton = nullptr;
    // Each item shows a template's file name and holds its absolute path as item data.
    QComboBox* theTemplatePath = nullptr;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);
};
