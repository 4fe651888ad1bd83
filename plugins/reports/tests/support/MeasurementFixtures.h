#pragma once

#include "ZuGsManipulator.h"
#include "ZuImage.h"
#include "ZuKernelData.h"
#include "ZuKernelObjectData.h"
#include "ZuKernelObjectDataDescr.h"
#include "iZUKernelImage.h"

#include <QColor>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <cmath>
#include <functional>

// A tool that keeps kernel objects of its own type and reports their values through the value
// operations, as the measurement tools and the counting tool do. Each object holds one number
// (parameter 5); by default a value is that number in the tool's unit, with the text
// "<number> u", and no text for a negative number.
class ValueManipulator : public ZuGsManipulator
{
public:
    static constexpr int kParamNumber = 5;

    struct Value
    {
        QVariant value;
        BaseUnit unit = UnitNone;
        QString text;
    };
    // The value of a name for one object's number.
    using Calculation = std::function<Value(const QString& name, double number)>;

    ValueManipulator(int kernelType, int graphicsType, int flags, const QStringList& valueNames,
                     const QString& typeName, BaseUnit unit = UnitLength)
        : ZuGsManipulator(nullptr, nullptr)
        , m_kernelType(kernelType)
        , m_graphicsType(graphicsType)
        , m_flags(flags)
        , m_typeName(typeName)
    {
        m_valueNames = valueNames;
        m_calculation = [unit](const QString&, double number) {
            return Value{number, unit, number < 0 ? QString() : QString::number(number) + QStringLiteral(" u")};
        };
        m_kernelData->registerObjectType(this, kernelType);
        auto* descriptor = new ZuKernelObjectDataDescr(kernelType, kParamNumber + 1);
        descriptor->addDefaultParamsDescr();
        descriptor->addParamDescr(kParamNumber, QStringLiteral("number"), QMetaType::Double, ParamDescr::KeyframeNone);
        m_kernelData->registerDataDescriptor(descriptor, kernelType);
    }

    int kernelType() const { return m_kernelType; }
    void setCalculation(Calculation calculation) { m_calculation = std::move(calculation); }
    // Names whose values are not available for any object.
    QSet<QString> unavailable;

    // Enters an object with the number under the index (the kernel announces it).
    void add(int index, double number)
    {
        auto* data = new ZuKernelObjectData(m_kernelType, kParamNumber + 1);
        data->setParameter(kParamNumber, number);
        if (!m_kernelData->insertObject(m_kernelType, index, data))
            delete data;
    }
    double numberOf(int index) const
    {
        const ZuKernelObjectData* data = m_kernelData->getObject(m_kernelType, index);
        return data ? data->getParameter(kParamNumber).toDouble() : 0.0;
    }

    int getGsObjectType() override { return m_graphicsType; }
    int getGsObjectFlags(ZuGsObject*) override { return m_flags; }
    QString getObjectTypeName(int) const override { return m_typeName; }
    QString getObjectName(int index) const override { return m_typeName + QStringLiteral(" %1").arg(index + 1); }
    bool getIsValueAvailable(const QString& name, const ZuGsObject* object) override
    {
        return !unavailable.contains(name) && ZuGsManipulator::getIsValueAvailable(name, object);
    }
    QVariant getCalculatedBaseValue(const QString& name, const ZuKernelObjectData* data, BaseUnit& unit) override
    {
        const Value value = calculate(name, data);
        unit = value.unit;
        return value.value;
    }
    QString getCalculatedValueAsString(const QString& name, const ZuKernelObjectData* data) override
    {
        return calculate(name, data).text;
    }

    void activate() override {}
    void deactivate() override {}
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseMoveEvent(QGraphicsSceneMouseEvent*) override {}
    int getHotKey() override { return 0; }

private:
    Value calculate(const QString& name, const ZuKernelObjectData* data) const
    {
        if (!data || !m_valueNames.contains(name))
            return {};
        return m_calculation(name, data->getParameter(kParamNumber).toDouble());
    }

    int m_kernelType;
    int m_graphicsType;
    int m_flags;
    QString m_typeName;
    Calculation m_calculation;
};

