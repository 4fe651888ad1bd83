#pragma once

#include "TaGuiHeaderWindowUi.h"

#include <QIcon>
#include <QList>
#include <QPair>
#include <QWidget>

class QUndoStack;
class TaGsManipPointer;
class TaZuGsManipZoom;
class TaZuGsView;

// The bar in the main window's top dock: the record bar (manipulator mode, live/stop/record,
// fit/one-to-one), one button per calibrated objective (at most six), and the status pages
// (live with frame rate and zoom, recording, offline) that the camera handler chooses.
//
// It owns the image editor's two standard manipulators, pointer and zoom: the mode button switches
// the editor between them (showing the tool the next click selects), the fit button switches the
// zoom between one-to-one and fit to window.
class TaGuiHeaderWindow : public QWidget, public TaGuiHeaderWindowUi
{
    Q_OBJECT

public:
    static constexpr int kMaxLensButtons = 6;

    TaGuiHeaderWindow(TaZuGsView* view, QUndoStack* undoStack, QWidget* parent);

    // The frame-rate text: 2 decimals below 10, 1 decimal between 10 and 100, else the whole
    // number cut towards zero; with the decimal sign of the program's language.
    static QString formatFrameRate(double rate);
    // The objectives that get buttons: the standard ones in table order, then the others in the
    // manager's order, at most six in all.
    static QStringList chooseLensButtons(const QStringList& calibrated, const QStringList& standardNames);
    // The editor's zoom as the operator sees it, "150%".
    static QString formatZoom(double scale, double pixelRatio);

    QIcon m_recIcon;
    QIcon m_stopIcon;
    QIcon m_liveIcon;

    // The objectives that have buttons, in header order.
    QStringList lensButtonNames() const;
    // A view at one-to-one stays there; any other view is fitted to the window.
    void reapplyZoomMode();

    TaGsManipPointer* pointerManipulator() const { return m_pointer; }
    TaZuGsManipZoom* zoomManipulator() const { return m_zoom; }
    bool isPointerActive() const { return m_pointerActive; }
    // The editor shows one image pixel per screen pixel (within 0.0001 of the scale 1 / f).
    static bool isOneToOne();

public slots:
    void slotModeButtonClicked();
    void slotZoomModeButtonClicked();
    void slotEditorScaleChanged();
    void slotDeviceSetModified(int flags);
    void slotLensButtonToggled(bool aChecked);
    void slotFrameReadyPlayout(qlonglong frame);

private:
    void createIcons();
    void fillObjectiveIcons();
    void rebuildLensButtons();
    void addLensButton(const QString& name, const QIcon& icon, const QString& current);
    void refreshIcons();

    void showModeIcon();

    QIcon m_oneToOneIcon;
    QIcon m_fitIcon;
    QIcon m_glassIcon;
    QIcon m_scrollIcon;
    QIcon m_pointerIcon;
    TaZuGsManipZoom* m_zoom;
    TaGsManipPointer* m_pointer;
    bool m_pointerActive = false;
    QList<QPair<QString, QIcon>> m_objectiveIcons;
    QList<QPair<QString, QToolButton*>> m_lensButtons;
};
