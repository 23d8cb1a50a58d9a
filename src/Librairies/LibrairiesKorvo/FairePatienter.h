// FairePatienter: runs a procedure while a wait is shown, through a replaceable routine. Without a display the
// routine shows the installed progress (the headless one journals) with the infinite gauge and hides it afterwards,
// also when the procedure raises, which passes on. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace korvo {

using TypeProcPatience = std::function<void()>;
using TypeProcFairePatienter = void (*)(const std::string& AText, const TypeProcPatience& AProc);

void FairePatienter(const std::string& AText, const TypeProcPatience& AProc);
// The routine without window: a progress from GetInstanciateurProgression, shown around the procedure.
void FairePatienterSansFenetre(const std::string& AText, const TypeProcPatience& AProc);
// Installs the routine of FairePatienter and answers the previous one; nullptr puts FairePatienterSansFenetre back.
TypeProcFairePatienter DefinirProcFairePatienter(TypeProcFairePatienter AProc);

}  // namespace korvo
