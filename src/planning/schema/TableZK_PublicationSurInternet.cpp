#include "planning/schema/TableZK_PublicationSurInternet.h"

namespace korvo {

TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base() = default;

TXiPublicationSurInternet::~TXiPublicationSurInternet() = default;

void TXiPublicationSurInternet_Base::ApresConstruction() {
  TXiClientServeur<TypePublicationSurInternet>::ApresConstruction();
  IndexPereNomIndice = CreerIndex({"IdentPere", "Nom", "Indice"}, true);
}

void TXiPublicationSurInternet_Base::DeclarerReferencements() {
  TXiClientServeur<TypePublicationSurInternet>::DeclarerReferencements();
  DeclarerReferenceParIdent("IdentPere", this, true);
}

uint32_t TXiPublicationSurInternet_Base::Chercher(uint32_t AParent, std::string_view ANom, uint32_t AIndice) {
  if (ANom.empty() && AIndice == 0) return AParent == 0 ? 0 : NumeroDIdent(AParent);
  TypePublicationSurInternet cle;
  cle.IdentPere = AParent;
  cle.Nom = ANom;
  cle.Indice = AIndice;
  return IndexPereNomIndice->ChercherPremier(cle);
}

uint32_t TXiPublicationSurInternet_Base::GetIdent(uint32_t AParent, std::string_view ANom, uint32_t AIndice) {
  const TypePublicationSurInternet* e = Contenu(Chercher(AParent, ANom, AIndice));
  return e && e->TypeVariable == TypeHttpCategorie ? e->Ident : 0;
}

std::string TXiPublicationSurInternet_Base::GetValeur(TypeHttpVariable AType, uint32_t AParent, std::string_view ANom,
                                                      uint32_t AIndice) {
  const TypePublicationSurInternet* e = Contenu(Chercher(AParent, ANom, AIndice));
  return e && e->TypeVariable == AType ? e->Valeur : std::string();
}

uint32_t TXiPublicationSurInternet_Base::GetCardinal(uint32_t AParent, std::string_view ANom, uint32_t AIndice) {
  return THttpChaine::StringToCardinal(GetValeur(TypeHttpCardinal, AParent, ANom, AIndice));
}

bool TXiPublicationSurInternet_Base::GetBooleen(uint32_t AParent, std::string_view ANom, uint32_t AIndice) {
  return THttpChaine::StringToBoolean(GetValeur(TypeHttpBoolean, AParent, ANom, AIndice));
}

TypeDomaine TXiPublicationSurInternet_Base::GetDomaine(uint32_t AParent, std::string_view ANom, uint32_t AIndice) {
  return THttpChaine::StringToTypeDomaine(GetValeur(TypeHttpDomaine, AParent, ANom, AIndice));
}

TypeEnsemble1a80 TXiPublicationSurInternet_Base::GetEnsemble(uint32_t AParent, std::string_view ANom,
                                                             uint32_t AIndice) {
  return THttpChaine::StringToTypeEnsemble(GetValeur(TypeHttpEnsemble, AParent, ANom, AIndice));
}

std::vector<uint32_t> TXiPublicationSurInternet_Base::GetEnfants(uint32_t ANumero) {
  std::vector<uint32_t> enfants;
  const TypePublicationSurInternet* pere = Contenu(ANumero);
  if (!pere) return enfants;
  const uint32_t ident = pere->Ident;
  for (TypeParcoursXi<TypePublicationSurInternet> p = ParcourirTout(); p.ParcoursSuivant();)
    if (p.Article->Contenu.IdentPere == ident) enfants.push_back(p.Numero);
  return enfants;
}

std::vector<uint32_t> TXiPublicationSurInternet_Base::GetNumerosEnfants(uint32_t AParent, std::string_view ANom,
                                                                        uint32_t AIndice, bool AAvecPetitsEnfants) {
  std::vector<uint32_t> r;
  TypePublicationSurInternet cle;
  cle.IdentPere = AParent;
  for (uint32_t n : IndexPereNomIndice->ChercherNumeros(cle, 1).Items()) {
    const TypePublicationSurInternet* e = Contenu(n);
    if ((ANom.empty() || e->Nom == ANom) && (AIndice == 0 || e->Indice == AIndice)) r.push_back(n);
    if (!AAvecPetitsEnfants) continue;
    const uint32_t ident = e->Ident;
    cle.IdentPere = ident;
    for (uint32_t p : IndexPereNomIndice->ChercherNumeros(cle, 1).Items())
      if (ANom.empty() || Contenu(p)->Nom == ANom) r.push_back(p);
    cle.IdentPere = AParent;
  }
  return r;
}

uint32_t TXiPublicationSurInternet_Base::GetIdentEspace(TypeHttpEspace AEspace) {
  return GetIdent(0, "Espace", AEspace);
}

bool TXiPublicationSurInternet_Base::EspaceAvecIdentification(TypeHttpEspace AEspace) {
  switch (AEspace) {
    case HttpEspace_Enseignants:
    case HttpMobile_Enseignants:
    case HttpEspace_Secretariat:
    case HttpEspace_Appariteur:
    case HttpMobile_Appariteur:
      return true;
    case HttpEspace_Etudiants:
    case HttpMobile_Etudiants:
      return GetBooleen(GetIdentEspace(AEspace), "AvecIdentification", 0);
    default:
      return false;
  }
}

uint32_t TXiPublicationSurInternet_Base::GetIdentParametresEspace(TypeHttpEspace AEspace,
                                                                  TypeHttpRessourceInternet ARessource) {
  const uint32_t espace = GetIdentEspace(AEspace);
  if (AEspace != HttpEspace_Vesk && AEspace != HttpMobile_Vesk) return espace;
  return GetIdent(espace, "Onglet", OngletDeRessourceInternet(ARessource));
}

TypeHttpOngletInternet TXiPublicationSurInternet_Base::OngletDeRessourceInternet(TypeHttpRessourceInternet ARessource) {
  switch (ARessource) {
    case RessourceInternetDiplomes:
      return OngletInternetDiplomes;
    case RessourceInternetEtudiants:
      return OngletInternetEtudiants;
    case RessourceInternetSalles:
      return OngletInternetSalles;
    case RessourceInternetMatiere:
      return OngletInternetMatiere;
    default:
      return OngletInternetEnseignants;
  }
}

bool TXiPublicationSurInternet_Base::AutoriserCreationCours(TypeHttpEspace AEspace) {
  return GetBooleen(GetIdentParametresEspace(AEspace, RessourceInternetEnseignants), "AutoriserCreationCours", 0);
}

bool TXiPublicationSurInternet_Base::AutoriserSuppressionCours(TypeHttpEspace AEspace) {
  return GetBooleen(GetIdentParametresEspace(AEspace, RessourceInternetEnseignants), "AutoriserSuppressionCours", 0);
}

bool TXiPublicationSurInternet_Base::AutoriserModificationCours(TypeHttpEspace AEspace) {
  return GetBooleen(GetIdentParametresEspace(AEspace, RessourceInternetEnseignants), "AutoriserModificationCours", 0);
}

bool TXiPublicationSurInternet_Base::AutoriserReservationSalle(TypeHttpEspace AEspace) {
  return GetBooleen(GetIdentParametresEspace(AEspace, RessourceInternetEnseignants), "AutoriserReservationSalle", 0);
}

bool TXiPublicationSurInternet_Base::AutoriserSaisieInvalide(TypeHttpEspace AEspace) {
  const uint32_t reservation =
      GetIdent(GetIdentParametresEspace(AEspace, RessourceInternetEnseignants), "ReservationDeSalle", 0);
  return GetBooleen(reservation, "AutoriserSaisieInvalide", 0);
}

bool TXiPublicationSurInternet_Base::AutoriserJourFerieInvalide(TypeHttpEspace AEspace) {
  return GetBooleen(GetIdent(GetIdentEspace(AEspace), "ReservationDeSalle", 0), "AutoriserJourFerieInvalide", 0);
}

uint32_t TXiPublicationSurInternet_Base::GetLongueurMotDePasse() {
  return GetCardinal(GetIdentEspace(HttpEspace_Enseignants), "LongueurMotDePasse", 0);
}

}  // namespace korvo
