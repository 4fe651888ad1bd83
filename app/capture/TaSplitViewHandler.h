#pragma once

#include "ZuAppStatus.h"
#include "ZuMediaInfo.h"

#include <QObject>
#include <QSizeF>

#include <memory>

class QAction;
class QFrame;
class QLabel;
class QToolButton;
class QUndoStack;
class TaGuiMainWindowBase;
class TaGuiViewTitle;
class TaSecPanelGsEditor;
class TaSecPanelGsView;
class TaSecPanelManipMain;
class TaPanelNotice;
class TaZuGsView;
class ZuImage;
class ZuOutsideImageFile;

// Whether two images may be shown linked (zoom and position following each other): the same
// aspect ratio and a size ratio (main width over secondary width) between 0.1 and 10, both
// excluded. A side of no size is never linkable. The ratio snaps to 1.0 within 0.001.
struct TaSplitLink
{
    bool linkable = false;
    double ratio = 0.0;

    static TaSplitLink between(const QSizeF& mainSize, const QSizeF& secondarySize);
};

// The split view: a second image (a stored file) to the left of the main image view, with a
// title strip above each side. It is built into the main window once, opened and closed with the
// View menu entry "Split image view" (key V), shows files handed to it by the main window's
// signalDisplayOnSecondaryView or dropped onto it, couples zoom and position of both views on
// request (the link buttons), closes while one of the tools named in "Tools/SplitView/tools_to_react"
// is active, and, while it shows a file, answers export requests with a composite of both views:
// the visible part of the file on the left, that of the main view on the right, at one width.
//
// Its export handler is connected while the main window is constructed, before any plug-in's, so
// it sees every export request first. GUI thread only; the widgets are children of the main
// window, the handler deletes nothing itself.
class TaSplitViewHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFragmentWaitMs = 10000;

    TaSplitViewHandler(TaGuiMainWindowBase* mainWindow, TaZuGsView* mainView, QUndoStack* undoStack);
    ~TaSplitViewHandler() override;

    TaSecPanelGsView* secondaryView() const { return m_secView; }
    TaSecPanelManipMain* secondaryManipulator() const { return m_secManipulator; }
    QAction* splitAction() const { return m_splitAction; }
    bool isLinked() const { return m_linked; }
    double sizeRatio() const { return m_sizeRatio; }
    QString secondaryFilePath() const { return m_secFilePath; }
    // Why the last file given to the open panel is not shown (hidden when it was, or time passed).
    TaPanelNotice* notice() const { return m_notice; }
    // The part of the current main image in region at scale, its region of interest set to the
    // part the kernel image answered; the caller owns it. Null on failure (status tells why,
    // except after a fragment that did not come in time).
    static ZuImage* getMainImage(ZuAppStatus& status, const QRect& region, double scale);
    // The file being read for the panel, empty when none: it is read in a process of its own
    // (ZuOutsideImageFile) while the window goes on, with the wait cursor shown; a newer file
    // given meanwhile takes its place.
    QString loadingFilePath() const;

private slots:
    void slotMediaExportRequest(QString aFname, bool& isHandled, ZuAppStatus& anErr,
                                ZuMediaInfo::MediaFormatQuality aQuality);
    void slotMediaLoaded();
    void slotDisplayOnSecondaryView(QString aFilePath);
    void slotFileRead();
    void slotFileRefused(QString aFilePath, QString aReason);
    void slotLeftClosePressed();
    void slotRightClosePressed();
    void slotLinkToggled(bool aChecked);
    void slotMainEditorScaleChanged();
    void slotSecEditorScaleChanged();
    void slotMainEditorScrolled();
    void slotMainEditorWindowUpdated();
    void slotSecEditorScrolled();
    void slotPluginsLoaded();

private:
    void buildSecondaryWindow();
    void buildTitles();
    void addSplitAction();
    void updateLinkIcons();
    void toggleSplitView();
    // A refused file (or its record) is told in the status bar: the panel is closed.
    static void showRefusal(const ZuAppStatus& status);
    // The first cause of a refusal: it names the file and why it was refused.
    static QString refusalReason(const ZuAppStatus& status);
    void setLinkButtonsEnabled(bool enabled);
    void setViewsLinked(bool linked);
    void uncheckLinkButtons();
    // Asks the secondary view for the main view's zoom (and position, unless it fits).
    void followMainZoom(bool copyPosition);
    double getMainFitScale() const;
    void moveMainToSecondary();
    TaSecPanelGsEditor* secondaryEditor() const;
    ZuAppStatus writeComposite(const QString& path);
    // Shows a file read for the panel.
    void showFile(const QString& path, std::unique_ptr<ZuImage> image);
    void setWaitCursorShown(bool shown);
    // Tells in the panel why the file is not shown.
    void showNotShown(const QString& path, const QString& reason);
    // Ends the read of a file being made the current medium: the operator closed the panel or gave
    // it another file meanwhile.
    void endMakingCurrent();

    TaGuiMainWindowBase* m_mainWindow;
    QUndoStack* m_undoStack;
    QFrame* m_secWindow = nullptr;
    TaSecPanelGsView* m_secView = nullptr;
    TaSecPanelManipMain* m_secManipulator = nullptr;
    QLabel* m_spacerLabel = nullptr;
    TaGuiViewTitle* m_secTitle = nullptr;
    TaGuiViewTitle* m_mainTitle = nullptr;
    QString m_secFilePath;
    QToolButton* m_leftLink = nullptr;
    QToolButton* m_rightLink = nullptr;
    bool m_linked = false;
    bool m_scrollSyncBusy = false;
    bool m_scaleSyncBusy = false;
    double m_sizeRatio = 0.0;
    TaZuGsView* m_mainView;
    QAction* m_splitAction = nullptr;
    TaPanelNotice* m_notice = nullptr;
    QList<QMetaObject::Connection> m_linkConnections;
    ZuOutsideImageFile* m_fileRead = nullptr;
    bool m_waitCursorShown = false;
    // The file being made the current medium (the main title's close button), empty when none.
    QString m_makingCurrent;
    bool m_madeCurrentElsewhere = false;
};
