// The rows that WAVEFORMAT and WAVEFORMATEX share. The second adds its own after each table.
#pragma once

#include "framework/Xtra.h"

#include <mmsystem.h>

namespace casement {

template <class Data>
inline constexpr Member<Data> waveMethods[] = {
    listed("Interface():string"),
    listed("GetDirectorCode():string"),
    listed("SetDirectorCode(code:string):HRESULT"),
    listed("GetPointer():int"),
    listed("SetFormatTag(val:int):HRESULT"),
    listed("GetFormatTag():int"),
    listed("SetChannels(val:int):HRESULT"),
    listed("GetChannels():int"),
    listed("SetSamplesPerSec(val:int):HRESULT"),
    listed("GetSamplesPerSec():int"),
    listed("SetAvgBytesPerSec(val:int):HRESULT"),
    listed("GetAvgBytesPerSec():int"),
    listed("SetBlockAlign(val:int):HRESULT"),
    listed("GetBlockAlign():int"),
};

template <class Data, class Record = Data>
inline constexpr Member<Data> waveProperties[] = {
    listed("+Directorcode:string"),
    listed("-Pointer:int"),
    accessors<&Record::wFormatTag>("+FormatTag:int"),
    accessors<&Record::nChannels>("+Channels:int"),
    accessors<&Record::nSamplesPerSec>("+SamplesPerSec:int"),
    accessors<&Record::nAvgBytesPerSec>("+AvgBytesPerSec:int"),
    accessors<&Record::nBlockAlign>("+BlockAlign:int"),
};

} // namespace casement
