#pragma once

#include <QFileDialog>
#include <QWidget>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QSpinBox;

// The form of the add-image dialog's extension.
struct TaEditorAddImageExtWidgetUi
{
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label = nullptr;
    QSpinBox* widthSpinBox = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* floatComboBox = nullptr;

    void setupUi(QWidget* widget);
};

// The row below the file dialog's controls: width of the picture in percent of the text width
// (25 at first) and how it floats (none, left, right).
class TaEditorAddImageExtWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TaEditorAddImageExtWidget(QWidget* parent = nullptr);
    ~TaEditorAddImageExtWidget() override;

    // 0 none, 1 left, 2 right.
    int floatMode() const;
    int widthPercent() const;

    const TaEditorAddImageExtWidgetUi& form() const { return *m_form; }

private:
    TaEditorAddImageExtWidgetUi* m_form;
};

// A (non-native) file dialog for one existing picture file, with the width and float choices of
// the picture to insert.
class TaAddImageDialog : public QFileDialog
{
    Q_OBJECT

public:
    TaAddImageDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);
    ~TaAddImageDialog() override;

    int floatMode() const;
    int widthPercent() const;

    TaEditorAddImageExtWidget* extension() const { return m_extension; }

private:
    TaEditorAddImageExtWidget* m_extension;
};
