#pragma once

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The form of the network camera preferences page: a description, then one row each for the
// discovery network, the remote display and the streaming quality. Texts are translated in the
// context "PrefNetCameraPageUi".
class PrefNetCameraPageUi
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* blackShadingDescLabel = nullptr;
    QLabel* cameraLabel_2 = nullptr;
    QComboBox* theNetworkCB = nullptr;
    QLabel* cameraLabel = nullptr;
    QCheckBox* theRemoteDisplayChB = nullptr;
    QLabel* cameraLabel_4 = nullptr;
    QComboBox* theQualityCB = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

private:
    // A row of a label of minimum width 150, the control and a spacer that takes the rest.
    void addRow(QLabel* label, QWidget* control);
};
