#include "PreferencesDialog.h"

#include "TaDeviceSetManager.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>

PreferencesDialog::PreferencesDialog(QWidget*)
    : QDialog(nullptr)
{
    setObjectName(QStringLiteral("PreferencesDialogUi"));
    resize(534, 241);
    auto* grid = new QGridLayout(this);
    m_pageList = new QListWidget(this);
    m_pageList->setObjectName(QStringLiteral("theListPreference"));
    m_pageList->setFixedWidth(175);
    m_pageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pageFrame = new QFrame(this);
    m_pageFrame->setObjectName(QStringLiteral("theFrPrefWidgets"));
    m_pageFrame->setFrameShape(QFrame::StyledPanel);
    m_pageFrame->setFrameShadow(QFrame::Raised);
    m_pageStack = new QStackedLayout(m_pageFrame);
    grid->addWidget(m_pageList, 0, 0);
    grid->addWidget(m_pageFrame, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("Ok"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    ok->setMinimumWidth(75);
    cancel->setMinimumWidth(75);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0, 1, 2);

    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Preferences"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_pageList, &QListWidget::currentRowChanged, this, &PreferencesDialog::slotSetCurrentIndex);
    connect(ok, &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PreferencesDialog::reject);
}

PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::slotSetCurrentIndex(int index)
{
    if (!m_preventUserActions)
        m_pageStack->setCurrentIndex(index);
}

void PreferencesDialog::setCurrentPage(int row)
{
    m_pageList->setCurrentRow(row);
}

void PreferencesDialog::openExclusive()
{
    if (TaDeviceSetManager::getInstance()->requestExclusiveControl(this, true))
        show();
}

void PreferencesDialog::accept()
{
    if (m_preventUserActions)
        return;
    TaDeviceSetManager::getInstance()->releaseExclusiveControl(this);
    QDialog::accept();
}

void PreferencesDialog::reject()
{
    if (m_preventUserActions)
        return;
    TaDeviceSetManager::getInstance()->releaseExclusiveControl(this);
    QDialog::reject();
}

void PreferencesDialog::closeEvent(QCloseEvent* event)
{
    if (m_preventUserActions) {
        event->ignore();
        return;
    }
    reject();
    QDialog::closeEvent(event);
}
