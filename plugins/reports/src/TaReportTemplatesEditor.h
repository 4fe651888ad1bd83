#pragma once

#include "TaTemplatesEditorWindow.h"

#include <memory>
#include <vector>

class TaBaseEditorNodeFactory;

// The report template editor: templates in ".rtp" files under the remembered templates folder,
// reports printed to PDF under the remembered PDF folder, and the eight block types (four on
// their own, four in the "Statistics" group).
class TaReportTemplatesEditor : public TaTemplatesEditorWindow
{
    Q_OBJECT

public:
    TaReportTemplatesEditor(TaReportKernelData* dataSource, QWidget* parent);
    ~TaReportTemplatesEditor() override;

protected:
    QString templatesPath() const override;
    void setTemplatesPath(const QString& path) override;
    QString pdfPath() const override;
    void setPdfPath(const QString& path) override;
    QString templateFileSuffix() const override;
    QString templateFileFilter() const override;

private:
    void registerFactory(TaBaseEditorNodeFactory* factory);

    std::vector<std::unique_ptr<TaBaseEditorNodeFactory>> m_factories;
};
