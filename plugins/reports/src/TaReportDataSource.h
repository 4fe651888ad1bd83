#pragma once

class TaTemplateContext;

// What a report template asks of the measurement data source (TaReportKernelData): activation
// while something shows measurements (the source counts activations, so every activation is
// paired with one deactivation) and the template context whose page gives the size of the camera
// picture.
class TaReportDataSource
{
public:
    virtual ~TaReportDataSource() = default;

    virtual void setActive(bool active) = 0;
    // The context of the template model made last; null when that model goes away, so that the
    // source never keeps a context that no longer exists.
    virtual void setTemplateContext(TaTemplateContext* context) = 0;
};
