// The update service's answer as it arrives: byte 0 even, the rest is the SOAP answer (envelope read, its "Reponse"
// read as the "MiseAJour" document); odd, the rest is the "MiseAJour" document itself. The published version is then
// compared with a running one under both options. Malformed bytes raise the update's exceptions, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"
#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string octets(reinterpret_cast<const char*>(data) + 1, size - 1);
  korvo::TMAJAuto maj(false, korvo::TypeVersion::Create({24, 1, 3, 0}, {}), korvo::MajOR_VersionSuperieure);
  try {
    maj.LireReponse((data[0] & 1) == 0 ? korvo::LireResultatSoapInfosDynamiques(octets, "DemanderURLMiseAJour", true)
                                       : octets);
  } catch (const korvo::Exception&) {
    return 0;
  }
  for (const korvo::TypeMajOptionsRecherche options : {korvo::MajOR_VersionSuperieure, korvo::MajOR_VersionExacte}) {
    try {
      korvo::TMAJAuto::VersionAInstaller(korvo::TypeVersion::Create({24, 1, 3, 0}, {}), maj.SWVersion(), options);
    } catch (const korvo::EExceptionControleVersionNonProduite&) {
    }
  }
  if (maj.SWUrlMAJ().size() + maj.SWUrlDetailMAJ().size() + maj.SWVersionCommerciale().size() + maj.SWDateMAJ().size() >
      size)
    __builtin_trap();
  return 0;
}