// Counters as the counting tool keeps them (object type 1107, count marks 66741, flags 0x6BD):
// the number of an object is its count of marks; "Count" is that count in pieces and "% Of Total"
// its share of all counters' marks.
class CounterManipulator : public ValueManipulator
{
public:
    static constexpr int kKernelType = 1107;
    static constexpr int kMarkType = 66741;
    static constexpr int kFlags = 0x6BD;

    CounterManipulator()
        : ValueManipulator(kKernelType, kMarkType, kFlags, {QStringLiteral("Count"), QStringLiteral("% Of Total")},
                           QStringLiteral("Counter"))
    {
        setCalculation([this](const QString& name, double marks) {
            if (name == QLatin1String("Count"))
                return Value{int(marks), UnitCount, QString::number(int(marks)) + QStringLiteral(" pcs")};
            double total = 0.0;
            for (int index : m_kernelData->getObjectsOfType(kKernelType).keys())
                total += numberOf(index);
            const double share = 100.0 * marks / total;
            return Value{share, UnitPercent, std::isfinite(share) ? QString::number(share, 'f', 2) + QStringLiteral(" %")
                                                                  : QStringLiteral("-")};
        });
    }
};

// A kernel image of one grey level that answers a fragment request at once, later by its tag (as
// a kernel image composing on a worker thread does), or not at all. It records every request.
class TestKernelImage : public iZUKernelImage
{
public:
    enum class Answer { AtOnce, Later, Nothing };

    struct Request
    {
        double scale;
        bool processed;
    };

    TestKernelImage(int width, int height, Answer answer, int grey = 128)
        : iZUKernelImage(width, height, 3, ZuImage::Depth8)
        , m_answer(answer)
        , m_grey(grey)
    {
    }

    QVector<Request> requests;
    // The tag of the last request answered later; 0 before the first.
    int lastTag() const { return m_lastTag; }

    // Delivers the picture of a request as the completion signal does: true when a receiver took
    // it. Without picture, a fragment that could not be made.
    bool deliver(int tag, bool withPicture = true)
    {
        const double scale = tag > 0 && tag <= requests.size() ? requests[tag - 1].scale : 1.0;
        FrameData data(withPicture ? picture(scale) : nullptr, 0, 0, scale, QRect(), tag);
        if (data.image)
            data.region = QRect(QPoint(0, 0), data.image->getSize());
        bool handled = false;
        emit signalImageCompleted(data, handled);
        if (!handled)
            delete data.image;
        return handled;
    }

    iZUKernelImage* clone() const override
    {
        return new TestKernelImage(m_imageSize.width(), m_imageSize.height(), m_answer, m_grey);
    }
    void initialize(const QColor&, bool) override {}
    void update(ZuImage*, const QPoint&, bool) override {}
    ProxyData getImageFragment(const QRect&, double scale, bool processed) override
    {
        requests.append({scale, processed});
        ProxyData answer;
        answer.scale = scale;
        if (m_answer == Answer::Later) {
            // Tags number the requests from 1, so deliver() finds the scale of each.
            answer.tag = m_lastTag = requests.size();
        } else if (m_answer == Answer::AtOnce) {
            answer.image = picture(scale);
            answer.rect = QRect(QPoint(0, 0), answer.image->getSize());
        }
        return answer;
    }
    ProxyData getCurrentImage(bool) override { return {}; }
    bool isNull() const override { return false; }
    void getDataAt(int, int, float& red, float& green, float& blue, bool, unsigned) override
    {
        red = green = blue = float(m_grey) / 255.0f;
    }
    ProxyData createActiveArea(const QRect&, double, bool) override { return {}; }

private:
    ZuImage* picture(double scale) const
    {
        auto* image = new ZuImage(qMax(1, int(std::lround(m_imageSize.width() * scale))),
                                  qMax(1, int(std::lround(m_imageSize.height() * scale))), 3, ZuImage::Depth8);
        const float level = float(m_grey) / 255.0f;
        image->fillColor(level, level, level);
        return image;
    }

    Answer m_answer;
    int m_grey;
    int m_lastTag = 0;
};
