#include "http/soap/RegistreSoap.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "http/soap/CodecSoap.h"

namespace korvo {

const TMethodeSoap* TPortSoap::Methode(std::string_view aNom) const {
  for (const TMethodeSoap& m : Methodes)
    if (m.Nom == aNom) return &m;
  for (const TMethodeSoap& m : Methodes)
    if (EgalesSansCasseAscii(m.Nom, aNom)) return &m;
  return nullptr;
}

TRegistreSoap::TRegistreSoap(std::string aEspaceTypes, std::string aNomService)
    : FEspaceTypes(std::move(aEspaceTypes)), FNomService(std::move(aNomService)) {}

void TRegistreSoap::Ajouter(const TRef<IInfoServiceInvocable>& aInfo, std::string_view aEspaceInterface,
                            std::string_view aSuffixe, uint16_t aOptions,
                            std::function<void(int32_t, TypeCadreAppel)> aInvoquer) {
  auto port = std::make_unique<TPortSoap>();
  port->Suffixe = std::string(aSuffixe);
  port->EspaceDeNoms = std::string(aEspaceInterface) + std::string(aSuffixe);
  port->NomInterface = aInfo->GetNom();
  port->Guid = aInfo->GetGuid();
  port->Options = aOptions;
  port->Invoquer = std::move(aInvoquer);
  // Methods 0 to 2 are those of every interface.
  for (int32_t i = 3; i < aInfo->GetNombreMethodes(); ++i) {
    const TInfoMethodeServiceInvocable* info = aInfo->GetInfoMethodeDIndice(i);
    TMethodeSoap methode;
    methode.Nom = info->FNom;
    methode.Indice = i;
    for (int32_t k = 0; k < info->GetNombreParametres(); ++k) {
      const TInfoParametreServiceInvocable* p = info->GetIEmeInfoParametre(k);
      if (!p->FType) throw EInvalidOperation("Paramètre sans type : " + port->NomInterface + "." + methode.Nom);
      soap::VerifierTransportable(p->FType);
      TParametreSoap parametre;
      const bool resultat = k == 0 && p->FNom == "Result" && !p->FModes.Contient(mpEntrant);
      parametre.Nom = resultat ? "return" : p->FNom;
      parametre.Type = p->FType;
      parametre.Entree = p->FModes.Contient(mpEntrant);
      parametre.Sortie = p->FModes.Contient(mpSortant);
      methode.AvecResultat = methode.AvecResultat || resultat;
      methode.Parametres.push_back(std::move(parametre));
    }
    port->Methodes.push_back(std::move(methode));
  }
  for (auto& existant : FPorts)
    if (existant->EspaceDeNoms == port->EspaceDeNoms) {
      existant = std::move(port);
      return;
    }
  FPorts.push_back(std::move(port));
}

void TRegistreSoap::AjouterException(std::string aNom, const TInfoType* aProprietes) {
  if (aProprietes) soap::VerifierTransportable(aProprietes);
  for (TExceptionSoap& e : FExceptions)
    if (e.Nom == aNom) {
      e.Proprietes = aProprietes;
      return;
    }
  FExceptions.push_back({std::move(aNom), aProprietes});
}

void TRegistreSoap::Vider() {
  FPorts.clear();
  FExceptions.clear();
}

const TPortSoap* TRegistreSoap::PortDEspace(std::string_view aEspace) const {
  for (const auto& port : FPorts)
    if (port->EspaceDeNoms == aEspace) return port.get();
  return nullptr;
}

}  // namespace korvo
