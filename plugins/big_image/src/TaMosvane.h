#pragma once

#include "ZuAppStatus.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QUndoStack;
class QWidget;
class ZuImage;
class ZuMediaInfo;
class iZUKernelImage;

// The media handler of tiled big images on the signal bus: it adds "msvi" to the suffixes that
// can be opened (and saved, while a big image is the current medium), opens a description file
// or a tile folder as the current medium, saves the current big image's description elsewhere,
// makes gallery previews from a pyramid's top tile, and creates a new, empty big image with its
// tile folder when the scan asks for one (see TaMosvaneKernelImage for what the scan does next).
//
// Its handlers run before the program's own (it connects while the tools are created) and leave
// every request that is handled already or is not about a big image.
//
// GUI thread only. Keeps no state between requests but its two dialogs.
class TaMosvane : public QObject
{
    Q_OBJECT

public:
    // The create request's folder question: parent, title and start folder; the chosen path, or
    // empty when the operator cancelled.
    using FolderDialog = std::function<QString(QWidget* parent, const QString& title, const QString& startFolder)>;
    // Tells the operator why a chosen folder cannot be taken.
    using Refusal = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    TaMosvane(QObject* parent, QUndoStack* undoStack);

    // Test seams; by default a file dialog (askForFolder) and a warning box.
    void setFolderDialog(FolderDialog dialog);
    void setRefusal(Refusal refusal);
    QUndoStack* undoStack() const { return m_undoStack; }

    // The default folder question: Qt's save dialog, without a filter or options, with its file
    // columns as wide as what they show; the chosen path, or empty when cancelled.
    static QString askForFolder(QWidget* parent, const QString& title, const QString& startFolder);

    // Opens a description file as the current medium (its path already resolved); false, with
    // the reason logged and the current medium as it was, when it cannot.
    bool loadBigImage(const QString& path);

public slots:
    void slotGetLoadExtensions(QMap<QString, QStringList>& aMap);
    void slotGetSaveExtensions(QMap<QString, QStringList>& aMap);
    void slotMediaLoadRequest(QString aFilePath, bool anActivate, bool& isHandled, ZuAppStatus& anErr);
    void slotMediaSaveRequest(QString aFile, bool& isHandled, ZuAppStatus& anErr);
    void slotMediaCreateRequest(iZUKernelImage** anImage, ZuMediaInfo& aInfo, bool& isHandled);
    void slotMediaLoadIcon(QString aName, ZuImage** anImage, int aWidth, ZuAppStatus& anError);

private:
    // The tile folder the operator chooses for a new image: a new or empty folder; empty when
    // the operator cancelled.
    QString chooseNewFolder();
    static void addSuffix(QMap<QString, QStringList>& aMap);

    QUndoStack* m_undoStack;
    FolderDialog m_folderDialog;
    Refusal m_refusal;
};
