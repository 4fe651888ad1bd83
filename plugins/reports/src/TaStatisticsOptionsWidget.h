#pragma once

#include "TaBaseOptionsWidget.h"
#include "TaChartThemes.h"
#include "TaStatisticsBlockCfg.h"

#include <QMap>
#include <QSet>
#include <QStringList>

class QCheckBox;
class QGridLayout;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the options panes of the statistic blocks share, from the top: the title; with placement
// options the width (1 to 100 %) and the left, centre and right alignment buttons; the colour
// theme; for grouping blocks "Object" or "Measurement"; for tables one check box per column. A
// pane adds its own rows below. Controls a pane does not show stay null.
class TaStatisticsOptionsWidget : public TaBaseOptionsWidget
{
    Q_OBJECT

public:
    static constexpr int kAlignmentCount = 3;

    struct Layout
    {
        // The class name: object name and translation context of the pane's texts.
        const char* className;
        QString title;
        // The alignment of the centre button (132, or 4 for the statistics table).
        int centreAlignment = Qt::AlignCenter;
        bool groupBy = false;
        // Column keys with their titles, and how many check boxes share a row.
        QStringList columnKeys;
        QStringList columnTitles;
        int columnsPerRow = 2;
    };

    ~TaStatisticsOptionsWidget() override;

    void setConfig(const TaBaseEditorNodeCfg* cfg) override;

    int alignment() const { return m_alignment; }
    const QSet<QString>& columns() const { return m_columns; }
    QSpinBox* widthSpinBox() const { return m_widthSpinBox; }
    // 0 left, 1 centre, 2 right.
    QPushButton* alignmentButton(int index) const { return m_alignButtons[index]; }
    QRadioButton* darkButton() const { return m_darkButton; }
    QRadioButton* lightButton() const { return m_lightButton; }
    QRadioButton* objectButton() const { return m_objectButton; }
    QRadioButton* measurementButton() const { return m_measurementButton; }
    QCheckBox* columnCheckBox(const QString& key) const { return m_columnBoxes.value(key); }

signals:
    void signalWidthChanged(int aWidth);
    void signalAlignmentChanged(Qt::Alignment aAlignment);
    void signalThemeChanged(taCharts::TaChartThemes::ThemeType aTheme);
    void signalGroupByChanged(TaStatisticsBlockCfg::GroupBy aGroupBy);
    void signalColumnsChanged(QSet<QString> aColumns);

public slots:
    void slotAlignLeftClicked();
    void slotAlignCenterClicked();
    void slotAlignRightClicked();
    void slotThemeToggled();
    void slotGroupByToggled();
    void slotColumnStateChanged(QString aName, bool aState);

protected:
    TaStatisticsOptionsWidget(QWidget* parent, bool showPlacementOptions, const Layout& layout);

    QGridLayout* grid() const { return m_grid; }
    int nextRow() const;
    // A header label of the pane, translated in the pane's context.
    void addHeader(const char* text, int row, int column = 0, int columnSpan = 6);
    QString translated(const char* text) const;

private:
    void addPlacementRow(int row);
    QRadioButton* addChoiceRow(const char* first, const char* second, QRadioButton** secondButton);
    void addColumnBoxes(const Layout& layout);
    void alignmentClicked(int index);
    void showAlignment();

    QByteArray m_context;
    QGridLayout* m_grid = nullptr;
    QSpinBox* m_widthSpinBox = nullptr;
    QPushButton* m_alignButtons[kAlignmentCount] = {};
    QRadioButton* m_darkButton = nullptr;
    QRadioButton* m_lightButton = nullptr;
    QRadioButton* m_objectButton = nullptr;
    QRadioButton* m_measurementButton = nullptr;
    int m_alignments[kAlignmentCount];
    int m_alignment = Qt::AlignLeft;
    QMap<QString, QCheckBox*> m_columnBoxes;
    QSet<QString> m_columns;
};
