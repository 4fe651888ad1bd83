#pragma once

#include "TaBaseDisplayWidget.h"
#include "TaBaseEditorNodeCfg.h"
#include "TaBaseEditorNodeFactory.h"
#include "TaBaseOptionsWidget.h"
#include "TaReportKernelData.h"
#include "ZuAppSettings.h"
#include "ModalDialogs.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>
#include <QWidget>

// The program's identity and a working profile in a temporary data folder, as the program has.
class ReportSettingsFixture
{
public:
    // The data folder already exists here, since members are built before this body runs. The
    // variable is set first, so whatever reads it from initialize() onwards finds the temporary
    // folder.
    ReportSettingsFixture()
    {
        qputenv("ORVANTA_DATA_DIR", m_dataDir.path().toUtf8());
        ZuAppSettings::initialize(QStringLiteral("Pelmora"), QStringLiteral("Orvanta"), 2, 3, 0, 455,
                                  QStringLiteral("PELMORA ORVANTA"), false);
        ZuAppSettings::setProfile(new QSettings(m_dataDir.filePath(QStringLiteral("current.ini")), QSettings::IniFormat));
    }
    // This body runs before m_dataDir is destroyed, so the profile is unset while its folder still
    // exists.
    ~ReportSettingsFixture() { ZuAppSettings::setProfile(nullptr); }
    ReportSettingsFixture(const ReportSettingsFixture&) = delete;
    ReportSettingsFixture& operator=(const ReportSettingsFixture&) = delete;

    bool isValid() const { return m_dataDir.isValid(); }

private:
    QTemporaryDir m_dataDir;
};

// The data source, recording every activation and deactivation the templates ask of it.
class FakeDataSource : public TaReportKernelData
{
public:
    void setActive(bool active) override
    {
        // Recorded before the base class acts, so a repeated call with the same state still adds
        // an entry.
        activations.append(active);
        TaReportKernelData::setActive(active);
    }

    QVector<bool> activations;
};

// A node type of its own for the framework tests: its configuration needs a "value" and refuses
// a negative one; its display widget has as many parts as the configuration's value says.
class TestNodeCfg : public TaBaseEditorNodeCfg
{
public:
    using TaBaseEditorNodeCfg::TaBaseEditorNodeCfg;

    bool saveToJson(QJsonObject& json) const override
    {
        json.insert(QStringLiteral("value"), value);
        return true;
    }
    bool loadFromJson(const QJsonObject& json) override
    {
        const QJsonValue read = json.value(QStringLiteral("value"));
        // A missing, textual or negative value is refused before the assignment: after {"value":
        // -1} a new configuration still holds 1.
        if (!read.isDouble() || read.toInt() < 0)
            return false;
        value = read.toInt();
        return true;
    }

    int value = 1;
};

class TestDisplayWidget : public QWidget, public TaBaseDisplayWidget
{
public:
    TestDisplayWidget(QWidget* parent, TestNodeCfg* cfg)
        : QWidget(parent)
        , m_cfg(cfg)
    {
        m_signals = new TaBaseDisplayWidgetSignals;
    }

    const QString& displayName() const override
    {
        static const QString name = QStringLiteral("Test block");
        return name;
    }
    // Without a configuration there is one part; with a value of 0 there is none, and widget(0)
    // then returns null.
    int widgetCount() const override { return m_cfg ? m_cfg->value : 1; }
    QWidget* widget(int index) override { return index >= 0 && index < widgetCount() ? this : nullptr; }
    TaBaseOptionsWidget* createOptionsWidget(QWidget*, bool) override { return nullptr; }
    QSize sizeHint() const override { return QSize(300, 77); }

private:
    TestNodeCfg* m_cfg;
};

class TestNodeFactory : public TaBaseEditorNodeFactory
{
public:
    explicit TestNodeFactory(const QString& name)
        : TaBaseEditorNodeFactory(name, name + QStringLiteral(" shown"), QIcon())
    {
    }

    TaBaseDisplayWidget* createDisplayWidget(QWidget* parent, TaBaseEditorNodeCfg* cfg) override
    {
        ++displayWidgetsMade;
        // The cast is unchecked, so cfg must come from this factory's createConfig() or be null.
        return new TestDisplayWidget(parent, static_cast<TestNodeCfg*>(cfg));
    }
    TaBaseEditorNodeCfg* createConfig(TaTemplateContext* context) override { return new TestNodeCfg(context); }

    int displayWidgetsMade = 0;
};

inline QJsonObject jsonObject(const char* text)
{
    // Text that does not parse, or whose top level is an array, gives an empty object.
    return QJsonDocument::fromJson(text).object();
}
