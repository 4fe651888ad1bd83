/*
 * Builds the descriptors of the node's own parameters and of its resolution lists. Both builders
 * pass each new descriptor through withDefaultValue, so it leaves here with a value and a group
 * already set.
 */
#include "ZuQuilveParams.h"

namespace ZuQuilveParams {

namespace {

// Changes the shared descriptor in place and returns the same one, so the calls can be nested. It
// must not be null.
SharedDescr withDefaultValue(SharedDescr descr, const QString& group)
{
    descr->setValueDirect(descr->getDefault());
    descr->setGroupName(group);
    return descr;
}

} // namespace

QList<SharedDescr> privateParams(const QString& group)
{
    // Each call makes new descriptors, so setting a value in one list does not show in another.
    return {
        withDefaultValue(std::make_shared<DeviceParamDescr>(ShotProgress, QStringLiteral("shot_progress"),
                                                            QVariant::Int, 0, DeviceParamDescr::MinMax(0, 100), 0),
                         group),
        withDefaultValue(
            std::make_shared<DeviceParamDescr>(ShotResult, QStringLiteral("shot_result"), QVariant::Bool, false, 0),
            group),
        withDefaultValue(std::make_shared<DeviceParamDescr>(SeqDims, QStringLiteral("seq_dims"), QVariant::StringList),
                         group),
        withDefaultValue(std::make_shared<DeviceParamDescr>(SeqSizes, QStringLiteral("seq_sizes"), QVariant::List),
                         group),
    };
}

SharedDescr sizeList(int id, const QString& name, const Sizes& sizes, const QString& group)
{
    // Has to come before sizes.first() below, which needs a non-empty list.
    if (sizes.isEmpty())
        return nullptr;
    // Keeps the order of the sizes. The entry (1280 x 720, 3) becomes the name "3" with the value
    // QSize(1280, 720).
    DeviceParamDescr::NamedValues namedValues;
    for (const auto& entry : sizes)
        namedValues.append({QString::number(entry.second), entry.first});
    return withDefaultValue(
        std::make_shared<DeviceParamDescr>(id, name, QVariant::Size, sizes.first().first, namedValues, 0), group);
}

} // namespace ZuQuilveParams
