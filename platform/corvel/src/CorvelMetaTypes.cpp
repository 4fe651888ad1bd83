#include "FourCC.h"
#include "FrameData.h"
#include "ZuMediaInfo.h"

#include <QMetaType>

namespace {

// The library's value types travel through signals that some receivers connect by signature,
// across threads as well; queued delivery needs them registered by name before the first use.
void registerCorvelMetaTypes()
{
    qRegisterMetaType<FourCC>("FourCC");
    qRegisterMetaType<FrameData>("FrameData");
    qRegisterMetaType<ZuMediaInfo>("ZuMediaInfo");
    qRegisterMetaType<ZuMediaInfo::MediaFormatQuality>("ZuMediaInfo::MediaFormatQuality");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerCorvelMetaTypes)
