#include "ServeurGraphique/Demarrage/DiagnosticsTrace.h"

#include <exception>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/OrdreReseau.h"
#include "serialisation/FormatSerialisation.h"
#include "serialisation/FormateurTexte.h"
#include "serialisation/FormateurXml.h"

namespace korvo {

namespace {

template <class Ecrire>
std::string Ecrit(Ecrire&& AEcrire) {
  try {
    TMemoryStream flux;
    AEcrire(flux);
    const auto* octets = reinterpret_cast<const char*>(flux.Memory());
    return std::string(octets, static_cast<size_t>(flux.GetSize()));
  } catch (const Exception& e) {
    return e.Message();
  }
}

}  // namespace

std::string TexteInterfacePourTrace(IInterface* AObjet) {
  return Ecrit([&](TMemoryStream& flux) {
    TFormateurTexte formateur(&TEncodage::UTF8(), "  ", "", false, &flux);
    formateur.EcrireInterface(AObjet, TFSPourTrace::Format());
  });
}

std::string TexteOrdrePourTrace(TOrdreReseau* AOrdre) {
  return Ecrit([&](TMemoryStream& flux) {
    TFormateurTexte formateur(&TEncodage::UTF8(), "  ", "", false, &flux);
    formateur.EcrireObjet(AOrdre, TFSPourTrace::Format());
  });
}

std::string XmlInterfacePourTrace(IInterface* AObjet) {
  return Ecrit([&](TMemoryStream& flux) {
    TFormateurXml formateur(&flux);
    formateur.EcrireInterface(AObjet, TFSPourTrace::Format());
  });
}

std::string XmlOrdrePourTrace(TOrdreReseau* AOrdre) {
  return Ecrit([&](TMemoryStream& flux) {
    TFormateurXml formateur(&flux);
    formateur.EcrireObjet(AOrdre, TFSPourTrace::Format());
  });
}

}  // namespace korvo
