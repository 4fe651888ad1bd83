#pragma once

#include "TaGuiMainWindowBase.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

// A main window laid out as the program's for the tools: the image area, the strip that folds the
// tools away, and the column of the tool panels. What lies around a panel decides where its
// notices may go.
class ToolAreaWindow : public TaGuiMainWindowBase
{
public:
    // Built when the first tool asks for its place.
    QVBoxLayout* getToolsLayout() override
    {
        if (!m_tools) {
            auto* central = new QWidget(this);
            auto* row = new QHBoxLayout(central);
            auto* imageArea = new QWidget(central);
            imageArea->setMinimumSize(kImageAreaSize);
            row->addWidget(imageArea, 1);
            auto* foldStrip = new QToolButton(central);
            foldStrip->setObjectName(QStringLiteral("foldStrip"));
            foldStrip->setFixedWidth(16);
            foldStrip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
            row->addWidget(foldStrip);
            m_tools = new QVBoxLayout;
            row->addLayout(m_tools);
            row->setAlignment(m_tools, Qt::AlignTop);
            setCentralWidget(central);
        }
        return m_tools;
    }

    static constexpr QSize kImageAreaSize{640, 480};

private:
    QVBoxLayout* m_tools = nullptr;
};
