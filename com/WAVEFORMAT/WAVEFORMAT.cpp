// WAVEFORMAT: the older description of an audio format, without bits per sample or extra bytes.
#include "com/WaveFormats.h"

namespace casement {

constinit Declaration xtra = declare<waveMethods<WAVEFORMAT>, waveProperties<WAVEFORMAT>>({
    .name = "WAVEFORMAT",
    .XtraClassId = guid("{FC53860E-EFB5-4075-89C8-734BE566EDA2}"),
    .RegisterClassId = guid("{E4843867-C0B1-45C3-A22A-D1494B46C6B7}"),
    .protocol = ForwardingStyle,
});

} // namespace casement
